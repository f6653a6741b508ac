// A staff survey run on a staff page of the tests' own: one hidden instance
// per page for the whole run, back to its design state for each staff
// member, a window open on the screen left as it is, a window the build
// lacks passed over, errors reaching the caller.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "platform/print/Printer.h"
#include "core/CaptureContext.h"
#include "survey/PrintUnseen.h"
#include "survey/StaffPage.h"

namespace {

// Counts per kind, stored in cells by their codes: a load writes only the
// cells that have rows, so what one staff member showed would stay for the
// next unless the page goes back to its design.
class frmRunStaff : public survey::StaffPage {
public:
    frmRunStaff()
        : StaffPage({.name = "frmRunStaff", .designCaption = "Run staff", .pageTitle = "Run",
                     .buttons = staffButtons()})
    {
        // The run keeps its page to itself, so the tests learn of it through these static counts:
        // one up here for each page built, one up in the destructor for each page dropped.
        ++made;
        grid::GridLayoutBuilder b(2, 1);
        b.hideHeaders().number({1, 1, 2, 1}, 0, 999);
        counts = addGrid(b.build());
        // The code is the column number: a row with KindCD 2 and Quantity 12 puts 12 in column 2
        // of row 1, and a missing row leaves its cell untouched.
        addTable(survey::GridTable("tbl_RunCounts", {"KindCD"})
                     .cells(counts, {{1, 1}, {2, 1}}, [](int c, int) -> survey::GridTable::Codes { return {c}; })
                     .whenLoaded([](grid::SurveyGrid* g, const survey::Cell& c) {
                         g->setCellBackColor(c.col, c.row, Colours::Yellow);
                     }));
    }
    ~frmRunStaff() override { ++dropped; }
    // Each call draws one sheet and ends it with NewPage, so the order of the calls is the order
    // of the sheets.
    void printStaffSurvey() override
    {
        print::printer().Print(" Staff: " + EducatorId());
        drawGrid(counts, 300, 1000);
        print::printer().NewPage();
    }
    grid::SurveyGrid* counts = nullptr;
    static int made, dropped;
};
int frmRunStaff::made = 0;
int frmRunStaff::dropped = 0;

ORV_REGISTER_FORM(frmRunStaff)

class StaffRunTest : public pagetest::SiteTest {
protected:
    StaffRunTest() : SiteTest(900000011, 900000012) {}
    void SetUp() override
    {
        SiteTest::SetUp();
        testsupport::execute(dbPath, "create table tbl_RunCounts (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                                     "IDnumber, KindCD, Quantity)");
        // The counts are static and outlive a test, so each test starts them from zero.
        frmRunStaff::made = frmRunStaff::dropped = 0;
    }
    void count(const QString& id, int kind, int quantity)
    {
        // The values follow the column order of the create table above. The year is fixed at 2013
        // and has to match the survey the page reads.
        testsupport::execute(dbPath, "insert into tbl_RunCounts values (?, ?, 2013, ?, ?, ?)",
                             {College, Campus, id, kind, quantity});
    }
    // What each sheet of the one job shows.
    std::vector<QStringList> sheets() const
    {
        std::vector<QStringList> out;
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value. With no job at all, at(0) throws and the test still fails.
        EXPECT_EQ(printed->jobs.size(), 1u);
        for (const auto& s : printed->jobs.at(0).sheets) {
            QStringList texts;
            // A grid adds one entry per text it drew and any other item adds one. Empty cells add
            // nothing, so a lone "32" doesn't tell its column.
            for (const auto& it : s.items)
                texts += it.kind == print::RecordingBackend::Item::Grid ? it.texts : QStringList{it.run.text};
            out.push_back(texts);
        }
        return out;
    }
};

TEST_F(StaffRunTest, EachPageIsLoadedOnceAndStartsEveryStaffMemberFromItsDesign)
{
    // A1 fills both cells, B2 none and C3 only the second. Without the reset B2 would show 11 and
    // 12, and C3 would show 11 beside its 32.
    count("A1", 1, 11);
    count("A1", 2, 12);
    count("C3", 2, 32);
    {
        print::Job job;
        survey::StaffSurveyRun run;
        for (const char* id : {"A1", "B2", "A1", "C3"})
            ASSERT_TRUE(run.print("frmRunStaff", id));
        EXPECT_EQ(frmRunStaff::made, 1) << "one instance for the whole run";
        EXPECT_FALSE(forms::Registry::instance().isLoaded("frmRunStaff")) << "hidden, beside the registry's";
        job.EndDoc();
    }
    // The block has ended and taken the run with it, so the destructor of its page has been
    // counted by now.
    EXPECT_EQ(frmRunStaff::dropped, 1) << "dropped with the run";
    const auto s = sheets();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], (QStringList{" Staff: A1", "11", "12"}));
    EXPECT_EQ(s[1], (QStringList{" Staff: B2"})) << "nothing of the staff member before";
    EXPECT_EQ(s[2], (QStringList{" Staff: A1", "11", "12"}));
    EXPECT_EQ(s[3], (QStringList{" Staff: C3", "32"}));
}

