#pragma once
// The key values a page loads and saves under, read afresh at every load
// and save: the site and survey year from the capture context, and on a
// staff page the staff member's IDnumber. Tables and records name the key
// columns they use; the values come from here, always bound.
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <utility>
#include <vector>

namespace survey {

// The site and year a page works on.
struct SiteKey {
    double college = 0;
    double campus = 0;
    std::int16_t year = 0;
    static SiteKey current();  // from the capture context
    bool operator==(const SiteKey&) const = default;
};

// The key columns every survey table carries.
inline const QString CollegeColumn = QStringLiteral("CollegeEmisNumber");
inline const QString CampusColumn = QStringLiteral("CampusEmisNumber");
inline const QString YearColumn = QStringLiteral("SurveyYear");
inline const QString StaffColumn = QStringLiteral("IDnumber");

class Keys {
public:
    Keys() = default;
    // CollegeEmisNumber, CampusEmisNumber and SurveyYear of the site.
    explicit Keys(const SiteKey& site);
    // The keys of the capture context's site and year.
    static Keys current() { return Keys(SiteKey::current()); }

    // Adds or replaces a key value (an IDnumber, a hostel name).
    Keys& with(const QString& column, const QVariant& value);
    Keys with(const QString& column, const QVariant& value) const;

    bool has(const QString& column) const;
    // The value of a key column, its name in any case; raises db::DbError
    // when the page supplies no such key.
    QVariant value(const QString& column) const;
    SiteKey site() const;

    // "A = ? AND B = ?" over the columns, in their order, and the values.
    QString condition(const QStringList& columns) const;
    db::Params params(const QStringList& columns) const;
    // Every key value, in the order they were added.
    db::Params values() const;

private:
    std::vector<std::pair<QString, QVariant>> values_;
};

// The site's key columns, with or without the survey year.
QStringList siteColumns(bool withYear = true);

// "INSERT INTO table (a,b) VALUES (?,?)" for the columns.
QString insertStatement(const QString& table, const QStringList& columns);
// The insert that writes a record again as it was read, and its values.
std::pair<QString, db::Params> insertOf(const QString& table, const QVariantMap& record);
// A field of a record as read, by its column name in any case; null if absent.
QVariant recordField(const QVariantMap& record, const QString& column);

} // namespace survey
