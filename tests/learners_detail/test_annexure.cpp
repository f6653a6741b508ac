// Annexure A on frmAnnexure2, frmAnnexure3 and frmAnnexure4: the labels of
// each page, every count cell to its nationality and back, the save that
// replaces the page's codes of every year, which stored row shows, the
// site's total on the last page against table 2.3, the roads in and out.
#include "support/PageDesign.h"
#include "support/PageTest.h"

#include "learners_detail/frmAnnexure.h"
#include "core/CodeLists.h"

namespace pagetest {
namespace {

using learners_detail::frmAnnexure;

// Checks three pages that share one class and differ in their range of nationality codes, their
// grid height and their window size. A page lists the first half of its codes in column 1 with the
// counts in column 2, and the second half in column 4 with the counts in column 5, so the tests
// work out cells from first and last alone. The fixture plants rows directly in tbl_AnnexureA,
// lets the page load, change and save them, and reads the table back with its own queries. Rows
// planted while a page is open are followed by a reopen, which makes the page load again.
struct AnnexurePage {
    const char* form;
    int first, last;  // its nationality codes
    int maxRows;
    int widthTwips, heightTwips;
};

void PrintTo(const AnnexurePage& p, std::ostream* os) { *os << p.form; }

// The ranges join without a gap from 1 to 184. Each holds an even number of codes, which the split
// into two equal columns needs. The last page has 36 rows because its 32 labels per column end at
// row 35 and the total follows.
const AnnexurePage Pages[] = {
    {"frmAnnexure2", 1, 60, 33, 10890, 9000},
    {"frmAnnexure3", 61, 120, 33, 10905, 9435},
    {"frmAnnexure4", 121, 184, 36, 11265, 10095},
};

class AnnexureTest : public SiteTest {
protected:
    AnnexureTest() : SiteTest(500000021, 500000022) {}
    frmAnnexure* show(const char* form)
    {
        auto* p = forms::form<frmAnnexure>(form);
        EXPECT_NE(p, nullptr) << form;
        p->Show();
        return p;
    }
    // The form is unloaded first so that showing it loads the stored rows again. Callers must use
    // the returned pointer, as the old one belongs to the unloaded form.
    frmAnnexure* reopen(const char* form)
    {
        forms::Registry::instance().unload(form);
        return show(form);
    }
    // Bypasses the page, so a test can plant another year, another campus, a nationality without a
    // label or several rows for one nationality. The default campus has to match the one given to
    // the constructor.
    void insertRow(int nationality, const QVariant& count, int year = 2013, double campus = 500000022)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_AnnexureA (CollegeEmisNumber, CampusEmisNumber, Nationality, gYear, "
                             "NumberOfStudents) values (?, ?, ?, ?, ?)",
                             {College, campus, nationality, year, count});
    }
    // The site's rows in the order stored: "nationality|year|count".
    QStringList stored(double campus = 500000022)
    {
        QStringList out;
        // SQLite normally gives a new row a rowid above the largest in the table. Sorting by it
        // therefore puts the rows a save left alone ahead of those it wrote, which the test of
        // replaced codes relies on.
        for (const auto& r : rows("select Nationality, gYear, NumberOfStudents from tbl_AnnexureA where "
                                  "CollegeEmisNumber = ? and CampusEmisNumber = ? order by rowid",
                                  {College, campus}))
            out << QString("%1|%2|%3")
                       .arg(field(r, "Nationality").toInt())
                       .arg(field(r, "gYear").toInt())
                       .arg(field(r, "NumberOfStudents").toString());
        return out;
    }
    // Table 2.3 of the site: one cell's worth of students.
    void setEnrolment(int students)
    {
        // Empties the whole table first, so a second call replaces the number of students instead
        // of adding to it.
        testsupport::execute(dbPath, "delete from tbl_StudentEnrolment");
        testsupport::execute(dbPath,
                             "insert into tbl_StudentEnrolment (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                             "ProgrammeTypeCD, GenderCD, SACitizenOrForeignNational, Quantity) "
                             "values (?, ?, 2013, 1, 1, 2, ?)",
                             {College, Campus, students});
    }
};

class EachAnnexurePage : public AnnexureTest, public ::testing::WithParamInterface<AnnexurePage> {};

