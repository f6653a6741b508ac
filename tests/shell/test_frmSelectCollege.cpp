// The site list: which sites it shows and how, and the two ways on to the
// main menu.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "platform/db/DbError.h"
#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "shell/frmSelectCollege.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>

using shell::frmSelectCollege;

namespace {

// Delivers queued deletions before asking, so a window just closed by a button no longer counts.
bool isLoaded(const QString& name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return forms::Registry::instance().isLoaded(name);
}

// One register row. The fields stand in the order in which the tests' braces fill them, so moving
// one changes the test data.
struct Site {
    double college, campus;
    QString collegeName, campusName;
    // Shown in the list as words: 1 as Central Office, 2 as Campus.
    int siteType;
    // Text, as in the register; a site is listed when this is 2013.
    QString year;
};

} // namespace

class SiteListTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        dbPath = tool->newSurvey("Sites");
        core::ctx().DatabasePath = dbPath;
    }

    // Register rows of our own, so the cases do not hang on the template's.
    void addSites(const std::vector<Site>& sites)
    {
        // The six values follow the order of the placeholders. The province is fixed at 1, as no
        // test here looks at it.
        for (const Site& s : sites)
            testsupport::execute(dbPath,
                                 "insert into tbl_GeneralInformation (CollegeEmisNumber, CampusEmisNumber, CollegeName, "
                                 "CampusName, SiteType, ProvinceCD, SurveyYear) values (?, ?, ?, ?, ?, 1, ?)",
                                 {s.college, s.campus, s.collegeName, s.campusName, s.siteType, s.year});
    }

    frmSelectCollege* open()
    {
        // The survey must be in the context by now, as the window reads its list while it is
        // shown. EXPECT is used because the function returns a value.
        EXPECT_TRUE(forms::showForm("frmSelectCollege"));
        return forms::form<frmSelectCollege>("frmSelectCollege");
    }

    // The five cells of one row. Grid rows and columns count from 1.
    static QStringList rowText(frmSelectCollege* w, int row)
    {
        QStringList cells;
        for (int c = 1; c <= 5; ++c)
            cells << w->gridcollege->GetText(c, row);
        return cells;
    }
};

TEST_F(SiteListTest, NewDatabaseListsNothingAndOffersAdd)
{
    auto* w = open();
    EXPECT_EQ(w->windowTitle(), "Select college or campus to add data");
    // The grid keeps 15 rows even with nothing to list, so blank rows can be selected and Continue
    // has to cope with them.
    EXPECT_EQ(w->gridcollege->MaxRows(), 15);
    EXPECT_EQ(w->gridcollege->MaxCols(), 5);
    EXPECT_EQ(w->gridcollege->GetText(1, 1), "");
    // The yellow button marks the likely next step: Add while the list is empty, Continue once it
    // holds a site.
    EXPECT_TRUE(w->cmdAdd->isYellow());
    EXPECT_FALSE(w->cmdContinue->isYellow());

    w->gridcollege->SetActiveCell(1, 1);
    boxes.answer(msg::IdOk);
    w->cmdContinue->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please select a college or campus to continue");
    EXPECT_TRUE(isLoaded("frmSelectCollege"));
}

