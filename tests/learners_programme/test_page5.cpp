// Tables 3.1 to 3.4 on frmPage5: the grids as designed, full-time
// equivalents with three decimals and negatives (also where the user's
// locale writes a decimal comma), the rows table 3.4 shares with tables
// 3.5 to 3.7, the empty save, and the print whole on its portrait sheet.
#include "support/PageTest.h"
#include "support/PdfReadBack.h"
#include "support/TestSupport.h"

#include "learners_programme/frmPage5.h"
#include "learners_programme/frmPage6_1.h"

#include <QLocale>
#include <QTemporaryDir>
#include <clocale>

namespace {

using learners_programme::frmPage5;
using pagetest::field;

// Besides the page, the fixture offers direct access to the two tables behind it, tbl_StudentFTE
// and tbl_StudentPopulationGroup191, so that tests can plant rows the page never wrote and see
// which ones a save leaves.
class Page5 : public pagetest::ShownPage<frmPage5> {
protected:
    Page5() : ShownPage("frmPage5", 310000001, 310000002) {}
    // The index does not follow the table numbers: fte(1) is table 3.1, fte(2) is table 3.2 and
    // fte(0) is table 3.3.
    grid::SurveyGrid* fte(int index) const { return page->gridFTE[std::size_t(index)]; }
    // The condition goes into the statement as text, not as a bound value, so it must be complete
    // SQL; the default matches every row.
    std::vector<QVariantMap> fteRows(const char* where = "1 = 1")
    {
        return rows(QString("select * from tbl_StudentFTE where %1 order by ProgrammeRegistrationTypeCD, "
                            "VocationalFieldFTECD")
                        .arg(where));
    }
    // Population group and gender are fixed at 1, which is column 4, Black African and Male, in
    // table 3.4. Type and field choose the table and the row: type 2 with field 2 is N2 in row 5.
    void insert191(int type, int field, double quantity)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_StudentPopulationGroup191 (CollegeEmisNumber, CampusEmisNumber, "
                             "ProgrammeRegistrationTypeCD, VocationalField191CD, PopulationGroupCD, GenderCD, "
                             "SurveyYear, Quantity) values (?, ?, ?, ?, 1, 1, 2013, ?)",
                             {College, Campus, type, field, quantity});
    }
};

