/*
 * Carries the records of one database table into grid cells and back. The chained set-up calls
 * describe either slots, whose records are found by their codes, or one packed block, whose rows
 * are filled from the top in the order the query returns. load reads the records under the given
 * keys; save deletes those same records and inserts what the grids now hold. Packed records that
 * get no row are put aside by load and written back by save, so the two must run with the same
 * keys. Both also report their rows to stored_, over one list of compared columns, so the set-up
 * should be complete before the first load.
 */
#include "survey/GridTable.h"

#include "platform/Numbers.h"
#include "platform/db/Recordset.h"
#include "survey/PrintUnseen.h"

#include <unordered_map>
#include <unordered_set>

namespace survey {

namespace {

// One hook for the whole process, shared by the tables and created at first use.
std::function<void(int)>& insertHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// Codes compare as the database does: numbers by value, texts without case.
QString codeText(const QVariant& v)
{
    // The leading control character keeps a NULL code apart from an empty text and from the word
    // "null"; two NULLs count as the same code.
    if (v.isNull())
        return QStringLiteral("\x01null");
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)  // 5, 5.0 and "5" are the same code
        return platform::plainNumber(d);
    return v.toString().toLower();
}

// An empty cell beside a filled one of the same row stores NULL, 0 or ''.
QVariant boundValue(const QString& text, GridTable::Kind kind)
{
    // For an empty cell the kind decides: 0 for NumberOrZero, an empty text for TextOrEmpty, NULL
    // for the rest.
    if (text.isEmpty()) {
        if (kind == GridTable::Kind::NumberOrZero)
            return QVariant(0);
        return kind == GridTable::Kind::TextOrEmpty ? QVariant(QStringLiteral("")) : QVariant();
    }
    if (kind == GridTable::Kind::Text || kind == GridTable::Kind::TextOrEmpty)
        return QVariant(text);
    return QVariant(platform::leadingNumber(text));
}


} // namespace

// From (2,1) to (3,2) this gives (2,1), (3,1), (2,2), (3,2) as column and row. Passed to cells,
// the order becomes the order in which save inserts. An end before its start gives an empty list.
std::vector<Cell> rowsThenColumns(int col, int row, int col2, int row2)
{
    std::vector<Cell> out;
    for (int r = row; r <= row2; ++r)
        for (int c = col; c <= col2; ++c)
            out.push_back({c, r});
    return out;
}

std::vector<Cell> columnsThenRows(int col, int row, int col2, int row2)
{
    std::vector<Cell> out;
    for (int c = col; c <= col2; ++c)
        for (int r = row; r <= row2; ++r)
            out.push_back({c, r});
    return out;
}

namespace PopulationGroupBlock {
// The groups stand in pairs of columns from column 4 on: 4 and 5 are group 1 with genders 1 and 2,
// and 12 and 13 are group 5. The division drops the remainder, so both columns of a pair give the
// same group.
int populationGroup(int col) { return (col - 2) / 2; }
int gender(int col) { return col % 2 == 0 ? 1 : 2; }
int column(int populationGroupCD, int genderCD)
{
    // 0 stands for codes that have no column. Otherwise column undoes the two functions above:
    // group 3, gender 2 gives 6 + 1 + 2 = 9, and column 9 gives group 3, gender 2 again.
    if (populationGroupCD < 1 || populationGroupCD > 5 || genderCD < 1 || genderCD > 2)
        return 0;
    return 2 * populationGroupCD + 1 + genderCD;
}
} // namespace PopulationGroupBlock

GridTable::GridTable(QString table, QStringList codeColumns)
    : table_(std::move(table)), codeColumns_(std::move(codeColumns)), keyColumns_(siteColumns(true))
{
    // Uses the member, since the parameter has been moved from. Until readBy is called again, a
    // record is matched by its full set of codes.
    readBy(codeColumns_);
}

GridTable& GridTable::withoutYear()
{
    // The key columns limit the DELETE of save as well as the SELECT, so neither is then narrowed
    // by year.
    keyColumns_.removeAll(YearColumn);
    return *this;
}

