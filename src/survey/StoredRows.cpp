/*
 * Turns rows into 64-bit prints and compares those a page holds with those the file holds. A load
 * goes startRead, readRow, endRead; a save goes startWrite, wroteRow, endWrite, and its prints
 * wait in written_ until commitWrites makes them the held rows. Seen, a set of commit counts,
 * tells storedNow whether the held rows can stand in for a new read. PageReads runs the compare,
 * accept, commit and drop steps over each StoredRows noted while a Reporting lives, and
 * replacing() checks a single record at its write, raising NotShown on a difference.
 */
#include "survey/StoredRows.h"

#include "platform/Numbers.h"
#include "survey/Keys.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace survey {

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this source file.
const QString ChangedSinceReadQuestion = QStringLiteral(
    "Another user has saved answers on this page since you opened it. Do you want to replace their answers with "
    "yours?\r\n\r\nNo saves nothing and keeps their answers; close the page and open it again to see them.");

namespace {

// Each step can be undone (a wrapping addition, shifts with xor, odd multipliers), so two
// different inputs never give the same result.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The tag goes into the print, so NULL, the number 0 and an empty text are hashed from different
// starting points.
enum Tag : std::uint64_t { Null = 1, Whole = 2, Fraction = 3, Text = 4, Bytes = 5 };

std::uint64_t tagged(Tag tag, std::uint64_t value) { return mix(mix(tag) ^ value); }

// The seed is fixed so that equal texts give equal prints at the load and at the save.
std::uint64_t textPrint(Tag tag, QStringView text) { return tagged(tag, qHash(text, 0x51c7u)); }

// Beyond 2^53 and so on a double holds no whole number exactly: such values,
// like fractions, count to the fifteen digits both ways of storing them keep.
constexpr double WholeLimit = 9.0e15;

std::uint64_t numberPrint(double x)
{
    // The limit also keeps the cast within the range of int64. 12.0 prints as the whole number 12,
    // and -0.0 as 0; NaN and infinities go on to the text form.
    if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < WholeLimit)
        return tagged(Whole, std::uint64_t(static_cast<std::int64_t>(x)));
    // Fifteen digits drop rounding noise: 0.1 + 0.2 and 0.3 both become "0.3".
    return textPrint(Fraction, QString::number(x, 'g', 15));
}

std::uint64_t wholePrint(std::int64_t n)
{
    // The bounds match those in numberPrint, so an integer column and a double column holding the
    // same value take the same path. Beyond them 9000000000000001 and 9000000000000002 share one
    // print.
    if (n > -std::int64_t(WholeLimit) && n < std::int64_t(WholeLimit))
        return tagged(Whole, std::uint64_t(n));
    return numberPrint(double(n));
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\f') || c == QLatin1Char('\v');
}

// The number a text is when the whole text is one (blanks around it
// allowed), as the database turns such a text into a number in a numeric
// column; false for any other text.
bool wholeTextNumber(const QString& text, double& value)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    // Past this test the text has at least one character, which the reads of s[i] and s[0] below
    // rely on. Blank or very long texts stay texts.
    if (from == to || to - from > 64)
        return false;
    std::string s;
    s.reserve(std::size_t(to - from));
    for (qsizetype i = from; i < to; ++i) {
        const char16_t u = text[i].unicode();
        // Refused before the narrowing to char, which could otherwise turn another character into
        // a digit.
        if (u > 127)
            return false;
        s += char(u);
    }
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - start;
    };
    if (s[i] == '+' || s[i] == '-')
        ++i;
    // Digits may stand on either side of the point: "5." and ".5" are numbers, "." alone is not.
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        // An exponent needs digits, so "1e" and "1e+" stay texts.
        if (digits() == 0)
            return false;
    }
    // Anything left over makes it a text, as in "12abc" or "2024-03-05".
    if (i != s.size())
        return false;
    // std::from_chars accepts a leading minus but no plus, so the plus is skipped.
    const std::size_t start = s[0] == '+' ? 1 : 0;
    const auto r = std::from_chars(s.data() + start, s.data() + s.size(), value);
    // A number out of range, such as "1e999", fails here and is compared as text.
    return r.ec == std::errc() && std::isfinite(value);
}

