// Tables 2.3 and 2.4 on frmStudentTotal: negative counts, the totals, the
// two orders of programme types and the control total of Annexure A.
#include "support/TestSupport.h"
#include "institution/frmStudentTotal.h"
#include "core/modGeneral.h"
#include "support/PageTest.h"

namespace {

// Runs the tests on frmStudentTotal with a pair of site numbers of its own, which differs from the
// pair StudentTotalLook uses further down, so the two groups work for different sites.
class StudentTotal : public pagetest::ShownPage<institution::frmStudentTotal> {
protected:
    StudentTotal() : ShownPage("frmStudentTotal", 600000001, 600000002) {}
};

TEST_F(StudentTotal, NegativeCountsAreStoredAndCountInTheTotals)
{
    auto* g = page->gridEnrolment;
    pagetest::typeInto(g, {{3, 4, "-5"}, {12, 4, "20"}, {4, 5, "7"}});
    pagetest::expectTexts(g, {{13, 4, "15"}, {13, 5, "7"}});
    EXPECT_EQ(core::GetEnrolmentTotal(), 0) << "the control total follows only stored rows";
    page->cmdSave->click();
    EXPECT_EQ(rows("select * from tbl_StudentEnrolment where Quantity = -5").size(), 1u);
    EXPECT_EQ(core::GetEnrolmentTotal(), 22);
}

TEST_F(StudentTotal, OccupationalQualificationsIsTypeThreeInBothTables)
{
    // One cell is typed in each grid, so each query below must return exactly one row and its
    // codes can be tied to that cell. The same type stands in different columns of the two grids,
    // which is why each grid needs its own column order.
    ASSERT_TRUE(page->gridEnrolment->typeText(9, 4, "1"));   // 2.3: columns 9-10
    ASSERT_TRUE(page->gridAgreements->typeText(8, 5, "2"));  // 2.4: columns 7-8
    page->cmdSave->click();
    const auto e = rows("select ProgrammeTypeCD, GenderCD from tbl_StudentEnrolment");
    const auto a = rows("select ProgrammeTypeCD, GenderCD, AgreementTypeCD from tbl_StudentAgreements");
    // The sizes are asserted first because e[0] and a[0] below would read past the end of an empty
    // result.
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(pagetest::field(e[0], "ProgrammeTypeCD").toInt(), 3);
    EXPECT_EQ(pagetest::field(a[0], "ProgrammeTypeCD").toInt(), 3);
    // Column 8 is the second of its pair and so gives gender 2; row 5 is the second agreement row
    // (5 - 3 = 2). Column 8 would be type 4 if it were read with the column order of table 2.3.
    EXPECT_EQ(pagetest::field(a[0], "GenderCD").toInt(), 2);
    EXPECT_EQ(pagetest::field(a[0], "AgreementTypeCD").toInt(), 2);
}

TEST_F(StudentTotal, AgreementTotalsFollowTyping)
{
    auto* g = page->gridAgreements;
    // Row 4 holds 1 + 2 = 3 and column 3 holds 1 + 4 = 5, while column 10 has only its 2. The
    // corner cell (11, 7) must be 7 by either way of adding: 3 + 4 across the row totals, or 5 + 2
    // across the column totals.
    pagetest::typeInto(g, {{3, 4, "1"}, {10, 4, "2"}, {3, 6, "4"}});
    pagetest::expectTexts(g, {{11, 4, "3"}, {3, 7, "5"}, {10, 7, "2"}, {11, 7, "7"}});
}

} // namespace