TEST_P(EachAnnexurePage, ShowsItsNationalitiesDownColumnOneThenColumnFourAsDesigned)
{
    const AnnexurePage& tc = GetParam();
    auto* p = show(tc.form);
    auto* g = p->gridQual;
    // Labels start in row 4. Codes 1 to 60 give 30 per column and end at row 33; codes 121 to 184
    // give 32 and end at row 35.
    const int perColumn = (tc.last - tc.first + 1) / 2, lastLabel = 3 + perColumn;
    expectGrid(g, 5, tc.maxRows,
               {{1, 1,
                 "Complete this Annexure A to substantiate the total number of students reported on in Table 2.3"},
                {1, 3, "E014 (NATIONALITY)"},
                {2, 3, "Number of Students"},
                {4, 3, "E014 (NATIONALITY)"},
                {5, 3, "Number of Students"}},
               {{1, 1, 5, 1}, {3, 3, 3, lastLabel}});
    // Column 1 is read to its end before column 4, which yields the labels in ascending order of
    // code.
    QStringList labels;
    for (int c : {1, 4})
        for (int r = 4; r <= lastLabel; ++r)
            labels << g->GetText(c, r);
    QStringList expected;
    // Codes count from 1 and the label array from 0, hence code - 1.
    for (int code = tc.first; code <= tc.last; ++code)
        expected << core::codes::NationalityLabels[code - 1];
    EXPECT_EQ(labels, expected);
    for (int r = 4; r <= lastLabel; ++r) {
        // On the first page cell (2, 4) stands for code 1 and (5, 4) for 1 + 30 = 31; in row 33
        // the two are 30 and 60.
        EXPECT_EQ(p->codeOfCell(2, r), tc.first + r - 4);
        EXPECT_EQ(p->codeOfCell(5, r), tc.first + perColumn + r - 4);
    }
    if (p->isLastPage()) {
        expectTexts(g, {{1, 36, "TOTAL"}});
        expectMerged(g, {{1, 36, 4, 36}});
        EXPECT_FALSE(g->typeText(5, 36, "1")) << "the total is locked";
    }
    // Eight digits are the limit: the largest such number goes in, and the next one up is refused.
    EXPECT_TRUE(g->typeText(2, 4, "99999999"));
    EXPECT_FALSE(g->typeText(2, 4, "100000000"));
    EXPECT_FALSE(g->typeText(1, 4, "x")) << "labels are locked";
    ASSERT_NE(p->lblFrame2, nullptr);
    EXPECT_EQ(p->lblFrame2->text(), "Annexure A");
    testsupport::expectFitsDesign(p, {g}, tc.widthTwips, tc.heightTwips);
}

TEST_P(EachAnnexurePage, EveryCountIsStoredUnderTheNationalityOfItsLabelAndComesBack)
{
    const AnnexurePage& tc = GetParam();
    // Code 61 lies outside the first page and code 1 outside the other two. The count 77 is larger
    // than the 64 counts typed at most, so the query for it further down can find only this row.
    insertRow(tc.first == 1 ? 61 : 1, 77);  // another page's code
    auto* p = show(tc.form);
    auto* g = p->gridQual;
    const int lastLabel = 3 + (tc.last - tc.first + 1) / 2;
    int n = 0;
    // Each cell gets a number of its own, left before right and row by row: (2, 4) gets 1, (5, 4)
    // gets 2, (2, 5) gets 3. A count stored under the wrong nationality cannot go unnoticed.
    for (int r = 4; r <= lastLabel; ++r)
        for (int c : {2, 5})
            ASSERT_TRUE(g->typeText(c, r, QString::number(++n)));
    p->cmdSave->click();
    EXPECT_FALSE(p->isUnsaved());

    // Each row's nationality is the lst_Nationality row whose Country is
    // the label beside the count, stamped with the survey year.
    const auto r = rows("select a.Nationality, a.gYear, a.NumberOfStudents, n.Country from tbl_AnnexureA a "
                        "left join lst_Nationality n on n.ID = a.Nationality where a.Nationality between ? and ? "
                        "order by a.rowid",
                        {tc.first, tc.last});
    // Stops on a wrong number of rows, since the loop below indexes r without checking.
    ASSERT_EQ(int(r.size()), tc.last - tc.first + 1);
    std::size_t i = 0;
    // Follows the order in which the save writes: r[0] belongs to (2, 4) and r[1] to (5, 4). The
    // rows are sorted by rowid, not by nationality, so a changed writing order fails here.
    for (int row = 4; row <= lastLabel; ++row)
        for (int c : {2, 5}) {
            const auto& s = r[i++];
            EXPECT_EQ(field(s, "Country").toString(), g->GetText(c - 1, row)) << c << "," << row;
            EXPECT_EQ(field(s, "NumberOfStudents").toString(), g->GetText(c, row));
            EXPECT_EQ(field(s, "gYear").toInt(), 2013);
        }
    EXPECT_EQ(rows("select * from tbl_AnnexureA where NumberOfStudents = 77").size(), 1u) << "another page's row stays";

    p = reopen(tc.form);
    n = 0;
    for (int row = 4; row <= lastLabel; ++row)
        for (int c : {2, 5})
            EXPECT_EQ(p->gridQual->GetText(c, row), QString::number(++n)) << c << "," << row;
    EXPECT_FALSE(p->isUnsaved());
}

