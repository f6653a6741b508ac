/*
 * Moves values between grid cells and one database table through a list of slots, each pairing a
 * row's codes with its cells. The setters build that list, and a slot keeps the value columns in
 * force when it was added, so value() has to come before the cells() call it is meant for. Loading
 * finds the slot of a stored row by a text key made from its codes. Saving deletes under the same
 * condition that loading reads by, including rows that match no slot, then inserts in slot order.
 */
#include "institution/GridTable.h"

#include "platform/db/Recordset.h"
#include "shell/CaptureContext.h"
#include "shell/modGeneral.h"

#include <cmath>
#include <unordered_map>

namespace institution {

namespace {

// One hook shared by all tables, constructed on the first call.
std::function<void(int)>& insertHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// Codes compare as the database does: numbers by value, texts without case.
QString codeText(const QVariant& v)
{
    // Null gets a marker of its own, so it matches neither 0 nor an ordinary text.
    if (v.isNull())
        return QStringLiteral("\x01null");
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)  // 5, 5.0 and "5" are the same code
        return shell::plainNumber(d);
    return v.toString().toLower();
}

QVariant boundNumber(double d)
{
    // Whole numbers go to the database as integers, so 700000011 is bound without a fraction while
    // 2.5 stays a double. Below 9.0e15 a double still holds every whole number exactly, and the
    // finite test keeps the cast defined.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
        return QVariant(qlonglong(d));
    return QVariant(d);
}

QVariant boundValue(const QString& text, GridTable::Kind kind)
{
    if (kind == GridTable::Kind::Text)
        return QVariant(text);
    return boundNumber(shell::numberOfText(text));
}

} // namespace

SiteKey SiteKey::current()
{
    // Copied by value, so a key already taken does not follow later changes of the context.
    const auto& c = shell::ctx();
    return {c.CollegeEmis, c.CampusEmis, c.ActiveSurveyYear};
}

std::vector<Cell> rowsThenColumns(int col, int row, int col2, int row2)
{
    // Columns 4 to 5 of rows 2 to 3 give (4,2), (5,2), (4,3), (5,3); a reversed range gives no
    // cells.
    std::vector<Cell> out;
    for (int r = row; r <= row2; ++r)
        for (int c = col; c <= col2; ++c)
            out.push_back({c, r});
    return out;
}

std::vector<Cell> columnsThenRows(int col, int row, int col2, int row2)
{
    // The same block gives (4,2), (4,3), (5,2), (5,3) here.
    std::vector<Cell> out;
    for (int c = col; c <= col2; ++c)
        for (int r = row; r <= row2; ++r)
            out.push_back({c, r});
    return out;
}

namespace PopulationGroupBlock {
// Integer division puts both columns of a pair in one group: 4 and 5 give 1, 12 and 13 give 5.
int populationGroup(int col) { return (col - 2) / 2; }
int gender(int col) { return col % 2 == 0 ? 1 : 2; }
int column(int populationGroupCD, int genderCD)
{
    if (populationGroupCD < 1 || populationGroupCD > 5 || genderCD < 1 || genderCD > 2)
        return 0;
    // Inverse of the two functions above: group 3 with gender 2 gives column 9, which reads back
    // as (9 - 2) / 2 = 3 and odd.
    return 2 * populationGroupCD + 1 + genderCD;
}
} // namespace PopulationGroupBlock

GridTable::GridTable(QString table, QStringList codeColumns)
    : table_(std::move(table)), codeColumns_(std::move(codeColumns))
{
    // Until readBy is called again, all code columns take part in the match.
    readBy(codeColumns_);
}

GridTable& GridTable::withoutYear()
{
    year_ = false;
    return *this;
}

GridTable& GridTable::where(const QString& condition, const db::Params& params)
{
    // Replaces an earlier condition rather than adding to it.
    condition_ = condition;
    conditionParams_ = params;
    return *this;
}

GridTable& GridTable::readBy(const QStringList& codeColumns)
{
    readColumns_ = codeColumns;
    readIndex_.clear();
    for (const QString& name : codeColumns) {
        // A name that is not among the code columns is left out of the match without an error.
        const int i = int(codeColumns_.indexOf(name, 0));
        if (i >= 0)
            readIndex_.push_back(i);
    }
    return *this;
}

GridTable& GridTable::value(const QString& column, Kind kind)
{
    cellValue_ = {column, kind};
    return *this;
}

GridTable& GridTable::cells(grid::SurveyGrid* g, const std::vector<Cell>& order, const CodesOfCell& codes)
{
    // The slots of one call share this copy, so a later value() leaves them unchanged.
    const auto columns = std::make_shared<const std::vector<ValueColumn>>(1, cellValue_);
    for (const Cell& cell : order)
        slots_.push_back({g, codes(cell.col, cell.row), {cell}, columns});
    return *this;
}

