#pragma once
// One connection to a survey database file, over SQLCipher. Everything SQL
// passes through this class; nothing else sees the SQLite handle. A
// connection belongs to the thread that opened it.
#include "platform/db/DbError.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>

namespace db {

// Positional values for the "?" placeholders of a statement, in order.
// A null QVariant binds NULL; numbers bind as numbers, strings as text,
// a QDate as ISO text "yyyy-MM-dd", a QDateTime as "yyyy-MM-dd HH:mm:ss".
// A whole-valued double binds as an integer, so an EMIS number held as a
// double never becomes "123456789.0" in a text column.
using Params = QVariantList;

class Recordset;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing file read-write with the database password and proves
    // the key with a first statement. Never creates a missing file. A missing
    // file, a foreign file and a wrong password each raise DbError here.
    void Open(const QString& path, const QString& password);
    // The same, keyed with the passphrase as any SQLCipher 3 tool keys it:
    // the key is stretched again at every open (tens of milliseconds), the
    // cost that Open saves. For comparison and checks, not for the pages.
    void OpenWithPassphrase(const QString& path, const QString& password);
    // Makes a new, empty encrypted database file keyed with the password and
    // leaves it open (for the template builder). Raises DbError when the
    // file already exists.
    void Create(const QString& path, const QString& password);
    void Close();
    bool isOpen() const;
    const QString& path() const;
    // A number no other open of this process has had: tells one connection
    // from a later one, wherever it lives.
    std::uint64_t serial() const;
    // The engine's count of changes other connections have committed to the
    // file (PRAGMA data_version): unchanged between two calls on this
    // connection when nobody else has committed anything; this connection's
    // own commits leave it as it is. Inside a transaction that holds the
    // write lock it counts every commit before it.
    std::int64_t dataVersion();
    // The commits of this connection that changed rows: a transaction that
    // changed any, or a statement outside one that did. With dataVersion it
    // tells whether anything has been committed to the file since, by
    // whichever window of this program or by another program.
    std::int64_t ownCommits() const;

    // Runs a DELETE, INSERT or UPDATE (or any statement without rows). A text
    // of several statements runs them in order, the values bound in turn.
    void Execute(const QString& sql, const Params& params = {});

    // The engine's quick check of the whole file: "ok" when every page reads
    // back whole and every table and index is well formed; otherwise the
    // first thing the checker found, in one line ("*** in database main ***
    // Page 5: btreeInitPage() returns error code 11"), or the engine's own
    // error when a page cannot be read at all. Reads the whole file and
    // writes nothing. Other failures (a file locked by another program)
    // raise DbError.
    QString QuickCheck();

    // Transactions; prefer the scoped Transaction below. Nested calls use
    // savepoints, so an inner rollback undoes only the inner work.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool inTransaction() const;

    // Rewrites the statement forms the pages are written in ("DELETE *
    // FROM", #dates#) into SQLite's; exposed so tests can check the
    // translation itself.
    static QString translate(const QString& sql);

    // How long a statement waits for a file locked by another connection
    // before it fails with "database is locked" (applies to later opens).
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();
    static constexpr int DefaultBusyTimeout = 5000;

    struct Impl;

private:
    void open(const QString& path, const QString& password, bool derivedKey);
    friend class Recordset;
    std::unique_ptr<Impl> d;
};

// Commits when Commit() is called; rolls back when it leaves scope without it,
// as when an exception passes through.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Connection& conn_;
    bool done_ = false;
};

} // namespace db