TEST_F(Page5, ShowsTheFourTablesAsDesigned)
{
    pagetest::expectLabel(page->Label1, "FULL TIME EQUIVALENCE", true, false);
    pagetest::expectLabel(page->Label2, "HEADCOUNT ENROLMENT", true, false);
    EXPECT_EQ(page->vaSpread1->GetText(1, 1), "3 DETAILED DATA ENTRY on STUDENTS (NO SUPPLEMENTARY/EXAMINATION "
                                              "STUDENTS SHOULD BE \nCOUNTED ON THIS SURVEY INSTRUMENT IN ANY OF THE "
                                              "TABLES)");
    EXPECT_EQ(page->vaSpread2->GetText(1, 1), "Student registration for REPORT 191: Tables 3.4 - 3.7");

    pagetest::expectGrid(
        fte(1), 7, 6,
        {{2, 1, "3.1"}, {3, 1, "FULL TIME EQUIVALENT (FTE) for NCV (L2, L3 and L4,) students"},
         {3, 2, "Vocational field"}, {4, 2, "Level 2"}, {5, 2, "Level 3"}, {6, 2, "Level 4"}, {7, 2, "TOTAL"},
         {2, 3, "3.1.1"}, {3, 3, "Engineering"}, {2, 4, "3.1.2"},
         {3, 4, "Non-Engineering (Marketing, Finance, Economics and\nAcounting, Generic Management, Office Admin, "
                "Tourism)"},
         {2, 5, "3.1.3"},
         {3, 5, "Services (Hospitality, IT & Computer Science, Primary \nAgriculture, Safety in Society, Education "
                "and Development,\nTransport and Logistics)"},
         {2, 6, "TOTAL"}},
        {{2, 1, 2, 2}, {3, 1, 7, 1}, {2, 6, 3, 6}});
    pagetest::expectGrid(fte(2), 7, 3,
                         {{2, 1, "3.2"},
                          {3, 1, "FULL TIME EQUIVALENT (FTE) for REPORT 191 (N1, N2 and N3,) students by Vocational "
                                 "Field and Level"},
                          {4, 2, "N1"}, {5, 2, "N2"}, {6, 2, "N3"}, {2, 3, "3.2.1"}, {3, 3, "Engineering"}},
                         {{2, 1, 2, 2}, {3, 1, 7, 1}});
    // This is table 3.3, the grid with index 0, taken last to keep the order of the table numbers.
    pagetest::expectGrid(fte(0), 7, 9,
                         {{2, 1, "3.3"},
                          {3, 1, "FULL TIME EQUIVALENT (FTE) for REPORT 191 (excluding N1, N2 and N3) \nstudents by "
                                 "Vocational Field and Level."},
                          {4, 2, "N4"}, {6, 2, "N6"}, {2, 3, "3.3.1"}, {3, 3, "Agriculture"}, {3, 4, "Art and Music"},
                          {3, 5, "Business Studies"}, {3, 6, "Educare and Social Services"}, {3, 7, "Engineering"},
                          {2, 8, "3.3.6"}, {3, 8, "Utility Studies"}, {2, 9, "TOTAL"}},
                         {{2, 1, 2, 2}, {3, 1, 7, 1}, {2, 9, 3, 9}});
    pagetest::expectGrid(
        page->gridReport191, 14, 7,
        {{2, 1, "3.4"},
         {3, 1, "Student Registration in N1 to N3 REPORT 191 programmes by Population Group, Gender and Vocational "
                "Field (Indentured and paid by the employer)"},
         {3, 2, "Vocational fields"}, {4, 2, "Black African"}, {6, 2, "Coloured"}, {8, 2, "Indian"},
         {10, 2, "White"}, {12, 2, "Other"}, {14, 2, "TOTAL"}, {4, 3, "Male"}, {13, 3, "Female"},
         {2, 4, "3.4.1"}, {3, 4, "Engineering N1"}, {2, 6, "3.4.3"}, {3, 6, "Engineering N3"}, {2, 7, "TOTALS"}},
        {{2, 1, 2, 3}, {3, 1, 14, 1}, {3, 2, 3, 3}, {4, 2, 5, 2}, {12, 2, 13, 2}, {14, 2, 14, 3}, {2, 7, 3, 7}});
    // Column 1 is hidden in all four grids, so their visible texts start in column 2. The argument
    // counts from 0.
    for (grid::SurveyGrid* g : {fte(0), fte(1), fte(2), page->gridReport191})
        EXPECT_TRUE(g->isColumnHidden(0)) << "column 1 is hidden";
    // The cursor starts on the first cell that can be typed into, below the headings and right of
    // the field names.
    EXPECT_EQ(fte(1)->ActiveCol(), 4);
    EXPECT_EQ(fte(1)->ActiveRow(), 3);
}

// FTE values as typed, as stored and as shown again.
struct FteValue {
    // typed and shown differ where the page rewrites a number, as .75 becomes 0.75; stored is the
    // value expected in the Quantity column.
    const char* typed;
    double stored;
    const char* shown;
};

