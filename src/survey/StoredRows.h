#pragma once
// What a page read of the rows its save replaces, so that the save can tell
// whether another program has changed them since.
//
// Each mapping of a page (a GridTable, a RecordMapping, the subject lines of
// a staff page) keeps a StoredRows of its own: at its load the rows it read,
// at its save the rows it wrote, each row as one fingerprint over the columns
// the page itself writes. Values are compared as this database compares
// them: a number by its value whatever way it is stored (12, 12.0 and the
// text "12" are the same), a text without regard to case. So a row read
// back is the same as the row that was bound, and the save needs no read of
// its own rows after it has written them. Nor before, while nothing has been
// committed to the file since the rows were seen on the same connection, by
// another program (Connection::dataVersion) or by another window of this one
// on the same connection (Connection::ownCommits): a save then costs no read
// at all, and otherwise one read of its rows. The page's own saves never
// count: what they leave is what the page holds.
//
// The page gathers the StoredRows of its mappings in a PageReads: every
// mapping that reads or writes while the page's activation, save or other
// trapped step runs is noted there. The save compares each of them with the
// file inside its transaction.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace survey {

class StoredRows : public std::enable_shared_from_this<StoredRows> {
public:
    // One fingerprint per row, in order (sorted where the rows are a set).
    using Prints = std::vector<std::uint64_t>;
    // Where each column that counts stands among the names of an insert
    // (-1: the insert does not write it, so it is NULL).
    using Layout = std::vector<int>;

    static std::shared_ptr<StoredRows> make() { return std::make_shared<StoredRows>(); }

    // ---- the mapping's load -------------------------------------------------
    // The rows of `table` that `sql` (with params) reads; only `columns`
    // count. firstOnly: only the first row it gives counts (a record found
    // by its key, preferring one of several). Until endRead the read counts
    // as failed: a load that stops with an error leaves it so.
    void startRead(db::Connection& c, const QString& table, const QString& sql, const db::Params& params,
                   const QStringList& columns, bool firstOnly = false);
    // The current row of the load's own recordset, or a record as read.
    void readRow(const db::Recordset& rs);
    void readRow(const QVariantMap& record);
    // Only the rows that `counts` takes count, at this read and at the
    // save's read of the same statement: a mapping that reads more rows than
    // it shows (a table whose other rows another mapping of the page stores)
    // compares only its own. Unset, every row counts.
    using Counts = std::function<bool(const db::Recordset&)>;
    void countOnly(Counts counts) { counts_ = std::move(counts); }
    void endRead();
    // A row that a later load shows beside those read at first (a stored
    // line the page now has room or a name for), unless it was read then.
    void alsoRead(const db::Recordset& rs);

    // ---- the mapping's save -------------------------------------------------
    // A save over the rows that `sql` (with params) reads, the same rows
    // and columns as a load's: from now on the rows it writes are what it
    // leaves stored. Inside a transaction they count once the page's save
    // has committed (PageReads::commitWrites); a save without one counts at
    // endWrite. c is the connection of the write.
    void startWrite(db::Connection& c, const QString& table, const QString& sql, const db::Params& params,
                    const QStringList& columns, bool firstOnly = false);
    Layout layoutOf(const QStringList& names) const;
    void wroteRow(const Layout& layout, const db::Params& values);
    void wroteRow(const QVariantMap& record);
    void endWrite(db::Connection& c);

    // Nothing read: the grids are back to their design (a new record).
    void forget();

    // ---- a record's write over a stored row -------------------------------
    // A record whose key the user types (a hostel's name) replaces the row of
    // the key typed at its save, not the row it read: it is compared there,
    // by replacing(), and never with the page's other reads.
    void compareAtWriteOnly() { atWriteOnly_ = true; }
    bool comparedAtWriteOnly() const { return atWriteOnly_; }
    // Before a write replaces the rows that `sql` (with params) reads, with
    // `columns` counting as at a load: the rows must be the rows held here
    // (the print of a row covers its key columns, so a row read under
    // another key, or none read, is not the row replaced). Otherwise raises
    // NotShown, naming the record as `what`.
    void replacing(db::Connection& c, const QString& table, const QString& sql, const db::Params& params,
                   const QStringList& columns, bool firstOnly, const QString& what);