INSTANTIATE_TEST_SUITE_P(Annexure, EachAnnexurePage, ::testing::ValuesIn(Pages),
                         [](const auto& info) { return std::string(info.param.form); });

TEST_F(AnnexureTest, ASaveReplacesThePagesCodesOfEveryYearAndLeavesTheRest)
{
    insertRow(1, 11, 2011);   // AFG, another year: shown, then replaced
    insertRow(2, 12, 2013);   // AGO: emptied below
    insertRow(60, 13, 2012);  // GAB, another year
    insertRow(61, 14, 2011);  // the next page's first code
    insertRow(1, 15, 2013, Campus + 1);  // another campus
    auto* p = show("frmAnnexure2");
    auto* g = p->gridQual;
    // Column 2 holds code row - 3 and column 5 code row + 27, so codes 1, 2 and 60 are found in
    // (2, 4), (2, 5) and (5, 33).
    expectTexts(g, {{2, 4, "11"}, {2, 5, "12"}, {5, 33, "13"}});
    typeInto(g, {{2, 4, "5"}, {2, 5, ""}, {5, 33, "0"}});
    // An emptied cell leaves no row, while a typed 0 is stored as an answer. Rewritten rows take
    // the survey year 2013 whatever year they had; code 61 keeps 2011 because it is not this
    // page's.
    p->cmdSave->click();
    EXPECT_EQ(stored(), (QStringList{"61|2011|14", "1|2013|5", "60|2013|0"}))
        << "5 for AFG and 0 for GAB, the emptied AGO gone";
    EXPECT_EQ(stored(Campus + 1), QStringList{"1|2013|15"});
}

TEST_F(AnnexureTest, OfSeveralStoredRowsOfANationalityTheLastStoredShows)
{
    insertRow(5, 40, 2012);
    insertRow(5, 41, 2013);
    insertRow(5, 42, 2011);
    // The order of storing decides, not the year: 42 of 2011 was stored after 41 of 2013. The save
    // below, with nothing typed, reduces the three rows to one.
    auto* p = show("frmAnnexure2");
    EXPECT_EQ(p->gridQual->GetText(2, 8), "42") << "AND : ANDORRA";
    p->cmdSave->click();
    EXPECT_EQ(stored(), QStringList{"5|2013|42"});
}

