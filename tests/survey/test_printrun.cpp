// A print run over pages loaded unseen is not interrupted by what a page
// would say on the screen about stored entries it has no room for: the
// staff survey runs to its end and then says, once, which staff member's
// page left what off its sheet. The same page opened on the screen says it
// at once.
#include "personnel/PersonnelTest.h"
#include "support/TestSupport.h"

#include "personnel/frmEducatorData.h"
#include "personnel/frmSelectEducator.h"
#include "survey/PrintUnseen.h"

namespace {

using namespace personneltest;

// Scripted boxes that note how many print jobs had ended when each box came.
class BoxesDuringPrint : public msg::ScriptedBackend {
public:
    explicit BoxesDuringPrint(const print::RecordingBackend* printed) : printed_(printed) {}
    int show(const msg::Box& box) override
    {
        jobsEnded.push_back(printed_->jobs.size());
        return ScriptedBackend::show(box);
    }
    std::vector<std::size_t> jobsEnded;

private:
    const print::RecordingBackend* printed_;
};

class PrintRunTest : public pagetest::SiteTest {
protected:
    PrintRunTest() : SiteTest(personneltest::College, personneltest::Campus) {}
    void SetUp() override
    {
        SiteTest::SetUp();
        during = std::make_unique<BoxesDuringPrint>(printed);
        msg::setBackend(during.get());
    }
    void TearDown() override
    {
        testsupport::expectNoUnexpectedBoxes(*during, errorReportsExpected);
        msg::setBackend(&boxes);
        SiteTest::TearDown();
    }
    // A staff member with `lines` training courses, one more than the page shows when 9.
    void staffWithCourses(const QString& id, const QString& surname, int lines)
    {
        addStaff(dbPath, {.id = id, .surname = surname});
        for (int i = 1; i <= lines; ++i)
            testsupport::execute(dbPath,
                                 "insert into tbl_StaffTraining (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                                 "IDnumber, CourseName, CourseHours, Serviceprovider) values (?, ?, 2013, ?, ?, ?, 'X')",
                                 {College, Campus, id, QString("Course %1").arg(i), i});
    }
    personnel::frmSelectEducator* list()
    {
        auto* l = forms::form<personnel::frmSelectEducator>("frmSelectEducator");
        l->Show();
        return l;
    }
    std::unique_ptr<BoxesDuringPrint> during;
};

TEST_F(PrintRunTest, TheStaffSurveyRunsToItsEndAndThenSaysOnceWhatWasLeftOff)
{
    staffWithCourses("A1", "ADAMS", 9);
    staffWithCourses("B2", "BAKER", 2);
    staffWithCourses("C3", "CLARK", 10);
    auto* l = list();
    l->chAll->setChecked(true);
    during->answer(msg::IdOk);
    l->cmdPrintSurvey->click();

    ASSERT_EQ(printed->jobs.size(), 1u) << "one job, printed to its end";
    EXPECT_EQ(int(printed->jobs[0].sheets.size()), 3 * SheetsPerStaffMember);
    ASSERT_EQ(during->shown.size(), 1u) << "one message, and only after the run";
    EXPECT_EQ(during->jobsEnded, std::vector<std::size_t>{1});
    const QString said = during->shown[0].text;
    EXPECT_EQ(said, "Some stored entries were left off the printed sheets: their pages have no room for them, or "
                    "cannot show them. They stay stored as they are.\r\n\r\n"
                    "Staff member A1, 4.1 - 4.24: room for 8 of the 9 entries stored, 1 left off\r\n"
                    "Staff member C3, 4.1 - 4.24: room for 8 of the 10 entries stored, 2 left off");
    EXPECT_EQ(rows("select * from tbl_StaffTraining").size(), 21u) << "every line stays stored";
}

TEST_F(PrintRunTest, ARunWithEverythingOnItsSheetsSaysNothing)
{
    staffWithCourses("A1", "ADAMS", 8);
    auto* l = list();
    l->chAll->setChecked(true);
    l->cmdPrintSurvey->click();
    EXPECT_EQ(printed->jobs.size(), 1u);
    EXPECT_TRUE(during->shown.empty());
}

TEST_F(PrintRunTest, OnTheScreenThePageSaysItAtOnce)
{
    staffWithCourses("A1", "ADAMS", 9);
    auto* p = forms::form<personnel::frmEducatorData>("frmEducatorData");
    p->setFormMode("Edit");
    p->setEducatorId("A1");
    during->answer(msg::IdOk);
    p->Show();
    ASSERT_EQ(during->shown.size(), 1u);
    EXPECT_EQ(during->shown[0].text, "This page has room for 8 of the 9 entries stored for this site. The other 1 stays "
                                     "stored as it is and is kept when you save.");
}

} // namespace