GridTable& GridTable::rows(grid::SurveyGrid* g, const std::vector<int>& rows,
                           const std::vector<std::pair<int, ValueColumn>>& columns, const CodesOfRow& codes)
{
    // Filled in the same order as each slot's cells below, so index k means the same column in
    // both.
    auto set = std::make_shared<std::vector<ValueColumn>>();
    for (const auto& entry : columns)
        set->push_back(entry.second);
    const std::shared_ptr<const std::vector<ValueColumn>> valueColumns = std::move(set);
    for (int r : rows) {
        Slot s{g, codes(r), {}, valueColumns};
        for (const auto& entry : columns)
            s.cells.push_back({entry.first, r});
        slots_.push_back(std::move(s));
    }
    return *this;
}

QString GridTable::slotKey(const Slot& s) const
{
    QString key;
    for (int i : readIndex_) {
        // A slot with too few codes counts the absent ones as null. The separator after each code
        // keeps 1, 23 apart from 12, 3.
        key += codeText(i < int(s.codes.size()) ? s.codes[i] : QVariant());
        key += QChar(0x1f);
    }
    return key;
}

QString GridTable::keyCondition() const
{
    QString sql = QStringLiteral("CollegeEmisNumber = ? AND CampusEmisNumber = ?");
    if (year_)
        sql += QStringLiteral(" AND SurveyYear = ?");
    // The brackets keep an OR inside the condition from reaching past the site and year keys.
    if (!condition_.isEmpty())
        sql += QStringLiteral(" AND (") + condition_ + QLatin1Char(')');
    return sql;
}

db::Params GridTable::keyParams(const SiteKey& site) const
{
    // The order must follow the question marks of keyCondition: college, campus, year, then the
    // extra parameters.
    db::Params p{boundNumber(site.college), boundNumber(site.campus)};
    if (year_)
        p << int(site.year);
    p += conditionParams_;
    return p;
}

void GridTable::load(db::Connection& c, const SiteKey& site) const
{
    std::unordered_map<QString, const Slot*> byCodes;
    // When two slots have the same key, emplace keeps the first, and only that one is filled.
    for (const Slot& s : slots_)
        byCodes.emplace(slotKey(s), &s);

    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE ") + keyCondition(), c,
            keyParams(site));
    for (; !rs.AtEOF(); rs.MoveNext()) {
        QString key;
        for (int i : readIndex_) {
            key += codeText(rs.Field(codeColumns_[i]));
            key += QChar(0x1f);
        }
        const auto it = byCodes.find(key);
        if (it == byCodes.end())
            continue;  // codes that no cell of these grids stands for
        const Slot& s = *it->second;
        for (std::size_t k = 0; k < s.cells.size(); ++k)
            s.grid->SetText(s.cells[k].col, s.cells[k].row, rs.Field((*s.columns)[k].name));
    }
    rs.Close();
}

void GridTable::save(db::Connection& c, const SiteKey& site) const
{
    const db::Params key = keyParams(site);
    c.Execute(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE ") + keyCondition(), key);

    // One insert text per value-column set, built once per save.
    std::unordered_map<const std::vector<ValueColumn>*, QString> inserts;
    // Cached by the address of the column set, which slots from one cells() or rows() call share.
    // The names run site, year, codes, values, and the parameters below must be appended in that
    // same order.
    auto insertFor = [&](const std::vector<ValueColumn>* columns) -> const QString& {
        auto it = inserts.find(columns);
        if (it != inserts.end())
            return it->second;
        QStringList names{QStringLiteral("CollegeEmisNumber"), QStringLiteral("CampusEmisNumber")};
        if (year_)
            names << QStringLiteral("SurveyYear");
        names += codeColumns_;
        for (const ValueColumn& vc : *columns)
            names << vc.name;
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        return inserts
            .emplace(columns, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table_, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))))
            .first->second;
    };

    db::Params head{boundNumber(site.college), boundNumber(site.campus)};
    if (year_)
        head << int(site.year);

    int inserted = 0;
    for (const Slot& s : slots_) {
        QStringList texts;
        bool any = false;
        for (const Cell& cell : s.cells) {
            texts << s.grid->GetText(cell.col, cell.row);
            any = any || !texts.back().isEmpty();
        }
        if (!any)
            continue;
        db::Params p = head;
        // All codes are stored, also those that readBy leaves out of the match, so a slot needs
        // one per code column to agree with the marks.
        for (const QVariant& code : s.codes)
            p << code;
        for (std::size_t k = 0; k < s.cells.size(); ++k) {
            const ValueColumn& vc = (*s.columns)[k];
            // An empty cell beside a filled one of the same row stores NULL.
            p << (texts[qsizetype(k)].isEmpty() ? QVariant() : boundValue(texts[qsizetype(k)], vc.kind));
        }
        c.Execute(insertFor(s.columns.get()), p);
        if (insertHook())
            insertHook()(++inserted);
    }
}

// Passing an empty function switches the hook off, since save tests it before each call.
void GridTable::setInsertHook(std::function<void(int)> hook) { insertHook() = std::move(hook); }

} // namespace institution