    bool isRead() const { return read_; }
    bool readFailed() const { return failed_; }
    const QString& table() const { return table_; }

    // ---- the page's save ----------------------------------------------------
    // Where and when the rows were last known to be as they are held here:
    // the connection, its count of other connections' commits and its count
    // of its own.
    struct Seen {
        std::uint64_t serial = 0;
        std::int64_t version = -1;
        std::int64_t own = -1;
        bool operator==(const Seen&) const = default;
        static Seen now(db::Connection& c);
    };
    // The rows as the file holds them now: one more read of the statement,
    // unless nobody else has committed anything since they were seen on
    // this connection (then they are the rows held here).
    Prints storedNow(db::Connection& c, const Seen& seen) const;
    bool sameAs(const Prints& now) const { return now == rows_; }
    // The rows the file holds as seen then: the user chose to replace them,
    // or they are the rows held here.
    void accept(Prints now, const Seen& seen);
    // The writes of a save committed on c: what they left is what the file
    // holds, as of now.
    void commitWrites(db::Connection& c);
    void dropWrites();

    struct Statement {
        QString sql;
        db::Params params;
    };
    // The user chose to replace what `sql` reads now: those rows count as
    // read (and shown), as of seen.
    void acceptReplacing(Statement from, Prints now, const Seen& seen);

private:
    // The rows count by these columns from now on: what was held by others
    // does not compare, and counts as never read.
    void countBy(const QString& table, const QStringList& columns, bool firstOnly);
    Prints readPrints(db::Connection& c, const Statement& from) const;
    std::uint64_t printOf(const db::Recordset& rs) const;
    std::uint64_t printOf(const QVariantMap& record) const;
    void add(Prints& into, std::uint64_t print) const;
    void finish(Prints& p) const;

    QString table_;
    QStringList columns_;
    bool firstOnly_ = false;
    Counts counts_;

    Statement readFrom_;
    Prints rows_;
    Seen seen_;
    bool read_ = false;
    bool failed_ = false;

    Statement writeFrom_;
    Prints written_;
    Seen writtenSeen_;
    bool writing_ = false;
    bool autocommit_ = false;
    bool atWriteOnly_ = false;
};

// Raised inside a save that would replace a stored record the page does not
// show: the row of the key was never loaded on the page (it was typed, or
// the page holds another), or it has been saved over since it was loaded.
// The save's transaction rolls back; the page asks the user, and on Yes
// accept() lets the next try replace the rows as they are now.
class NotShown : public std::exception {
public:
    NotShown(std::shared_ptr<StoredRows> rows, QString what, StoredRows::Statement from, StoredRows::Prints now,
             StoredRows::Seen seen);
    const char* what() const noexcept override { return "a stored record the page does not show"; }
    // "Do you want to replace ...?", naming the record.
    QString question() const;
    void accept() const;

private:
    std::shared_ptr<StoredRows> rows_;
    QString what_;
    StoredRows::Statement from_;
    StoredRows::Prints now_;
    StoredRows::Seen seen_;
};

// The StoredRows a page's mappings have reported, and the page's steps over
// them at a save.
class PageReads {
public:
    // While a Reporting lives, every StoredRows that starts a read or a
    // write is noted in `reads` (the innermost Reporting when they nest).
    class Reporting {
    public:
        explicit Reporting(PageReads& reads);
        ~Reporting();
        Reporting(const Reporting&) = delete;
        Reporting& operator=(const Reporting&) = delete;

    private:
        PageReads* previous_;
    };
    static void note(const std::shared_ptr<StoredRows>& rows);

    // The table of a load that began and did not end; empty when none.
    QString failedTable() const;

    // Inside the save's transaction: whether the rows of any read differ
    // from the file, and what the file holds.
    struct Comparison {
        bool changed = false;
        StoredRows::Seen seen;
        std::vector<StoredRows::Prints> now;  // one entry per read
    };
    Comparison compare(db::Connection& c) const;
    // What the file held at the comparison is what the save replaces.
    void accept(Comparison comparison);
    void commitWrites(db::Connection& c);
    void dropWrites();
    void forget();

private:
    std::vector<std::shared_ptr<StoredRows>> rows_;
};

// "Another user has saved answers on this page since you opened it. ..."
extern const QString ChangedSinceReadQuestion;

} // namespace survey
