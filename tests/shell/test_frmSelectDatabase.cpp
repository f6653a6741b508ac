// The start-up window and the About box, driven as a user would: ticks,
// list picks, Browse, Continue, and the create dialog shown over it.
#include "support/PageTest.h"
#include "support/TestSupport.h"
#include "support/UiDrive.h"

#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "core/ToolFolder.h"
#include "shell/frmAbout.h"
#include "shell/frmDatabase.h"
#include "shell/frmSelectCollege.h"
#include "shell/frmSelectDatabase.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>
#include <utility>

using shell::frmSelectDatabase;

namespace {

using testsupport::whenShown;

const QString kStart = QStringLiteral("frmSelectDatabase");
const QString kSites = QStringLiteral("frmSelectCollege");

// Outside a running event loop processEvents can leave deferred deletions waiting, so these are
// sent explicitly first; then whatever else is queued gets handled.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool isLoaded(const QString& name)
{
    settle();
    return forms::Registry::instance().isLoaded(name);
}

// Runs shown the first time the window of that name is shown.
class ShowWatch : public QObject {
public:
    ShowWatch(QString name, std::function<void()> shown) : name_(std::move(name)), shown_(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (shown_ && e->type() == QEvent::Show && o == forms::Registry::instance().loaded(name_)) {
            qApp->removeEventFilter(this);
            std::exchange(shown_, nullptr)();
        }
        return false;
    }

private:
    QString name_;
    std::function<void()> shown_;
};

// The assertion returns from this function only, so a caller goes on after a failed open with the
// failure recorded. The bytes are flushed when f goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

} // namespace

class SelectDatabaseTest : public testsupport::AppTest {
protected:
    // The remembered path and the dialog hook are static and outlast a window, so both are emptied
    // here to keep one case's choice from reaching the next.
    void SetUp() override
    {
        AppTest::SetUp();
        frmSelectDatabase::storePath(QString());
        frmSelectDatabase::fileDialogHook = {};
    }
    // Hooks set by the cases capture their local variables by reference. Those are gone once the
    // test body ends, so the hook is dropped before the rest of the teardown runs.
    void TearDown() override
    {
        frmSelectDatabase::fileDialogHook = {};
        AppTest::TearDown();
    }

    frmSelectDatabase* start()
    {
        EXPECT_TRUE(forms::showForm(kStart));
        return forms::form<frmSelectDatabase>(kStart);
    }

    static QStringList listed(frmSelectDatabase* w)
    {
        QStringList items;
        for (int i = 0; i < w->lstFiles->count(); ++i)
            items << w->lstFiles->item(i)->text();
        return items;
    }

    // A file in the data folder that is not a survey database.
    QString junkSurvey(const QString& name)
    {
        // The name ends in .mdb, so the file is offered in the list, but its 4096 letters x are no
        // database and opening it must fail.
        const QString path = tool->dataFolder() + "/" + name + ".mdb";
        writeFile(path, QByteArray(4096, 'x'));
        return path;
    }

    std::vector<QString> texts() const
    {
        std::vector<QString> out;
        for (const auto& b : boxes.shown)
            out.push_back(b.text);
        return out;
    }
    // Gives a null string when no box was shown, so a comparison fails with a plain message
    // instead of reading the back of an empty vector.
    QString lastText() const { return boxes.shown.empty() ? QString() : boxes.shown.back().text; }
    // Looks through all the boxes shown so far, not just the last. Error reports are told from
    // user messages by their title, and the procedure is matched as the start of a name:
    // "Database" would match "Database Check" as well.
    bool shownReport(const QString& procedure) const
    {
        for (const auto& b : boxes.shown)
            if (b.title.startsWith("Error : ") && b.text.contains("Procedure: " + procedure))
                return true;
        return false;
    }
};