namespace {

// Checks only how the freshly shown page looks. Nothing is typed or saved here, so the texts and
// the active cell are those the page sets up itself.
class StudentTotalLook : public pagetest::ShownPage<institution::frmStudentTotal> {
protected:
    StudentTotalLook() : ShownPage("frmStudentTotal", 600000003, 600000004) {}
};

TEST_F(StudentTotalLook, ShowsTheStudentTablesHeadingsAndLabels)
{
    pagetest::expectLabel(page->Label4, "STUDENT TOTALS", true, false);
    pagetest::expectLabel(page->Label1,
                          "NO SUPPLEMENTARY/EXAMINATION STUDENTS SHOULD BE COUNTED ON THIS SURVEY INSTRUMENT IN ANY "
                          "OF THE TABLES",
                          true, true);
    pagetest::expectLabel(page->Label2,
                          "In TABLE 2.3 and 2.4 each student that enrolled at the ORV College this year must be "
                          "counted ONCE only even if they registered for more than one examination block.",
                          true, true);
    pagetest::expectLabel(
        page->Label3,
        "AUDIT REQUIREMENT: An ORV College or campus must be able to provide the list of names and ID numbers to "
        "substantiate the number of students entered into Table 2.3. UNIQUE SOUTH AFRICAN CITIZEN STUDENT: Total "
        "number of students enrolled at the ORV College who are South African citizens according to student's "
        "numbers or ID numbers. UNIQUE FOREIGN NATIONAL STUDENT: Total number of students enrolled at the ORV "
        "College who are not from South African - Details of country of origin should be provided on Annexure A at "
        "the end of the survey form.",
        false, true);
    EXPECT_EQ(page->vaSpread1->GetText(1, 1), "Student Survey");

    auto* e = page->gridEnrolment;
    // The first list holds {column, row, text} and the second the merged blocks as first column,
    // first row, last column, last row: {13, 1, 13, 3} joins three cells downwards. Cell (1, 2) is
    // expected to be empty.
    pagetest::expectGrid(
        e, 13, 5,
        {{1, 1, "2.3"},
         {2, 1, "TOTAL Number of unique student enrolments at your ORV college this year by Programme and Gender "
                "(count each student once only) "},
         {13, 1, "TOTAL"},
         {3, 2, "Report 191"}, {5, 2, "NC(V)"}, {7, 2, "REPORT 550 or NSC (Grade 10 - 12)"},
         {9, 2, "Occupational Qualifications"}, {11, 2, "Other"}, {1, 2, ""},
         {3, 3, "Male"}, {4, 3, "Female"}, {11, 3, "Male"}, {12, 3, "Female"},
         {1, 4, "2.3.1"}, {2, 4, "Total Number of unique South African citizen students "},
         {1, 5, "2.3.2"}, {2, 5, "Total Number of unique Foreign National students"}},
        {{2, 1, 12, 1}, {13, 1, 13, 3}, {1, 2, 2, 3}, {3, 2, 4, 2}, {5, 2, 6, 2},
         {7, 2, 8, 2}, {9, 2, 10, 2}, {11, 2, 12, 2}});

    auto* a = page->gridAgreements;
    // Unlike the grid above, this one has four programme types instead of five, and a total row as
    // well as a total column. The merged block {1, 7, 2, 7} carries the label of that row.
    pagetest::expectGrid(
        a, 11, 7,
        {{1, 1, "2.4"},
         {2, 1, "Number of student enrolments at your ORV college this year by Programme, Gender and Type of "
                "Agreement (Count each student once only)"},
         {1, 2, "Type of Agreement "},
         {3, 2, "Report 191"}, {5, 2, "NC(V)"}, {7, 2, "Occupational Qualifications"}, {9, 2, "Other"},
         {11, 2, "TOTAL"},
         {3, 3, "Male"}, {4, 3, "Female"}, {9, 3, "Male"}, {10, 3, "Female"},
         {1, 4, "2.4.1"}, {2, 4, "Students registered in learnerships"},
         {1, 5, "2.4.2"}, {2, 5, "Students registered in apprenticeships"},
         {1, 6, "2.4.3"}, {2, 6, "Students registered in artisan training"}, {1, 7, "TOTAL"}},
        {{2, 1, 11, 1}, {1, 2, 2, 3}, {3, 2, 4, 2}, {5, 2, 6, 2}, {7, 2, 8, 2},
         {9, 2, 10, 2}, {11, 2, 11, 3}, {1, 7, 2, 7}});
    // Column 3, row 4 is the first cell that takes input, so a user can start typing without
    // clicking past the headings.
    EXPECT_EQ(e->ActiveCol(), 3);
    EXPECT_EQ(e->ActiveRow(), 4);
}

} // namespace
