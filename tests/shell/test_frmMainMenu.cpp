// The main menu: the site header in Edit mode, site identification in Add
// mode (options, the three lookups, Continue), and the page buttons.
#include "support/PageTest.h"
#include "support/TestSupport.h"
#include "support/UiDrive.h"

#include "platform/db/FaultVfs.h"
#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "shell/frmAbout.h"
#include "shell/frmMainMenu.h"
#include "support/UiDrive.h"

#include <QAbstractItemView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using shell::frmMainMenu;
using shell::LookupCombo;

namespace {

using testsupport::choose;

// Answers for the state after pending deletions have been carried out, so it can be asked straight
// after a click that closes a window.
bool isLoaded(const QString& name)
{
    // A null receiver with DeferredDelete delivers the queued deletions of all objects and no
    // other kind of event. Without this a window waiting for its deletion could still count as
    // loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return forms::Registry::instance().isLoaded(name);
}

// Item texts in list order, empty for an empty list. The province test compares that order; the
// college and campus checks sort first.
QStringList items(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace

// Each test gets a new survey file and points the shared capture context at it. The context is
// global, so a test sets the site numbers it needs there before it opens the menu.
class MainMenuTest : public testsupport::AppTest {
protected:
    using LookupSite = testsupport::RegisterSite;

    void SetUp() override
    {
        // The base set-up comes first, because tool and dbPath, used right after it, belong to the
        // base class.
        AppTest::SetUp();
        dbPath = tool->newSurvey("Menu");
        core::ctx().DatabasePath = dbPath;
    }

    frmMainMenu* open(const QString& mode)
    {
        // The mode must be set before the window is shown: on opening, Edit enables the page
        // buttons and Add leaves them disabled.
        core::ctx().EditMode = mode;
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // Tests that must not go on without a window check the returned pointer themselves.
        EXPECT_TRUE(forms::showForm("frmMainMenu"));
        return forms::form<frmMainMenu>("frmMainMenu");
    }

    // A site of the lookup list, with the names the menu shows for it.
    LookupSite lookupSite(int siteType) const
    {
        const LookupSite s = testsupport::registerSite(dbPath, siteType);
        // A campus number of 0 counts as no site found. The failure is recorded here, but the test
        // runs on with the empty site.
        EXPECT_NE(s.campus, 0) << "the template offers no site of type " << siteType;
        return s;
    }

    // Marks a site as already captured for 2013. This is an update, so it works on the register
    // rows the campus already has and adds none.
    void stamp(double campus)
    {
        testsupport::execute(dbPath, "update tbl_GeneralInformation set SurveyYear = '2013' where CampusEmisNumber = ?",
                             {campus});
    }

    // Register rows of the campus that carry the year 2013: 0 for a site not yet taken up, 1 after
    // a successful Continue.
    int stampedRows(double campus) const
    {
        return int(rows("select * from tbl_GeneralInformation where CampusEmisNumber = ? and SurveyYear = '2013'",
                        {campus})
                       .size());
    }

    // Site type, province, college, campus: the whole identification.
    void identify(frmMainMenu* m, const LookupSite& s)
    {
        (s.siteType == 1 ? m->optHO : m->optCampus)->click();
        // The order matters. The province is refused until a site type is set, and each choice
        // fills the list that the next one picks from.
        choose(m->cboProvince, s.province);
        choose(m->cboCollege, s.collegeName);
        choose(m->cboCampus, s.campusName);
    }

    // Both button frames must agree. With one enabled and the other not, this and menusDisabled
    // are both false, so neither check passes on a half-switched menu.
    static bool menusEnabled(frmMainMenu* m) { return m->Frame3->isEnabled() && m->Frame4->isEnabled(); }
    static bool menusDisabled(frmMainMenu* m) { return !m->Frame3->isEnabled() && !m->Frame4->isEnabled(); }
};

TEST_F(MainMenuTest, EditModeShowsTheSiteHeaderAndTheMenus)
{
    // Type 2 is a campus, which is why optCampus is expected to be checked further down.
    const LookupSite s = lookupSite(2);
    stamp(s.campus);
    auto& c = core::ctx();
    c.CollegeEmis = s.college;
    c.CampusEmis = s.campus;
    auto* m = open("Edit");

    // The expected header is read from the register itself, with the join turning the province
    // code into its name, so the test does not depend on which site the template offers.
    const auto reg = rows("select g.CollegeName, g.CampusName, p.province as Province from tbl_GeneralInformation g "
                          "join lst_Province p on p.ProvinceCD = g.ProvinceCD where g.CampusEmisNumber = ?",
                          {s.campus});
    ASSERT_FALSE(reg.empty());
    EXPECT_EQ(m->windowTitle(), "Main Menu");
    EXPECT_EQ(m->Frame1->title(), reg[0].value("CollegeName").toString());
    EXPECT_EQ(m->cboCollege->text(), reg[0].value("CollegeName").toString());
    EXPECT_EQ(m->cboCampus->text(), reg[0].value("CampusName").toString());
    EXPECT_EQ(m->cboProvince->text(), reg[0].value("Province").toString());
    EXPECT_EQ(m->txtColEmis->text(), core::emisText(s.college));
    EXPECT_EQ(m->txtCamEmis->text(), core::emisText(s.campus));
    EXPECT_TRUE(m->optCampus->isChecked());
    EXPECT_FALSE(m->Frame1->isEnabled());
    EXPECT_TRUE(menusEnabled(m));
    EXPECT_EQ(c.ActiveSurveyYear, 2013);
    EXPECT_TRUE(boxes.shown.empty());
}

// The menu opens even when its site header cannot be read.
TEST_F(MainMenuTest, HeaderFailureIsReportedOnceAndTheMenuOpens)
{
    // Set before anything can fail, since an error report is the wanted outcome here.
    errorReportsExpected = true;
    // Only the table that holds the province names goes. The file still opens, so the failure
    // arises in reading the header and not in the connection.
    testsupport::execute(dbPath, "drop table lst_Province");
    auto& c = core::ctx();
    c.CollegeEmis = 111;
    c.CampusEmis = 222;
    auto* m = open("Edit");
    ASSERT_NE(m, nullptr);
    // Exactly one box: the failure must not be reported again by a caller further up.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: GetSiteHeader"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmMainMenu"));
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(menusEnabled(m));
}

TEST_F(MainMenuTest, ADatabaseThatDoesNotOpenIsReportedOnlyByTheConnection)
{
    errorReportsExpected = true;
    // The folder exists but no file of this name was made in it, so the connection itself fails.
    core::ctx().DatabasePath = tool->dataFolder() + "/Gone.mdb";
    auto* m = open("Edit");
    ASSERT_NE(m, nullptr);
    // Without this check the loop below would pass on an empty list. The number of boxes is left
    // open, but each one must come from the connection and none from the menu.
    ASSERT_FALSE(boxes.shown.empty());
    for (const auto& b : boxes.shown)
        EXPECT_TRUE(b.text.contains("Procedure: Database Access Error")) << b.text.toStdString();
    EXPECT_TRUE(m->isVisible());
}

TEST_F(MainMenuTest, AddModeStartsWithNothingChosen)
{
    auto* m = open("Add");
    EXPECT_EQ(m->Frame1->title(), "Select a college or campus");
    EXPECT_TRUE(m->Frame1->isEnabled());
    // The page buttons stay closed until a site has been identified and Continue has accepted it.
    EXPECT_TRUE(menusDisabled(m));
    EXPECT_FALSE(m->optHO->isChecked());
    EXPECT_FALSE(m->optCampus->isChecked());
    // An empty text alone would not do: hasChoice must be false too, and the box must not take
    // typed text.
    for (LookupCombo* cbo : {m->cboProvince, m->cboCollege, m->cboCampus}) {
        EXPECT_FALSE(cbo->hasChoice());
        EXPECT_EQ(cbo->text(), "");
        EXPECT_FALSE(cbo->isEditable());
    }
    EXPECT_EQ(core::ctx().ActiveSurveyYear, 2013);
}

TEST_F(MainMenuTest, AddModeAfterAnEarlierSiteKeepsOnlyItsType)
{
    // Type 1 goes with optHO, so a carried-over type shows as that option being checked while the
    // lists and number boxes are blank.
    const LookupSite s = lookupSite(1);
    stamp(s.campus);
    auto& c = core::ctx();
    c.CollegeEmis = s.college;
    c.CampusEmis = s.campus;
    auto* m = open("Add");
    EXPECT_TRUE(m->optHO->isChecked());
    EXPECT_EQ(m->cboProvince->text(), "");
    EXPECT_EQ(m->cboCollege->text(), "");
    EXPECT_EQ(m->cboCampus->text(), "");
    EXPECT_EQ(m->txtColEmis->text(), "");
    EXPECT_EQ(m->txtCamEmis->text(), "");
    EXPECT_EQ(m->Frame1->title(), "Select a college or campus");
}

TEST_F(MainMenuTest, OffersOnlyProvincesBelowTenByName)
{
    auto* m = open("Add");
    QStringList expected;
    // The query sorts by name and the lists are compared as they stand, so this checks the order
    // of the provinces as well as the selection. Code 9 is in, code 10 is out.
    for (const auto& r : rows("select province from lst_province where provincecd < 10 order by province"))
        expected << r.value("province").toString();
    // Guards against a pass in which both lists are empty.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(items(m->cboProvince), expected);
    const auto high = rows("select province from lst_province where provincecd >= 10");
    for (const auto& r : high)
        EXPECT_FALSE(items(m->cboProvince).contains(r.value("province").toString()));
}

TEST_F(MainMenuTest, ProvinceBeforeSiteTypeAsksForTheType)
{
    const LookupSite s = lookupSite(2);
    auto* m = open("Add");
    // The reply is lined up before the choice, because the message comes up while choose is still
    // running.
    boxes.answer(msg::IdOk);
    choose(m->cboProvince, s.province);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please indicate if you are a central office or campus site");
    // The colleges offered depend on site type and province together, so with no type the list
    // stays empty.
    EXPECT_EQ(m->cboCollege->count(), 0);
}

// The whole road of a new site: type, province, college, campus, Continue.
TEST_F(MainMenuTest, AddModeIdentifiesAndStampsANewSite)
{
    const LookupSite s = lookupSite(2);
    // The site must be unstamped at the start, or Continue would answer that it already exists.
    ASSERT_EQ(stampedRows(s.campus), 0);
    auto* m = open("Add");

    m->optCampus->click();
    choose(m->cboProvince, s.province);
    QStringList colleges;
    // The site carries its province by name, so the code is looked up through its campus number.
    // The distinct is needed because a college has one row for each of its campuses.
    for (const auto& r : rows("select distinct CollegeName from lst_college where SiteType = 2 and ProvinceCD = "
                              "(select ProvinceCD from lst_college where CampusEmisNumber = ?)",
                              {s.campus}))
        colleges << r.value("CollegeName").toString();
    QStringList offered = items(m->cboCollege);
    // Both sides are sorted because only the content matters here. An entry missing or listed
    // twice still shows as a difference.
    offered.sort();
    colleges.sort();
    EXPECT_EQ(offered, colleges);
    EXPECT_FALSE(m->cboCollege->hasChoice()) << "filling the list chooses nothing";

    choose(m->cboCollege, s.collegeName);
    QStringList campuses;
    // No distinct this time: every row is a campus of its own and must be offered once.
    for (const auto& r : rows("select CampusName from lst_college where CollegeEmisNumber = ? and SiteType = 2",
                              {s.college}))
        campuses << r.value("CampusName").toString();
    offered = items(m->cboCampus);
    offered.sort();
    campuses.sort();
    EXPECT_EQ(offered, campuses);
    // College and province are not enough. Continue turns yellow when the campus completes the
    // identification.
    EXPECT_FALSE(m->cmdContinue->isYellow());

    choose(m->cboCampus, s.campusName);
    EXPECT_EQ(m->txtColEmis->text(), core::emisText(s.college));
    EXPECT_EQ(m->txtCamEmis->text(), core::emisText(s.campus));
    EXPECT_TRUE(m->cmdContinue->isYellow());
    // Identifying a site does not open the page buttons by itself; that is the work of Continue.
    EXPECT_TRUE(menusDisabled(m));

    m->cmdContinue->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stampedRows(s.campus), 1);
    // A reference to the shared context, so the later check of EditMode reads the value as it is
    // after the activation.
    const auto& c = core::ctx();
    EXPECT_EQ(c.CollegeEmis, s.college);
    EXPECT_EQ(c.CampusEmis, s.campus);
    EXPECT_FALSE(m->Frame1->isEnabled());
    EXPECT_TRUE(menusEnabled(m));
    EXPECT_FALSE(m->cmdContinue->isYellow());

    // Coming back to the menu (as when the About box closes) keeps the site.
    m->Form_Activate();
    EXPECT_TRUE(menusEnabled(m));
    // The window was opened with Add; once the site is accepted the mode is Edit, and a repeated
    // activation does not bring the blank identification back.
    EXPECT_EQ(c.EditMode, "Edit");
}

TEST_F(MainMenuTest, ContinueForAStampedSiteSaysItExists)
{
    const LookupSite s = lookupSite(2);
    stamp(s.campus);
    auto* m = open("Add");
    identify(m, s);
    boxes.answer(msg::IdOk);
    m->cmdContinue->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "The campus or college that you have selected already exists in the database. Return to the "
              "institution list and select the institution for editing.");
    EXPECT_TRUE(menusDisabled(m));
    // The refused site must not become the current one: the number stays at its starting 0.
    EXPECT_EQ(core::ctx().CampusEmis, 0.0);
}

