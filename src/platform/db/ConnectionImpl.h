#pragma once
// Inside the provider: the SQLite handle, statements and value binding.
// Only the provider's own sources include this header.
#include "platform/db/Connection.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace db {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The statements of one SQL text, prepared once and kept for the next run
// of the same text: a page's save runs one insert text per cell.
struct PreparedText {
    std::vector<Statement> statements;
    std::uint64_t lastUse = 0;
    bool running = false;  // a run of this text is in progress
};

struct Connection::Impl {
    sqlite3* handle = nullptr;
    QString path;
    std::uint64_t serial = 0;  // of the open that made handle
    int depth = 0;  // open transaction levels: 1 the transaction, more savepoints
    // Commits of this connection that changed rows, and the engine's count
    // of changed rows when the open transaction began.
    std::int64_t ownCommits = 0;
    int changesAtBegin = 0;

    // Prepared texts by their SQL as the caller wrote it; the oldest goes
    // when there are more than CacheSize.
    static constexpr std::size_t CacheSize = 64;
    std::unordered_map<QString, PreparedText> cache;
    std::uint64_t uses = 0;
    void keep(const QString& sql, std::vector<Statement> statements);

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

// Steps s to its end, each row to onRow; resets it however that ends, so
// that a kept statement holds no lock and is ready for its next run.
template <class OnRow>
void stepAll(const Connection::Impl& impl, sqlite3_stmt* s, OnRow& onRow)
{
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() { sqlite3_reset(s); }
    } reset{s};
    for (;;) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW)
            onRow(s);
        else if (rc == SQLITE_DONE)
            break;
        else
            impl.fail();
    }
}

template <class OnStatement, class OnRow>
void Connection::Impl::run(const QString& sql, const Params& params, OnStatement onStatement, OnRow onRow)
{
    live();
    int next = 0;
    auto lastOfText = [&](bool last, sqlite3_stmt* s) {
        if (last && next != params.size())
            throw DbError(QStringLiteral("%1 values given for %2 placeholders").arg(params.size()).arg(next),
                          ErrorNumber::Parameters);
        onStatement(s);
    };

    // A kept statement that the schema has changed under is prepared again
    // by the engine itself, inside its next step.
    if (auto it = cache.find(sql); it != cache.end() && !it->second.running) {
        PreparedText& kept = it->second;
        kept.lastUse = ++uses;
        kept.running = true;
        struct Done {
            bool& running;
            ~Done() { running = false; }
        } done{kept.running};
        for (std::size_t k = 0; k < kept.statements.size(); ++k) {
            sqlite3_stmt* s = kept.statements[k].get();
            bind(s, params, next);
            lastOfText(k + 1 == kept.statements.size(), s);
            stepAll(*this, s, onRow);
        }
        return;
    }

    const QByteArray text = Connection::translate(sql).toUtf8();
    const char* tail = text.constData();
    std::vector<Statement> prepared;
    while (*tail) {
        Statement s = prepare(&tail);
        if (!s)
            break;
        bind(s.get(), params, next);
        lastOfText(onlyBlanks(tail), s.get());
        stepAll(*this, s.get(), onRow);
        prepared.push_back(std::move(s));
    }
    keep(sql, std::move(prepared));
}

} // namespace db