std::uint64_t valuePrint(const QVariant& v)
{
    if (v.isNull())
        return tagged(Null, 0);
    if (platform::isWholeNumberType(v.typeId()))
        return wholePrint(v.toLongLong());
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberPrint(v.toDouble());
    case QMetaType::QDate:
        // Tagged as Text so that a date bound as a QDate matches the same date read back as
        // "2024-03-05".
        return textPrint(Text, v.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case QMetaType::QDateTime:
        // Written to the second, so a difference in milliseconds alone does not count.
        return textPrint(Text, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return tagged(Bytes, qHash(b, 0x51c7u));
    }
    default: {
        const QString text = v.toString();
        double number = 0;
        if (wholeTextNumber(text, number))
            return numberPrint(number);
        // Text columns compare without regard to case.
        return textPrint(Text, text.toLower());
    }
    }
}

// One row's print from its values in column order, value(i) giving the
// i-th of n.
template <class ValueAt>
std::uint64_t rowPrint(std::size_t n, ValueAt value)
{
    // Starting from the count and chaining each value makes position matter: the same two values
    // swapped between columns give another print.
    std::uint64_t h = mix(n);
    for (std::size_t i = 0; i < n; ++i)
        h = mix(h ^ valuePrint(value(i)));
    return h;
}

// One pointer per thread, not owning; null while no Reporting lives on the thread.
thread_local PageReads* reporting = nullptr;

} // namespace

void StoredRows::add(Prints& into, std::uint64_t print) const
{
    if (firstOnly_ && !into.empty())
        return;
    into.push_back(print);
}

void StoredRows::finish(Prints& p) const
{
    // The rows are a set: the order the file returns them in does not count.
    std::sort(p.begin(), p.end());
}

void StoredRows::startRead(db::Connection& c, const QString& table, const QString& sql, const db::Params& params,
                           const QStringList& columns, bool firstOnly)
{
    // shared_from_this throws unless a shared_ptr already owns the object, so instances must come
    // from make().
    PageReads::note(shared_from_this());
    table_ = table;
    columns_ = columns;
    firstOnly_ = firstOnly;
    readFrom_ = {sql, params};
    rows_.clear();
    read_ = false;
    failed_ = true;
    // Counted before the rows are read: a commit by someone else while they
    // are read makes the save read them again.
    seen_ = Seen::now(c);
}

std::uint64_t StoredRows::printOf(const db::Recordset& rs) const
{
    return rowPrint(std::size_t(columns_.size()), [&](std::size_t i) {
        const QString& c = columns_[qsizetype(i)];
        // A column the recordset lacks counts as NULL, as a column an insert leaves out does.
        return rs.hasField(c) ? rs.Field(c) : QVariant();
    });
}

void StoredRows::readRow(const db::Recordset& rs)
{
    // The filter comes before add(), so with firstOnly_ the row kept is the first that counts, as
    // in readPrints.
    if (!counts_ || counts_(rs))
        add(rows_, printOf(rs));
}

void StoredRows::alsoRead(const db::Recordset& rs)
{
    if (!read_)
        return;
    const std::uint64_t print = printOf(rs);
    if (std::find(rows_.begin(), rows_.end(), print) != rows_.end())
        return;
    rows_.push_back(print);
    // Sorted again because sameAs compares the lists position by position.
    finish(rows_);
}

std::uint64_t StoredRows::printOf(const QVariantMap& record) const
{
    return rowPrint(std::size_t(columns_.size()), [&](std::size_t i) { return recordField(record, columns_[qsizetype(i)]); });
}

void StoredRows::readRow(const QVariantMap& record) { add(rows_, printOf(record)); }

void StoredRows::endRead()
{
    finish(rows_);
    read_ = true;
    failed_ = false;
}

void StoredRows::startWrite(db::Connection& c, const QString& table, const QString& sql, const db::Params& params,
                            const QStringList& columns, bool firstOnly)
{
    PageReads::note(shared_from_this());
    countBy(table, columns, firstOnly);
    writeFrom_ = {sql, params};
    written_.clear();
    writtenSeen_ = Seen::now(c);
    writing_ = true;
    // Kept from the start of the write, so endWrite knows whether to count the rows itself or
    // leave them to the page's commit.
    autocommit_ = !c.inTransaction();
}

