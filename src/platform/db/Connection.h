#pragma once
// One connection to a survey database file, over SQLCipher. Everything SQL
// passes through this class; nothing else sees the SQLite handle.
#include "platform/db/DbError.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace db {

// Positional values for the "?" placeholders of a statement, in order.
// A null QVariant binds NULL; numbers bind as numbers, strings as text.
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
    void Close();
    bool isOpen() const;
    const QString& path() const;

    // Runs a DELETE, INSERT or UPDATE (or any statement without rows).
    void Execute(const QString& sql, const Params& params = {});

    // Transactions; prefer the scoped Transaction below.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool inTransaction() const;

    // Rewrites the old provider's forms ("DELETE * FROM", #dates#) into
    // SQLite's; exposed so tests can check the translation itself.
    static QString translate(const QString& sql);

private:
    friend class Recordset;
    struct Impl;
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
