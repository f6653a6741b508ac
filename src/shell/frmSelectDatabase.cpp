#include "shell/frmSelectDatabase.h"

#include "platform/Error.h"
#include "core/CaptureContext.h"
#include "core/ToolFolder.h"
#include "core/CommonWidgets.h"
#include "shell/frmDatabase.h"
#include "core/modExtendedMsgBox.h"
#include "platform/db/WriteAccess.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QSettings>
#include <QVBoxLayout>
#include <exception>

namespace shell {

namespace {
// Serves as both the organisation and the application name of QSettings. Reading and writing must
// use the same pair and key, or a path saved earlier is no longer found.
constexpr const char* SettingsName = "VELKORVANNUALSURVEY";
constexpr const char* SettingKey = "Startup/Database";
// ListDatabases() cuts names by the length of this ending, written there as 4, so the two have to
// change together.
constexpr const char* SurveySuffix = ".mdb";

// Lets the last shown window close without ending the program, for as long
// as it lives.
struct KeepRunningOnClose {
    // Member initialisers run before the constructor body, so this holds the setting as it was
    // before the body turns it off.
    const bool was = QGuiApplication::quitOnLastWindowClosed();
    KeepRunningOnClose() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    ~KeepRunningOnClose() { QGuiApplication::setQuitOnLastWindowClosed(was); }
    // A copy would put the old setting back when it ended, perhaps while the first object still
    // needs it off.
    KeepRunningOnClose(const KeepRunningOnClose&) = delete;
    KeepRunningOnClose& operator=(const KeepRunningOnClose&) = delete;
};
} // namespace

std::function<QString(const QString&)> frmSelectDatabase::fileDialogHook;

// With nothing stored yet the result is an empty text, which simply leaves the path box empty.
QString frmSelectDatabase::storedPath()
{
    return QSettings(SettingsName, SettingsName).value(SettingKey).toString();
}

void frmSelectDatabase::storePath(const QString& path)
{
    QSettings s(SettingsName, SettingsName);
    s.setValue(SettingKey, path);
    // Writes the value out before returning, rather than leaving it to a later moment.
    s.sync();
}

frmSelectDatabase::frmSelectDatabase() : forms::Form(QStringLiteral("frmSelectDatabase"))
{
    setWindowTitle(QStringLiteral("ORV Annual Survey 2013 (Dept of Velkin)"));
    setTwipsSize(7440, 7305);
    core::common::fixedFrame(this);

    auto wrapped = [this](const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent ? parent : this);
        l->setWordWrap(true);
        return l;
    };

    Frame2 = new QGroupBox(this);
    Label3 = wrapped(QStringLiteral("This survey capture tool is for the 2013 ORV ANNUAL SURVEY for public colleges. The "
                                    "survey data must be captured for the full year from 1 January to 15 October "
                                    "2013. Colleges have one full month from 16 October to 16 November to complete "
                                    "the survey and return their data."),
                     Frame2);
    auto* f2 = new QVBoxLayout(Frame2);
    f2->setContentsMargins(8, 6, 8, 6);
    f2->addWidget(Label3);

    Frame1 = new QGroupBox(QStringLiteral("Select a database"), this);
    chkExisting = new QCheckBox(QStringLiteral("Use an Existing Database"), Frame1);
    chkNew = new QCheckBox(QStringLiteral("Start a New Database "), Frame1);
    Label1 = wrapped(QStringLiteral("Do not start a new database if you have already started a database for 2013"), Frame1);
    core::common::styleLabel(Label1, Colours::DarkRed, false);
    Frame5 = new QGroupBox(QStringLiteral("Select your 2013 College/ Campus Database"), Frame1);
    lstFiles = new QListWidget(Frame5);
    lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFiles->setEnabled(false);
    auto* f5 = new QVBoxLayout(Frame5);
    f5->setContentsMargins(6, 4, 6, 6);
    f5->addWidget(lstFiles);
    Label2 = wrapped(QStringLiteral("If the database is placed on a network drive and is not in the default path on the "
                                    "local computer, then use the option below to browse for the database."),
                     Frame1);
    chNetwork = new QCheckBox(QStringLiteral("Use database over the network"), Frame1);
    cmdBrowse = new QPushButton(QStringLiteral("Browse for database"), Frame1);
    txtpath = new QLineEdit(Frame1);
    txtpath->setReadOnly(true);
    Label2->setBuddy(txtpath);  // the path box's label, for screen readers