TEST_F(Page5, FteValuesKeepTheirThreeDecimalsAndTheirSign)
{
    const std::vector<FteValue> values{
        {"0.125", 0.125, "0.125"}, {"-2.5", -2.5, "-2.5"}, {"1234567.891", 1234567.891, "1234567.891"},
        {"0", 0, "0"}, {".75", 0.75, "0.75"}, {"-9999999.99", -9999999.99, "-9999999.99"}};
    // Down the Level 2 to 4 columns of table 3.3, N4 to N6.
    auto* g = fte(0);
    // Kept so that the same cells can be looked up again after the save and after the reload.
    std::vector<survey::Cell> cells;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Three values to a row: the fifth, i = 4, goes to column 4 + 1 = 5 and row 3 + 1 = 4.
        cells.push_back({4 + int(i % 3), 3 + int(i / 3)});
        ASSERT_TRUE(g->typeText(cells[i].col, cells[i].row, values[i].typed)) << values[i].typed;
    }
    // 0.125 - 2.5 + 1234567.891 = 1234565.516, so neither the sign nor the third decimal may be
    // lost in the sum.
    EXPECT_EQ(g->GetText(7, 3), "1234565.516") << "row totals keep three decimals";
    EXPECT_EQ(g->GetText(4, 9), "0.125") << "the N4 column's total";
    page->cmdSave->click();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // In this grid the type code equals the column, 4 to 6 for N4 to N6, and the field code is
        // the row less 2. The last value, in column 6 and row 4, is type 6 and field 2.
        const auto r = fteRows(qPrintable(QString("ProgrammeRegistrationTypeCD = %1 and VocationalFieldFTECD = %2")
                                              .arg(cells[i].col)
                                              .arg(cells[i].row - 2)));
        // The typed 0 must have a row as well: for FTE values a zero is data, and only an empty
        // cell leaves nothing stored.
        ASSERT_EQ(r.size(), 1u) << values[i].typed;
        EXPECT_DOUBLE_EQ(field(r[0], "Quantity").toDouble(), values[i].stored) << values[i].typed;
    }
    forms::Registry::instance().unload("frmPage5");
    page = forms::form<frmPage5>("frmPage5");
    page->Show();
    // The grid is fetched through fte again, because g still points into the form that was
    // unloaded.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(fte(0)->GetText(cells[i].col, cells[i].row), values[i].shown) << values[i].typed;
}

TEST_F(Page5, SavingLeavesTheRowsOfTables35To37AndTheirPageLeavesThese)
{
    insert191(5, 3, 77);   // table 3.6, Business Studies
    insert191(2, 2, 11);   // table 3.4, N2
    // The rows were planted after the fixture had shown the page, so it has to load once more.
    // Saving without this would work from a grid that never held the 11.
    page->Form_Activate();
    ASSERT_EQ(page->gridReport191->GetText(4, 5), "11");
    ASSERT_TRUE(page->gridReport191->typeText(9, 5, "4"));  // Engineering N2, Indian, Female
    page->cmdSave->click();
    // The quantity 4 identifies the new row, as the planted ones hold 77 and 11.
    auto r = rows("select * from tbl_StudentPopulationGroup191 where Quantity = 4");
    ASSERT_EQ(r.size(), 1u);
    // Column 9 and row 5 become type 2, field 2, group 3 and gender 2: in table 3.4 the row sets
    // both the type and the field code.
    EXPECT_EQ(field(r[0], "ProgrammeRegistrationTypeCD").toInt(), 2);
    EXPECT_EQ(field(r[0], "VocationalField191CD").toInt(), 2) << "the N level, not the Engineering field";
    EXPECT_EQ(field(r[0], "PopulationGroupCD").toInt(), 3);
    EXPECT_EQ(field(r[0], "GenderCD").toInt(), 2);
    // Both pages write to this table, so a save here may replace only the types table 3.4 shows.
    // Deleting all rows of the site would lose the 77 of table 3.6.
    EXPECT_EQ(rows("select * from tbl_StudentPopulationGroup191 where ProgrammeRegistrationTypeCD = 5").size(), 1u);

    forms::Registry::instance().unload("frmPage5");
    auto* n456 = forms::form<learners_programme::frmPage6_1>("frmPage6_1");
    n456->Show();
    EXPECT_EQ(n456->gridPage6_2[0]->GetText(4, 6), "77");
    // Now the other direction: emptying the cell and saving must remove the type 5 row, while the
    // 11 and the 4 of table 3.4 stay.
    ASSERT_TRUE(n456->gridPage6_2[0]->typeText(4, 6, ""));
    n456->cmdSave->click();
    EXPECT_TRUE(rows("select * from tbl_StudentPopulationGroup191 where ProgrammeRegistrationTypeCD = 5").empty());
    EXPECT_EQ(rows("select * from tbl_StudentPopulationGroup191 where ProgrammeRegistrationTypeCD < 4").size(), 2u);
}