TEST_F(SiteListTest, ShowsOnlyTheSitesOfTheYearWithTheirType)
{
    // The third site differs in its year, 2012, and must be left out; the first two share a
    // college and differ in type.
    addSites({{900000001, 900000001, "Alpha College", "Alpha Central", 1, "2013"},
              {900000001, 900000002, "Alpha College", "Alpha West", 2, "2013"},
              {900000003, 900000004, "Beta College", "Beta East", 2, "2012"}});
    auto* w = open();
    EXPECT_FALSE(w->cmdAdd->isYellow());
    EXPECT_TRUE(w->cmdContinue->isYellow());

    std::vector<QStringList> shown;
    // Reads up to the first blank row. The limit comes first in the condition, so a completely
    // filled grid is not read past its end.
    for (int r = 1; r <= w->gridcollege->MaxRows() && !w->gridcollege->GetText(1, r).isEmpty(); ++r)
        shown.push_back(rowText(w, r));
    ASSERT_EQ(shown.size(), 2u) << "the 2012 site and the template's unstamped sites are not listed";
    // Sorted because the order of the rows is not fixed. The first two cells are equal, so the
    // campus name decides and Alpha Central comes first.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown[0], (QStringList{"Alpha College", "900000001", "Alpha Central", "900000001", "Central Office"}));
    EXPECT_EQ(shown[1], (QStringList{"Alpha College", "900000001", "Alpha West", "900000002", "Campus"}));
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(w->gridcollege->cellLocked(c, 1));
    // The list has read its rows and let go of the connection.
    EXPECT_THROW(core::SurveyConnection().Execute("select 1"), db::DbError);
}

TEST_F(SiteListTest, GrowsToEverySiteOfTheYear)
{
    std::vector<Site> many;
    // More sites than the 15 rows of an empty grid, so the list has to grow. Numbers run from
    // 810000001 to 810000022.
    for (int i = 1; i <= 22; ++i)
        many.push_back({800000000.0 + i, 810000000.0 + i, QString("College %1").arg(i), QString("Campus %1").arg(i), 2,
                        "2013"});
    addSites(many);
    auto* w = open();
    // Spare blank rows are allowed, which is why the filled ones are counted separately below.
    ASSERT_GE(w->gridcollege->MaxRows(), 22);
    QStringList campuses;
    for (int r = 1; r <= w->gridcollege->MaxRows(); ++r)
        if (!w->gridcollege->GetText(4, r).isEmpty())
            campuses << w->gridcollege->GetText(4, r);
    EXPECT_EQ(campuses.size(), 22);
    EXPECT_TRUE(campuses.contains("810000022"));
}

TEST_F(SiteListTest, ContinueOpensTheMenuOnTheChosenSite)
{
    addSites({{900000001, 900000001, "Alpha College", "Alpha Central", 1, "2013"},
              {900000005, 900000006, "Gamma College", "Gamma South", 2, "2013"}});
    auto* w = open();
    int row = 1;
    while (w->gridcollege->GetText(4, row) != "900000006")
        ASSERT_LE(++row, 2);
    w->gridcollege->SetActiveCell(3, row);
    w->cmdContinue->click();

    EXPECT_TRUE(boxes.shown.empty());
    const auto& c = core::ctx();
    // College and campus numbers differ for this site, so taking one for the other would show.
    EXPECT_EQ(c.CollegeEmis, 900000005.0);
    EXPECT_EQ(c.CampusEmis, 900000006.0);
    EXPECT_EQ(c.EditMode, "Edit");
    EXPECT_TRUE(isLoaded("frmMainMenu"));
    EXPECT_FALSE(isLoaded("frmSelectCollege"));
}

// The row Continue takes is the one the user clicked, in any column of it.
struct ClickCase {
    const char* label;
    int clickCol;            // the column clicked in the site's row
    double college, campus;  // the site clicked, the one the menu opens on
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.label; }

