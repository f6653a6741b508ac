#include "personnel/StaffIds.h"

#include "platform/db/Recordset.h"

#include <QSet>
#include <initializer_list>

namespace personnel::staffids {

namespace {

const QString Detail = QStringLiteral("tbl_staffdetail");

// The staff tables keyed by the ID and the survey year, in the order a
// changed ID reaches their rows of the year (tbl_staffdetail, whose every
// row of the key follows, comes between the first four and the last two),
// and whether the staff pages read them by site (or by ID and year alone).
struct YearTable {
    const char* name;
    bool beforeDetail;
    bool bySite;
};
const YearTable YearTables[] = {
    {"tbl_lecturercontactmonth", true, true},     {"tbl_lecturerqualificationsubject", true, true},
    {"tbl_lecturerteachingfields", true, false},  {"tbl_lecturerteachingsubject", true, true},
    {"tbl_staffqualificationtype", false, false}, {"tbl_stafftraining", false, true},
};

// Where an ID's rows stand, as wouldMerge counts places.
struct Places {
    QSet<qint64> colleges;
    QSet<qint64> campuses;
    bool everywhere = false;

    bool meets(const Places& other) const
    {
        return colleges.intersects(other.colleges) || campuses.intersects(other.campuses);
    }
};

void add(QSet<qint64>& into, const QVariant& emis)
{
    if (!emis.isNull() && emis.toLongLong() != 0)
        into.insert(emis.toLongLong());
}

Places placesOf(db::Connection& c, const QString& id, int year)
{
    Places p;
    db::Recordset rs;
    // A removed staff member's row keeps its campus; its college is the
    // campus's in the register of colleges.
    rs.Open(QStringLiteral("SELECT d.CollegeEmisNumber AS College, d.CampusEmisNumber AS Campus, "
                           "(SELECT l.CollegeEmisNumber FROM lst_college l WHERE l.CampusEmisNumber = "
                           "d.CampusEmisNumber) AS CampusCollege FROM tbl_staffdetail d WHERE d.IDnumber = ?"),
            c, {id});
    for (; !rs.AtEOF(); rs.MoveNext()) {
        const QVariant college = rs.Field(QStringLiteral("College"));
        add(p.colleges, college.isNull() || college.toLongLong() == 0 ? rs.Field(QStringLiteral("CampusCollege"))
                                                                       : college);
        add(p.campuses, rs.Field(QStringLiteral("Campus")));
    }
    rs.Close();
    for (const YearTable& t : YearTables) {
        rs.Open(QStringLiteral("SELECT CampusEmisNumber FROM %1 WHERE IDnumber = ? AND SurveyYear = ?")
                    .arg(QLatin1String(t.name)),
                c, {id, year});
        for (; !rs.AtEOF(); rs.MoveNext()) {
            if (t.bySite)
                add(p.campuses, rs.Field(QStringLiteral("CampusEmisNumber")));
            else
                p.everywhere = true;
        }
        rs.Close();
    }
    return p;
}

} // namespace

bool wouldMerge(db::Connection& c, const QString& from, const QString& to, int year)
{
    if (to.compare(from, Qt::CaseInsensitive) == 0)
        return false;
    const Places theirs = placesOf(c, to, year);
    // The pages of the renamed staff member would read these wherever they
    // were stored.
    if (theirs.everywhere)
        return true;
    return placesOf(c, from, year).meets(theirs);
}

void rename(db::Connection& c, const QString& from, const QString& to, int year)
{
    const QString byYear = QStringLiteral("UPDATE %1 SET IDnumber = ? WHERE IDnumber = ? AND SurveyYear = ?");
    for (const bool before : {true, false}) {
        for (const YearTable& table : YearTables)
            if (table.beforeDetail == before)
                c.Execute(byYear.arg(QLatin1String(table.name)), {to, from, year});
        if (before)
            c.Execute(QStringLiteral("UPDATE %1 SET IDnumber = ?, SurveyYear = ? WHERE IDnumber = ?").arg(Detail),
                      {to, year, from});
    }
}

} // namespace personnel::staffids