TEST_F(Page5, AnEmptySaveDeletesEveryFteRowAndTable34RowOfTheSiteAndYear)
{
    // An FTE type no grid shows (7) goes with the others, as do rows of a
    // field table 3.2 does not use.
    for (const auto& [type, field] : std::vector<std::pair<int, int>>{{7, 1}, {2, 3}, {9, 7}})
        testsupport::execute(dbPath,
                             "insert into tbl_StudentFTE (CollegeEmisNumber, CampusEmisNumber, "
                             "ProgrammeRegistrationTypeCD, VocationalFieldFTECD, SurveyYear, Quantity) values "
                             "(?, ?, ?, ?, ?, 1.5)",
                             {College, Campus, type, field, 2013});
    // Type 4 with field 1 is a cell this page does show, so only its year, 2012, can keep this row
    // from being deleted.
    testsupport::execute(dbPath,
                         "insert into tbl_StudentFTE (CollegeEmisNumber, CampusEmisNumber, "
                         "ProgrammeRegistrationTypeCD, VocationalFieldFTECD, SurveyYear, Quantity) values "
                         "(?, ?, 4, 1, 2012, 3)",
                         {College, Campus});
    // One row on each side of the border: type 3 belongs to table 3.4 and must go, type 4 belongs
    // to the tables of the other page and must stay.
    insert191(3, 3, 8);
    insert191(4, 1, 9);
    page->Form_Activate();
    // Type 9 with field 7 is Level 2 Engineering. Seeing it proves that the planted rows were
    // loaded before the grid is cleared.
    EXPECT_EQ(fte(1)->GetText(4, 3), "1.5");
    page->cmdSave->click();
    // The ranges cover only the cells for typing, Level 2 to 4 here and the ten population columns
    // in table 3.4, without the totals.
    fte(1)->ClearRange(4, 3, 6, 5);
    page->gridReport191->ClearRange(4, 4, 13, 6);
    page->cmdSave->click();
    EXPECT_TRUE(fteRows("SurveyYear = 2013").empty());
    EXPECT_EQ(fteRows("SurveyYear = 2012").size(), 1u);
    const auto left = rows("select ProgrammeRegistrationTypeCD from tbl_StudentPopulationGroup191");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(field(left[0], "ProgrammeRegistrationTypeCD").toInt(), 4);
}

TEST_F(Page5, Table34PrintsWholeOnAPortraitSheetAfterALandscapeJob)
{
    ORV_REQUIRE_TOOL("pdftotext");
    QTemporaryDir out;
    const QString pdf = out.path() + "/page5.pdf";
    // Replaces the printer backend with one that writes a real PDF, since sheet count, sheet size
    // and text are read back from the file. The temporary directory removes it when the test ends.
    print::printer().setBackend(print::makePdfBackend(pdf));
    ASSERT_TRUE(fte(1)->typeText(6, 5, "0.125"));
    ASSERT_TRUE(page->gridReport191->typeText(13, 6, "4321"));
    // The orientation belongs to the one shared printer and outlives a job. It is set to landscape
    // here so that the test passes only if Printpage sets its own.
    print::printer().setOrientation(print::Landscape);
    page->Printpage();
    const auto [sheets, text] = testsupport::readPdf(pdf);
    EXPECT_EQ(sheets, 1);
    const QSizeF size = testsupport::pdfPageSize(pdf);
    EXPECT_LT(size.width(), size.height()) << "portrait";
    // The list takes texts from each of the four grids, and 4321 stands in the last typed column
    // and row of table 3.4, so a sheet cut off at the right or at the bottom would miss it.
    for (const char* s : {"Campus EMIS NUMBER: 310000002", "Student Information", "3.1.3", "0.125", "3.2.1",
                          "3.3.6", "3.4.3", "Engineering N3", "TOTALS", "4321"})
        EXPECT_TRUE(text.contains(s)) << s << "\n" << text.toStdString();
}