void StoredRows::countBy(const QString& table, const QStringList& columns, bool firstOnly)
{
    if (columns != columns_ || firstOnly != firstOnly_) {
        // Never read with these columns: nothing it holds compares.
        rows_.clear();
        read_ = false;
    }
    table_ = table;
    columns_ = columns;
    firstOnly_ = firstOnly;
}

// Worked out once per insert and used for each row. Columns {Name, Year, Note} against names
// {year, id, name} give {2, 0, -1}.
StoredRows::Layout StoredRows::layoutOf(const QStringList& names) const
{
    Layout layout;
    layout.reserve(std::size_t(columns_.size()));
    for (const QString& c : columns_) {
        int at = -1;
        for (qsizetype i = 0; i < names.size(); ++i)
            if (names[i].compare(c, Qt::CaseInsensitive) == 0) {
                at = int(i);
                break;
            }
        layout.push_back(at);
    }
    return layout;
}

void StoredRows::wroteRow(const Layout& layout, const db::Params& values)
{
    if (!writing_)
        return;
    // Static because the lambda returns a reference, which must not point to a temporary.
    static const QVariant none;
    add(written_, rowPrint(layout.size(), [&](std::size_t i) -> const QVariant& {
            const int at = layout[i];
            return at >= 0 && at < values.size() ? values[at] : none;
        }));
}

void StoredRows::wroteRow(const QVariantMap& record)
{
    if (writing_)
        add(written_, printOf(record));
}

void StoredRows::endWrite(db::Connection& c)
{
    // Each statement of a save without a transaction is stored at once.
    if (writing_ && autocommit_)
        commitWrites(c);
}

StoredRows::Seen StoredRows::Seen::now(db::Connection& c) { return {c.serial(), c.dataVersion(), c.ownCommits()}; }

void StoredRows::commitWrites(db::Connection& c)
{
    if (!writing_)
        return;
    finish(written_);
    // The next comparison must read the rows this save wrote, so its statement replaces that of
    // the load.
    readFrom_ = std::move(writeFrom_);
    rows_ = std::move(written_);
    // Others' commits as counted when the write began (the write lock kept
    // them out since, or a commit of theirs makes the next save read), and
    // this connection's own with the save's commit among them.
    seen_ = writtenSeen_.serial == c.serial() ? Seen{writtenSeen_.serial, writtenSeen_.version, c.ownCommits()}
                                              : Seen{};
    // A moved-from vector has no promised content; clearing it gives the next write an empty
    // start.
    written_.clear();
    writing_ = false;
    read_ = true;
    failed_ = false;
}

// The held rows and their Seen stay, so another try at the save is compared with what was last
// read or accepted.
void StoredRows::dropWrites()
{
    written_.clear();
    writing_ = false;
}

void StoredRows::forget()
{
    rows_.clear();
    read_ = false;
    failed_ = false;
    dropWrites();
}

void StoredRows::accept(Prints now, const Seen& seen)
{
    rows_ = std::move(now);
    seen_ = seen;
}

// Changes no member, so the caller decides whether the result becomes the held rows. With
// firstOnly_ it stops at the first counted row.
StoredRows::Prints StoredRows::readPrints(db::Connection& c, const Statement& from) const
{
    db::Recordset rs;
    rs.Open(from.sql, c, from.params);
    Prints stored;
    for (; !rs.AtEOF() && !(firstOnly_ && !stored.empty()); rs.MoveNext())
        if (!counts_ || counts_(rs))
            stored.push_back(printOf(rs));
    rs.Close();
    finish(stored);
    return stored;
}

StoredRows::Prints StoredRows::storedNow(db::Connection& c, const Seen& seen) const
{
    if (seen_ == seen)
        return rows_;
    return readPrints(c, readFrom_);
}