// Continue stamps the register row the template brought; a site without one
// is still opened, but is on no list afterwards.
TEST_F(MainMenuTest, ContinueForASiteWithoutRegisterRowStampsNothing)
{
    const LookupSite s = lookupSite(2);
    // The site stays in the lookup list, so it can still be identified; only the row that Continue
    // would stamp is gone.
    testsupport::execute(dbPath, "delete from tbl_GeneralInformation where CampusEmisNumber = ?", {s.campus});
    auto* m = open("Add");
    identify(m, s);
    m->cmdContinue->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(menusEnabled(m));
    EXPECT_EQ(core::ctx().CampusEmis, s.campus);
    // Looks at the whole register and not just this campus, so a stamp on the wrong row would be
    // found as well.
    EXPECT_TRUE(rows("select * from tbl_GeneralInformation where SurveyYear = '2013'").empty());
}

// A survey file that cannot be written: Continue says so, and the menu stays
// as it was, the site neither stamped nor taken as the one being captured.
struct WriteFailure {
    // Becomes part of the test name, so letters, digits and underscores only.
    const char* name;
    // Compared with the title of the box: 5 must give "Error : 5".
    long number;  // of the report
    // Makes writes to the file fail from now until the returned object goes.
    std::function<std::shared_ptr<void>(const QString& dbPath)> make;
};
// GoogleTest finds this by the type of its argument and uses it to show the case in messages, in
// place of the raw bytes of the struct.
void PrintTo(const WriteFailure& w, std::ostream* os) { *os << w.name; }