GridTable& GridTable::keyedBy(const QString& column)
{
    if (!keyColumns_.contains(column, Qt::CaseInsensitive))
        keyColumns_ << column;
    return *this;
}

GridTable& GridTable::insertAlso(const QStringList& keyColumns)
{
    for (const QString& column : keyColumns) {
        // The column leaves the key condition but is still written with its key value: records are
        // found and deleted without regard to it.
        keyColumns_.removeIf([&](const QString& k) { return k.compare(column, Qt::CaseInsensitive) == 0; });
        insertAlso(column, column);
    }
    return *this;
}

GridTable& GridTable::packedOrder(const QString& column)
{
    packedOrder_ = column;
    return *this;
}

// Narrows both the SELECT and the DELETE. save does not write the condition's values by itself, so
// the inserted rows must meet the condition through their own columns, or the next load and save
// will not find them.
GridTable& GridTable::where(const QString& condition, const db::Params& params)
{
    condition_ = condition;
    conditionParams_ = params;
    return *this;
}

GridTable& GridTable::readBy(const QStringList& codeColumns)
{
    readColumns_ = codeColumns;
    readIndex_.clear();
    for (const QString& name : codeColumns) {
        // A name has to match a code column in exact case to take part in the matching. Codes left
        // out here are still written by save.
        const int i = int(codeColumns_.indexOf(name, 0));
        if (i >= 0)
            readIndex_.push_back(i);
    }
    return *this;
}

GridTable& GridTable::value(const QString& column, Kind kind)
{
    // cells copies this setting, so a later call affects only the cells added after it.
    cellValue_ = {column, kind};
    return *this;
}

GridTable& GridTable::nonZeroOnly()
{
    // Looked at when saving, so it also covers slots added earlier. Slots with a keep rule and
    // packed rows decide for themselves.
    nonZeroOnly_ = true;
    return *this;
}

GridTable& GridTable::insertAlso(const QString& column, const QString& keyColumn)
{
    insertAlso_.emplace_back(column, keyColumn);
    return *this;
}

GridTable& GridTable::cells(grid::SurveyGrid* g, const std::vector<Cell>& order, const CodesOfCell& codes)
{
    // The cells of one call share a single column set, and save builds one insert text per set.
    const auto columns = std::make_shared<const std::vector<ValueColumn>>(1, cellValue_);
    for (const Cell& cell : order)
        slots_.push_back({g, codes(cell.col, cell.row), {cell}, columns, {}});
    return *this;
}

GridTable& GridTable::rows(grid::SurveyGrid* g, const std::vector<int>& rows,
                           const std::vector<std::pair<int, ValueColumn>>& columns, const CodesOfRow& codes,
                           KeepRow keep)
{
    // Cell k of a slot belongs to value column k; load and save both rely on the two lists running
    // in step.
    auto set = std::make_shared<std::vector<ValueColumn>>();
    for (const auto& entry : columns)
        set->push_back(entry.second);
    const std::shared_ptr<const std::vector<ValueColumn>> valueColumns = std::move(set);
    for (int r : rows) {
        Slot s{g, codes(r), {}, valueColumns, keep};
        for (const auto& entry : columns)
            s.cells.push_back({entry.first, r});
        slots_.push_back(std::move(s));
    }
    return *this;
}

GridTable& GridTable::packedRows(grid::SurveyGrid* g, const std::vector<int>& rows,
                                 const std::vector<std::pair<int, ValueColumn>>& columns, KeepRow keep)
{
    // Without a rule of its own, a packed row is stored as soon as one of its cells holds text.
    if (!keep)
        keep = [](const QStringList& texts) {
            for (const QString& t : texts)
                if (!t.isEmpty())
                    return true;
            return false;
        };
    packed_ = std::make_shared<const Packed>(Packed{g, rows, columns, std::move(keep)});
    return *this;
}

GridTable& GridTable::onOverflow(Overflow said)
{
    overflow_ = std::move(said);
    return *this;
}

GridTable& GridTable::packedShows(Shows shows, Unshown said)
{
    shows_ = std::move(shows);
    unshown_ = std::move(said);
    return *this;
}

