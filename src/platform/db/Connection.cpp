/*
 * Opens, keys and closes SQLCipher connections, runs SQL on them with bound values, and tracks
 * nested transactions by a depth count. A new handle stays local until keying and the first
 * statement have succeeded, and only then goes into the Impl. Callers' SQL passes through
 * Impl::run, which uses prepare, bind and keep from here, while transaction statements go straight
 * to the engine through exec. Engine failures become DbError in raiseFrom, which reads the message
 * from the handle and so must run before that handle is closed. The busy timeout and the open
 * counter are shared by the whole process, hence atomic; the other state belongs to one
 * connection.
 */
#include "platform/db/Connection.h"

#include "platform/db/ConnectionImpl.h"
#include "platform/db/KeyCache.h"
#include "platform/Numbers.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cmath>
#include <openssl/crypto.h>

namespace db {
namespace {

std::atomic<int> busyMilliseconds{Connection::DefaultBusyTimeout};
// Incremented before use, so the first open gets serial 1 and 0 is left to mean a closed
// connection.
std::atomic<std::uint64_t> opens{0};

[[noreturn]] void raise(const QString& description, long number) { throw DbError(description, number); }

[[noreturn]] void raiseFrom(sqlite3* h)
{
    const int code = h ? sqlite3_errcode(h) : SQLITE_NOMEM;
    const QString text = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("out of memory");
    // The mask reduces an extended result code to its primary one: 779 (SQLITE_CORRUPT_INDEX)
    // becomes 11 (SQLITE_CORRUPT). QuickCheck relies on this when it compares numbers.
    raise(text, code & 0xFF);
}

// Takes the pointer by reference so that the caller's copy becomes null and a second call does
// nothing. A failed sqlite3_open_v2 usually still hands back a handle, so the error paths need
// this too.
void closeHandle(sqlite3*& h)
{
    if (h)
        sqlite3_close_v2(h);
    h = nullptr;
}

// The salt SQLCipher keeps in the first bytes of an encrypted file; empty
// when the file cannot be read.
QByteArray fileSalt(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // May return fewer than SaltSize bytes; open compares the size before it uses the salt.
    return f.read(SaltSize);
}

// Keys the handle with the raw key derived from password and salt, the
// form SQLCipher takes without stretching the key again.
void keyRaw(sqlite3* h, const QString& password, const QByteArray& salt)
{
    QByteArray secret = password.toUtf8();
    QByteArray key = rawKey(secret, salt);
    // With a key of KeySize (32) bytes the literal is 67 characters: 64 hex digits inside x''.
    // SQLCipher recognises a raw key by this form.
    QByteArray literal = "x'" + key.toHex() + "'";
    const int rc = sqlite3_key(h, literal.constData(), int(literal.size()));
    // These buffers are wiped before rc is tested, because raiseFrom throws and would skip the
    // wiping.
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    OPENSSL_cleanse(key.data(), size_t(key.size()));
    OPENSSL_cleanse(literal.data(), size_t(literal.size()));
    if (rc != SQLITE_OK)
        raiseFrom(h);
}

void keyPassphrase(sqlite3* h, const QString& password)
{
    QByteArray secret = password.toUtf8();
    const int rc = sqlite3_key(h, secret.constData(), int(secret.size()));
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    if (rc != SQLITE_OK)
        raiseFrom(h);
}

// Called before the engine opens or creates the file, so a missing password leaves nothing new on
// disk.
void requirePassword(const QString& password)
{
    if (password.isEmpty())
        raise(QStringLiteral("No database password is configured (survey.ini, [Database] Password)."), SQLITE_AUTH);
}

// Discards rows and bypasses the statement cache. No message pointer is requested, since raiseFrom
// takes the text from the handle.
void exec(sqlite3* h, const char* sql)
{
    if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        raiseFrom(h);
}

} // namespace

// A semicolon counts as blank, so in "DELETE FROM t; " the first statement is also seen as the
// last, which is when run compares the number of values with the placeholders used.
bool onlyBlanks(const char* text)
{
    for (; *text; ++text)
        if (!(*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n' || *text == ';'))
            return false;
    return true;
}

sqlite3* Connection::Impl::live() const
{
    if (!handle)
        raise(QStringLiteral("The connection to the database is not open."), ErrorNumber::NotOpen);
    return handle;
}

void Connection::Impl::fail() const { raiseFrom(handle); }

// Reached only when the whole text has run without an error. The text can already be cached here:
// a run nested inside another of the same text prepares its own set, which is then dropped and
// finalized with the vector.
void Connection::Impl::keep(const QString& sql, std::vector<Statement> statements)
{
    if (statements.empty() || cache.count(sql))
        return;
    // Making room before inserting keeps the map at CacheSize or below: the 65th text pushes out
    // the one with the smallest lastUse. The scan is linear but covers at most 64 entries.
    if (cache.size() >= CacheSize) {
        auto oldest = cache.begin();
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        cache.erase(oldest);
    }
    PreparedText& kept = cache[sql];
    kept.statements = std::move(statements);
    kept.lastUse = ++uses;
}

Statement Connection::Impl::prepare(const char** tail) const
{
    // Stays null when the rest holds only blanks or comments, which run takes as the end of the
    // text. The length of -1 means the text must be zero-terminated, and tail points into the
    // caller's buffer.
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(live(), *tail, -1, &s, tail) != SQLITE_OK) {
        sqlite3_finalize(s);
        fail();
    }
    return Statement(s);
}

// Placeholders count from 1 within each statement, while next counts from 0 across the whole text.
// With three values and statements of two and one placeholders, the first takes params[0] and
// params[1], and the second takes params[2] as its placeholder 1. The statement must be freshly
// prepared or reset, as SQLite refuses to bind to one in mid-run; stepAll's reset ensures that for
// kept ones.
void Connection::Impl::bind(sqlite3_stmt* s, const Params& params, int& next) const
{
    const int count = sqlite3_bind_parameter_count(s);
    for (int i = 1; i <= count; ++i, ++next) {
        if (next >= params.size())
            raise(QStringLiteral("Too few values for the placeholders of the statement."), ErrorNumber::Parameters);
        const QVariant& v = params[next];
        int rc = SQLITE_OK;
        // Null is tested before the type, so a null variant that still carries a type also binds
        // NULL.
        const int type = v.isNull() ? QMetaType::UnknownType : v.typeId();
        switch (platform::isWholeNumberType(type) ? QMetaType::LongLong : type) {
        case QMetaType::UnknownType:
            rc = sqlite3_bind_null(s, i);
            break;
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(s, i, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double x = v.toDouble();
            // The limit lies just under 2^53 (9007199254740992), below which doubles hold whole
            // numbers exactly, so the cast loses nothing. 123456789.0 binds as the integer
            // 123456789; 2.5 and 1e16 stay doubles.
            if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 9.0e15)
                rc = sqlite3_bind_int64(s, i, static_cast<sqlite3_int64>(x));
            else
                rc = sqlite3_bind_double(s, i, x);
            break;
        }
        case QMetaType::QDate:
            // The UTF-8 bytes are a temporary that dies with this statement, so SQLITE_TRANSIENT
            // is needed to make SQLite take its own copy.
            rc = sqlite3_bind_text(s, i, v.toDate().toString("yyyy-MM-dd").toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
            break;
        case QMetaType::QDateTime:
            rc = sqlite3_bind_text(s, i, v.toDateTime().toString("yyyy-MM-dd HH:mm:ss").toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            if (!v.canConvert<QString>())
                raise(QStringLiteral("A value of type %1 cannot be stored.").arg(QString::fromLatin1(v.typeName())),
                      ErrorNumber::Parameters);
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail();
    }
}

QVariant columnValue(sqlite3_stmt* s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: {
        const qlonglong v = sqlite3_column_int64(s, i);
        // 2147483647 comes back as int, 2147483648 as qlonglong.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(int(v));
        return QVariant(v);
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_TEXT:
        // The text is copied, because SQLite's pointer lasts only until the next step or reset.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                          sqlite3_column_bytes(s, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i)));
    default:
        return QVariant();
    }
}

Connection::Connection() : d(std::make_unique<Impl>()) {}

// Destroying the Impl would finalize the cached statements but not close the raw handle, so Close
// has to do it.
Connection::~Connection() { Close(); }

void Connection::Open(const QString& path, const QString& password) { open(path, password, true); }

void Connection::OpenWithPassphrase(const QString& path, const QString& password) { open(path, password, false); }

void Connection::open(const QString& path, const QString& password, bool derivedKey)
{
    // From here on a failure leaves the connection closed, though path() already names the new
    // file.
    Close();
    d->path = path;
    requirePassword(password);
    if (path.isEmpty())
        raise(QStringLiteral("unable to open database file"), SQLITE_CANTOPEN);
    const QFileInfo info(path);
    // A file shorter than 16 bytes cannot hold a whole salt. A missing file passes this test and
    // fails in sqlite3_open_v2, which is not given the CREATE flag.
    if (info.exists() && info.isFile() && info.size() < SaltSize)
        raise(QStringLiteral("file is encrypted or is not a database"), SQLITE_NOTADB);

    sqlite3* h = nullptr;
    // One connection serves one thread: the engine's own locking of every
    // call on it is then work for nothing.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const int code = h ? sqlite3_errcode(h) : SQLITE_CANTOPEN;
        const QString text = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("unable to open database file");
        closeHandle(h);
        raise(text, code);
    }
    try {
        const QByteArray salt = fileSalt(path);
        if (derivedKey && salt.size() == SaltSize)
            keyRaw(h, password, salt);
        else
            keyPassphrase(h, password);
        // Set before the first statement, so that the proof of the key also waits for a locked
        // file.
        sqlite3_busy_timeout(h, busyMilliseconds.load());
        // The key is only tried when a page is read: prove it here.
        exec(h, "SELECT count(*) FROM sqlite_master");
    } catch (...) {
        // The Impl does not hold h yet, so Close would not release it.
        closeHandle(h);
        throw;
    }
    d->handle = h;
    d->serial = ++opens;
}

void Connection::Create(const QString& path, const QString& password)
{
    Close();
    d->path = path;
    requirePassword(password);
    // The CREATE flag would open an existing file without complaint, and SQLite takes an empty
    // path as a request for a temporary database, so both are refused first.
    if (path.isEmpty() || QFileInfo::exists(path))
        raise(QStringLiteral("A new database cannot be made over an existing file."), SQLITE_CANTOPEN);
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const QString text = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("unable to open database file");
        closeHandle(h);
        raise(text, SQLITE_CANTOPEN);
    }
    try {
        // Readable by its owner only before anything is written to it; the
        // engine gives its journals the same mode.
        if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            raise(QStringLiteral("The permissions of the new database cannot be set."), SQLITE_CANTOPEN);
        // The passphrase form, so that the file opens with the password in
        // any SQLCipher 3 tool; later opens use the derived raw key.
        keyPassphrase(h, password);
        sqlite3_busy_timeout(h, busyMilliseconds.load());
        exec(h, "PRAGMA journal_mode = DELETE");
    } catch (...) {
        closeHandle(h);
        // Removed after the handle is closed; a half-made file left behind would make the next
        // Create with this path fail.
        QFile::remove(path);
        throw;
    }
    d->handle = h;
    d->serial = ++opens;
}

// Can be repeated, and works on a connection that was never opened. The path and ownCommits
// survive, so ownCommits runs on over later opens of the same object.
void Connection::Close()
{
    d->cache.clear();  // every statement goes before its connection
    closeHandle(d->handle);
    d->depth = 0;
    d->serial = 0;
}

bool Connection::isOpen() const { return d->handle != nullptr; }

const QString& Connection::path() const { return d->path; }

std::uint64_t Connection::serial() const { return d->serial; }

std::int64_t Connection::dataVersion()
{
    std::int64_t version = 0;
    d->run(QStringLiteral("PRAGMA data_version"), {}, [](sqlite3_stmt*) {},
           [&](sqlite3_stmt* s) { version = sqlite3_column_int64(s, 0); });
    return version;
}

std::int64_t Connection::ownCommits() const { return d->ownCommits; }

void Connection::Execute(const QString& sql, const Params& params)
{
    // Taken before Counted exists, so a closed connection raises here and its destructor never
    // sees a null handle.
    sqlite3* h = d->live();
    const int before = sqlite3_total_changes(h);
    struct Counted {
        Impl& d;
        sqlite3* h;
        int before;
        // A statement outside a transaction is committed as it ends, even
        // when a later statement of the same text fails.
        ~Counted()
        {
            // One call adds at most one, however many statements the text holds. If an INSERT
            // outside a transaction succeeds and the next statement fails, the count still rises
            // while the exception passes through.
            if (d.depth == 0 && sqlite3_get_autocommit(h) && sqlite3_total_changes(h) != before)
                ++d.ownCommits;
        }
    } counted{*d, h, before};
    d->run(sql, params, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

QString Connection::QuickCheck()
{
    QString first;
    try {
        d->run(QStringLiteral("PRAGMA quick_check(1)"), {}, [](sqlite3_stmt*) {},
               [&](sqlite3_stmt* s) {
                   // The first finding comes as one row of several lines
                   // ("*** in database main ***", "Page 2: ..."): one line.
                   if (first.isEmpty())
                       first = columnValue(s, 0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(
                           QLatin1Char(' '));
               });
    } catch (const DbError& e) {
        // A page that fails its check of the key stops the checker itself.
        if (e.number() != SQLITE_CORRUPT && e.number() != SQLITE_NOTADB)
            throw;
        // Damage is a result of the check, so the engine's message is returned like a finding.
        return e.description();
    }
    return first;
}

// The depth before the call names the level: the first call runs BEGIN IMMEDIATE, the second
// SAVEPOINT level1, the third SAVEPOINT level2. The depth rises only after the engine has accepted
// the statement, so a failed begin leaves the two in step.
void Connection::BeginTrans()
{
    // IMMEDIATE takes the write lock at once, so a locked file fails at the
    // start of a save rather than in its middle.
    exec(d->live(), d->depth == 0 ? "BEGIN IMMEDIATE"
                                  : QByteArray("SAVEPOINT level" + QByteArray::number(d->depth)).constData());
    if (d->depth == 0)
        d->changesAtBegin = sqlite3_total_changes(d->handle);
    ++d->depth;
}

void Connection::CommitTrans()
{
    if (d->depth == 0)
        raise(QStringLiteral("There is no transaction to commit."), ErrorNumber::Transaction);
    // At depth 3 this releases level2, the name BeginTrans gave that level. The depth drops only
    // after success: a COMMIT refused because the file is busy leaves the transaction open and
    // still counted, so it can be tried again or rolled back.
    exec(d->live(), d->depth == 1 ? "COMMIT"
                                  : QByteArray("RELEASE level" + QByteArray::number(d->depth - 1)).constData());
    --d->depth;
    // Releasing a savepoint commits nothing to the file, so ownCommits waits for the outermost
    // level.
    if (d->depth == 0 && sqlite3_total_changes(d->handle) != d->changesAtBegin)
        ++d->ownCommits;
}

void Connection::RollbackTrans()
{
    if (d->depth == 0)
        raise(QStringLiteral("There is no transaction to roll back."), ErrorNumber::Transaction);
    sqlite3* h = d->live();
    // Lowered before the engine is called, unlike in CommitTrans, so the level is given up even if
    // the rollback fails. It also yields the savepoint's number: from depth 3 it becomes 2, for
    // level2.
    --d->depth;
    if (d->depth == 0) {
        // After some errors SQLite has already rolled back; nothing is left to undo then.
        if (!sqlite3_get_autocommit(h))
            exec(h, "ROLLBACK");
        return;
    }
    const QByteArray name = "level" + QByteArray::number(d->depth);
    // ROLLBACK TO undoes the work but leaves the savepoint in place; RELEASE then removes it.
    exec(h, QByteArray("ROLLBACK TO " + name + "; RELEASE " + name).constData());
}

bool Connection::inTransaction() const { return d->depth > 0; }

// Connections read the value as they open, so those already open keep their old timeout.
void Connection::setBusyTimeout(int milliseconds) { busyMilliseconds = milliseconds; }

int Connection::busyTimeout() { return busyMilliseconds.load(); }

// If BeginTrans throws, the object was never constructed and its destructor does not run, so an
// outer level is not rolled back by mistake.
Transaction::Transaction(Connection& c) : conn_(c) { conn_.BeginTrans(); }

Transaction::~Transaction()
{
    if (done_)
        return;
    try {
        // Close inside the scope resets the depth, and then there is nothing to undo.
        // RollbackTrans acts on the innermost level, so nested Transaction objects must end in
        // reverse order of their creation.
        if (conn_.isOpen() && conn_.inTransaction())
            conn_.RollbackTrans();
    } catch (...) {
        // A destructor must not throw; the rollback's own failure leaves the
        // engine to roll back when the connection closes.
    }
}

void Transaction::Commit()
{
    conn_.CommitTrans();
    // Set only after the commit has succeeded, so a commit that throws still leads to a rollback
    // in the destructor.
    done_ = true;
}

} // namespace db
