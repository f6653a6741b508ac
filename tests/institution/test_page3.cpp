// Table 2.5 on frmPage3: its labels, row totals, values in locked cells,
// the empty save, and the control totals it feeds.
#include "support/TestSupport.h"
#include "institution/frmPage3.h"
#include "shell/modGeneral.h"
#include "institution/test_surveypage_support.h"

namespace {

class Page3 : public pagetest::ShownPage<institution::frmPage3> {
protected:
    Page3() : ShownPage("frmPage3", 400000001, 400000002) {}
    void SetUp() override
    {
        ShownPage::SetUp();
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
    for (int i = 0; i < headings.size(); ++i)
        EXPECT_EQ(g->GetText(3 + i, 2), headings[i]);
    for (int k = 1; k <= 14; ++k) {
        const int row = 1 + 2 * k;
        EXPECT_EQ(g->GetText(1, row), QString("2.5.%1").arg(k));
        EXPECT_EQ(g->GetText(3, row), "Male");
        EXPECT_EQ(g->GetText(3, row + 1), "Female");
    }
    EXPECT_EQ(g->GetText(2, 5), "REPORT 191 N2 Programmes (Table 3.4)\nENGINEERING ONLY\n(Indentured and paid by the Employer)");
    EXPECT_EQ(g->GetText(2, 9), "REPORT 191 N4 Programmes (Table 3.5)  (State funded)");
    EXPECT_EQ(g->GetText(2, 29), "Other (e.g. short courses, workshops, skills development, etc)");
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
    EXPECT_EQ(shell::GetRegistrationTotal(1), 112);
}

TEST_F(Page3, AnEmptyGridSavedDeletesTheSitesRows)
{
    ASSERT_TRUE(g->typeText(4, 15, "10"));
    ASSERT_TRUE(g->typeText(4, 16, "20"));
    page->cmdSave->click();
    EXPECT_EQ(shell::GetRegistrationTotal(9), 30);
    g->ClearRange(4, 3, 10, 30);
    page->cmdSave->click();
    EXPECT_TRUE(rows("select * from tbl_StudentRegistration").empty());
    EXPECT_EQ(shell::GetRegistrationTotal(9), 0);
}

} // namespace