// Tells whether a record put aside by the last load holds this value, compared as codes are, so 7
// and "7" are equal. NULL matches nothing.
bool GridTable::keepsAside(const QString& column, const QVariant& value) const
{
    if (value.isNull())
        return false;
    const QString wanted = codeText(value);
    for (const QVariantMap& record : *aside_) {
        const QVariant held = recordField(record, column);
        if (!held.isNull() && codeText(held) == wanted)
            return true;
    }
    return false;
}

GridTable& GridTable::whenLoaded(Loaded loaded)
{
    loaded_ = std::move(loaded);
    return *this;
}

QString GridTable::rowKey(const db::Recordset& rs, const std::vector<int>& index, const QStringList& codeColumns)
{
    QString key;
    for (int i : index) {
        key += codeText(rs.Field(codeColumns[i]));
        // The separator keeps codes from running together: 1 and 23 must not give the same key as
        // 12 and 3.
        key += QChar(0x1f);
    }
    return key;
}

QString GridTable::slotKey(const Slot& s) const
{
    QString key;
    for (int i : readIndex_) {
        // Has to build the same text as rowKey. A slot with fewer codes than columns counts the
        // rest as NULL.
        key += codeText(i < int(s.codes.size()) ? s.codes[i] : QVariant());
        key += QChar(0x1f);
    }
    return key;
}

QString GridTable::keyCondition(const Keys& keys) const
{
    QString sql = keys.condition(keyColumns_);
    // The brackets hold an OR inside the condition together; without them it could reach records
    // of other keys, and save deletes by this text.
    if (!condition_.isEmpty())
        sql += QStringLiteral(" AND (") + condition_ + QLatin1Char(')');
    return sql;
}

// Keys first, then the condition's values, as their question marks stand in keyCondition.
db::Params GridTable::keyParams(const Keys& keys) const { return keys.params(keyColumns_) + conditionParams_; }

QString GridTable::selectText(const Keys& keys) const
{
    // Packed records come back in the order they were stored.
    return QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE ") + keyCondition(keys) +
           (packed_ ? QStringLiteral(" ORDER BY ") + packedOrder_ : QString());
}

void GridTable::load(db::Connection& c, const Keys& keys) const
{
    // When two slots have the same codes among those read by, the first one keeps the entry and
    // receives the record.
    std::unordered_map<QString, const Slot*> byCodes;
    for (const Slot& s : slots_)
        byCodes.emplace(slotKey(s), &s);

    const QString sql = selectText(keys);
    const db::Params params = keyParams(keys);
    stored_->startRead(c, table_, sql, params, comparedColumns());
    // Coded rows that no cell stands for are not the page's answers (another
    // table of the page may store them): only the rows it shows compare.
    if (!packed_) {
        auto shown = std::make_shared<std::unordered_set<QString>>();
        for (const auto& [key, slot] : byCodes)
            shown->insert(key);
        // Takes copies and a shared set, because byCodes ends with this call while stored_ may ask
        // the filter later.
        stored_->countOnly([shown, index = readIndex_, columns = codeColumns_](const db::Recordset& rs) {
            return shown->count(rowKey(rs, index, columns)) > 0;
        });
    }
    db::Recordset rs;
    rs.Open(sql, c, params);
    std::vector<QVariantMap> records;
    for (; !rs.AtEOF(); rs.MoveNext()) {
        // Comes before the codes are looked up, so stored_ also sees rows that no cell shows; the
        // filter above sorts them out.
        stored_->readRow(rs);
        if (packed_) {
            QVariantMap r;
            for (const QString& name : rs.fieldNames())
                r.insert(name, rs.Field(name));
            records.push_back(std::move(r));
            continue;
        }
        const auto it = byCodes.find(rowKey(rs, readIndex_, codeColumns_));
        if (it == byCodes.end())
            continue;  // codes that no cell of these grids stands for
        const Slot& s = *it->second;
        for (std::size_t k = 0; k < s.cells.size(); ++k) {
            const QString& column = (*s.columns)[k].name;
            // A value column without a name only marks that the record exists: its cell shows 1,
            // and save writes no value for it.
            s.grid->SetText(s.cells[k].col, s.cells[k].row, column.isEmpty() ? QVariant(1) : rs.Field(column));
            if (loaded_)
                loaded_(s.grid, s.cells[k]);
        }
    }
    rs.Close();
    stored_->endRead();
    if (packed_) {
        // Emptied first and filled only when something was put aside, so savePacked has no old
        // keys to match.
        asideKeys_->clear();
        loadPacked(records);
        if (!aside_->empty())
            *asideKeys_ = keyParams(keys);
    }
}

