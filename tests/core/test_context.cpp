// The capture context: the connection it opens and replaces, the database
// access report, the password from survey.ini and EMIS numbers as digits.
#include "support/CoreTest.h"

#include "core/CaptureContext.h"
#include "core/ToolFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

using testsupport::CoreTest;

namespace {

// One way for the open to fail, paired with the report it must give. arrange runs in the test
// body, after the fixture is set up and before the connection is opened.
struct AccessCase {
    const char* name;
    // Sets DatabasePath (and the tool folder's files) for the case.
    std::function<void(testsupport::ToolFolder&)> arrange;
    // SQLite's result code, shown in the box title. The value 14 also switches on the check that
    // no file was created.
    long number;
    const char* description;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is printed by its name and
// not as raw bytes.
void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

// How many of this process's file handles are open on the file.
int openHandles(const QString& path)
{
    // The links under /proc/self/fd point at real paths, so symbolic links in the path are
    // resolved first. For a file that does not exist this gives an empty string, so a count means
    // something just for an existing file.
    const QString target = QFileInfo(path).canonicalFilePath();
    int n = 0;
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        n += fd.symLinkTarget() == target;
    return n;
}

class DatabaseAccessError : public CoreTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(DatabaseAccessError, IsReportedOnceAndTheFailedConnectionStays)
{
    errorReportsExpected = true;
    GetParam().arrange(*tool);
    core::OpenDatabaseConnection();
    // ASSERT, not EXPECT: front() below has no defined result on an empty list.
    ASSERT_EQ(boxes.shown.size(), 1u);
    const msg::Box& box = boxes.shown.front();
    EXPECT_EQ(box.title, QStringLiteral("Error : %1").arg(GetParam().number));
    EXPECT_EQ(box.text, QStringLiteral("Error Description: %1\r\nLocation: modDatabaseConnection\r\n"
                                       "Procedure: Database Access Error")
                            .arg(GetParam().description));
    EXPECT_EQ(box.icon, msg::Icon::Error);
    EXPECT_EQ(box.buttons, msg::Flags::OkOnly | msg::Flags::IconInformation);

