/*
 * Binds table columns to grid cells through small load, store and clear functions, and builds the
 * statements for one keyed row from those bindings. A page sets the mapping up with the chained
 * calls, then loads and saves with the Keys of the moment. A StoredRows object is told of each
 * read and write, so that a save can compare the row with the one that was loaded. Copies of a
 * mapping share that object, since it is held by shared_ptr, and the const methods change it.
 * RecordList is separate and fills a grid with many rows.
 */
#include "survey/RecordMapping.h"

#include "platform/Numbers.h"
#include "platform/db/DbError.h"
#include "platform/grid/GridModel.h"

#include <QDate>
#include <algorithm>

namespace survey {

namespace {

// Cell text to the value that is bound. A text that is no valid date gives a null value, so the
// column is stored as NULL.
QVariant stored(const QString& text, RecordMapping::Kind kind)
{
    switch (kind) {
    case RecordMapping::Kind::Text: return text;
    case RecordMapping::Kind::Upper: return text.toUpper();
    case RecordMapping::Kind::Number:
    case RecordMapping::Kind::Code: return platform::leadingNumber(text);
    case RecordMapping::Kind::Date: {
        const QDate d = grid::GridModel::dateOf(text);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    }
    return text;
}

// Stored value to what the cell shows. A 0 empties the cell only for Code; a Number column still
// shows its 0.
QVariant shown(const QVariant& value, RecordMapping::Kind kind)
{
    // A coded answer left empty is stored as 0; it is no answer and comes
    // back as the empty cell it was, not as an out-of-range 0.
    if (kind == RecordMapping::Kind::Code && (value.isNull() || value.toDouble() == 0))
        return {};
    if (kind == RecordMapping::Kind::Date && !value.isNull()) {
        // A date that arrives as text is cut to its first ten characters, so "2024-03-05 00:00:00"
        // is read as 2024-03-05.
        const QDate d = value.typeId() == QMetaType::QDate ? value.toDate()
                                                           : QDate::fromString(value.toString().left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    return value;
}


} // namespace

// Until loadBy() says otherwise, the load uses the full key. The list is copied for the key first
// and only then moved, in the order the members are declared.
RecordMapping::RecordMapping(QString table, QStringList keyColumns)
    : table_(std::move(table)), keyColumns_(keyColumns), loadColumns_(std::move(keyColumns))
{
}

RecordMapping& RecordMapping::loadBy(const QStringList& keyColumns)
{
    loadColumns_ = keyColumns;
    return *this;
}

RecordMapping& RecordMapping::loadPreferring(const QStringList& keyColumns)
{
    preferred_ = keyColumns;
    return *this;
}

RecordMapping& RecordMapping::insertAlso(const QStringList& keyColumns)
{
    insertAlso_ = keyColumns;
    return *this;
}

RecordMapping& RecordMapping::shownAs(std::function<QString(const Keys&)> describe)
{
    describe_ = std::move(describe);
    settle();
    return *this;
}

// Called from both shownAs() and field(), because a page may make those calls in either order and
// the setting needs both.
void RecordMapping::settle()
{
    // The row such a record replaces is the one of the key typed at the
    // save: that one is compared there, not the one it read.
    if (describe_ && typedKey_)
        stored_->compareAtWriteOnly();
}

RecordMapping& RecordMapping::field(const QString& column, grid::SurveyGrid* g, int col, int row, Kind kind)
{
    if (keyColumns_.contains(column, Qt::CaseInsensitive)) {
        typedKey_ = true;
        settle();
    }
    // The functions capture the grid pointer and the cell position, not the mapping, so the
    // mapping can be copied, but the grid must outlive it.
    fields_.push_back({column, [=](const QVariant& v) { g->SetText(col, row, shown(v, kind)); },
                       [=] { return stored(g->GetText(col, row), kind); }, [=] { g->SetText(col, row, QVariant()); }});
    return *this;
}

RecordMapping& RecordMapping::loadOnly(const QString& column, grid::SurveyGrid* g, int col, int row, Kind kind)
{
    // Without a store function the column is left out of writtenColumns(), and so out of the saves
    // and, unless it is a key, out of the comparison.
    fields_.push_back({column, [=](const QVariant& v) { g->SetText(col, row, shown(v, kind)); }, {},
                       [=] { g->SetText(col, row, QVariant()); }});
    return *this;
}

RecordMapping& RecordMapping::written(const QString& column, std::function<QVariant()> value)
{
    fields_.push_back({column, {}, std::move(value), {}});
    return *this;
}

RecordMapping& RecordMapping::joined(const QString& column, grid::SurveyGrid* g, int col, int row, int col2, int row2)
{
    // "12A Main Road" has its first blank at 3, giving "12A" and "Main Road"; later blanks stay in
    // the second cell. Two empty cells are stored as a single blank, which loads back as two empty
    // texts.
    fields_.push_back({column,
                       [=](const QVariant& v) {
                           if (v.isNull())
                               return;
                           const QString text = v.toString();
                           const qsizetype blank = text.indexOf(QLatin1Char(' '));
                           if (blank < 0)
                               return;
                           g->SetText(col, row, text.left(blank));
                           g->SetText(col2, row2, text.mid(blank + 1));
                       },
                       [=] { return QVariant(g->GetText(col, row) + QLatin1Char(' ') + g->GetText(col2, row2)); },
                       [=] {
                           g->SetText(col, row, QVariant());
                           g->SetText(col2, row2, QVariant());
                       }});
    return *this;
}

RecordMapping& RecordMapping::custom(const QString& column, std::function<void(const QVariant&)> load,
                                     std::function<QVariant()> store)
{
    // No clear function is bound, so clear() passes this column by.
    fields_.push_back({column, std::move(load), std::move(store), {}});
    return *this;
}

// Each preferred column becomes a sort term that puts matching rows first, and earlier columns
// weigh more. Preferred columns do not filter: when no row matches them, a row of the load
// condition is still read. Their values follow those of the WHERE part, as their marks do in the
// text.
std::pair<QString, db::Params> RecordMapping::loadStatement(const Keys& keys) const
{
    QString order;
    for (const QString& column : preferred_)
        order += (order.isEmpty() ? QStringLiteral(" ORDER BY ") : QStringLiteral(", ")) + QLatin1Char('(') +
                 column + QStringLiteral(" = ?) DESC");
    return {QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE ") + keys.condition(loadColumns_) +
                order,
            keys.params(loadColumns_) + keys.params(preferred_)};
}

// A key column that is also written appears once, whatever its case in the two lists.
QStringList RecordMapping::comparedColumns() const
{
    QStringList columns;
    for (const QString& c : keyColumns_ + writtenColumns())
        if (!columns.contains(c, Qt::CaseInsensitive))
            columns << c;
    return columns;
}

// Only the first row is read. The read is announced to stored_ before the query with the same
// statement and parameters, and ended after the close also when no row was found.
bool RecordMapping::load(db::Connection& c, const Keys& keys) const
{
    const auto [sql, params] = loadStatement(keys);
    stored_->startRead(c, table_, sql, params, comparedColumns(), true);
    db::Recordset rs;
    rs.Open(sql, c, params);
    const bool found = !rs.AtEOF();
    if (found) {
        stored_->readRow(rs);
        for (const Field& f : fields_)
            if (f.load)
                f.load(rs.Field(f.column));
    }
    rs.Close();
    stored_->endRead();
    return found;
}

void RecordMapping::startWrite(db::Connection& c, const Keys& keys) const
{
    const auto [sql, params] = loadStatement(keys);
    stored_->startWrite(c, table_, sql, params, comparedColumns(), true);
}

// Records the row as the statement left it. names and all grow together so that they stay
// parallel, and a key value is added only where no written column has supplied it: a name typed in
// a cell counts over the one in keys.
void RecordMapping::wrote(db::Connection& c, const Keys& keys, const QStringList& written,
                          const db::Params& values) const
{
    QStringList names = written;
    db::Params all = values;
    for (const QString& k : keyColumns_)
        if (!names.contains(k, Qt::CaseInsensitive)) {
            names << k;
            all << keys.value(k);
        }
    stored_->wroteRow(stored_->layoutOf(names), all);
    stored_->endWrite(c);
}

// Tests the full key, not the load condition, so a row that load() finds by fewer columns may
// still not exist here. At least one key column is needed.
bool RecordMapping::exists(db::Connection& c, const Keys& keys) const
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(keyColumns_.first(), table_, keys.condition(keyColumns_)),
            c, keys.params(keyColumns_));
    const bool found = !rs.AtEOF();
    rs.Close();
    return found;
}

// Must select fields by the same test and in the same order as writtenValues(), since names and
// values are matched by position.
QStringList RecordMapping::writtenColumns() const
{
    QStringList names;
    for (const Field& f : fields_)
        if (f.store)
            names << f.column;
    return names;
}

db::Params RecordMapping::writtenValues() const
{
    db::Params values;
    for (const Field& f : fields_)
        if (f.store)
            values << f.store();
    return values;
}

void RecordMapping::insert(db::Connection& c, const Keys& keys) const
{
    // A key column that is also a field (a hostel's name) is written once,
    // from its cell.
    const QStringList written = writtenColumns();
    QStringList names, fromKeys;
    for (const QString& k : keyColumns_ + insertAlso_)
        if (!written.contains(k, Qt::CaseInsensitive) && !fromKeys.contains(k, Qt::CaseInsensitive))
            fromKeys << k;
    names = fromKeys + written;
    // The cells are read once, and the same values go to the statement and to wrote(), so the
    // recorded row is the one that was stored.
    const db::Params values = writtenValues();
    // Comes before the statement, and wrote() after it; if the statement raises, wrote() is not
    // reached and the values are not recorded as stored.
    startWrite(c, keys);
    c.Execute(insertStatement(table_, names), keys.params(fromKeys) + values);
    wrote(c, keys, written, values);
}

void RecordMapping::update(db::Connection& c, const Keys& keys) const
{
    // Without the row the update would store nothing and say nothing.
    if (!exists(c, keys))
        throw db::DbError(QStringLiteral("No row of %1 holds this key: nothing was saved.").arg(table_), 3021);
    // Runs before anything is written, so that a NotShown raised here leaves the stored row as it
    // was and the page can ask first.
    if (describe_)
        stored_->replacing(c, table_,
                           QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table_, keys.condition(keyColumns_)),
                           keys.params(keyColumns_), comparedColumns(), true, describe_(keys));
    const QStringList written = writtenColumns();
    QStringList sets;
    for (const QString& name : written)
        sets << name + QStringLiteral(" = ?");
    const db::Params values = writtenValues();
    startWrite(c, keys);
    // SET marks come before WHERE marks in the text, so the written values are bound ahead of the
    // key values.
    c.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(table_, sets.join(QStringLiteral(", ")), keys.condition(keyColumns_)),
              values + keys.params(keyColumns_));
    wrote(c, keys, written, values);
}