// Adds the click cases to the site list fixture; each case starts with a survey of its own.
class SiteClick : public SiteListTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SiteClick, ContinueTakesTheClickedRow)
{
    const ClickCase& cc = GetParam();
    addSites({{900000001, 900000001, "Alpha College", "Alpha Central", 1, "2013"},
              {900000001, 900000002, "Alpha College", "Alpha West", 2, "2013"},
              {900000005, 900000006, "Gamma College", "Gamma South", 2, "2013"}});
    auto* w = open();
    // The test reads back which row holds which site: the provider's order
    // is not fixed.
    auto rowOf = [w](double campus) {
        for (int r = 1; r <= w->gridcollege->MaxRows(); ++r)
            if (w->gridcollege->GetText(4, r) == core::emisText(campus))
                return r;
        // Rows start at 1, so 0 can stand for not found.
        return 0;
    };
    const int target = rowOf(cc.campus);
    ASSERT_GT(target, 0);
    // The grid counts from 1 and its model from 0: column 3 of row 2 is index (1, 2).
    const QModelIndex cell = w->gridcollege->model()->index(target - 1, cc.clickCol - 1);
    // An item view takes its mouse events on the viewport, and visualRect gives the cell in the
    // viewport's coordinates.
    QTest::mouseClick(w->gridcollege->viewport(), Qt::LeftButton, {}, w->gridcollege->visualRect(cell).center());
    // Checked before Continue, so a click that missed is told apart from a wrong choice by the
    // button.
    ASSERT_EQ(w->gridcollege->ActiveRow(), target);
    w->cmdContinue->click();

    EXPECT_TRUE(boxes.shown.empty());
    const auto& c = core::ctx();
    EXPECT_EQ(c.CollegeEmis, cc.college);
    EXPECT_EQ(c.CampusEmis, cc.campus);
    EXPECT_EQ(c.EditMode, "Edit");
    EXPECT_TRUE(isLoaded("frmMainMenu"));
    EXPECT_FALSE(isLoaded("frmSelectCollege"));
}

// The last two cases share college 900000001, so only the campus number shows that the right row
// was taken.
INSTANTIATE_TEST_SUITE_P(Shell, SiteClick,
                         ::testing::Values(ClickCase{"CampusName", 3, 900000005, 900000006},
                                           ClickCase{"SiteType", 5, 900000001, 900000002},
                                           ClickCase{"CollegeEmis", 2, 900000001, 900000001}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SiteListTest, ContinueWithoutAClickTakesTheFirstRow)
{
    // A single site, so the first row is known whatever order the rows come in.
    addSites({{900000005, 900000006, "Gamma College", "Gamma South", 2, "2013"}});
    auto* w = open();
    w->cmdContinue->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(core::ctx().CampusEmis, 900000006.0);
    EXPECT_EQ(core::ctx().CollegeEmis, 900000005.0);
    EXPECT_TRUE(isLoaded("frmMainMenu"));
}

TEST_F(SiteListTest, ContinueOnAnEmptyRowAsksForASite)
{
    addSites({{900000001, 900000001, "Alpha College", "Alpha Central", 1, "2013"}});
    auto* w = open();
    // One site fills one row, so row 5 is blank although the list is not empty.
    w->gridcollege->SetActiveCell(1, 5);
    boxes.answer(msg::IdOk);
    w->cmdContinue->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please select a college or campus to continue");
    // Nothing was taken over from the blank row: the number keeps its starting 0.
    EXPECT_EQ(core::ctx().CampusEmis, 0.0);
}

TEST_F(SiteListTest, AddOpensTheMenuInAddModeKeepingTheLastSite)
{
    auto& c = core::ctx();
    // Numbers of no particular site; the test only asks that Add leaves them alone. The menu uses
    // an earlier site to preset the site type in Add mode.
    c.CollegeEmis = 123;
    c.CampusEmis = 456;
    auto* w = open();
    w->cmdAdd->click();
    EXPECT_EQ(c.EditMode, "Add");
    EXPECT_EQ(c.CollegeEmis, 123.0);
    EXPECT_EQ(c.CampusEmis, 456.0);
    EXPECT_TRUE(isLoaded("frmMainMenu"));
    EXPECT_FALSE(isLoaded("frmSelectCollege"));
}

TEST_F(SiteListTest, ExitClosesEveryWindow)
{
    auto* w = open();
    // A window apart from the list, to show that Exit closes that one too.
    pagetest::showOtherWindow();
    w->cmdExit->click();
    EXPECT_FALSE(isLoaded("frmSelectCollege"));
    EXPECT_FALSE(isLoaded(pagetest::OtherWindow));
}