    // The caller's next statement fails into its own handling, silently here.
    db::Connection& failed = core::SurveyConnection();
    // A failed open leaves a closed connection object in place, so the accessor still hands it
    // out. After a successful open and a close it throws instead.
    EXPECT_FALSE(failed.isOpen());
    EXPECT_THROW(
        {
            db::Recordset rs;
            rs.Open("Select * from tbl_SETAAccreditation", core::SurveyConnection());
        },
        db::DbError);
    core::CloseDatabaseConnection();
    // Addresses are compared, because a new closed connection would look the same by its state.
    EXPECT_EQ(&core::SurveyConnection(), &failed) << "closing a connection that never opened keeps it";
    // Neither the failed recordset nor the close adds a second box.
    EXPECT_EQ(boxes.shown.size(), 1u);
    // In the cases with 26 the file was put there by arrange, so its existence is held against the
    // cases with 14 alone.
    EXPECT_FALSE(QFile::exists(core::ctx().DatabasePath) && GetParam().number == 14)
        << "a missing file is never created";
}

INSTANTIATE_TEST_SUITE_P(
    Connection, DatabaseAccessError,
    ::testing::Values(
        AccessCase{"EmptyPath", [](testsupport::ToolFolder&) { core::ctx().DatabasePath.clear(); }, 14,
                   "unable to open database file"},
        AccessCase{"MissingFile",
                   [](testsupport::ToolFolder& t) { core::ctx().DatabasePath = t.dataFolder() + "/Gone.mdb"; }, 14,
                   "unable to open database file"},
        AccessCase{"ForeignFile",
                   [](testsupport::ToolFolder& t) {
                       const QString p = t.dataFolder() + "/Notes.mdb";
                       QFile f(p);
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                       // Some 2350 bytes of text, well past SQLite's 100-byte file header. An
                       // empty file would be taken for a new database and would not fail.
                       f.write(QByteArray("Minutes of the meeting of the college council.\n").repeated(50));
                       core::ctx().DatabasePath = p;
                   },
                   26, "file is encrypted or is not a database"},
        AccessCase{"WrongPassword",
                   [](testsupport::ToolFolder& t) {
                       // The password is read once per tool folder, so the wrong one must be in
                       // the file before the open asks for it.
                       QFile ini(t.path() + "/survey.ini");
                       ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
                       ini.write("[Database]\nPassword=NotTheOne1\n");
                       // Closing flushes the text, so the reader finds it on disk.
                       ini.close();
                       core::ctx().DatabasePath = t.newSurvey();
                   },
                   26, "file is encrypted or is not a database"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, OpenDatabaseConnectionGivesAFreshConnectionEachCall)
{
    const auto [college, campus] = std::pair{710100000.0, 710100001.0};
    openSurvey(college, campus);
    // Good until the next OpenDatabaseConnection, which replaces the object; the pointer is not
    // used after that.
    db::Connection* first = &core::SurveyConnection();
    ASSERT_TRUE(first->isOpen());
    // Written through the first connection and looked up through the second, which shows that the
    // change reached the file before the replacement.
    first->Execute("update tbl_GeneralInformation set SurveyYear = '2013' where CampusEmisNumber = ?", {campus});

    core::OpenDatabaseConnection();
    db::Connection& second = core::SurveyConnection();
    ASSERT_TRUE(second.isOpen());
    db::Recordset rs;
    rs.Open("select CampusName from tbl_GeneralInformation where surveyyear = '2013'", second);
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(boxes.shown.empty());

    // The replaced connection was closed: one handle on the file is left.
    EXPECT_EQ(openHandles(core::ctx().DatabasePath), 1);
    // Two opens in a row: if a replaced connection stayed open, the count would climb to 3.
    core::OpenDatabaseConnection();
    core::OpenDatabaseConnection();
    EXPECT_EQ(openHandles(core::ctx().DatabasePath), 1);
    core::CloseDatabaseConnection();
    EXPECT_EQ(openHandles(core::ctx().DatabasePath), 0);
}

TEST_F(CoreTest, CloseDatabaseConnectionDropsTheConnection)
{
    openSurvey(710100000, 710100001);
    core::CloseDatabaseConnection();
    EXPECT_FALSE(core::ctx().SurveyConnection);
    // With no connection left the accessor throws a database error; it does not return a reference
    // to nothing. The second close below must then do nothing.
    EXPECT_THROW(core::SurveyConnection(), db::DbError);
    EXPECT_NO_THROW(core::CloseDatabaseConnection());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CoreTest, ThePasswordIsReadOncePerToolFolder)
{
    // The first call reads the file and keeps the value, which the later calls in this test are
    // measured against.
    const QString first = core::databasePassword();
    EXPECT_EQ(first, testsupport::password());
    QFile ini(tool->path() + "/survey.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Another length than the first value: the settings reader may take an
    // unchanged size and modification second for an unchanged file.
    ini.write("[Database]\nPassword=ChangedItAgain\n");
    ini.close();
    EXPECT_EQ(core::databasePassword(), first) << "read once";

    QTemporaryDir other;
    core::setToolFolder(other.path());
    // An empty result is remembered like any other: the file written next does not change it.
    EXPECT_EQ(core::databasePassword(), QString()) << "no survey.ini, no password";
    QFile otherIni(other.path() + "/survey.ini");
    ASSERT_TRUE(otherIni.open(QIODevice::WriteOnly));
    otherIni.write("[Database]\nPassword=Another12\n");
    otherIni.close();
    EXPECT_EQ(core::databasePassword(), QString()) << "still the value read for this folder";
    // Going back to the first folder gives its new content, so values are not kept per folder:
    // setting a folder drops the one held.
    core::setToolFolder(tool->path());
    EXPECT_EQ(core::databasePassword(), "ChangedItAgain") << "a folder change reads the file anew";
}

TEST_F(CoreTest, TheToolFolderIsTheProgramsFolderUnlessSet)
{
    EXPECT_EQ(core::toolFolder(), tool->path());
    EXPECT_EQ(core::dataFolder(), tool->path() + "/Data2013");
    EXPECT_EQ(core::templatePath(), tool->path() + "/ORVAnnualVELK2013.mdb");
    // An empty path removes the setting, and the folder of the executable applies again.
    core::setToolFolder(QString());
    EXPECT_EQ(core::toolFolder(), QCoreApplication::applicationDirPath());
    core::setToolFolder(tool->path());
}

TEST(EmisText, WritesPlainDigits)
{
    struct Case {
        double emis;
        const char* text;
    };
    // Six significant digits, a common default, would turn 710100003 into 7.101e+08. The value
    // 123456789.0000001 is distinct from 123456789 as a double, as neighbours there lie about
    // 1.5e-8 apart, so it shows that a small fraction is left out of the text.
    for (const Case& c : {Case{710100003, "710100003"}, Case{999999999, "999999999"}, Case{1e8, "100000000"},
                          Case{0, "0"}, Case{123456789.0000001, "123456789"}, Case{42, "42"}})
        EXPECT_EQ(core::emisText(c.emis).toStdString(), c.text);
}

} // namespace