void StoredRows::replacing(db::Connection& c, const QString& table, const QString& sql, const db::Params& params,
                           const QStringList& columns, bool firstOnly, const QString& what)
{
    // Must come before the read, since printOf and the firstOnly_ test use the columns and flag
    // set here.
    countBy(table, columns, firstOnly);
    // Taken before the read, so a commit during it leaves an older count and the next comparison
    // reads again.
    const Seen seen = Seen::now(c);
    Statement from{sql, params};
    Prints now = readPrints(c, from);
    const Prints none;
    // With nothing read, only an empty result passes: a new record may be stored, but not over an
    // existing row.
    if (now == (read_ ? rows_ : none))
        return;
    throw NotShown(shared_from_this(), what, std::move(from), std::move(now), seen);
}

// On the next try replacing() finds these rows equal and goes on; if they have changed once more,
// it raises NotShown again.
void StoredRows::acceptReplacing(Statement from, Prints now, const Seen& seen)
{
    readFrom_ = std::move(from);
    rows_ = std::move(now);
    seen_ = seen;
    read_ = true;
    failed_ = false;
}

NotShown::NotShown(std::shared_ptr<StoredRows> rows, QString what, StoredRows::Statement from,
                   StoredRows::Prints now, StoredRows::Seen seen)
    : rows_(std::move(rows)), what_(std::move(what)), from_(std::move(from)), now_(std::move(now)), seen_(seen)
{
}

QString NotShown::question() const
{
    return QStringLiteral("The stored details of ") + what_ +
           QStringLiteral(" are not the ones shown on this page: they were not loaded here, or they have been saved "
                          "since they were loaded. Do you want to replace them with the details shown?\r\n\r\nNo "
                          "saves nothing and keeps the stored details.");
}

// Copies instead of moving, so the exception stays whole.
void NotShown::accept() const { rows_->acceptReplacing(from_, now_, seen_); }

// ---- PageReads ------------------------------------------------------------------

PageReads::Reporting::Reporting(PageReads& reads) : previous_(reporting) { reporting = &reads; }

// Restores the outer Reporting, so nested ones must end in reverse order, as scoped objects do.
PageReads::Reporting::~Reporting() { reporting = previous_; }

void PageReads::note(const std::shared_ptr<StoredRows>& rows)
{
    if (!reporting || !rows)
        return;
    // A mapping that reads and later writes is reported twice but must be listed once.
    for (const auto& known : reporting->rows_)
        if (known == rows)
            return;
    reporting->rows_.push_back(rows);
}

QString PageReads::failedTable() const
{
    for (const auto& r : rows_)
        if (r->readFailed())
            return r->table().isEmpty() ? QStringLiteral("?") : r->table();
    return {};
}

PageReads::Comparison PageReads::compare(db::Connection& c) const
{
    Comparison out;
    out.seen = StoredRows::Seen::now(c);
    // One slot per entry, even for those skipped, so that accept() can match them by index.
    out.now.resize(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i]->isRead() || rows_[i]->comparedAtWriteOnly())
            continue;
        // Goes on after a difference is found, since accept() needs the stored rows of every entry
        // compared.
        out.now[i] = rows_[i]->storedNow(c, out.seen);
        out.changed = out.changed || !rows_[i]->sameAs(out.now[i]);
    }
    return out;
}

void PageReads::accept(Comparison comparison)
{
    // Entries noted after the comparison have no slot and are left alone. The test repeats the one
    // in compare(); without it a skipped entry would lose its rows to an empty slot.
    for (std::size_t i = 0; i < rows_.size() && i < comparison.now.size(); ++i)
        if (rows_[i]->isRead() && !rows_[i]->comparedAtWriteOnly())
            rows_[i]->accept(std::move(comparison.now[i]), comparison.seen);
}

// Belongs after the transaction's commit: the connection's own commits are counted here, and a
// count taken earlier would make the next save read again.
void PageReads::commitWrites(db::Connection& c)
{
    for (const auto& r : rows_)
        r->commitWrites(c);
}

void PageReads::dropWrites()
{
    for (const auto& r : rows_)
        r->dropWrites();
}

// The entries stay listed; with read_ off, compare() passes over them until their next load.
void PageReads::forget()
{
    for (const auto& r : rows_)
        r->forget();
}

} // namespace survey