TEST_F(AnnexureTest, TheTotalCountsEveryStoredRowOfTheSiteAndIsGreenOnlyWhenItBalancesTable23)
{
    auto* p = show("frmAnnexure4");
    auto* g = p->gridQual;
    EXPECT_EQ(g->GetText(5, 36), "0") << "no rows";
    EXPECT_EQ(g->cellBackColor(5, 36), Colours::Green) << "and table 2.3 empty";

    setEnrolment(10);
    insertRow(3, 4, 2011);   // page 1, another year
    insertRow(999, 2);       // a nationality no label stands for
    insertRow(61, 1, 2013, Campus + 1);  // another campus
    p = reopen("frmAnnexure4");
    g = p->gridQual;
    // txtTotal is the sum of table 2.3, against which the grid's total is coloured. The rows give
    // 4 + 2 = 6; the 1 of the other campus stays out.
    EXPECT_EQ(p->txtTotal, 10);
    EXPECT_EQ(g->GetText(5, 36), "6");
    EXPECT_EQ(g->cellBackColor(5, 36), Colours::Red);
    for (int r = 4; r <= 35; ++r)
        for (int c : {2, 5})
            EXPECT_EQ(g->GetText(c, r), "") << "the row of no label shows nowhere";

    // Typed counts count once saved; the colour follows the save.
    ASSERT_TRUE(g->typeText(5, 35, "4"));  // ZZZ : NO INFORMATION
    EXPECT_EQ(g->GetText(5, 36), "6");
    EXPECT_EQ(g->cellBackColor(5, 36), Colours::Red);
    p->cmdSave->click();
    EXPECT_EQ(g->GetText(5, 36), "10");
    EXPECT_EQ(g->cellBackColor(5, 36), Colours::Green);
    ASSERT_TRUE(g->typeText(5, 35, "5"));
    p->cmdSave->click();
    // The 5 replaces the saved 4 and is not added to it: 6 + 5 = 11.
    EXPECT_EQ(g->GetText(5, 36), "11");
    EXPECT_EQ(g->cellBackColor(5, 36), Colours::Red) << "one student more";

    // A save on the first page shows at the last page's next activation.
    auto* first = show("frmAnnexure2");
    ASSERT_TRUE(first->gridQual->typeText(2, 6, ""));  // AIS: the 4 of 2011
    first->cmdSave->click();
    // The last page is not unloaded in between, so it has to count again when shown. Without the 4
    // the total is 11 - 4 = 7.
    p = show("frmAnnexure4");
    EXPECT_EQ(p->gridQual->GetText(5, 36), "7");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AnnexureTest, ASaveThatFailsLeavesTheStoredRowsAndKeepsTheMark)
{
    errorReportsExpected = true;
    // Code 130 belongs to this page, so a save deletes its row before writing; code 1 belongs to
    // another page.
    insertRow(130, 3, 2012);
    insertRow(1, 9);
    auto* p = show("frmAnnexure4");
    typeInto(p->gridQual, {{2, 4, "7"}, {5, 4, "8"}});
    const QStringList before = stored();
    // Only the count 8 is refused. It sits to the right of the 7 and is written after it, so the
    // save fails halfway, with rows already deleted and inserted. ABORT undoes just the failing
    // statement; the earlier ones must be rolled back by the save's own transaction for the rows
    // to match those from before.
    testsupport::execute(dbPath, "CREATE TRIGGER boom BEFORE INSERT ON tbl_AnnexureA WHEN NEW.NumberOfStudents = 8 "
                                 "BEGIN SELECT RAISE(ABORT, 'boom'); END");
    p->cmdSave->click();
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(p->isUnsaved());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmAnnexure4"));
    EXPECT_TRUE(boxes.shown[0].text.contains("boom"));
}

TEST_F(AnnexureTest, TheRoadsInAndOut)
{
    // A null button means that the starting page is no annexure page; its cmdNext is then used
    // through the common base class.
    struct Road {
        const char* from;
        forms::CommandButton* frmAnnexure::*button;
        const char* to;
        const char* editMode;  // the main menu's mode after it
    };
    const Road roads[] = {
        {"frmPage13", nullptr, "frmAnnexure2", "Add"},
        {"frmAnnexure2", &frmAnnexure::cmdPrevious, "frmMainMenu", "Add"},
        {"frmAnnexure2", &frmAnnexure::cmdMenu, "frmMainMenu", "Edit"},
        {"frmAnnexure2", &frmAnnexure::cmdNext, "frmAnnexure3", "Add"},
        {"frmAnnexure3", &frmAnnexure::cmdNext, "frmAnnexure4", "Add"},
        {"frmAnnexure4", &frmAnnexure::cmdPrevious, "frmAnnexure3", "Add"},
        {"frmAnnexure4", &frmAnnexure::cmdNext, "frmSelectEducator", "Add"},
    };
    for (const Road& road : roads) {
        // Reset for each road, because the menu button changes the mode to "Edit" and the next
        // road would start with that.
        core::ctx().EditMode = "Add";
        auto* from = forms::form<survey::SurveyPage>(road.from);
        from->Show();
        (road.button ? static_cast<frmAnnexure*>(from)->*road.button : from->cmdNext)->click();
        EXPECT_FALSE(forms::Registry::instance().isLoaded(road.from)) << road.from << " to " << road.to;
        EXPECT_TRUE(forms::Registry::instance().isLoaded(road.to)) << road.from << " to " << road.to;
        EXPECT_EQ(core::ctx().EditMode, road.editMode) << road.from << " to " << road.to;
        // Some forms are reached twice or start a later road. Left loaded, frmMainMenu would
        // satisfy the second check before its button was clicked.
        forms::Registry::instance().unload(road.to);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace pagetest
