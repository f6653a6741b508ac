// Table 2.5 on frmPage3: its labels, row totals, values in locked cells,
// the empty save, and the control totals it feeds.
#include "support/TestSupport.h"
#include "institution/frmPage3.h"
#include "core/modGeneral.h"
#include "support/PageTest.h"

namespace {

// Runs each test on a shown frmPage3 for college 400000001 and campus 400000002, the two numbers
// the hand-written insert below has to repeat for the page to load that row.
class Page3 : public pagetest::ShownPage<institution::frmPage3> {
protected:
    Page3() : ShownPage("frmPage3", 400000001, 400000002) {}
    void SetUp() override
    {
        ShownPage::SetUp();
        // The base SetUp must run first because it supplies page. The pointer is only a shortcut,
        // so a test that unloads the page has to fetch it again.
        g = page->gridEnrolment;
    }
    grid::SurveyGrid* g = nullptr;
};

TEST_F(Page3, ShowsTheProgrammesAndHeadings)
{
    EXPECT_EQ(g->GetText(1, 1), "2.5");
    EXPECT_TRUE(g->GetText(2, 1).startsWith("Student registration per programme and examination block (Students"));
    const QStringList headings{"Gender", "Year", "Semester 1", "Semester 2", "Trimester 1",
                               "Trimester 2", "Trimester 3", "Other", "Total"};
    // The headings run from column 3 to column 11, so index 0 is Gender in column 3 and index 8 is
    // Total in column 11.
    for (int i = 0; i < headings.size(); ++i)
        EXPECT_EQ(g->GetText(3 + i, 2), headings[i]);
    for (int k = 1; k <= 14; ++k) {
        // Each programme takes two rows, male above female, starting under the two heading rows: k
        // = 1 gives rows 3 and 4, k = 14 gives rows 29 and 30.
        const int row = 1 + 2 * k;
        EXPECT_EQ(g->GetText(1, row), QString("2.5.%1").arg(k));
        EXPECT_EQ(g->GetText(3, row), "Male");
        EXPECT_EQ(g->GetText(3, row + 1), "Female");
    }
    const char* labels[14] = {
        "REPORT 191 N1 Programmes (Table 3.4)\nENGINEERING ONLY\n(Indentured and paid by the Employer)",
        "REPORT 191 N2 Programmes (Table 3.4)\nENGINEERING ONLY\n(Indentured and paid by the Employer)",
        "REPORT 191 N3 Programmes (Table 3.4)\nENGINEERING ONLY\n(Indentured and paid by the Employer)",
        "REPORT 191 N4 Programmes (Table 3.5)  (State funded)",
        "REPORT 191 N5 Programmes (Table 3.6)  (State funded)",
        "REPORT 191 N6 Programmes (Table 3.7)  (State funded)",
        "NC(V) Level 2 Programmes (Table 3.8)\n(state funded)",
        "NC(V) Level 3 Programmes (Table 3.9)\n(state funded)",
        "NC(V) Level 4 Programmes (Table 3.10)\n(state funded)",
        "Levels 5 and higher Programmes in partnership with Higher Education Institutions (Table 3.11)",
        "REPORT 550 or NSC (Grade 10 to 12) (Table 3.12)",
        "Registered Occupational Qualifications (Table 3.15)",
        "Adult Education Training",
        "Other (e.g. short courses, workshops, skills development, etc)"};
    for (int k = 0; k < 14; ++k) {
        // Here k counts from 0, so the offset is 3 instead of 1, but the rows are the same as in
        // the loop above.
        const int row = 3 + 2 * k;
        EXPECT_EQ(g->GetText(2, row), labels[k]) << "2.5." << k + 1;
        // Spans are left column, top row, right column, bottom row. Number and label cover both
        // rows of a programme, while the gender cell stays single so that Male and Female can
        // differ.
        pagetest::expectMerged(g, {{1, row, 1, row + 1}, {2, row, 2, row + 1}, {3, row, 3, row}});
    }
    EXPECT_EQ(g->GetText(2, 1), "Student registration per programme and examination block (Students must be counted "
                                "for every programme and examination block registration in the year, e.g. If a "
                                "student registers for N1 in Trimester 1 and again in Trimester 2, both "
                                "registrations must be counted).");
    pagetest::expectMerged(g, {{2, 1, 11, 1}, {1, 1, 1, 1}});
    pagetest::expectHeadersHidden(g);
    // The cursor starts on Trimester 1 of N1, because columns 4 to 6 of that row are locked and 7
    // is the first that takes typing.
    EXPECT_EQ(g->ActiveCol(), 7);
    EXPECT_EQ(g->ActiveRow(), 3);
}

TEST_F(Page3, RowTotalsFollowTypingAndIncludeLockedCellsFilledByTheLoad)
{
    ASSERT_TRUE(g->typeText(7, 3, "5"));
    ASSERT_TRUE(g->typeText(10, 3, "6"));
    EXPECT_EQ(g->GetText(11, 3), "11");
    page->cmdSave->click();

    // A Year value for N1 can only come from a stored row: shown, totalled, kept.
    testsupport::execute(dbPath, "insert into tbl_StudentRegistration (CollegeEmisNumber, CampusEmisNumber, "
                                 "ProgrammeRegistrationTypeCD, ProgrammeDurationTypeCD, GenderCD, SurveyYear, "
                                 "Quantity) values (400000001, 400000002, 1, 1, 1, 2013, 100)");
    forms::Registry::instance().unload("frmPage3");
    page = forms::form<institution::frmPage3>("frmPage3");
    page->Show();
    g = page->gridEnrolment;
    EXPECT_EQ(g->GetText(4, 3), "100");
    EXPECT_EQ(g->GetText(11, 3), "111");
    ASSERT_TRUE(g->typeText(8, 3, "1"));
    page->cmdSave->click();
    EXPECT_EQ(rows("select * from tbl_StudentRegistration where ProgrammeDurationTypeCD = 1").size(), 1u);
    EXPECT_EQ(core::GetRegistrationTotal(1), 112);
}

TEST_F(Page3, AnEmptyGridSavedDeletesTheSitesRows)
{
    ASSERT_TRUE(g->typeText(4, 15, "10"));
    ASSERT_TRUE(g->typeText(4, 16, "20"));
    page->cmdSave->click();
    EXPECT_EQ(core::GetRegistrationTotal(9), 30);
    g->ClearRange(4, 3, 10, 30);
    page->cmdSave->click();
    EXPECT_TRUE(rows("select * from tbl_StudentRegistration").empty());
    EXPECT_EQ(core::GetRegistrationTotal(9), 0);
}

} // namespace
