// Tables 2.1 and 2.2 on frmPage4: their totals and the staff button.
#include "support/TestSupport.h"
#include "institution/frmPage4.h"
#include "support/PageTest.h"

namespace {

// Opens frmPage4 for its own pair of site numbers. The page carries two grids, gridPage4_2 for
// Table 2.1 and gridLectureStaff for Table 2.2, which are totalled separately but share one save
// button.
class Page4 : public pagetest::ShownPage<institution::frmPage4> {
protected:
    Page4() : ShownPage("frmPage4", 500000001, 500000002) {}
};

TEST_F(Page4, RowColumnAndGrandTotalsFollowEveryChange)
{
    auto* s = page->gridPage4_2;
    // The three cells are chosen so that row 4 and column 4 each hold two values. Row 4 gives 1 +
    // 2 = 3, column 4 gives 1 + 4 = 5, and the corner (12, 10) gives 1 + 2 + 4 = 7.
    pagetest::typeInto(s, {{4, 4, "1"}, {11, 4, "2"}, {4, 9, "4"}});
    pagetest::expectTexts(s, {{12, 4, "3"}, {12, 9, "4"}, {4, 10, "5"}, {11, 10, "2"}, {12, 10, "7"}});

    auto* l = page->gridLectureStaff;
    // Same idea for the smaller grid, with totals in column 7 and row 7: row 3 gives 10 + 1 = 11
    // and the corner gives 10 + 20 + 1 = 31.
    pagetest::typeInto(l, {{3, 3, "10"}, {6, 6, "20"}, {4, 3, "1"}});
    pagetest::expectTexts(l, {{7, 3, "11"}, {3, 7, "10"}, {6, 7, "20"}, {7, 7, "31"}});
    // Nothing has been saved yet, so the button must still carry the colour that marks pending
    // changes.
    EXPECT_EQ(page->cmdSave->BackColor(), Colours::Yellow);
}

TEST_F(Page4, StaffButtonLeavesAtOnceAndDropsUnsavedChanges)
{
    ASSERT_TRUE(page->gridPage4_2->typeText(4, 4, "9"));
    // Without a pending change the missing question further down would prove nothing, so the test
    // stops here if the page does not count as unsaved.
    ASSERT_TRUE(page->isUnsaved());
    page->cmdStaff->click();
    EXPECT_TRUE(boxes.shown.empty()) << "no question before the personnel list";
    // The click has unloaded the page, so page must not be used after it; the remaining checks go
    // through the registry and the database.
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmPage4"));
    EXPECT_TRUE(forms::Registry::instance().isLoaded("frmSelectEducator"));
    // The typed 9 must not have been stored on the way out.
    EXPECT_TRUE(rows("select * from tbl_StaffCount").empty());
}

TEST_F(Page4, SaveStoresBothTablesInOneGo)
{
    // Column 5, row 5 of Table 2.1 is female lecturing staff, full-time and temporary, which gives
    // gender 2 and appointment nature 2.
    ASSERT_TRUE(page->gridPage4_2->typeText(5, 5, "3"));
    // Column 5, row 4 of Table 2.2 is male staff paid by the college with an honours degree. The
    // degree code is the row less 2, so it is 2 here.
    ASSERT_TRUE(page->gridLectureStaff->typeText(5, 4, "2"));
    // A single click has to write both tables.
    page->cmdSave->click();
    const auto staff = rows("select * from tbl_StaffCount");
    const auto lect = rows("select * from tbl_LectureStaff");
    // One filled cell makes one row and empty cells make none. The size checks are fatal because
    // the lines after them index element 0.
    ASSERT_EQ(staff.size(), 1u);
    ASSERT_EQ(lect.size(), 1u);
    EXPECT_EQ(pagetest::field(staff[0], "AppointmentnatureCD").toInt(), 2);
    EXPECT_EQ(pagetest::field(staff[0], "GenderCD").toInt(), 2);
    EXPECT_EQ(pagetest::field(lect[0], "RemunerationCD").toInt(), 2);
    EXPECT_EQ(pagetest::field(lect[0], "DegreetypeCD").toInt(), 2);
}

} // namespace

