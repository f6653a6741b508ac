// Staff pages leading to each other: the key goes with Next to the page it
// opens, a page holding another staff member's unsaved answers is asked
// first, and the print heading names the staff member.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "survey/StaffPage.h"

namespace {

// Two staff pages of the tests' own, each leading to the other.
class frmHandOverA : public survey::StaffPage {
public:
    // The name and the next page are parameters so that the second page can reuse this one with
    // the two swapped.
    explicit frmHandOverA(const char* name = "frmHandOverA", const char* next = "frmHandOverB")
        : StaffPage({.name = name, .designCaption = name, .pageTitle = "Staff Details", .buttons = staffButtons(),
                     .connection = survey::OpensConnection::Never})
    {
        grid::GridLayoutBuilder b(1, 1);
        b.hideHeaders().textCell({1, 1, 1, 1}, 20);
        notes = addGrid(b.build());
        // toStaffPage makes Next hand the staff member's key to the page it opens.
        setNext(toStaffPage(next));
        setPrint({.title = " Staff Notes", .grids = {{notes, 300, 1200}}, .firstLine = staffHeadingLine(),
                  .firstLineX = 140});
    }
    // Nothing to draw: these tests print through Printpage, not through a staff survey run.
    void printStaffSurvey() override {}
    grid::SurveyGrid* notes = nullptr;
};
class frmHandOverB : public frmHandOverA {
public:
    frmHandOverB() : frmHandOverA("frmHandOverB", "frmHandOverA") {}
};
// Both pages are registered because each finds the other by name when Next is clicked.
ORV_REGISTER_FORM(frmHandOverA)
ORV_REGISTER_FORM(frmHandOverB)

class StaffHandOver : public pagetest::SiteTest {
protected:
    StaffHandOver() : SiteTest(900000011, 900000012) {}
    // The key is set before Show, so the page already belongs to its staff member when it appears.
    template <class T> T* open(const char* name, const QString& key)
    {
        auto* p = forms::form<T>(name);
        EXPECT_TRUE(p->setEducatorId(key));
        p->Show();
        return p;
    }
    static bool loaded(const char* name) { return forms::Registry::instance().isLoaded(name); }
};

TEST_F(StaffHandOver, NextOpensTheNextPageForTheSameStaffMember)
{
    // The apostrophe and the space in the key must reach the next page and its window title
    // unchanged.
    auto* a = open<frmHandOverA>("frmHandOverA", "O'Brien 77");
    a->cmdNext->click();
    EXPECT_FALSE(loaded("frmHandOverA"));
    auto* b = forms::Registry::instance().loaded("frmHandOverB");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(dynamic_cast<frmHandOverB*>(b)->EducatorId(), "O'Brien 77");
    EXPECT_TRUE(b->windowTitle().endsWith("-  ID number: O'Brien 77"));
    EXPECT_TRUE(b->isVisible());
}

TEST_F(StaffHandOver, ANextPageHoldingAnotherStaffMembersUnsavedAnswersAsksFirst)
{
    // The second page is opened first and given unsaved text for FIRST, so that Next from SECOND's
    // page runs into it.
    auto* b = open<frmHandOverB>("frmHandOverB", "FIRST");
    ASSERT_TRUE(b->notes->typeText(1, 1, "typed"));
    auto* a = open<frmHandOverA>("frmHandOverA", "SECOND");

    // No must change neither side: this page stays open, and the other keeps both its key and its
    // typed text.
    boxes.answer(msg::IdNo);
    a->cmdNext->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Data has NOT been Saved");
    EXPECT_TRUE(loaded("frmHandOverA")) << "No keeps this page open";
    EXPECT_EQ(b->EducatorId(), "FIRST");
    EXPECT_EQ(b->notes->GetText(1, 1), "typed");

    // After Yes the window already open is used again, so b stays valid: it takes the key SECOND,
    // and the text typed for FIRST is gone.
    boxes.answer(msg::IdYes);
    a->cmdNext->click();
    EXPECT_FALSE(loaded("frmHandOverA"));
    EXPECT_EQ(b->EducatorId(), "SECOND");
    EXPECT_EQ(b->notes->GetText(1, 1), "") << "the next page starts from its design for the new key";
}

TEST_F(StaffHandOver, ThePrintHeadingNamesTheCampusAndTheStaffMember)
{
    auto* a = open<frmHandOverA>("frmHandOverA", "8001015009087");
    a->Printpage();
    ASSERT_EQ(printed->jobs.size(), 1u);
    std::vector<print::TextRun> lines;
    // A sheet also holds grid items, which keep their contents elsewhere, so only the text runs
    // are gathered, in the order they were drawn.
    for (const auto& it : printed->jobs[0].sheets[0].items)
        if (it.kind == print::RecordingBackend::Item::Text)
            lines.push_back(it.run);
    // Checked with an assertion that stops the test, because the lines below index up to the third
    // run.
    ASSERT_GE(lines.size(), 3u);
    // The campus is the second number given to SiteTest, and the staff ID is the key the page was
    // opened with. The x of 140 is the page's own firstLineX.
    EXPECT_EQ(lines[0].text, " Campus EMIS NUMBER: 900000012 Staff ID: 8001015009087");
    EXPECT_DOUBLE_EQ(lines[0].x, 140);
    EXPECT_DOUBLE_EQ(lines[0].y, 130);
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(lines[2].text, " Staff Notes");
    EXPECT_DOUBLE_EQ(lines[2].x, 500);
}

} // namespace
