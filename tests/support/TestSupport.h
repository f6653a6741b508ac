#pragma once
// What every test of the tool stands on: a QApplication on the offscreen
// platform (set up by the test main), a temporary settings scope, a
// temporary tool folder with a fresh template and "Data2013", scripted
// message boxes and a recording printer.
#include "support/QtPrinters.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/Printer.h"

#include "core/ToolFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <string>
#include <utility>
#include <vector>


namespace testsupport {

// A tool folder of its own: the built template and survey.ini copied in, an
// empty "Data2013", and the tool pointed at it. Gone when it leaves scope.
class ToolFolder {
public:
    ToolFolder();
    ~ToolFolder();
    QString path() const { return dir_.path(); }
    QString dataFolder() const;
    // A fresh survey database "Data2013/<name>.mdb", a copy of the template.
    QString newSurvey(const QString& name = QStringLiteral("Test"));

private:
    QTemporaryDir dir_;
};

// The build's own folder with orvsurvey, the template and survey.ini.
QString binFolder();
QString password();  // the password in the build's survey.ini

// Runs a plain query on a database file and returns its rows.
std::vector<QVariantMap> query(const QString& dbPath, const QString& sql, const db::Params& params = {});

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray digest(const QString& path);
// Damage inside a survey file: 16 bytes changed in page `page` (from 1) of
// the engine's 1024-byte pages, as a failing disk or a cut copy leaves them.
void damagePage(const QString& path, int page);
// How many of the engine's pages the file has.
int pageCount(const QString& path);
// The permission bits of a file or folder (0600, 0755, ...); -1 when missing.
int fileMode(const QString& path);

// The first site of a type in a database's register (lst_college, in EMIS
// order, provinces below 10), with the names the main menu offers for it.
struct RegisterSite {
    double college = 0, campus = 0;
    QString collegeName, campusName, province;
    int siteType = 0;
};
RegisterSite registerSite(const QString& dbPath, int siteType);
void execute(const QString& dbPath, const QString& sql, const db::Params& params = {});

// A command-line tool that a test reads its results back with. make test
// installs it (scripts/install-deps): when it is missing, the test fails
// and names it rather than passing unseen as skipped.
#define ORV_REQUIRE_TOOL(tool)                                                                                  \
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral(tool)).isEmpty())                               \
        << tool << " is not installed; scripts/install-deps installs it"

// A box as a failure names it: its title, its text and its buttons.
std::string describe(const msg::Box& box);

// Takes every write bit off a file or a folder for as long as it lives, then
// gives it its mode back (a folder left read-only could not be cleared away).
class ReadOnlyScope {
public:
    explicit ReadOnlyScope(QString path) : path_(std::move(path)), was_(QFile::permissions(path_))
    {
        EXPECT_TRUE(QFile::setPermissions(
            path_, was_ & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther)))
            << path_.toStdString();
    }
    ~ReadOnlyScope() { QFile::setPermissions(path_, was_); }
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;

private:
    QString path_;
    QFile::Permissions was_;
};

// A case about what the file system refuses must see it refuse as a user's
// process does: run as root, a process overrides a file's mode. Such a case
// begins with
//     if (testsupport::handedToChildWithoutCapabilities()) return;
// which runs the same case again in a child of this test program that drops
// every capability before anything else (so a read-only file is read-only
// for root too), checks that the child's run passed, and returns true; in
// the child it returns false and the case runs on. The same happens for
// every user, so the case tests the same thing whoever runs it.
bool handedToChildWithoutCapabilities();
// Called first by the test main: in that child, drops every capability of
// the process, and ends it when that fails.
void dropCapabilitiesWhenAsked();

// Fails the running test once for each box and input box that found no
// answer queued for it, naming it. An error report needs no answer: it is
// expected when the test says it provokes error reports.
void expectNoUnexpectedBoxes(const msg::ScriptedBackend& boxes, bool errorReportsExpected);