namespace {

// Checks the fixed texts and layout of the same page, under a second pair of site numbers.
class Page4Look : public pagetest::ShownPage<institution::frmPage4> {
protected:
    Page4Look() : ShownPage("frmPage4", 500000003, 500000004) {}
};

TEST_F(Page4Look, ShowsTheStaffTablesHeadingsAndLabels)
{
    pagetest::expectLabel(page->Label4, "STAFF TABLES", true, false);
    pagetest::expectLabel(page->Label1,
                          "The Central Office must complete STAFF TABLE 2.1 and Section 4 on STAFF DETAILS. A campus "
                          "must complete all tables for which they have STAFF and STUDENTS.",
                          true, true);
    pagetest::expectLabel(page->Label3, "Section 4: ", true, false);
    pagetest::expectLabel(page->Label2, "Table 2.2 must be completed for all lecturing staff", true, true);
    EXPECT_EQ(page->cmdStaff->text(), " Individual staff pages");
    EXPECT_EQ(page->vaSpread2->GetText(1, 1), "2. CONTROL TABLES");
    EXPECT_EQ(page->vaSpread1->GetText(1, 1), "Staff Survey (Count each staff member once only)");
    // The title shows the second number given to the constructor, the campus, and not the first.
    EXPECT_EQ(page->windowTitle(), " ORV ANNUAL Survey -  Emis Number : 500000004");

    auto* s = page->gridPage4_2;
    // The grid has 12 columns and 10 rows. Texts are given as column, row, text and spans as left,
    // top, right, bottom; the text of a merged block is looked up at its top left cell. Texts must
    // match exactly: column 5 has a space in its Temp/ Contract heading where columns 7, 9 and 11
    // have a line break.
    pagetest::expectGrid(s, 12, 10,
                         {{1, 1, "2.1 ALL STAFF MEMBERS"},
                          {3, 1, "Gender"},
                          {4, 1, "Employees remunerated by PERSAL"},
                          {8, 1, "Employees remunerated by the ORV COLLEGE"},
                          {12, 1, "TOTAL"},
                          {4, 2, "Full-Time"}, {6, 2, "Part-Time"}, {8, 2, "Full-Time"}, {10, 2, "Part-Time"},
                          {4, 3, "Perm"}, {6, 3, "Perm"}, {8, 3, "Perm"}, {10, 3, "Perm"},
                          {5, 3, "Temp/ Contract"}, {7, 3, "Temp/\nContract"}, {9, 3, "Temp/\nContract"},
                          {11, 3, "Temp/\nContract"},
                          {1, 4, "2.1.1"}, {2, 4, "Lecturing Staff"}, {1, 6, "2.1.2"}, {2, 6, "Management staff"},
                          {1, 8, "2.1.3"}, {2, 8, "Support staff"},
                          {3, 4, "Male"}, {3, 5, "Female"}, {3, 6, "Male"}, {3, 7, "Female"}, {3, 8, "Male"},
                          {3, 9, "Female"}, {1, 10, "TOTAL"}},
                         {{1, 1, 2, 3}, {3, 1, 3, 3}, {4, 1, 7, 1}, {8, 1, 11, 1}, {12, 1, 12, 3},
                          {4, 2, 5, 2}, {6, 2, 7, 2}, {8, 2, 9, 2}, {10, 2, 11, 2},
                          {1, 4, 1, 5}, {2, 4, 2, 5}, {1, 6, 1, 7}, {2, 6, 2, 7}, {1, 8, 1, 9}, {2, 8, 2, 9},
                          {1, 10, 3, 10}});

    auto* l = page->gridLectureStaff;
    // Seven columns by seven rows, with the title over columns 1 and 2 of both heading rows and
    // the totals in the last column and row.
    pagetest::expectGrid(l, 7, 7,
                         {{1, 1, "2.2. Highest Degree Obtained for Lecturing Staff Only."},
                          {3, 1, "Employees remunerated by PERSAL"},
                          {5, 1, "Employees remunerated by the COLLEGE"},
                          {7, 1, "TOTAL"},
                          {3, 2, "Male"}, {4, 2, "Female"}, {5, 2, "Male"}, {6, 2, "Female"},
                          {1, 3, "2.2.1"}, {2, 3, "Bachelors Degree"}, {1, 4, "2.2.2"}, {2, 4, "Honours Degree"},
                          {1, 5, "2.2.3"}, {2, 5, "Masters Degree"}, {1, 6, "2.2.4"},
                          {2, 6, "Doctoral or higher Degree"}, {1, 7, "TOTAL"}},
                         {{1, 1, 2, 2}, {3, 1, 4, 1}, {5, 1, 6, 1}, {7, 1, 7, 2}, {1, 7, 2, 7}});
    // The cursor starts on the first value cell of Table 2.1, just right of the labels and under
    // the three heading rows.
    EXPECT_EQ(s->ActiveCol(), 4);
    EXPECT_EQ(s->ActiveRow(), 4);
}

} // namespace