const WriteFailure kWriteFailures[] = {
    {"LockedByAnotherProgram", 5,
     [](const QString& path) -> std::shared_ptr<void> {
         // The shared pointer to void keeps the connection's own deleter, so letting go of it
         // destroys the connection and ends the lock. The transaction is never committed.
         auto other = std::make_shared<db::Connection>();
         other->Open(path, testsupport::password());
         other->BeginTrans();  // holds the write lock
         return other;
     }},
    {"DiskRefusesTheWrite", 10,
     [](const QString&) -> std::shared_ptr<void> {
         db::faults::arm(1, db::faults::Action::FailWithIoError);
         // A deleter runs even when the pointer is null, so this empty pointer serves as a guard:
         // count() is called when the test's block ends.
         return std::shared_ptr<void>(nullptr, [](void*) { db::faults::count(); });
     }},
};

class MainMenuWriteFailure : public MainMenuTest, public ::testing::WithParamInterface<WriteFailure> {
protected:
    void SetUp() override
    {
        // The fault layer and the timeout are set before the base set-up creates the survey, so
        // both are in force before the test first touches the file.
        db::faults::install();
        // A short wait lets the locked case fail soon instead of sitting out the default timeout.
        db::Connection::setBusyTimeout(100);
        MainMenuTest::SetUp();
    }
    void TearDown() override
    {
        MainMenuTest::TearDown();
        // The timeout is static, shared by all connections, and would otherwise stay short for the
        // tests that follow.
        db::Connection::setBusyTimeout(db::Connection::DefaultBusyTimeout);
    }
};