TEST_F(StaffRunTest, TheSameKeyTwiceInARowIsDrawnFromItsDesignAgain)
{
    count("A1", 1, 11);
    count("A1", 2, 12);
    {
        print::Job job;
        survey::StaffSurveyRun run;
        ASSERT_TRUE(run.print("frmRunStaff", "A1"));
        // Deleted between two prints of the same key: a page that skipped the reload would print
        // 11 and 12 again, and one that reloaded without the reset would keep the 11.
        testsupport::execute(dbPath, "delete from tbl_RunCounts where KindCD = 1");
        ASSERT_TRUE(run.print("frmRunStaff", "A1"));
        job.EndDoc();
    }
    const auto s = sheets();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1], (QStringList{" Staff: A1", "12"})) << "a count no longer stored is not drawn again";
}

TEST_F(StaffRunTest, AWindowOpenOnTheScreenIsLeftAsItIs)
{
    count("P9", 1, 5);
    auto* open = forms::form<frmRunStaff>("frmRunStaff");
    ASSERT_TRUE(open->setEducatorId("Z0"));
    open->Show();
    // An unsaved entry in the cell that P9 has no row for. If the run borrowed this window, its
    // key, this text or its unsaved state would change.
    ASSERT_TRUE(open->counts->typeText(2, 1, "77"));
    {
        print::Job job;
        survey::StaffSurveyRun run;
        ASSERT_TRUE(run.print("frmRunStaff", "P9"));
        job.EndDoc();
    }
    EXPECT_EQ(forms::Registry::instance().loaded("frmRunStaff"), open);
    EXPECT_EQ(open->EducatorId(), "Z0");
    EXPECT_EQ(open->counts->GetText(2, 1), "77");
    EXPECT_TRUE(open->isUnsaved());
    EXPECT_EQ(sheets().at(0), (QStringList{" Staff: P9", "5"}));
}

TEST_F(StaffRunTest, AWindowTheBuildLacksIsPassedOverAndAPageThatCannotLoadReportsAndDrawsNothing)
{
    errorReportsExpected = true;
    survey::StaffSurveyRun run;
    EXPECT_FALSE(run.print("frmNoSuchStaffPage", "A1"));
    EXPECT_FALSE(run.print("frmNoSuchStaffPage", "B2"));
    testsupport::execute(dbPath, "drop table tbl_RunCounts");
    {
        print::Job job(print::Portrait);
        // True although the load fails: the result tells that the build has the page, not that
        // anything was drawn.
        EXPECT_TRUE(run.print("frmRunStaff", "A1"));
        // Had the failed page still called NewPage, this text would land on the second sheet and
        // the check of sheet 0 below would fail.
        print::printer().Print(" after");
        job.EndDoc();
    }
    // One box in all, so the two unknown names above were passed over without a report.
    ASSERT_EQ(boxes.shown.size(), 1u) << "the page reports, as when it is opened";
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmRunStaff"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: GetPage Routine"));
    EXPECT_EQ(sheets().at(0), QStringList{" after"}) << "nothing of the page that could not load is drawn";
}

} // namespace