TEST_F(SelectDatabaseTest, StartsWithCaptionDisabledListAndRememberedPath)
{
    // Stored before start(), because the window fills its path box when it loads.
    frmSelectDatabase::storePath("/somewhere/Remembered.mdb");
    auto* w = start();
    EXPECT_EQ(w->windowTitle(), "ORV Annual Survey 2013 (Dept of Velkin)");
    // The expected size goes through the same twips conversion as a form's measurements, so no
    // pixel figure is fixed here.
    EXPECT_EQ(w->size(), QSize(forms::Form::twips(7440), forms::Form::twips(7305)));
    EXPECT_FALSE(w->lstFiles->isEnabled());
    EXPECT_TRUE(w->txtpath->isReadOnly());
    EXPECT_EQ(w->txtpath->text(), "/somewhere/Remembered.mdb");
    EXPECT_EQ(w->chkNew->text(), "Start a New Database ");
    EXPECT_EQ(w->cmdExit->text(), "Exit ");
    EXPECT_EQ(w->Frame5->title(), "Select your 2013 College/ Campus Database");
    EXPECT_FALSE(w->cmdContinue->isYellow());
}

// Which files of the data folder are offered, and under which name.
TEST_F(SelectDatabaseTest, ListsOnlyLowerCaseMdbFilesUnderTheirWholeName)
{
    // The dots in the names show that just the final .mdb is cut off: "a.b.c.mdb" is listed as
    // "a.b.c", not as "a".
    tool->newSurvey("Alpha");
    tool->newSurvey("St. Mary");
    tool->newSurvey("a.b.c");
    writeFile(tool->dataFolder() + "/UPPER.MDB", "x");
    writeFile(tool->dataFolder() + "/Mixed.Mdb", "x");
    writeFile(tool->dataFolder() + "/notes.txt", "x");
    writeFile(tool->dataFolder() + "/old.mdb.bak", "x");
    // A folder with the right ending, which must be left out because it is not a file.
    QDir(tool->dataFolder()).mkdir("Folder.mdb");

    auto* w = start();
    QStringList items = listed(w);
    // Sorted because the order of the list is not part of this check. Capitals sort before small
    // letters, which puts "a.b.c" last.
    items.sort();
    EXPECT_EQ(items, (QStringList{"Alpha", "St. Mary", "a.b.c"}));
}

TEST_F(SelectDatabaseTest, MissingDataFolderIsCreatedAndNothingListed)
{
    ASSERT_TRUE(QDir(tool->dataFolder()).removeRecursively());
    auto* w = start();
    EXPECT_TRUE(QDir(tool->dataFolder()).exists());
    // Octal 0700 gives the owner read, write and search rights, and group and others none.
    EXPECT_EQ(testsupport::fileMode(tool->dataFolder()), 0700) << "the surveys in it are their owner's alone";
    EXPECT_EQ(w->lstFiles->count(), 0);
}

TEST_F(SelectDatabaseTest, ExistingWithEmptyFolderSaysSoAndUnticks)
{
    auto* w = start();
    boxes.answer(msg::IdOk);
    w->chkExisting->click();
    EXPECT_EQ(texts(), std::vector<QString>{"You have no existing databases on this computer."});
    EXPECT_EQ(boxes.shown.back().title, "User Message");
    EXPECT_FALSE(w->chkExisting->isChecked());
}

// How a tick changes: the user's click, or a value set in code (as the
// window itself takes the other ticks off), which runs the same handling.
struct TickWay {
    const char* name;
    void (*flip)(QCheckBox*);
};
void PrintTo(const TickWay& t, std::ostream* os) { *os << t.name; }

class Ticks : public SelectDatabaseTest, public ::testing::WithParamInterface<TickWay> {};

