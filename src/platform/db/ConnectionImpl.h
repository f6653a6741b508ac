#pragma once
// Inside the provider: the SQLite handle, statements and value binding.
// Only the provider's own sources include this header.
#include "platform/db/Connection.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <memory>

namespace db {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct Connection::Impl {
    sqlite3* handle = nullptr;
    QString path;
    int depth = 0;  // open transaction levels: 1 the transaction, more savepoints

    // The handle, or DbError when the connection is not open.
    sqlite3* live() const;
    // Raises the engine's current error as DbError.
    [[noreturn]] void fail() const;
    // Prepares the next statement of utf8 starting at *tail and moves *tail
    // past it; a null Statement when only blanks or comments are left.
    Statement prepare(const char** tail) const;
    // Binds the next values of params to the placeholders of s.
    void bind(sqlite3_stmt* s, const Params& params, int& next) const;
    // Runs the statements of sql: each prepared statement goes to
    // onStatement before its first step, each result row to onRow.
    template <class OnStatement, class OnRow>
    void run(const QString& sql, const Params& params, OnStatement onStatement, OnRow onRow);
};

// Whether the rest of a statement text holds nothing to run.
bool onlyBlanks(const char* text);

// The value of column i of the current row of s.
QVariant columnValue(sqlite3_stmt* s, int i);

template <class OnStatement, class OnRow>
void Connection::Impl::run(const QString& sql, const Params& params, OnStatement onStatement, OnRow onRow)
{
    live();
    const QByteArray text = Connection::translate(sql).toUtf8();
    const char* tail = text.constData();
    int next = 0;
    while (*tail) {
        Statement s = prepare(&tail);
        if (!s)
            break;
        bind(s.get(), params, next);
        if (onlyBlanks(tail) && next != params.size())
            throw DbError(QStringLiteral("%1 values given for %2 placeholders").arg(params.size()).arg(next),
                          ErrorNumber::Parameters);
        onStatement(s.get());
        for (;;) {
            const int rc = sqlite3_step(s.get());
            if (rc == SQLITE_ROW)
                onRow(s.get());
            else if (rc == SQLITE_DONE)
                break;
            else
                fail();
        }
    }
}

} // namespace db
