// Tables 2.3 and 2.4 on frmStudentTotal: negative counts, the totals, the
// two orders of programme types and the control total of Annexure A.
#include "support/TestSupport.h"
#include "institution/frmStudentTotal.h"
#include "shell/modGeneral.h"
#include "institution/test_surveypage_support.h"

namespace {

class StudentTotal : public pagetest::ShownPage<institution::frmStudentTotal> {
protected:
    StudentTotal() : ShownPage("frmStudentTotal", 600000001, 600000002) {}
};

TEST_F(StudentTotal, NegativeCountsAreStoredAndCountInTheTotals)
{
    auto* g = page->gridEnrolment;
    pagetest::typeInto(g, {{3, 4, "-5"}, {12, 4, "20"}, {4, 5, "7"}});
    pagetest::expectTexts(g, {{13, 4, "15"}, {13, 5, "7"}});
    EXPECT_EQ(shell::GetEnrolmentTotal(), 0) << "the control total follows only stored rows";
    page->cmdSave->click();
    EXPECT_EQ(rows("select * from tbl_StudentEnrolment where Quantity = -5").size(), 1u);
    EXPECT_EQ(shell::GetEnrolmentTotal(), 22);
}

TEST_F(StudentTotal, OccupationalQualificationsIsTypeThreeInBothTables)
{
    ASSERT_TRUE(page->gridEnrolment->typeText(9, 4, "1"));   // 2.3: columns 9-10
    ASSERT_TRUE(page->gridAgreements->typeText(8, 5, "2"));  // 2.4: columns 7-8
    page->cmdSave->click();
    const auto e = rows("select ProgrammeTypeCD, GenderCD from tbl_StudentEnrolment");
    const auto a = rows("select ProgrammeTypeCD, GenderCD, AgreementTypeCD from tbl_StudentAgreements");
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(pagetest::field(e[0], "ProgrammeTypeCD").toInt(), 3);
    EXPECT_EQ(pagetest::field(a[0], "ProgrammeTypeCD").toInt(), 3);
    EXPECT_EQ(pagetest::field(a[0], "GenderCD").toInt(), 2);
    EXPECT_EQ(pagetest::field(a[0], "AgreementTypeCD").toInt(), 2);
}

TEST_F(StudentTotal, AgreementTotalsFollowTyping)
{
    auto* g = page->gridAgreements;
    pagetest::typeInto(g, {{3, 4, "1"}, {10, 4, "2"}, {3, 6, "4"}});
    pagetest::expectTexts(g, {{11, 4, "3"}, {3, 7, "5"}, {10, 7, "2"}, {11, 7, "7"}});
}

} // namespace
