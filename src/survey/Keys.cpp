/*
 * Keeps a page's key columns as an ordered list of name and value pairs, and turns them into SQL
 * text with positional marks and the values to bind to them. A caller passes the same column list
 * to condition() and params(), which is what lines up marks and values. Lookups ignore the case of
 * a column name, while the statement takes the name as the caller spells it. The free functions
 * build insert statements on the same pattern.
 */
#include "survey/Keys.h"

#include "platform/db/DbError.h"
#include "core/CaptureContext.h"

namespace survey {

SiteKey SiteKey::current()
{
    const auto& c = core::ctx();
    return {c.CollegeEmis, c.CampusEmis, c.ActiveSurveyYear};
}

Keys::Keys(const SiteKey& site)
{
    values_ = {{CollegeColumn, site.college}, {CampusColumn, site.campus}, {YearColumn, int(site.year)}};
}

// Replacing happens in place, so a key set twice keeps its first position and spelling in
// values().
Keys& Keys::with(const QString& column, const QVariant& value)
{
    for (auto& [name, v] : values_)
        if (name.compare(column, Qt::CaseInsensitive) == 0) {
            v = value;
            return *this;
        }
    values_.emplace_back(column, value);
    return *this;
}

Keys Keys::with(const QString& column, const QVariant& value) const
{
    Keys copy = *this;
    copy.with(column, value);
    return copy;
}

bool Keys::has(const QString& column) const
{
    for (const auto& entry : values_)
        if (entry.first.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QVariant Keys::value(const QString& column) const
{
    for (const auto& [name, v] : values_)
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return v;
    throw db::DbError(QStringLiteral("The page supplies no value for the key column %1.").arg(column),
                      db::ErrorNumber::Parameters);
}

// College and campus must be present, or value() raises; a missing year gives 0 instead.
SiteKey Keys::site() const
{
    return {value(CollegeColumn).toDouble(), value(CampusColumn).toDouble(),
            std::int16_t(has(YearColumn) ? value(YearColumn).toInt() : 0)};
}

// The held keys are not consulted here, so a column without a value raises only in params().
QString Keys::condition(const QStringList& columns) const
{
    QStringList parts;
    for (const QString& c : columns)
        parts << c + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

db::Params Keys::params(const QStringList& columns) const
{
    db::Params p;
    for (const QString& c : columns)
        p << value(c);
    return p;
}

db::Params Keys::values() const
{
    db::Params p;
    for (const auto& entry : values_)
        p << entry.second;
    return p;
}

QStringList siteColumns(bool withYear)
{
    QStringList c{CollegeColumn, CampusColumn};
    if (withYear)
        c << YearColumn;
    return c;
}

} // namespace survey

namespace survey {

QString insertStatement(const QString& table, const QStringList& columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// The map iterates in key order and keys() lists the same order, so value n belongs to column n:
// B=2, A=1 gives "(A,B)" with 1, 2.
std::pair<QString, db::Params> insertOf(const QString& table, const QVariantMap& record)
{
    db::Params values;
    for (auto it = record.begin(); it != record.end(); ++it)
        values << it.value();
    return {insertStatement(table, record.keys()), values};
}

// An absent column gives an invalid QVariant, where Keys::value would raise.
QVariant recordField(const QVariantMap& record, const QString& column)
{
    for (auto it = record.begin(); it != record.end(); ++it)
        if (it.key().compare(column, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

} // namespace survey