bool RecordMapping::insertOrUpdate(db::Connection& c, const Keys& keys) const
{
    // update() tests for the row once more itself, as it can also be called directly.
    if (exists(c, keys)) {
        update(c, keys);
        return false;
    }
    insert(c, keys);
    return true;
}

void RecordMapping::remove(db::Connection& c, const Keys& keys) const
{
    startWrite(c, keys);
    c.Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, keys.condition(keyColumns_)),
              keys.params(keyColumns_));
    // No row is left under the keys; one the load would find beside them
    // (under a narrower load condition) is no longer the one read.
    if (loadColumns_ == keyColumns_)
        stored_->endWrite(c);
    else
        stored_->forget();
}

// Besides emptying the cells it forgets the row read, so a new record is not compared with the one
// shown before.
void RecordMapping::clear() const
{
    for (const Field& f : fields_)
        if (f.clear)
            f.clear();
    stored_->forget();
}

// ---- RecordList ---------------------------------------------------------------

RecordList::RecordList(grid::SurveyGrid* list, QString table, QStringList keyColumns, std::vector<Column> columns,
                       QString orderBy)
    : list_(list), table_(std::move(table)), keyColumns_(std::move(keyColumns)), columns_(std::move(columns)),
      orderBy_(std::move(orderBy)), designRows_(list->MaxRows())
{
}