TEST_P(MainMenuWriteFailure, ContinueReportsItAndLeavesTheMenuAsItWas)
{
    errorReportsExpected = true;
    const LookupSite s = lookupSite(2);
    auto* m = open("Add");
    identify(m, s);
    ASSERT_TRUE(m->cmdContinue->isYellow());
    {
        // The guard needs a name: an unnamed temporary would be gone before the click. The block
        // ends the fault before the checks, since stampedRows reads the same file.
        const auto failing = GetParam().make(dbPath);
        m->cmdContinue->click();
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Error : %1").arg(GetParam().number));
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmMainMenu")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Continue"));
    EXPECT_EQ(boxes.shown[0].icon, msg::Icon::Error);

    // From here on everything must be as before the click, with the identification still filled
    // in, so that the user can press Continue again.
    EXPECT_TRUE(m->Frame1->isEnabled());
    EXPECT_TRUE(menusDisabled(m));
    EXPECT_TRUE(m->cmdContinue->isYellow());
    EXPECT_EQ(m->txtCamEmis->text(), core::emisText(s.campus));
    const auto& c = core::ctx();
    EXPECT_EQ(c.CampusEmis, 0.0);
    EXPECT_EQ(c.CollegeEmis, 0.0);
    // The switch to Edit belongs to a successful Continue, so after a failure the mode is still
    // Add.
    EXPECT_EQ(c.EditMode, "Add");
    EXPECT_EQ(stampedRows(s.campus), 0);
}