// Under a locale that writes a decimal comma (en_ZA) FTE values are typed
// with either mark and shown, stored and printed with ".". The test program
// runs once more started under LANG=en_ZA.UTF-8, with ORV_TEST_LOCALE
// naming that locale: there the cases take the locale the program started
// with, for Qt and the C library alike, and check first that it is the one
// named. In the other runs the locale is set here.
class Page5Comma : public Page5 {
protected:
    void SetUp() override
    {
        // The default is saved before anything changes it. It has to be replaced before
        // Page5::SetUp, so that the page is already created and shown under the decimal comma.
        saved_ = QLocale();
        const QString started = qEnvironmentVariable("ORV_TEST_LOCALE");
        if (started.isEmpty())
            QLocale::setDefault(QLocale(QLocale::English, QLocale::SouthAfrica));
        Page5::SetUp();
        if (!started.isEmpty()) {
            // The two checks find different failures: system() tells whether the environment
            // reached the program, and QLocale() whether something has since replaced the default.
            // A fatal failure in SetUp keeps the test body from running.
            ASSERT_EQ(QLocale::system().name(), started) << "the environment's locale did not reach the program";
            ASSERT_EQ(QLocale().name(), started) << "the locale the program started with was replaced";
            // With a null pointer setlocale only reports the current setting. Its name may carry
            // an encoding, as en_ZA.UTF-8 does, hence the comparison by its start.
            const char* c = std::setlocale(LC_NUMERIC, nullptr);
            ASSERT_TRUE(c && QString::fromLatin1(c).startsWith(started))
                << "the C library runs under " << (c ? c : "no locale") << ": is " << started.toStdString()
                << " generated (scripts/install-deps)?";
        }
    }
    void TearDown() override
    {
        // The page is torn down while its own locale still holds. The default must then be
        // restored, because it applies to the whole process and would reach the tests that follow.
        Page5::TearDown();
        QLocale::setDefault(saved_);
    }

private:
    QLocale saved_;
};

TEST_F(Page5Comma, FteValuesAreTypedWithACommaAndShownStoredAndPrintedWithAPoint)
{
    // Without a decimal comma in force the rest would pass and prove nothing.
    ASSERT_EQ(QLocale().decimalPoint(), ",") << QLocale().name().toStdString();
    auto* g = fte(1);
    ASSERT_TRUE(g->typeText(4, 3, "0,125"));
    // The point has to be accepted beside the comma, in the same row and under the same locale.
    ASSERT_TRUE(g->typeText(5, 3, "-1.5"));
    ASSERT_TRUE(g->typeText(6, 3, "2,25"));
    EXPECT_FALSE(g->typeText(4, 4, "1,2345")) << "four decimals";
    // 0.125 - 1.5 + 2.25 = 0.875. A comma value read as 0 or cut at the comma would change the
    // sum. The refused 1,2345 adds nothing, so the grand total in row 6 equals the total of row 3.
    pagetest::expectTexts(g, {{4, 3, "0.125"}, {5, 3, "-1.5"}, {6, 3, "2.25"}, {7, 3, "0.875"}, {7, 6, "0.875"}});
    // The model counts rows and columns from 0 and takes the row first: index(2, 3) is the cell in
    // column 4, row 3.
    const QModelIndex shown = g->model()->index(2, 3);
    EXPECT_EQ(g->model()->data(shown, Qt::DisplayRole).toString(), "0.125") << "shown with a point";

    page->cmdSave->click();
    const auto r = fteRows("ProgrammeRegistrationTypeCD = 9 and VocationalFieldFTECD = 7");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(field(r[0], "Quantity").toDouble(), 0.125);

    forms::Registry::instance().unload("frmPage5");
    page = forms::form<frmPage5>("frmPage5");
    page->Show();
    pagetest::expectTexts(fte(1), {{4, 3, "0.125"}, {5, 3, "-1.5"}, {7, 3, "0.875"}});

    page->Printpage();
    // The fixture's recording printer keeps the texts of each item, so the print can be checked
    // without making a file.
    ASSERT_EQ(printed->jobs.size(), 1u);
    QStringList texts;
    for (const auto& it : printed->jobs[0].sheets[0].items)
        texts += it.texts;
    EXPECT_TRUE(texts.contains("0.125"));
    EXPECT_TRUE(texts.contains("0.875"));
    // The absence is checked as well, since a print could carry the value in both forms.
    EXPECT_FALSE(texts.contains("0,125"));
}

} // namespace
