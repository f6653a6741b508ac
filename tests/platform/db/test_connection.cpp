// Opening, keying and the provider's error paths.
#include "support/DbFixture.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <functional>

using dbtest::DbTest;
using dbtest::Password;

namespace {

// Opens, keys and misuses db::Connection objects against a real keyed SQLite file. The DbTest
// fixture supplies that file as path, with conn already open on it, and most tests add a second
// Connection to see what another user of the file would meet. Failures are caught by errorOf,
// which hands back the DbError so that its number and description can be checked. The last part
// fills the table, damages one page while the file is closed, and reopens it for the quick check.
struct OpenCase {
    const char* name;
    // Called inside the test, because the folder and the good file exist only once the fixture is
    // set up. A case may also write its file here before returning the path.
    std::function<QString(const QString& folder, const QString& goodFile)> file;
    QString password;
    long number;
    const char* description;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

// The QFile closes when the function returns, so the bytes are on the file before the caller opens
// it. A failed ASSERT leaves only this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Uses WithParamInterface rather than TestWithParam, which would bring in a second ::testing::Test
// base beside the one DbTest already has.
class OpenFails : public DbTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFails, RaisesTheProviderErrorAndCreatesNothing)
{
    const OpenCase& c = GetParam();
    const QString target = c.file(dir.path(), path);
    // Taken after c.file() has run, since some cases create the target there. For a missing file
    // it is false, so a file made by Open shows up in the later comparison.
    const bool existed = QFileInfo::exists(target);
    db::Connection other;
    const db::DbError e = errorOf([&] { other.Open(target, c.password); });
    EXPECT_EQ(e.number(), c.number);
    EXPECT_TRUE(e.description().contains(QLatin1String(c.description))) << e.description().toStdString();
    EXPECT_FALSE(other.isOpen());
    EXPECT_EQ(QFileInfo::exists(target), existed) << "Open must never create a file";
    // A failed Open must leave the object closed: a statement on it throws instead of running on a
    // half-opened handle.
    EXPECT_THROW(other.Execute("select 1"), db::DbError);
}

// The numbers tell the causes apart: 14 when there is no file to open, 26 when the content does
// not decrypt to a database, and 23 when no password was given, so that a missing password is not
// mistaken for a wrong one.
INSTANTIATE_TEST_SUITE_P(
    Provider, OpenFails,
    ::testing::Values(
        OpenCase{"MissingFile", [](const QString& d, const QString&) { return d + "/nothere.mdb"; }, Password, 14,
                 "unable to open database file"},
        OpenCase{"MissingFolder", [](const QString& d, const QString&) { return d + "/no/such/dir/x.mdb"; },
                 Password, 14, "unable to open database file"},
        OpenCase{"EmptyPath", [](const QString&, const QString&) { return QString(); }, Password, 14,
                 "unable to open database file"},
        OpenCase{"ForeignFile",
                 [](const QString& d, const QString&) {
                     const QString p = d + "/letter.mdb";
                     // 41 bytes repeated 100 times make 4100, so there is plenty of content to
                     // read and reject, unlike the empty file of the next case.
                     writeFile(p, QByteArray("Dear Sir,\nThis is not a database at all.\n").repeated(100));
                     return p;
                 },
                 Password, 26, "file is encrypted or is not a database"},
        OpenCase{"EmptyFile",
                 [](const QString& d, const QString&) {
                     const QString p = d + "/empty.mdb";
                     // SQLite on its own takes a zero-length file for a new, empty database, so
                     // Open has to refuse this one explicitly.
                     writeFile(p, {});
                     return p;
                 },
                 Password, 26, "file is encrypted or is not a database"},
        OpenCase{"WrongPassword", [](const QString&, const QString& good) { return good; },
                 QStringLiteral("Kx7-pQ2!zr"), 26, "file is encrypted or is not a database"},
        OpenCase{"NoPassword", [](const QString&, const QString& good) { return good; }, QString(), 23,
                 "No database password"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DbTest, OpensWithTheKeyTheLibraryDerivedFromThePassword)
{
    // The file was keyed with the passphrase by the library itself; this
    // connection and a second one use the raw key derived by the provider.
    conn.Execute("insert into t (id, name) values (?, ?)", {1, "one"});
    db::Connection again;
    // conn stays open meanwhile. Its insert ran outside a transaction and is therefore committed,
    // which is why this second connection can see the row.
    again.Open(path, Password);
    db::Recordset rs;
    rs.Open("select name from t where id = ?", again, {1});
    ASSERT_FALSE(rs.AtEOF());
    EXPECT_EQ(rs.Field("name").toString(), "one");

    // The passphrase open, as other SQLCipher tools key the file, reads the
    // same rows, and refuses a wrong password the same way.
    db::Connection plain;
    plain.OpenWithPassphrase(path, Password);
    rs.Open("select name from t where id = ?", plain, {1});
    ASSERT_FALSE(rs.AtEOF());
    EXPECT_EQ(rs.Field("name").toString(), "one");
    db::Connection wrong;
    EXPECT_EQ(errorOf([&] { wrong.OpenWithPassphrase(path, "Wrong12345"); }).number(), 26);
    EXPECT_FALSE(wrong.isOpen());
}

// A commit of this connection that changed rows is counted, so that what a
// window read can be told apart from what another window of the program
// saved since on the same connection; other connections' commits show in
// dataVersion, which leaves this connection's own out.
TEST_F(DbTest, CountsItsOwnCommitsThatChangedRowsAndTheOthersApart)
{
    // The steps below run in order on the same table and build on this row: the update without a
    // WHERE needs a row to change, and the later inserts use ids not yet taken.
    conn.Execute("insert into t (id, name) values (1, 'one')");
    const struct {
        const char* label;
        std::function<void(db::Connection&)> step;
        int own;  // how far ownCommits moves
    } steps[] = {
        {"a read", [](db::Connection& c) { db::Recordset rs; rs.Open("select * from t", c); }, 0},
        {"a statement changing nothing", [](db::Connection& c) { c.Execute("update t set name = 'x' where id = 9"); }, 0},
        {"a statement outside a transaction", [](db::Connection& c) { c.Execute("update t set name = 'two'"); }, 1},
        {"a transaction that changed rows",
         [](db::Connection& c) {
             db::Transaction t(c);
             c.Execute("insert into t (id, name) values (2, 'b')");
             c.Execute("insert into t (id, name) values (3, 'c')");
             // Two inserts but one commit, so the counter moves by 1: it counts commits, not rows
             // or statements.
             t.Commit();
         },
         1},
        {"a transaction rolled back",
         [](db::Connection& c) {
             // Goes out of scope without Commit, which rolls the delete back, so neither counter
             // may move.
             db::Transaction t(c);
             c.Execute("delete from t");
         },
         0},
        {"a transaction that only read",
         [](db::Connection& c) {
             db::Transaction t(c);
             db::Recordset rs;
             rs.Open("select * from t", c);
             t.Commit();
         },
         0},
    };
    db::Connection other;
    // Kept open through the whole loop, because a data version can only be compared with an
    // earlier one from the same connection.
    other.Open(path, Password);
    for (const auto& s : steps) {
        const std::int64_t own = conn.ownCommits(), version = conn.dataVersion(), theirs = other.dataVersion();
        s.step(conn);
        EXPECT_EQ(conn.ownCommits() - own, s.own) << s.label;
        EXPECT_EQ(conn.dataVersion(), version) << s.label << ": its own commits are not the others'";
        // Compares two booleans: the other connection's version must change when the step
        // committed rows and must stay put when it did not.
        EXPECT_EQ(other.dataVersion() != theirs, s.own != 0) << s.label << ": seen by the other connection";
    }
}

TEST_F(DbTest, KeepsTheRollbackJournal)
{
    // In the "delete" mode SQLite writes a journal beside the database for a change and removes it
    // at the commit. Write-ahead logging would change both the files in the folder and the locking
    // that the tests here rely on.
    const auto rows = all("PRAGMA journal_mode");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "delete");
}

TEST_F(DbTest, BadSqlRaisesTheProviderDescriptionAndNumber)
{
    struct Bad {
        const char* sql;
        const char* text;
    };
    // The text between # signs in the last case is no date, so it is not rewritten and reaches
    // SQLite as it stands, which rejects it. Each text is run through a Recordset and through
    // Execute, as both must report the same number.
    for (const Bad& b : {Bad{"selec * from t", "syntax error"}, Bad{"select * from tbl_Missing", "no such table"},
                         Bad{"select nocolumn from t", "no such column"},
                         Bad{"insert into t (id) values (#not a date#)", "syntax error"}}) {
        const db::DbError e = errorOf([&] {
            db::Recordset rs;
            rs.Open(b.sql, conn);
        });
        EXPECT_EQ(e.number(), 1) << b.sql;
        EXPECT_TRUE(e.description().contains(QLatin1String(b.text))) << b.sql << ": " << e.description().toStdString();
        EXPECT_EQ(errorOf([&] { conn.Execute(b.sql); }).number(), 1) << b.sql;
    }
    // The connection is still usable after a failed statement.
    EXPECT_NO_THROW(conn.Execute("insert into t (id) values (1)"));
}

TEST_F(DbTest, AClosedConnectionRefusesStatements)
{
    conn.Close();
    EXPECT_EQ(errorOf([&] { conn.Execute("delete from t"); }).number(), db::ErrorNumber::NotOpen);
    EXPECT_EQ(errorOf([&] {
                  db::Recordset rs;
                  rs.Open("select * from t", conn);
              }).number(),
              db::ErrorNumber::NotOpen);
}

TEST_F(DbTest, CreateRefusesAnExistingFile)
{
    db::Connection c;
    // The refusal must come before anything is written, and must leave c fit for the Open that
    // follows on the same object.
    EXPECT_THROW(c.Create(path, Password), db::DbError);
    // The existing survey is untouched and still opens.
    EXPECT_NO_THROW(c.Open(path, Password));
}

TEST_F(DbTest, ALockedFileWaitsThenFails)
{
    EXPECT_GE(db::Connection::busyTimeout(), 2000) << "a locked file waits a few seconds by default";
    // The timeout is static and so outlives this test; it is put back at the end to keep later
    // tests on the usual wait.
    const int saved = db::Connection::busyTimeout();
    db::Connection::setBusyTimeout(400);
    // An exclusive lock keeps readers out as well, so the other connection already fails in Open,
    // which has to read the file to check the key.
    conn.Execute("BEGIN EXCLUSIVE");
    conn.Execute("insert into t (id) values (1)");

    QElapsedTimer clock;
    clock.start();
    db::Connection other;
    const db::DbError atOpen = errorOf([&] { other.Open(path, Password); });
    EXPECT_EQ(atOpen.number(), 5);
    EXPECT_TRUE(atOpen.description().contains("locked")) << atOpen.description().toStdString();
    // Shows that the call waited instead of failing at once. The bound is 50 ms under the 400 ms
    // timeout to allow for timer granularity.
    EXPECT_GE(clock.elapsed(), 350);

    conn.Execute("COMMIT");
    conn.BeginTrans();  // a writer holds the file; readers may open
    other.Open(path, Password);
    clock.restart();
    // Opening succeeded this time, but a second writer still has to wait for the first one, and
    // gives up with the same number.
    EXPECT_EQ(errorOf([&] { other.Execute("insert into t (id) values (2)"); }).number(), 5);
    EXPECT_GE(clock.elapsed(), 350);
    conn.CommitTrans();
    EXPECT_NO_THROW(other.Execute("insert into t (id) values (2)"));
    db::Connection::setBusyTimeout(saved);
}

} // namespace

// The quick check finds damage in any page of a table and writes nothing.
class QuickCheck : public DbTest, public ::testing::WithParamInterface<int> {
protected:
    // The base SetUp comes first because it opens conn. One transaction around the 3000 inserts
    // avoids a commit to disk for each row, and the rows spread the table over enough pages for
    // the damage to land in different places.
    void SetUp() override
    {
        DbTest::SetUp();
        db::Transaction t(conn);
        for (int i = 0; i < 3000; ++i)
            conn.Execute("INSERT INTO t (id, name, q) VALUES (?, ?, ?)", {i, QStringLiteral("name %1").arg(i), i});
        t.Commit();
    }
};

TEST_P(QuickCheck, FindsAChangedPageAndLeavesTheFileAsItIs)
{
    EXPECT_EQ(conn.QuickCheck(), "ok");
    // Closed before the file is altered from outside, so that no cached page or lock of this
    // connection is involved.
    conn.Close();
    const int pages = testsupport::pageCount(path);
    ASSERT_GT(pages, 20);
    // The parameter is a percentage of the file. With 40 pages, 50 gives page 20 and 100 gives
    // page 40, while 0 is raised to page 2, since page 1 carries the database header.
    const int page = std::clamp(pages * GetParam() / 100, 2, pages);
    testsupport::damagePage(path, page);
    // Taken after the damage and compared once the connection is closed again, so it covers
    // whatever Open, the check or Close might write.
    const QByteArray before = testsupport::digest(path);
    conn.Open(path, Password);
    // Open still succeeds on the damaged file; only the check reports it, naming the very page
    // that was changed. Code 11 is SQLite's number for a corrupt database.
    EXPECT_EQ(conn.QuickCheck(), QStringLiteral("*** in database main *** Page %1: btreeInitPage() returns error code 11")
                                     .arg(page));
    conn.Close();
    EXPECT_EQ(testsupport::digest(path), before);
}

// The second page, one in the middle, the last.
INSTANTIATE_TEST_SUITE_P(Db, QuickCheck, ::testing::Values(0, 50, 100));