// Test names come from the name field and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Shell, MainMenuWriteFailure, ::testing::ValuesIn(kWriteFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, ContinueWithNoSiteIdentifiedDoesNothing)
{
    auto* m = open("Add");
    m->cmdContinue->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(menusDisabled(m));
    EXPECT_TRUE(rows("select * from tbl_GeneralInformation where SurveyYear = '2013'").empty());
}

TEST_F(MainMenuTest, CampusWithNoCollegeChosenAsksForTheCollege)
{
    const LookupSite s = lookupSite(2);
    auto* m = open("Add");
    m->optCampus->click();
    choose(m->cboProvince, s.province);
    choose(m->cboCollege, s.collegeName);
    m->cboProvince->showPopup();  // opening the province list clears the colleges
    m->cboProvince->hidePopup();
    EXPECT_EQ(m->cboCollege->count(), 0);
    // The campuses of the earlier choice are still listed although the colleges are gone. That
    // leftover list is what makes a campus without a college possible.
    ASSERT_GT(m->cboCampus->count(), 0);
    boxes.answer(msg::IdOk);
    choose(m->cboCampus, s.campusName);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "You must select a college before you can select a site");
    EXPECT_EQ(m->txtCamEmis->text(), "");
}

TEST_F(MainMenuTest, TypedKeysDoNotChangeAChoice)
{
    const LookupSite s = lookupSite(2);
    auto* m = open("Add");
    m->optCampus->click();
    // A key that would find another province if typing searched the list.
    QString other;
    // Takes the first letter of a province that starts differently from the chosen one. The loop
    // does not stop at a match, so the last such province supplies it.
    for (const QString& p : items(m->cboProvince))
        if (!p.isEmpty() && p.front() != s.province.front())
            other = p.left(1);
    ASSERT_FALSE(other.isEmpty());

    // Before any choice, even the right first letters must not select the province.
    QTest::keyClicks(m->cboProvince, s.province.left(3));
    EXPECT_FALSE(m->cboProvince->hasChoice());
    choose(m->cboProvince, s.province);
    const int chosen = m->cboProvince->currentIndex();
    QTest::keyClicks(m->cboProvince, other);
    EXPECT_EQ(m->cboProvince->currentIndex(), chosen);
    m->cboProvince->showPopup();
    // The open list is a widget of its own and gets its keys itself, so it is tested apart from
    // the closed box. Return accepts the list's current row: had typing moved that row, the index
    // would change.
    QTest::keyClicks(m->cboProvince->view(), other);
    QTest::keyClick(m->cboProvince->view(), Qt::Key_Return);
    EXPECT_EQ(m->cboProvince->currentIndex(), chosen);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainMenuTest, OptionClickEmptiesTheIdentification)
{
    const LookupSite s = lookupSite(2);
    auto* m = open("Add");
    identify(m, s);
    // Counted before the click, so that the list can be shown to keep its length.
    const int provinces = m->cboProvince->count();
    m->optHO->click();
    EXPECT_EQ(m->cboProvince->text(), "");
    EXPECT_EQ(m->cboProvince->count(), provinces) << "the province list stays";
    EXPECT_EQ(m->cboCollege->count(), 0);
    EXPECT_EQ(m->cboCampus->count(), 0);
    EXPECT_EQ(m->cboCampus->text(), "");
    EXPECT_EQ(m->txtColEmis->text(), "");
    EXPECT_EQ(m->txtCamEmis->text(), "");
}