void GridTable::loadPacked(const std::vector<QVariantMap>& records) const
{
    const Packed& p = *packed_;
    // Emptied first: a second load never shows a record twice.
    for (int r : p.rows)
        for (const auto& [col, vc] : p.columns)
            p.grid->SetText(col, r, QVariant());
    aside_->clear();
    std::size_t next = 0;
    int unshown = 0;
    for (const QVariantMap& record : records) {
        // A record the page cannot show takes no row: the row stays free
        // for a record of its own.
        if (shows_ && !shows_(record)) {
            aside_->push_back(record);
            ++unshown;
        } else if (next < p.rows.size()) {
            for (const auto& [col, vc] : p.columns)
                p.grid->SetText(col, p.rows[next], recordField(record, vc.name));
            ++next;
        } else {
            aside_->push_back(record);
        }
    }
    if (unshown > 0) {
        if (unshown_)
            unshown_(unshown);
        else
            tellNotShown(QStringLiteral("This page cannot show %1 of the entries stored for this site. %2")
                             .arg(unshown)
                             .arg(staysStored(unshown)),
                         counted(unshown, QStringLiteral("stored entry"), QStringLiteral("stored entries")) +
                             QStringLiteral(" that the page cannot show left off"));
    }
    // With 3 rows and 5 records, one of them not showable, 2 are put aside and 1 is beyond the
    // rows: the message says 3 of 4. A record can only be beyond once the rows are full, so shown
    // is the number of rows.
    const int beyond = int(aside_->size()) - unshown;
    if (beyond == 0)
        return;
    const int shown = int(p.rows.size()), stored = shown + beyond;
    if (overflow_) {
        overflow_(shown, stored);
        return;
    }
    const int other = stored - shown;
    tellNotShown(QStringLiteral("This page has room for %1 of the %2 entries stored for this site. The other %3 %4")
                     .arg(shown)
                     .arg(stored)
                     .arg(other)
                     .arg(other == 1 ? QStringLiteral("stays stored as it is and is kept when you save.")
                                     : QStringLiteral("stay stored as they are and are kept when you save.")),
                 shown, stored, QStringLiteral("entry"), QStringLiteral("entries"));
}

std::pair<QStringList, db::Params> GridTable::insertKeys(const Keys& keys) const
{
    QStringList names = keyColumns_;
    db::Params values = keys.params(keyColumns_);
    // The column may take its value from a key column of another name.
    for (const auto& [column, keyColumn] : insertAlso_) {
        names << column;
        values << keys.value(keyColumn);
    }
    return {names, values};
}

void GridTable::insert(db::Connection& c, const QString& sql, const db::Params& p, int& inserted) const
{
    c.Execute(sql, p);
    // Runs after the row is stored, with the running number of the insert within this save; packed
    // rows count on from the slots.
    if (insertHook())
        insertHook()(++inserted);
}