// Base fixture: a tool folder, a fresh context, scripted boxes and a
// recording printer; at the end every window is unloaded and a box that
// nobody expected fails the test.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a new survey in the tool folder as the current database and
    // makes (college, campus) the site being captured for 2013 (the site
    // is stamped '2013' in tbl_GeneralInformation).
    QString openSite(double college, double campus, const QString& name = QStringLiteral("Test"));
    // The first site of the template's register: (college, campus).
    std::pair<double, double> firstCampus() const;

    std::vector<QVariantMap> rows(const QString& sql, const db::Params& params = {}) const;

    std::unique_ptr<ToolFolder> tool;
    QString dbPath;
    msg::ScriptedBackend boxes;
    // Set by a test that provokes an error report on purpose.
    bool errorReportsExpected = false;
    print::RecordingBackend* printed = nullptr;  // owned by the printer
};

// The database and tool-folder helpers are defined here, inline, so that a
// test of the provider alone links without the windows' layers that the
// fixture below needs.

#ifndef ORV_BIN_DIR
#error "ORV_BIN_DIR must name the build's bin folder"
#endif

inline QString binFolder() { return QStringLiteral(ORV_BIN_DIR); }

inline QString password()
{
    QSettings ini(binFolder() + "/survey.ini", QSettings::IniFormat);
    return ini.value("Database/Password").toString();
}

inline ToolFolder::ToolFolder()
{
    EXPECT_TRUE(dir_.isValid());
    for (const char* f : {core::TemplateFileName, core::ConfigFileName}) {
        const QString from = binFolder() + "/" + f;
        EXPECT_TRUE(QFile::copy(from, dir_.path() + "/" + f)) << "missing " << from.toStdString();
    }
    QDir(dir_.path()).mkdir(core::DataFolderName);
    core::setToolFolder(dir_.path());
}

inline ToolFolder::~ToolFolder() { core::setToolFolder(QString()); }

inline QString ToolFolder::dataFolder() const { return dir_.path() + "/" + core::DataFolderName; }

inline QString ToolFolder::newSurvey(const QString& name)
{
    const QString to = dataFolder() + "/" + name + ".mdb";
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(dir_.path() + "/" + core::TemplateFileName, to));
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return to;
}

inline std::vector<QVariantMap> query(const QString& dbPath, const QString& sql, const db::Params& params)
{
    db::Connection c;
    c.Open(dbPath, password());
    db::Recordset rs;
    rs.Open(sql, c, params);
    std::vector<QVariantMap> out;
    for (; !rs.AtEOF(); rs.MoveNext()) {
        QVariantMap row;
        for (const QString& n : rs.fieldNames())
            row.insert(n, rs.Field(n));
        out.push_back(row);
    }
    return out;
}

inline QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline constexpr int EnginePageSize = 1024;

inline void damagePage(const QString& path, int page)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_LE(qint64(page) * EnginePageSize, f.size());
    f.seek(qint64(page - 1) * EnginePageSize + 200);
    QByteArray bytes = f.read(16);
    for (char& b : bytes)
        b = char(~b);
    f.seek(qint64(page - 1) * EnginePageSize + 200);
    f.write(bytes);
}

inline int pageCount(const QString& path) { return int(QFileInfo(path).size() / EnginePageSize); }

inline int fileMode(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

inline std::string describe(const msg::Box& b)
{
    static const char* const buttonSets[] = {"OK", "OK, Cancel", "Abort, Retry, Ignore", "Yes, No, Cancel",
                                             "Yes, No", "Retry, Cancel"};
    const int set = b.buttons & 0x0F;
    return "title " + ::testing::PrintToString(b.title) + ", text " + ::testing::PrintToString(b.text)
           + ", buttons " + (set < 6 ? buttonSets[set] : "of flags " + std::to_string(b.buttons));
}

inline void expectNoUnexpectedBoxes(const msg::ScriptedBackend& boxes, bool errorReportsExpected)
{
    for (const msg::Box& b : boxes.unansweredBoxes) {
        if (b.title.startsWith(QLatin1String("Error : ")))
            EXPECT_TRUE(errorReportsExpected) << "unexpected error report: " << describe(b);
        else
            ADD_FAILURE() << "a message box that the test did not expect: " << describe(b);
    }
    for (const msg::Input& in : boxes.unansweredInputs)
        ADD_FAILURE() << "an input box that the test did not expect: title " << ::testing::PrintToString(in.title)
                      << ", prompt " << ::testing::PrintToString(in.prompt);
}

inline void execute(const QString& dbPath, const QString& sql, const db::Params& params)
{
    db::Connection c;
    c.Open(dbPath, password());
    c.Execute(sql, params);
}

} // namespace testsupport