// The three ticks act as one choice of three or none; Continue is yellow
// when a choice is ready.
TEST_P(Ticks, ExcludeEachOtherAndMarkContinue)
{
    const auto flip = GetParam().flip;
    tool->newSurvey("Alpha");
    auto* w = start();

    flip(w->chkNew);
    EXPECT_TRUE(w->cmdContinue->isYellow());
    EXPECT_FALSE(w->lstFiles->isEnabled());

    flip(w->chNetwork);
    EXPECT_TRUE(w->chNetwork->isChecked());
    EXPECT_FALSE(w->chkNew->isChecked());
    EXPECT_TRUE(w->cmdContinue->isYellow()) << "switching choice keeps Continue ready";

    flip(w->chkExisting);
    EXPECT_TRUE(w->chkExisting->isChecked());
    EXPECT_FALSE(w->chNetwork->isChecked());
    EXPECT_TRUE(w->lstFiles->isEnabled());
    EXPECT_FALSE(w->cmdContinue->isYellow()) << "no database picked yet";

    w->lstFiles->setCurrentRow(0);  // a pick set in code counts as the user's
    EXPECT_TRUE(w->cmdContinue->isYellow());
    EXPECT_EQ(core::ctx().ChosenDatabaseName, "Alpha");

    flip(w->chkNew);
    EXPECT_FALSE(w->chkExisting->isChecked());
    EXPECT_FALSE(w->lstFiles->isEnabled());
    EXPECT_TRUE(w->lstFiles->selectedItems().isEmpty());

    flip(w->chkNew);  // unticked: nothing is ready
    EXPECT_FALSE(w->cmdContinue->isYellow());
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Shell, Ticks,
                         ::testing::Values(TickWay{"Clicked", [](QCheckBox* b) { b->click(); }},
                                           TickWay{"SetInCode", [](QCheckBox* b) { b->setChecked(!b->isChecked()); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A listed name with "." in it opens that very file, and a list pick
// leaves the remembered path empty.
TEST_F(SelectDatabaseTest, ListPickWithDotOpensTheExactFileAndForgetsThePath)
{
    const QString file = tool->newSurvey("St. Mary");
    frmSelectDatabase::storePath("/old/Remembered.mdb");
    auto* w = start();
    w->chkExisting->click();
    const QRect at = w->lstFiles->visualItemRect(w->lstFiles->item(0));
    QTest::mouseClick(w->lstFiles->viewport(), Qt::LeftButton, {}, at.center());
    ASSERT_EQ(w->lstFiles->selectedItems().size(), 1);
    EXPECT_EQ(core::ctx().ChosenDatabaseName, "St. Mary");

    w->cmdContinue->click();
    EXPECT_TRUE(boxes.shown.empty()) << lastText().toStdString();
    EXPECT_EQ(QFileInfo(core::ctx().DatabasePath).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(core::ctx().DatabaseName, "St. Mary");
    EXPECT_TRUE(isLoaded(kSites));
    EXPECT_FALSE(isLoaded(kStart));
    EXPECT_EQ(frmSelectDatabase::storedPath(), "");

    // The next start shows an empty path box.
    forms::Registry::instance().unloadAll();
    EXPECT_EQ(start()->txtpath->text(), "");
}

TEST_F(SelectDatabaseTest, ListedFileThatIsNoSurveyIsRefusedAndTheWindowStays)
{
    errorReportsExpected = true;
    junkSurvey("Broken");
    auto* w = start();
    w->chkExisting->click();
    w->lstFiles->setCurrentRow(0);
    boxes.answer(msg::IdOk);  // the report
    boxes.answer(msg::IdOk);  // the message
    w->cmdContinue->click();

    EXPECT_TRUE(shownReport("Database Access Error"));
    EXPECT_EQ(lastText(), "The database you have selected is not an ORV database or it no longer exists.");
    EXPECT_EQ(core::ctx().DatabasePath, "");
    EXPECT_FALSE(w->cmdContinue->isYellow());
    EXPECT_TRUE(isLoaded(kStart));
    EXPECT_FALSE(isLoaded(kSites));
}

// After a failed pick, taking the pick back leaves the path box to decide,
// rather than probing the failed file again.
TEST_F(SelectDatabaseTest, PickTakenBackAfterAFailedProbeUsesThePathBox)
{
    errorReportsExpected = true;
    junkSurvey("Broken");
    auto* w = start();
    w->chkExisting->click();
    w->lstFiles->setCurrentRow(0);
    boxes.answer(msg::IdOk);  // the report
    boxes.answer(msg::IdOk);  // not an ORV database
    w->cmdContinue->click();
    ASSERT_EQ(texts().back(), "The database you have selected is not an ORV database or it no longer exists.");
    boxes.shown.clear();

    w->lstFiles->clearSelection();
    boxes.answer(msg::IdOk);
    w->cmdContinue->click();
    EXPECT_EQ(texts(), std::vector<QString>{"Please select a database."});
}

// "Use an Existing Database" with no item picked takes the path box.
TEST_F(SelectDatabaseTest, ExistingWithoutPickUsesThePathBox)
{
    tool->newSurvey("Alpha");
    const QString elsewhere = tool->path() + "/Elsewhere.mdb";
    ASSERT_TRUE(QFile::copy(core::templatePath(), elsewhere));
    {
        auto* w = start();
        w->chkExisting->click();
        boxes.answer(msg::IdOk);
        w->cmdContinue->click();
        EXPECT_EQ(lastText(), "Please select a database.");
        EXPECT_TRUE(isLoaded(kStart));
    }
    boxes.shown.clear();
    forms::Registry::instance().unloadAll();

    frmSelectDatabase::storePath(elsewhere);
    auto* w = start();
    w->chkExisting->click();
    w->cmdContinue->click();
    EXPECT_TRUE(boxes.shown.empty()) << lastText().toStdString();
    EXPECT_EQ(core::ctx().DatabasePath, elsewhere);
    EXPECT_EQ(frmSelectDatabase::storedPath(), elsewhere);
    EXPECT_TRUE(isLoaded(kSites));
}

TEST_F(SelectDatabaseTest, NothingChosenAsksForADatabase)
{
    auto* w = start();
    boxes.answer(msg::IdOk);
    w->cmdContinue->click();
    EXPECT_EQ(texts(), std::vector<QString>{"Please select a database to continue."});
    EXPECT_TRUE(isLoaded(kStart));
}

TEST_F(SelectDatabaseTest, NetworkTakesThePathBoxWithoutAProbe)
{
    {
        auto* w = start();
        w->chNetwork->click();
        boxes.answer(msg::IdOk);
        w->cmdContinue->click();
        EXPECT_EQ(texts(), std::vector<QString>{"Please select a database to continue."});
    }
    boxes.shown.clear();
    forms::Registry::instance().unloadAll();

    const QString share = tool->newSurvey("Shared");
    frmSelectDatabase::storePath(share);
    auto* w = start();
    w->chNetwork->click();
    w->cmdContinue->click();
    EXPECT_TRUE(boxes.shown.empty()) << lastText().toStdString();
    EXPECT_EQ(core::ctx().DatabasePath, share);
    EXPECT_EQ(frmSelectDatabase::storedPath(), share);
    EXPECT_TRUE(isLoaded(kSites));
}

// No probe over the network: a path that does not open goes on to the site
// list, whose load reports the connection's failure.
TEST_F(SelectDatabaseTest, NetworkPathThatDoesNotOpenIsReportedByTheSiteList)
{
    errorReportsExpected = true;
    const QString gone = tool->path() + "/share/Gone.mdb";
    frmSelectDatabase::storePath(gone);
    auto* w = start();
    w->chNetwork->click();
    w->cmdContinue->click();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].title.startsWith("Error : "));
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: modDatabaseConnection"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Database Access Error"));
    EXPECT_EQ(core::ctx().DatabasePath, gone);
    EXPECT_EQ(frmSelectDatabase::storedPath(), gone);
    EXPECT_TRUE(isLoaded(kSites));
    EXPECT_FALSE(isLoaded(kStart));
}

TEST_F(SelectDatabaseTest, BrowseAcceptsASurveyAndContinueOpensIt)
{
    const QString chosen = tool->newSurvey("Browsed");
    QString filterSeen;
    frmSelectDatabase::fileDialogHook = [&](const QString& filter) {
        filterSeen = filter;
        return chosen;
    };
    auto* w = start();
    w->cmdBrowse->click();
    EXPECT_EQ(filterSeen, "Database Files (*.mdb)");
    EXPECT_EQ(w->txtpath->text(), chosen);
    EXPECT_EQ(core::ctx().DatabasePath, chosen);

    w->cmdContinue->click();  // nothing ticked: the browsed file stands
    EXPECT_TRUE(boxes.shown.empty()) << lastText().toStdString();
    EXPECT_EQ(core::ctx().DatabasePath, chosen);
    EXPECT_TRUE(isLoaded(kSites));
    EXPECT_EQ(frmSelectDatabase::storedPath(), "") << "only a path-box or network choice is remembered";
}

struct BrowseCase {
    const char* name;
    bool junk;           // the dialog returns a file that is no survey
    // An empty string, not null, stands for no message: the test reads the first character to
    // decide whether to expect a box.
    const char* message;  // the user message, if any
};
void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }

class BrowseRefusal : public SelectDatabaseTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(BrowseRefusal, LeavesPathBoxAndDatabaseEmpty)
{
    errorReportsExpected = true;
    const BrowseCase& c = GetParam();
    frmSelectDatabase::storePath("/before/Remembered.mdb");
    const QString file = c.junk ? junkSurvey("NotASurvey") : QString();
    frmSelectDatabase::fileDialogHook = [&](const QString&) { return file; };
    auto* w = start();
    if (*c.message) {
        boxes.answer(msg::IdOk);  // the report
        boxes.answer(msg::IdOk);  // the message
    }
    w->cmdBrowse->click();
    EXPECT_EQ(w->txtpath->text(), "");
    EXPECT_EQ(core::ctx().DatabasePath, "");
    if (*c.message)
        EXPECT_EQ(lastText(), QString::fromLatin1(c.message));
    else
        EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Shell, BrowseRefusal,
                         ::testing::Values(BrowseCase{"Cancel", false, ""},
                                           BrowseCase{"Foreign", true,
                                                      "The database you have selected is not the correct database."}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Start a New Database ": the create dialog comes up over the closed
// start-up window; a database made there opens the site list.
TEST_F(SelectDatabaseTest, NewDatabaseIsCreatedAndOpened)
{
    frmSelectDatabase::storePath("/before/Remembered.mdb");
    auto* w = start();
    w->chkNew->click();
    bool startHidden = false;
    whenShown("frmDatabase", [&](forms::Form* f) {
        startHidden = !w->isVisible();
        auto* d = static_cast<shell::frmDatabase*>(f);
        QTest::keyClicks(d->txtDatabaseName, "  New Site ");
        d->cmdOK->click();
    });
    w->cmdContinue->click();

    EXPECT_TRUE(startHidden);
    EXPECT_TRUE(boxes.shown.empty()) << lastText().toStdString();
    const QString made = tool->dataFolder() + "/New Site.mdb";
    EXPECT_TRUE(QFile::exists(made));
    EXPECT_EQ(core::ctx().DatabasePath, made);
    EXPECT_EQ(core::ctx().DatabaseName, "New Site");
    EXPECT_EQ(core::ctx().ChosenDatabaseName, "  New Site ");
    EXPECT_TRUE(isLoaded(kSites));
    EXPECT_FALSE(isLoaded(kStart));
    EXPECT_FALSE(isLoaded("frmDatabase"));
    EXPECT_EQ(frmSelectDatabase::storedPath(), "");
}

// In the running program the dialog is for a moment the only window shown:
// its closing must not end the program before the site list is up.
TEST_F(SelectDatabaseTest, ProgramRunsOnFromTheCreateDialogToTheSiteList)
{
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    auto* w = start();
    w->chkNew->click();
    whenShown("frmDatabase", [](forms::Form* f) {
        auto* d = static_cast<shell::frmDatabase*>(f);
        QTest::keyClicks(d->txtDatabaseName, "Running");
        d->cmdOK->click();
    });
    // Once the site list is shown, the loop is ended from the back of the
    // event queue, behind any quit that the dialog's closing left waiting.
    // The limit only ends a run whose list never shows.
    bool siteListShown = false;
    ShowWatch watch(kSites, [&] {
        siteListShown = true;
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(7); }, Qt::QueuedConnection);
    });
    QObject scope;
    QTimer::singleShot(0, &scope, [w] { w->cmdContinue->click(); });
    QTimer::singleShot(60000, &scope, [] { QCoreApplication::exit(8); });
    EXPECT_EQ(QApplication::exec(), 7) << "0: the program ended when the dialog closed; 8: no site list";
    EXPECT_TRUE(siteListShown);
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(SelectDatabaseTest, ExitInTheCreateDialogEndsEverything)
{
    // A file accepted by Browse before must not be opened after Exit.
    const QString browsed = tool->newSurvey("Browsed");
    frmSelectDatabase::fileDialogHook = [&](const QString&) { return browsed; };
    auto* w = start();
    w->cmdBrowse->click();
    w->chkNew->click();
    // The dialog's cmdCancel leaves the whole program, not just the dialog: the start-up window
    // goes too and no site list follows.
    whenShown("frmDatabase", [](forms::Form* f) { static_cast<shell::frmDatabase*>(f)->cmdCancel->click(); });
    w->cmdContinue->click();

    EXPECT_FALSE(isLoaded(kStart));
    EXPECT_FALSE(isLoaded(kSites));
    EXPECT_FALSE(isLoaded("frmDatabase"));
    // Only the browsed survey is in the folder, so the dialog made no file before it was left.
    EXPECT_EQ(QDir(tool->dataFolder()).entryList(QDir::Files), QStringList{"Browsed.mdb"});
}

TEST_F(SelectDatabaseTest, DisclaimerShowsTheAboutBoxAndEscClosesIt)
{
    auto* w = start();
    // Filled while the About box is up, because the form is no longer loaded by the time the click
    // on cmdAbout returns.
    QString caption, disclaimer, version;
    whenShown("frmAbout", [&](forms::Form* f) {
        auto* about = static_cast<shell::frmAbout*>(f);
        caption = about->windowTitle();
        disclaimer = about->lblDisclaimer->text();
        version = about->Label1->text();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    w->cmdAbout->click();
    EXPECT_EQ(caption, "About ORV Annual Survey");
    EXPECT_EQ(version, "Version 4 November 2013");
    EXPECT_EQ(disclaimer,
              "This product is supplied free of charge by the Department of Velkin. It is supplied 'as is' without "
              "any warranty of any kind,  express or implied. The developers do not warrant that the operations of "
              "the product will be uninterrupted or error free,  nor do they assume any responsibility or liability "
              "whatsoever for any damages suffered as a result of the use of, or inability to use, the product.");
    EXPECT_FALSE(isLoaded("frmAbout"));
    EXPECT_TRUE(isLoaded(kStart));
}

TEST_F(SelectDatabaseTest, ExitClosesEveryWindow)
{
    auto* w = start();
    pagetest::showOtherWindow();
    w->cmdExit->click();
    EXPECT_FALSE(isLoaded(kStart));
    EXPECT_FALSE(isLoaded(pagetest::OtherWindow));
}

// The ways the start-up window hands a file on to the site list.
struct Route {
    // Besides naming the test, this is compared with "Browse" in the test body, so renaming that
    // route changes which messages are expected.
    const char* name;
    // Chooses the file at `path` in the start-up window and goes on.
    std::function<void(frmSelectDatabase* w, const QString& path)> choose;
    bool remembered;  // the path is the remembered one, shown at start
};
void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

const Route kRoutes[] = {
    {"ListPick",
     [](frmSelectDatabase* w, const QString&) {
         w->chkExisting->click();
         // Row 0 is the damaged file because the test puts no other survey in the data folder.
         w->lstFiles->setCurrentRow(0);
         w->cmdContinue->click();
     },
     false},
    {"PathBox",
     [](frmSelectDatabase* w, const QString&) {
         // Nothing is picked in the list, so Continue falls back to the path box, which holds the
         // remembered path.
         w->chkExisting->click();
         w->cmdContinue->click();
     },
     true},
    {"Browse",
     [](frmSelectDatabase* w, const QString& path) {
         frmSelectDatabase::fileDialogHook = [path](const QString&) { return path; };
         w->cmdBrowse->click();
         w->cmdContinue->click();  // nothing ticked: the file Browse accepted, if any
     },
     false},
    {"Network",
     [](frmSelectDatabase* w, const QString&) {
         // A network path that does not open goes on to the site list, but a file that can be read
         // and is damaged is stopped here, in the start-up window.
         w->chNetwork->click();
         w->cmdContinue->click();
     },
     true},
};

// A survey damaged inside is refused whichever way it is chosen: one report
// with what the check found, and the file left as it was, opened by no
// window that could write to it.
class DamagedSurvey : public SelectDatabaseTest, public ::testing::WithParamInterface<Route> {};

TEST_P(DamagedSurvey, IsRefusedWithTheCheckersFindingAndLeftUntouched)
{
    errorReportsExpected = true;
    const QString path = tool->newSurvey("Damaged");
    const int page = testsupport::pageCount(path) / 2;
    testsupport::damagePage(path, page);
    const QByteArray before = testsupport::digest(path);
    if (GetParam().remembered)
        frmSelectDatabase::storePath(path);

    auto* w = start();
    if (std::string(GetParam().name) == "Browse") {
        boxes.answer(msg::IdOk);  // the report
        boxes.answer(msg::IdOk);  // no database chosen
    }
    GetParam().choose(w, path);

    ASSERT_FALSE(boxes.shown.empty());
    const auto& report = boxes.shown[0];
    EXPECT_EQ(report.title, "Error : 11");
    EXPECT_EQ(report.icon, msg::Icon::Error);
    EXPECT_TRUE(report.text.startsWith("Error Description: *** in database main *** Page ")) << report.text.toStdString();
    EXPECT_TRUE(report.text.endsWith("\r\nLocation: frmSelectDatabase\r\nProcedure: Database Check"))
        << report.text.toStdString();
    // Browse's Continue then finds no database chosen; no route says more.
    const std::vector<QString> all = texts();
    const std::vector<QString> after(all.begin() + 1, all.end());
    EXPECT_EQ(after, std::string(GetParam().name) == "Browse"
                         ? std::vector<QString>{"Please select a database to continue."}
                         : std::vector<QString>{});

    EXPECT_EQ(testsupport::digest(path), before) << "the damaged file was written to";
    EXPECT_EQ(core::ctx().DatabasePath, "");
    EXPECT_TRUE(!core::ctx().SurveyConnection || !core::ctx().SurveyConnection->isOpen());
    EXPECT_TRUE(isLoaded(kStart));
    EXPECT_FALSE(isLoaded(kSites));
}

INSTANTIATE_TEST_SUITE_P(Shell, DamagedSurvey, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// A survey that can be read but not saved to (the file or its folder
// read-only) is found out at start-up, whichever way it is chosen: before
// the site list, the user is told that the answers cannot be saved to it,
// and the tool goes on with it only when told to. The file is left as it
// was. The cases run without the capabilities that override file modes, so
// that the file is as unwritable for root as for a user.
enum class Lock { File, Folder };
void PrintTo(Lock l, std::ostream* os) { *os << (l == Lock::File ? "read-only file" : "read-only folder"); }

// Notes, for each box, whether the site list was loaded when it came.
class SiteListAtBoxes : public msg::Backend {
public:
    explicit SiteListAtBoxes(msg::Backend& to) : to_(to) { msg::setBackend(this); }
    ~SiteListAtBoxes() override { msg::setBackend(&to_); }
    int show(const msg::Box& box) override
    {
        siteListLoaded.push_back(forms::Registry::instance().isLoaded(kSites));
        return to_.show(box);
    }
    QString input(const msg::Input& in) override { return to_.input(in); }
    std::vector<bool> siteListLoaded;

private:
    msg::Backend& to_;
};

const QString kSiteName = QStringLiteral("Read Only College");

class ReadOnlySurveyTest : public SelectDatabaseTest {
protected:
    // A survey with one site of 2013, for the site list to read.
    QString surveyWithASite(const QString& name)
    {
        const QString path = tool->newSurvey(name);
        testsupport::execute(path,
                             "insert into tbl_GeneralInformation (CollegeEmisNumber, CampusEmisNumber, CollegeName, "
                             "CampusName, SiteType, ProvinceCD, SurveyYear) values (1, 2, ?, 'Main', 2, 1, '2013')",
                             {kSiteName});
        return path;
    }
    // What a save meets here: the provider refuses to write.
    static void expectASaveFails(const QString& path)
    {
        db::Connection c;
        c.Open(path, testsupport::password());
        EXPECT_THROW(c.Execute("update tbl_GeneralInformation set CollegeName = 'Changed'"), db::DbError)
            << "the file can be written here after all";
    }
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

class ReadOnlySurvey : public ReadOnlySurveyTest,
                       public ::testing::WithParamInterface<std::tuple<Route, Lock, bool>> {};

TEST_P(ReadOnlySurvey, IsToldBeforeTheSiteListAndGoesOnOnlyWhenTheUserSaysSo)
{
    if (testsupport::handedToChildWithoutCapabilities())
        return;
    const auto& [route, lock, goOn] = GetParam();
    const QString path = surveyWithASite("Shared");
    const QString before = route.remembered ? path : QStringLiteral("/before/Remembered.mdb");
    frmSelectDatabase::storePath(before);
    const testsupport::ReadOnlyScope readOnly(lock == Lock::File ? path : tool->dataFolder());
    expectASaveFails(path);
    const QByteArray bytes = testsupport::digest(path);
    const QStringList folder = entries(tool->dataFolder());

    SiteListAtBoxes watch(boxes);
    boxes.answer(goOn ? msg::IdYes : msg::IdNo);
    auto* w = start();
    route.choose(w, path);

    ASSERT_EQ(boxes.shown.size(), 1u) << lastText().toStdString();
    const msg::Box& box = boxes.shown[0];
    EXPECT_EQ(box.title, "User Warning");
    EXPECT_EQ(box.icon, msg::Icon::Stop);
    EXPECT_EQ(box.buttons, msg::Flags::YesNo | msg::Flags::DefaultButton2 | msg::Flags::IconInformation);
    const QString why = lock == Lock::File ? "The file cannot be written to."
                                           : "The folder that holds it cannot be written to.";
    EXPECT_EQ(box.text, "The answers cannot be saved to this database:\r\n" + path + "\r\n\r\n" + why +
                            " You can still open it to view and print its pages, but nothing you type in it can be "
                            "saved.\r\n\r\nDo you want to go on with this database? Choose No to select another one.");
    EXPECT_EQ(watch.siteListLoaded, std::vector<bool>{false}) << "the site list came before the message";

    if (goOn) {
        auto* sites = testsupport::shownForm<shell::frmSelectCollege>(kSites);
        ASSERT_NE(sites, nullptr);
        EXPECT_EQ(sites->gridcollege->GetText(1, 1), kSiteName) << "the file is read as before";
        EXPECT_FALSE(isLoaded(kStart));
        EXPECT_EQ(core::ctx().DatabasePath, path);
        EXPECT_EQ(frmSelectDatabase::storedPath(), route.remembered ? path : QString());
    } else {
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(isLoaded(kSites));
        EXPECT_EQ(core::ctx().DatabasePath, "");
        EXPECT_EQ(frmSelectDatabase::storedPath(), before);
    }
    EXPECT_EQ(testsupport::digest(path), bytes) << "the read-only file was written to";
    EXPECT_EQ(entries(tool->dataFolder()), folder) << "a file was left beside the survey";
}

INSTANTIATE_TEST_SUITE_P(Shell, ReadOnlySurvey,
                         ::testing::Combine(::testing::ValuesIn(kRoutes), ::testing::Values(Lock::File, Lock::Folder),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const Route& route = std::get<0>(info.param);
                             return std::string(route.name) +
                                    (std::get<1>(info.param) == Lock::File ? "File" : "Folder") +
                                    (std::get<2>(info.param) ? "Yes" : "No");
                         });

// A read-only file declined at start-up is not remembered when the user then
// picks a file that can be saved to, which goes on without a question.
TEST_F(ReadOnlySurveyTest, ADeclinedFileIsNotRememberedByTheNextChoice)
{
    if (testsupport::handedToChildWithoutCapabilities())
        return;
    const QString writable = surveyWithASite("Writable");
    const QString shared = surveyWithASite("Shared");
    frmSelectDatabase::storePath(shared);
    const testsupport::ReadOnlyScope readOnly(shared);

    auto* w = start();
    w->chkExisting->click();
    boxes.answer(msg::IdNo);
    w->cmdContinue->click();  // no pick: the remembered path
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "User Warning");
    ASSERT_TRUE(isLoaded(kStart));

    const QList<QListWidgetItem*> items = w->lstFiles->findItems("Writable", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    w->lstFiles->setCurrentItem(items.front());
    w->cmdContinue->click();
    EXPECT_EQ(boxes.shown.size(), 1u) << lastText().toStdString();
    EXPECT_TRUE(isLoaded(kSites));
    EXPECT_EQ(QFileInfo(core::ctx().DatabasePath).canonicalFilePath(), QFileInfo(writable).canonicalFilePath());
    EXPECT_EQ(frmSelectDatabase::storedPath(), "") << "a list pick remembers no path";
}