// The student menu: sixteen buttons in three columns read top to bottom,
// each opening its page by name and closing the menu.
struct LearnerCase {
    // Position in cmdLearner, which is not the reading order: index 1 is 3.8, while 2.3 - 2.4 has
    // index 4.
    int index;
    const char* caption;
    const char* form;
};
void PrintTo(const LearnerCase& c, std::ostream* os) { *os << c.caption; }

class LearnerButton : public MainMenuTest, public ::testing::WithParamInterface<LearnerCase> {};

TEST_P(LearnerButton, OpensItsPageAndClosesTheMenu)
{
    const LearnerCase& lc = GetParam();
    // Registered before the click, because the button opens its page by name.
    pagetest::standIn(lc.form);  // the page windows are not in this program
    openSite(111, 222, "Learner");
    auto* m = open("Edit");
    // A wrong index throws here instead of reading past the end.
    QPushButton* b = m->cmdLearner.at(std::size_t(lc.index));
    EXPECT_EQ(b->text(), lc.caption);
    b->click();
    forms::Form* page = forms::Registry::instance().loaded(lc.form);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(isLoaded("frmMainMenu"));
}

// Tests are named by index, because the captions hold dots and spaces, which test names may not
// contain.
INSTANTIATE_TEST_SUITE_P(Shell, LearnerButton,
                         ::testing::Values(LearnerCase{0, "2.1 - 2.2", "frmPage4"}, LearnerCase{1, "3.8", "frmPage8"},
                                           LearnerCase{2, "3.15", "frmPage12_2"}, LearnerCase{3, "3.10", "frmPage9_1"},
                                           LearnerCase{4, "2.3 - 2.4", "frmStudentTotal"},
                                           LearnerCase{5, "3.9", "frmPage9"}, LearnerCase{6, "3.16", "frmPage9_10"},
                                           LearnerCase{7, "2.5", "frmPage3"}, LearnerCase{8, "3.17", "frmPage9_10_1"},
                                           LearnerCase{9, "3.18", "frmPage14"},
                                           LearnerCase{10, "3.1 - 3.4", "frmPage5"},
                                           LearnerCase{11, "3.11 - 3.13", "frmOtherProgrammes"},
                                           LearnerCase{12, "3.19", "frmPage13"}, LearnerCase{13, "3.14", "frmPage12_1"},
                                           LearnerCase{14, "3.5 - 3.7", "frmPage6_1"},
                                           LearnerCase{15, "Annexure A", "frmAnnexure2"}),
                         [](const auto& info) { return "Index" + std::to_string(info.param.index); });

TEST_F(MainMenuTest, StudentMenuReadsInQuestionnaireOrder)
{
    auto* m = open("Edit");
    std::vector<QPushButton*> buttons(m->cmdLearner.begin(), m->cmdLearner.end());
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        // Compares x first and y only when x is equal, which reads column by column from the top.
        // A button even one pixel to the right of its column would therefore sort after all the
        // others in it.
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    QStringList order;
    for (QPushButton* b : buttons)
        order << b->text();
    // The extra parentheses keep the preprocessor from taking the commas in the braces as
    // separators of macro arguments.
    EXPECT_EQ(order, (QStringList{"2.1 - 2.2", "2.3 - 2.4", "2.5", "3.1 - 3.4", "3.5 - 3.7", "3.8", "3.9", "3.10",
                                  "3.11 - 3.13", "3.14", "3.15", "3.16", "3.17", "3.18", "3.19", "Annexure A"}));
}

struct SiteButton {
    const char* label;
    // A pointer to the member and not to a button, since each test makes its own menu after this
    // table is built.
    QPushButton* frmMainMenu::*button;
    const char* form;
};
void PrintTo(const SiteButton& c, std::ostream* os) { *os << c.label; }

class SitePageButton : public MainMenuTest, public ::testing::WithParamInterface<SiteButton> {};

