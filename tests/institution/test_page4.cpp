// Tables 2.1 and 2.2 on frmPage4: their totals and the staff button.
#include "support/TestSupport.h"
#include "institution/frmPage4.h"
#include "institution/test_surveypage_support.h"

namespace {

class Page4 : public pagetest::ShownPage<institution::frmPage4> {
protected:
    Page4() : ShownPage("frmPage4", 500000001, 500000002) {}
};

TEST_F(Page4, RowColumnAndGrandTotalsFollowEveryChange)
{
    auto* s = page->gridPage4_2;
    pagetest::typeInto(s, {{4, 4, "1"}, {11, 4, "2"}, {4, 9, "4"}});
    pagetest::expectTexts(s, {{12, 4, "3"}, {12, 9, "4"}, {4, 10, "5"}, {11, 10, "2"}, {12, 10, "7"}});

    auto* l = page->gridLectureStaff;
    pagetest::typeInto(l, {{3, 3, "10"}, {6, 6, "20"}, {4, 3, "1"}});
    pagetest::expectTexts(l, {{7, 3, "11"}, {3, 7, "10"}, {6, 7, "20"}, {7, 7, "31"}});
    EXPECT_EQ(page->cmdSave->BackColor(), Colours::Yellow);
}

TEST_F(Page4, StaffButtonLeavesAtOnceAndDropsUnsavedChanges)
{
    ASSERT_TRUE(page->gridPage4_2->typeText(4, 4, "9"));
    ASSERT_TRUE(page->isUnsaved());
    page->cmdStaff->click();
    EXPECT_TRUE(boxes.shown.empty()) << "no question before the personnel list";
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmPage4"));
    EXPECT_TRUE(forms::Registry::instance().isLoaded("frmSelectEducator"));
    EXPECT_TRUE(rows("select * from tbl_StaffCount").empty());
}

TEST_F(Page4, SaveStoresBothTablesInOneGo)
{
    ASSERT_TRUE(page->gridPage4_2->typeText(5, 5, "3"));
    ASSERT_TRUE(page->gridLectureStaff->typeText(5, 4, "2"));
    page->cmdSave->click();
    const auto staff = rows("select * from tbl_StaffCount");
    const auto lect = rows("select * from tbl_LectureStaff");
    ASSERT_EQ(staff.size(), 1u);
    ASSERT_EQ(lect.size(), 1u);
    EXPECT_EQ(pagetest::field(staff[0], "AppointmentnatureCD").toInt(), 2);
    EXPECT_EQ(pagetest::field(staff[0], "GenderCD").toInt(), 2);
    EXPECT_EQ(pagetest::field(lect[0], "RemunerationCD").toInt(), 2);
    EXPECT_EQ(pagetest::field(lect[0], "DegreetypeCD").toInt(), 2);
}

} // namespace
