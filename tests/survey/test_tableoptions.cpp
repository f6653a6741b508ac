// Options of the engine on a table and a page of the tests' own: slots
// that keep only non-zero values, a key written by inserts alone (the year
// a row was stored in, on a table whose rows belong to the site), and a
// Print Page that prints at once without the printer dialog.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "core/CaptureContext.h"
#include "survey/GridTable.h"
#include "survey/SurveyPage.h"

namespace {

using pagetest::field;
using survey::GridTable;
using survey::Keys;
using survey::SiteKey;

class TableOptions : public testsupport::AppTest {
protected:
    static constexpr double College = 300000011, Campus = 300000012;
    void SetUp() override
    {
        AppTest::SetUp();
        openSite(College, Campus);
        testsupport::execute(dbPath, "create table tbl_TestCounts (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                                     "StoredYear, KindCD, Male, Female, Quantity)");
        grid::GridLayoutBuilder b(2, 3);
        b.number({1, 1, 2, 3}, 0, 9999);
        g = std::make_unique<grid::SurveyGrid>(b.build());
    }
    db::Connection& conn() { return core::SurveyConnection(); }
    QStringList stored(const QString& columns)
    {
        QStringList out;
        for (const auto& r : rows("select " + columns + " from tbl_TestCounts order by rowid")) {
            QStringList values;
            for (const QString& c : columns.split(", "))
                values << field(r, c).toString();
            out << values.join('|');
        }
        return out;
    }
    std::unique_ptr<grid::SurveyGrid> g;
};

TEST_F(TableOptions, NonZeroOnlyStoresASlotWhenOneOfItsValuesIsNotZero)
{
    // One cell per slot, and a row of two cells per slot.
    GridTable cells("tbl_TestCounts", {"KindCD"});
    cells.nonZeroOnly().cells(g.get(), survey::rowsThenColumns(1, 1, 1, 3),
                              [](int, int r) -> GridTable::Codes { return {r}; });
    g->SetText(1, 1, "0");
    g->SetText(1, 2, "3");
    cells.save(conn(), Keys::current());
    EXPECT_EQ(stored("KindCD, Quantity"), QStringList{"2|3"}) << "a 0 and an empty cell store nothing";

    GridTable rowsTable("tbl_TestCounts", {"KindCD"});
    rowsTable.nonZeroOnly().rows(g.get(), {1, 2, 3},
                                 {{1, {"Male", GridTable::Kind::NumberOrZero}},
                                  {2, {"Female", GridTable::Kind::NumberOrZero}}},
                                 [](int r) -> GridTable::Codes { return {10 + r}; });
    g->ClearRange(1, 1, 2, 3);
    g->SetText(1, 1, "0");
    g->SetText(2, 1, "0");
    g->SetText(2, 2, "7");
    rowsTable.save(conn(), Keys::current());
    EXPECT_EQ(stored("KindCD, Male, Female"), QStringList{"12|0|7"});
}

TEST_F(TableOptions, InsertAlsoWritesAKeyThatNoLoadOrDeleteReads)
{
    GridTable t("tbl_TestCounts", {"KindCD"});
    t.withoutYear().insertAlso("StoredYear", survey::YearColumn).cells(
        g.get(), {{1, 1}}, [](int, int) -> GridTable::Codes { return {1}; });
    testsupport::execute(dbPath, "insert into tbl_TestCounts (CollegeEmisNumber, CampusEmisNumber, StoredYear, "
                                 "KindCD, Quantity) values (?, ?, 2011, 1, 40)",
                         {College, Campus});
    t.load(conn(), Keys(SiteKey{College, Campus, 2013}));
    EXPECT_EQ(g->GetText(1, 1), "40") << "a row of another year loads";
    g->SetText(1, 1, "41");
    t.save(conn(), Keys(SiteKey{College, Campus, 2014}));
    EXPECT_EQ(stored("StoredYear, SurveyYear, Quantity"), QStringList{"2014||41"})
        << "the old row went whatever its year; the new one carries the year of the save";

    // Packed rows write it too.
    GridTable lines("tbl_TestCounts");
    lines.insertAlso("StoredYear", survey::YearColumn)
        .packedRows(g.get(), {2}, {{1, {"Quantity", GridTable::Kind::Number}}});
    g->SetText(1, 2, "5");
    lines.save(conn(), Keys(SiteKey{College, Campus, 2013}));
    EXPECT_EQ(rows("select * from tbl_TestCounts where StoredYear = 2013 and SurveyYear = 2013").size(), 1u);
}

// A page whose Print Page goes without the printer dialog.
class frmTestQuickPrint : public survey::SurveyPage {
public:
    frmTestQuickPrint()
        : SurveyPage({.name = "frmTestQuickPrint", .designCaption = "Quick", .pageTitle = "Quick",
                      .printerDialog = false})
    {
        grid::GridLayoutBuilder b(1, 1);
        counts = addGrid(b.build());
        setPrint({.title = " Quick", .grids = {{counts, 300, 1200}}});
    }
    grid::SurveyGrid* counts = nullptr;
};
ORV_REGISTER_FORM(frmTestQuickPrint)

TEST_F(TableOptions, APageWithoutThePrinterDialogPrintsAtOnce)
{
    auto* p = forms::form<frmTestQuickPrint>("frmTestQuickPrint");
    p->Show();
    print::PrinterDialog::script(false);  // a dialog shown would cancel the print
    const int dialogs = print::PrinterDialog::timesShown();
    p->cmdPrintPage->click();
    EXPECT_EQ(print::PrinterDialog::timesShown(), dialogs);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(printed->jobs.size(), 1u);
}

} // namespace
