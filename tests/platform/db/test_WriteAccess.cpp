// Whether a survey file can be saved to, as the file system answers it: a
// read-only file, a read-only folder (where no journal can be made), a
// missing file. Run without the capabilities that override file modes, so
// that the answers are a user's, as root too.
#include "support/TestSupport.h"

#include "platform/db/WriteAccess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

namespace {

struct AccessCase {
    const char* name;
    bool lockFile;
    bool lockFolder;
    bool present;
    db::WriteAccess expected;
};
void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

class WriteAccessOf : public ::testing::TestWithParam<AccessCase> {};

TEST_P(WriteAccessOf, AnswersWhatTheFileSystemDoesAndChangesNothing)
{
    if (testsupport::handedToChildWithoutCapabilities())
        return;
    const AccessCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("share");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + "/Survey.mdb";
    const QByteArray bytes = QByteArray("survey answers ").repeated(300);
    if (c.present) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QDateTime modified = QFileInfo(file).lastModified();
    std::optional<testsupport::ReadOnlyScope> fileLock, folderLock;
    if (c.lockFile)
        fileLock.emplace(file);
    if (c.lockFolder)
        folderLock.emplace(folder);
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // What a save would meet here: the file refuses to open for writing, or
    // the folder refuses the journal beside it.
    QFile probe(file);
    const bool fileOpens = probe.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
    probe.close();
    QFile journal(file + "-journal");
    const bool journalMade = journal.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    journal.remove();
    ASSERT_EQ(fileOpens, c.present && !c.lockFile) << "the file's mode is not obeyed here";
    ASSERT_EQ(journalMade, !c.lockFolder) << "the folder's mode is not obeyed here";

    EXPECT_EQ(db::writeAccess(file), c.expected);

    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries)
        << "the check left a file behind";
    if (c.present) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
        EXPECT_EQ(QFileInfo(file).lastModified(), modified);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Provider, WriteAccessOf,
    ::testing::Values(AccessCase{"Writable", false, false, true, db::WriteAccess::Writable},
                      AccessCase{"ReadOnlyFile", true, false, true, db::WriteAccess::FileRefused},
                      AccessCase{"ReadOnlyFolder", false, true, true, db::WriteAccess::FolderRefused},
                      AccessCase{"BothReadOnly", true, true, true, db::WriteAccess::FileRefused},
                      AccessCase{"Missing", false, false, false, db::WriteAccess::NoFile},
                      AccessCase{"MissingInReadOnlyFolder", false, true, false, db::WriteAccess::NoFile}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