    // A long path shows whole in the tooltip; the box itself shows its end,
    // the file name.
    connect(txtpath, &QLineEdit::textChanged, txtpath, &QLineEdit::setToolTip);

    auto* f1 = new QGridLayout(Frame1);
    f1->setContentsMargins(8, 6, 8, 8);
    f1->setVerticalSpacing(4);
    f1->addWidget(chkExisting, 0, 0);
    f1->addWidget(chkNew, 0, 1);
    f1->addWidget(Label1, 1, 0, 1, 2);
    f1->addWidget(Frame5, 2, 0, 1, 2);
    f1->addWidget(Label2, 3, 0, 1, 2);
    f1->addWidget(chNetwork, 4, 0);
    f1->addWidget(cmdBrowse, 4, 1, Qt::AlignRight);
    f1->addWidget(txtpath, 5, 0, 1, 2);
    f1->setRowStretch(2, 1);

    cmdContinue = new forms::CommandButton(QStringLiteral("Continue"), this);
    cmdAbout = new QPushButton(QStringLiteral("Disclaimer"), this);
    cmdExit = new QPushButton(QStringLiteral("Exit "), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdContinue);
    buttons->addStretch();
    buttons->addWidget(cmdAbout);
    buttons->addWidget(cmdExit);
    for (QPushButton* b : {static_cast<QPushButton*>(cmdContinue), cmdAbout, cmdExit})
        b->setMinimumWidth(100);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 10);
    main->setSpacing(6);
    main->addWidget(core::common::makeBanner(this, width(), 56));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    body->setSpacing(6);
    body->addWidget(Frame2);
    body->addWidget(Frame1, 1);
    body->addLayout(buttons);
    main->addLayout(body, 1);

    connect(chkExisting, &QCheckBox::toggled, this, [this](bool on) { chkExisting_Click(on); });
    // New and network are ready choices as soon as they are ticked.
    for (QCheckBox* box : {chkNew, chNetwork})
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) { readyChoice(box, on); });
    // A pick is a selected item; the current row alone (set by focus) is none.
    connect(lstFiles, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = lstFiles->selectedItems();
        if (!picked.isEmpty())
            lstFiles_Click(lstFiles->row(picked.front()));
    });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
    connect(cmdAbout, &QPushButton::clicked, this, [this] { cmdAbout_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmSelectDatabase::Form_Load()
{
    ListDatabases();
    GetRegistry();
}

void frmSelectDatabase::ListDatabases()
{
    const QString folder = core::dataFolder();
    QDir dir(folder);
    if (!dir.exists()) {
        core::makeDataFolder();
        return;
    }
    // Only names ending in ".mdb" exactly (lower case) are survey files. The
    // item is the whole name less that ending, so "St. Mary.mdb" is listed
    // as "St. Mary" and opens that very file.
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (file.endsWith(QLatin1String(SurveySuffix), Qt::CaseSensitive) && file.size() > 4)
            lstFiles->addItem(file.chopped(4));
    }
}

// Fills the box only and leaves ctx().DatabasePath alone. A remembered path comes into use at
// Continue, with the network box ticked, or with Existing ticked and no list item selected.
void frmSelectDatabase::GetRegistry()
{
    txtpath->setText(storedPath());
}

void frmSelectDatabase::SaveRegistry()
{
    storePath(RememberedPath);
}

bool frmSelectDatabase::refuseDamaged(db::Connection& conn)
{
    const QString verdict = conn.QuickCheck();
    if (verdict == QLatin1String("ok"))
        return false;
    core::ShowErrorReport(formName(), verdict, QStringLiteral("Database Check"), double(db::ErrorNumber::Damaged));
    return true;
}

bool frmSelectDatabase::IsSurveyDatabase(bool* damaged)
{
    if (damaged)
        *damaged = false;
    try {
        core::OpenDatabaseConnection();
        // Checked before anything else reads it, so that no window goes on
        // to save into a file whose pages are damaged.
        if (refuseDamaged(core::SurveyConnection())) {
            core::CloseDatabaseConnection();
            if (damaged)
                *damaged = true;
            cmdContinue->setBackColor(Colours::ButtonFace);
            return false;
        }
        // One row proves the table; the rest of it is no business of the probe.
        db::Recordset rs;
        rs.Open(QStringLiteral("Select * from tbl_SETAAccreditation LIMIT 1"), core::SurveyConnection());
        rs.Close();
        return true;
    } catch (const std::exception&) {
        cmdContinue->setBackColor(Colours::ButtonFace);
        return false;
    }
}

bool frmSelectDatabase::networkFileDamaged(const QString& path)
{
    db::Connection conn;
    try {
        conn.Open(path, core::databasePassword());
    } catch (const db::DbError&) {
        return false;
    }
    return refuseDamaged(conn);
}

bool frmSelectDatabase::GetListedDatabase()
{
    // Only an item selected now counts as a list pick; with none the path box
    // is used, rather than a name left over from an earlier pick.
    const QList<QListWidgetItem*> picked = lstFiles->selectedItems();
    if (picked.isEmpty())
        return false;
    auto& c = core::ctx();
    c.DatabaseName = picked.front()->text();
    c.DatabasePath = core::dataFolder() + QLatin1Char('/') + c.DatabaseName + QLatin1String(SurveySuffix);
    return !c.DatabaseName.isEmpty();
}

// The selection and the current row are separate in Qt, so both are reset; otherwise a focused row
// would remain behind.
void frmSelectDatabase::ClearDatabaseList()
{
    lstFiles->clearSelection();
    lstFiles->setCurrentRow(-1);
    lstFiles->setEnabled(false);
}

// Each box that was really ticked runs its own toggled handler during this call. Those handlers
// see an untick, so they do not call back into takeChoice() and the calls cannot circle.
void frmSelectDatabase::takeChoice(QCheckBox* chosen)
{
    for (QCheckBox* other : {chkExisting, chkNew, chNetwork})
        if (other != chosen)
            other->setChecked(false);
}

void frmSelectDatabase::chkExisting_Click(bool ticked)
{
    if (!ticked)
        return;
    cmdContinue->setBackColor(Colours::ButtonFace);
    takeChoice(chkExisting);
    lstFiles->setEnabled(true);
    if (lstFiles->count() == 0) {
        core::ShowUserMessage(QStringLiteral("You have no existing databases on this computer."));
        chkExisting->setChecked(false);
    }
}

void frmSelectDatabase::readyChoice(QCheckBox* box, bool ticked)
{
    if (!ticked) {
        cmdContinue->setBackColor(Colours::ButtonFace);
        return;
    }
    // The other two are unticked first: their own handling would otherwise
    // take the ready colour off Continue again.
    takeChoice(box);
    cmdContinue->setBackColor(Colours::Yellow);
    cmdContinue->setFocus();
    // Drops any earlier list pick, so that a file chosen before the user changed their mind is not
    // left showing as selected.
    ClearDatabaseList();
}

void frmSelectDatabase::lstFiles_Click(int row)
{
    if (row < 0)
        return;
    QPalette pal = Frame5->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Frame5->setPalette(pal);
    cmdContinue->setBackColor(Colours::Yellow);
    cmdContinue->setFocus();
    core::ctx().ChosenDatabaseName = lstFiles->item(row)->text();
}

void frmSelectDatabase::cmdBrowse_Click()
{
    try {
        const QString filter = QLatin1String(FileFilter);
        const QString file = fileDialogHook ? fileDialogHook(filter)
                                            : QFileDialog::getOpenFileName(this, QString(), QString(), filter);
        auto& c = core::ctx();
        c.DatabasePath = file;
        txtpath->setText(file);
        bool damaged = false;
        if (!txtpath->text().isEmpty() && !IsSurveyDatabase(&damaged)) {
            if (!damaged)
                core::ShowUserMessage(QStringLiteral("The database you have selected is not the correct database."));
            txtpath->clear();
            c.DatabasePath.clear();
        }
    } catch (const std::exception&) {
        // Browse ends silently on an error.
    }
}

void frmSelectDatabase::cmdContinue_Click()
{
    try {
        continueSteps();
    } catch (const std::exception& e) {
        core::ShowErrorReport(formName(), e, QStringLiteral("Continue"));
    }
}

bool frmSelectDatabase::goOnWith(const QString& path)
{
    const db::WriteAccess access = db::writeAccess(path);
    // A path with no file behind it (over the network) is the site list's
    // to report when it cannot open it.
    if (access == db::WriteAccess::Writable || access == db::WriteAccess::NoFile)
        return true;
    const QString why = access == db::WriteAccess::FileRefused
                            ? QStringLiteral("The file cannot be written to.")
                            : QStringLiteral("The folder that holds it cannot be written to.");
    if (isHidden())
        Show();
    return core::AskUserWarning(QStringLiteral("The answers cannot be saved to this database:\r\n") +
                                QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + why +
                                QStringLiteral(" You can still open it to view and print its pages, but nothing "
                                               "you type in it can be saved.\r\n\r\n"
                                               "Do you want to go on with this database? Choose No to select "
                                               "another one."));
}

void frmSelectDatabase::continueSteps()
{
    auto& c = core::ctx();
    const QString rememberedBefore = RememberedPath;
    if (chkNew->isChecked()) {
        QPointer<frmSelectDatabase> self(this);
        Hide();
        frmDatabase::lastOutcome = frmDatabase::Outcome::Open;
        if (auto* dialog = forms::form<frmDatabase>(QStringLiteral("frmDatabase"))) {
            // While the dialog is the only window shown, its closing must not
            // end the program before the site list is up; its Exit ends it
            // explicitly.
            const KeepRunningOnClose keep;
            dialog->ShowModal();
        }
        // Exit in the dialog has closed every window and ends the program.
        if (frmDatabase::lastOutcome != frmDatabase::Outcome::Created || !self)
            return;
    } else if (chkExisting->isChecked()) {
        if (!GetListedDatabase()) {
            if (txtpath->text().isEmpty()) {
                core::ShowUserMessage(QStringLiteral("Please select a database."));
                return;
            }
            c.DatabasePath = txtpath->text();
            RememberedPath = txtpath->text();
        }
        bool damaged = false;
        if (!IsSurveyDatabase(&damaged)) {
            if (!damaged)
                core::ShowUserMessage(
                    QStringLiteral("The database you have selected is not an ORV database or it no longer exists."));
            c.DatabasePath.clear();
            return;
        }
    } else if (chNetwork->isChecked()) {
        if (networkFileDamaged(txtpath->text()))
            return;
        c.DatabasePath = txtpath->text();
        RememberedPath = txtpath->text();
    }
    // Nothing ticked: a file accepted by Browse is still in DatabasePath.

    if (c.DatabasePath.isEmpty()) {
        if (isHidden())
            Show();
        core::ShowUserMessage(QStringLiteral("Please select a database to continue."));
        return;
    }
    if (!goOnWith(c.DatabasePath)) {
        // Declined: as after a refused file, no database is in use, and the
        // declined path is not remembered by a later Continue either.
        c.DatabasePath.clear();
        RememberedPath = rememberedBefore;
        return;
    }
    SaveRegistry();
    forms::showForm(QStringLiteral("frmSelectCollege"));
    Unload();
}

void frmSelectDatabase::cmdAbout_Click()
{
    core::common::showAbout();
}

void frmSelectDatabase::cmdExit_Click()
{
    core::common::exitProgram();
}

ORV_REGISTER_FORM(frmSelectDatabase)

} // namespace shell