// General Information, Hostels and Staff Summary need a site.
TEST_P(SitePageButton, ActsOnlyWithBothEmisNumbers)
{
    const SiteButton& sb = GetParam();
    pagetest::standIn(sb.form);
    auto* m = open("Edit");
    auto& c = core::ctx();
    // Set after the menu has opened, so the button has to read the numbers at the moment of the
    // click. One number without the other must do nothing.
    c.CollegeEmis = 111;
    c.CampusEmis = 0;
    (m->*sb.button)->click();
    EXPECT_FALSE(isLoaded(sb.form));
    EXPECT_TRUE(isLoaded("frmMainMenu"));

    // The same menu is still open, and the second number alone makes the button work.
    c.CampusEmis = 222;
    (m->*sb.button)->click();
    EXPECT_TRUE(isLoaded(sb.form));
    EXPECT_FALSE(isLoaded("frmMainMenu"));
}

INSTANTIATE_TEST_SUITE_P(Shell, SitePageButton,
                         ::testing::Values(SiteButton{"General", &frmMainMenu::cmdGeneral, "frmPage2"},
                                           SiteButton{"Hostel", &frmMainMenu::cmdHostel, "frmHostels"},
                                           SiteButton{"StaffSummary", &frmMainMenu::cmdStafffSummary, "frmPage4"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainMenuTest, ButtonsOfWindowsNotInThisBuildLeaveTheMenuOpen)
{
    openSite(111, 222, "Later");
    auto* m = open("Edit");
    EXPECT_EQ(m->cmdStaff->text(), "Individual Staff Data");
    EXPECT_EQ(m->cmdPrintSurvey->text(), "Print Campus Survey");
    m->cmdStaff->click();
    m->cmdPrintSurvey->click();
    EXPECT_TRUE(isLoaded("frmMainMenu"));
    EXPECT_TRUE(boxes.shown.empty());
    // The print button must not start a print job either.
    EXPECT_TRUE(printed->jobs.empty());
}

// "Version + Disclaimer": the About box over the menu, closed by its keys;
// the menu's activation runs again and keeps the site just identified.
class AboutKey : public MainMenuTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(AboutKey, ClosesTheAboutBoxAndTheMenuStaysOnTheSite)
{
    const LookupSite s = lookupSite(2);
    auto* m = open("Add");
    identify(m, s);
    m->cmdContinue->click();
    ASSERT_TRUE(menusEnabled(m));

    QString caption;
    // Set up before the click, which returns only once the About box has closed. The key press in
    // the callback closes it, so the caption is copied out first, while the window still exists.
    testsupport::whenShown("frmAbout", [&](forms::Form* f) {
        caption = f->windowTitle();
        QTest::keyClick(f, GetParam());
    });
    m->cmdDisclaimer->click();

    EXPECT_EQ(caption, "About ORV Annual Survey");
    EXPECT_FALSE(isLoaded("frmAbout"));
    ASSERT_TRUE(isLoaded("frmMainMenu"));
    EXPECT_TRUE(menusEnabled(m));
    EXPECT_FALSE(m->Frame1->isEnabled());
    // The title still names the college, so the second activation has not reset the header.
    EXPECT_EQ(m->Frame1->title(), s.collegeName);
    EXPECT_EQ(core::ctx().CampusEmis, s.campus);
    EXPECT_TRUE(boxes.shown.empty());
}

// The name tells just these two keys apart. A third key would also be called Enter, and test names
// must be unique.
INSTANTIATE_TEST_SUITE_P(Shell, AboutKey, ::testing::Values(Qt::Key_Escape, Qt::Key_Return),
                         [](const auto& info) { return std::string(info.param == Qt::Key_Escape ? "Esc" : "Enter"); });

TEST_F(MainMenuTest, ListReturnsToTheSiteList)
{
    auto* m = open("Edit");
    m->cmdList->click();
    EXPECT_TRUE(isLoaded("frmSelectCollege"));
    EXPECT_FALSE(isLoaded("frmMainMenu"));
}

TEST_F(MainMenuTest, ExitClosesEveryWindow)
{
    auto* m = open("Add");
    // A second window shows that Exit closes more than the menu itself.
    pagetest::showOtherWindow();
    m->cmdExit->click();
    EXPECT_FALSE(isLoaded("frmMainMenu"));
    EXPECT_FALSE(isLoaded(pagetest::OtherWindow));
}
