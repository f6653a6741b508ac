// The questionnaire order: every window it names is in this build or is
// marked as still to come (a misspelt name fails here), the chains of Next
// and Previous, the main menu's buttons and the campus print read from it.
#include "support/TestSupport.h"

#include "shell/frmMainMenu.h"
#include "survey/Questionnaire.h"

#include <set>

namespace {

namespace q = survey::questionnaire;

TEST(Questionnaire, EveryWindowIsBuiltOrMarkedAsStillToCome)
{
    auto& reg = forms::Registry::instance();
    // One set serves both lists, so a window named in the learner pages and again in the staff
    // pages is also reported as a duplicate.
    std::set<QString> seen;
    for (const auto* list : {&q::pages(), &q::staffPages()})
        for (const q::Page& p : *list) {
            const QString w = QString::fromLatin1(p.window);
            EXPECT_TRUE(seen.insert(w).second) << "named twice: " << p.window;
            // The comparison works both ways: a page marked built must be registered, and one
            // still to come must not be. Whoever adds a window therefore has to change its mark as
            // well.
            EXPECT_EQ(reg.has(w), p.built) << p.window << (p.built ? " is marked built but not registered"
                                                                   : " is registered but marked as still to come");
        }
    EXPECT_TRUE(reg.has(QString::fromLatin1(q::MainMenu)));
}

TEST(Questionnaire, NextAndPreviousWalkTheOrderBothWays)
{
    const auto& pages = q::pages();
    EXPECT_EQ(QString(pages.front().window), "frmPage2");
    EXPECT_EQ(QString(pages.back().window), q::PersonnelList);
    // The bound is written as i + 1 because each step looks at a pair of neighbours; the last page
    // has no successor and is checked below.
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        EXPECT_EQ(q::next(pages[i].window), pages[i + 1].window);
        EXPECT_EQ(q::previous(pages[i + 1].window), pages[i].window);
    }
    // Either end of the order, and a name that is not in it, give an empty string.
    EXPECT_EQ(q::previous("frmPage2"), "");
    EXPECT_EQ(q::next(q::PersonnelList), "");
    EXPECT_EQ(q::next("frmNoSuchPage"), "");
    // Staff pages have a chain of their own, which ends in an empty string and does not run on
    // into the other list.
    EXPECT_EQ(q::nextStaffPage("frmEducatorData"), "frmLecQualifications1");
    EXPECT_EQ(q::nextStaffPage("frmEducatorTeaching2"), "");
}

TEST(Questionnaire, TheCampusPrintIsSixteenPagesInOrderWithoutTables311To313OrAnnexureA)
{
    // The whole list is compared, so a page added, dropped or moved fails. The order does not
    // follow the names: frmPage3 comes after frmStudentTotal, and frmPage14 before frmPage13.
    const std::vector<QString> expected{"frmPage2",    "frmHostels",  "frmPage4",      "frmStudentTotal",
                                        "frmPage3",    "frmPage5",    "frmPage6_1",    "frmPage8",
                                        "frmPage9",    "frmPage9_1",  "frmPage12_1",   "frmPage12_2",
                                        "frmPage9_10", "frmPage9_10_1", "frmPage14",   "frmPage13"};
    EXPECT_EQ(q::campusPrint(), expected);
}

TEST(Questionnaire, EveryMainMenuButtonNamesAPageOfTheOrder)
{
    // A button finds its window through its caption, so a caption reworded on one side only would
    // come back empty here.
    for (const auto& b : shell::frmMainMenu::learnerPages())
        EXPECT_FALSE(q::windowOf(QLatin1String(b.caption)).isEmpty()) << b.caption;
    for (const char* label : {"General Information", "Hostel Accommodation", "2.1 - 2.2", "Individual Staff Data"})
        EXPECT_FALSE(q::windowOf(QLatin1String(label)).isEmpty()) << label;
    EXPECT_EQ(q::windowOf("Annexure A"), "frmAnnexure2");
    EXPECT_EQ(q::windowOf("3.16"), "frmPage9_10");
    // A label that belongs to no page gives an empty string.
    EXPECT_EQ(q::windowOf("4.1"), "");
}

} // namespace