RecordList::RecordList(grid::SurveyGrid* list, QString table, QStringList keyColumns, const QStringList& fields,
                       QString orderBy)
    : RecordList(list, std::move(table), std::move(keyColumns), std::vector<Column>{}, std::move(orderBy))
{
    // Field i goes to list column i + 1, since the grid counts from 1. The name is captured by
    // value because the function outlives this constructor.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString name = fields[i];
        columns_.push_back({int(i) + 1, [name](const db::Recordset& rs) { return rs.Field(name); }});
    }
}

// Refills the list from scratch. With 10 design rows, 14 records make the grid 14 rows long, and a
// later fill with 3 brings it back to 10.
int RecordList::fill(db::Connection& c, const Keys& keys)
{
    int lastCol = 1;
    for (const Column& col : columns_)
        lastCol = std::max(lastCol, col.col);
    // Clears over the present row count, before the grid is resized, so that rows of an earlier,
    // longer fill are emptied too.
    list_->ClearRange(1, 1, lastCol, list_->MaxRows());
    // Reset before the query, so if it raises, the emptied rows are not taken for records by
    // onPick() or textAt().
    count_ = 0;
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE ") + keys.condition(keyColumns_) +
                (orderBy_.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + orderBy_),
            c, keys.params(keyColumns_));
    // Every record gets a row: the list grows past its design rows.
    list_->setMaxRows(std::max(designRows_, rs.RecordCount()));
    for (int row = 1; !rs.AtEOF(); rs.MoveNext(), ++row) {
        for (const Column& col : columns_)
            list_->SetText(col.col, row, col.value(rs));
        // The design may hide this row; rows past the last record keep the state they have.
        list_->RowHidden(row, false);
        count_ = row;
    }
    rs.Close();
    return count_;
}

// The row is checked against the count at the time of the click, so one connection serves later
// fills as well. Each call adds a connection, and the handler refers to this object, which has to
// stay in place while the grid can be clicked.
void RecordList::onPick(std::function<void(int row)> pick)
{
    QObject::connect(list_, &grid::SurveyGrid::Click, list_, [this, pick = std::move(pick)](int, int row) {
        if (row >= 1 && row <= count_)
            pick(row);
    });
}

// Takes the row before the column, whereas the grid's GetText takes the column first.
QString RecordList::textAt(int row, int col) const
{
    return row >= 1 && row <= count_ ? list_->GetText(col, row) : QString();
}

} // namespace survey