void GridTable::save(db::Connection& c, const Keys& keys) const
{
    // Must come before the DELETE: afterwards the SELECT handed over here would no longer find the
    // old records.
    stored_->startWrite(c, table_, selectText(keys), keyParams(keys), comparedColumns());
    c.Execute(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE ") + keyCondition(keys),
              keyParams(keys));

    // One insert text per value-column set, built once per save, and where
    // its values stand among the compared columns.
    struct Insert {
        QString sql;
        StoredRows::Layout layout;
    };
    std::unordered_map<const std::vector<ValueColumn>*, Insert> inserts;
    const auto [keyNames, key] = insertKeys(keys);
    // Names run as keys, codes, values, and the parameters below are added in that same order;
    // change both together.
    const QStringList head = keyNames + codeColumns_;
    auto insertFor = [&](const std::vector<ValueColumn>* columns) -> const Insert& {
        auto it = inserts.find(columns);
        if (it != inserts.end())
            return it->second;
        QStringList names = head;
        for (const ValueColumn& vc : *columns)
            if (!vc.name.isEmpty())
                names << vc.name;
        return inserts.emplace(columns, Insert{insertStatement(table_, names), stored_->layoutOf(names)})
            .first->second;
    };

    int inserted = 0;
    for (const Slot& s : slots_) {
        QStringList texts;
        bool any = false;
        for (const Cell& cell : s.cells) {
            texts << s.grid->GetText(cell.col, cell.row);
            const QString& t = texts.back();
            // One filled cell is enough to store the row. Under nonZeroOnly a typed 0 counts as
            // empty, so a record whose cells are all 0 is deleted and not inserted again.
            any = any || (nonZeroOnly_ ? platform::leadingNumber(t) != 0 : !t.isEmpty());
        }
        if (s.keep ? !s.keep(texts) : !any)
            continue;
        db::Params p = key;
        for (const QVariant& code : s.codes)
            p << code;
        for (std::size_t k = 0; k < s.cells.size(); ++k) {
            const ValueColumn& vc = (*s.columns)[k];
            if (!vc.name.isEmpty())
                p << boundValue(texts[qsizetype(k)], vc.kind);
        }
        const Insert& ins = insertFor(s.columns.get());
        insert(c, ins.sql, p, inserted);
        stored_->wroteRow(ins.layout, p);
    }
    if (packed_)
        savePacked(c, keys, inserted);
    stored_->endWrite(c);
}

void GridTable::savePacked(db::Connection& c, const Keys& keys, int& inserted) const
{
    const Packed& p = *packed_;
    auto [names, key] = insertKeys(keys);
    for (const auto& [col, vc] : p.columns)
        names << vc.name;
    const QString sql = insertStatement(table_, names);
    const StoredRows::Layout layout = stored_->layoutOf(names);
    // Rows left empty in between are skipped and leave no gap: with rows 1 and 3 filled, two
    // records are stored.
    for (int r : p.rows) {
        QStringList texts;
        for (const auto& [col, vc] : p.columns)
            texts << p.grid->GetText(col, r);
        if (!p.keep(texts))
            continue;
        db::Params values = key;
        for (qsizetype k = 0; k < texts.size(); ++k)
            values << boundValue(texts[k], p.columns[std::size_t(k)].second.kind);
        insert(c, sql, values, inserted);
        stored_->wroteRow(layout, values);
    }
    // The records no row could show go back as they were read, when this
    // save is for the keys they were read under, in the columns a packed
    // row stores: what else the stored row held is another table's, which
    // stores it itself.
    if (keyParams(keys) != *asideKeys_)
        return;
    for (const QVariantMap& record : *aside_) {
        db::Params values;
        for (const QString& name : names)
            values << recordField(record, name);
        insert(c, sql, values, inserted);
        stored_->wroteRow(layout, values);
    }
}

// After this, a save without a new load deletes the records that had been put aside and does not
// bring them back.
void GridTable::reset() const
{
    aside_->clear();
    asideKeys_->clear();
    stored_->forget();
}

QStringList GridTable::comparedColumns() const
{
    QStringList columns = keyColumns_;
    for (const auto& [column, keyColumn] : insertAlso_)
        columns << column;
    columns += readColumns_;
    const std::vector<ValueColumn>* last = nullptr;
    for (const Slot& s : slots_) {
        // Only saves time for neighbouring slots that share a set; repeated names are dropped
        // below in any case.
        if (s.columns.get() == last)
            continue;
        last = s.columns.get();
        for (const ValueColumn& vc : *s.columns)
            columns << vc.name;
    }
    if (packed_)
        for (const auto& [col, vc] : packed_->columns)
            columns << vc.name;
    QStringList unique;
    for (const QString& c : columns)
        if (!c.isEmpty() && !unique.contains(c, Qt::CaseInsensitive))
            unique << c;
    return unique;
}

// An empty function switches the hook off.
void GridTable::setInsertHook(std::function<void(int)> hook) { insertHook() = std::move(hook); }

} // namespace survey
