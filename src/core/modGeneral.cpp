/*
 * Computes the control totals and small texts that the pages share. Both totals take the site and
 * year from ctx() and pass through firstTotal, which replaces the shared connection and recordset
 * on each call.
 */
#include "core/modGeneral.h"

#include "core/CaptureContext.h"

#include <cmath>

namespace core {
namespace {

// The first row's "total" of a control-total query, 0 when it has no row
// (or the sum is empty); runs on a fresh connection as the pages expect.
std::int32_t firstTotal(const QString& sql, const db::Params& params)
{
    // A failed open is reported here but does not stop the routine; the recordset's Open then has
    // an unopened connection to work with.
    OpenDatabaseConnection();
    CaptureContext& c = ctx();
    c.TotalsRecordset = db::Recordset();
    c.TotalsRecordset.Open(sql, SurveyConnection(), params);
    std::int32_t total = 0;
    // No matching records means no group and so no row, which leaves 0. The sum is rounded to the
    // nearest whole number, halves away from zero: 12.5 gives 13.
    if (!c.TotalsRecordset.AtEOF())
        total = static_cast<std::int32_t>(std::llround(c.TotalsRecordset.Field("total").toDouble()));
    c.TotalsRecordset.Close();
    return total;
}

} // namespace

// replace edits in place, hence the copy; O'Neil becomes O''Neil.
QString EscapeQuotes(const QString& text) { return QString(text).replace('\'', QStringLiteral("''")); }

QString PageCaption(const QString& /*pageTitle*/)
{
    // The title argument is ignored, so every page of a campus gets the same caption.
    return " ORV ANNUAL Survey -  Emis Number : " + emisText(ctx().CampusEmis);
}

std::int32_t GetRegistrationTotal(std::int16_t typeCD)
{
    const CaptureContext& c = ctx();
    // The values fill the question marks by position, so their order must follow the SQL. HAVING
    // keeps the single group of the requested type.
    return firstTotal(
        "SELECT tbl_StudentRegistration.CollegeEmisNumber, tbl_StudentRegistration.CampusEmisNumber, "
        "tbl_StudentRegistration.SurveyYear,  tbl_StudentRegistration.ProgrammeRegistrationTypeCD, "
        "Sum(tbl_StudentRegistration.Quantity) AS Total"
        " From tbl_StudentRegistration Where collegeemisnumber = ? and campusemisnumber = ? and surveyyear = ?"
        " GROUP BY tbl_StudentRegistration.CollegeEmisNumber, tbl_StudentRegistration.CampusEmisNumber, "
        "tbl_StudentRegistration.SurveyYear, tbl_StudentRegistration.ProgrammeRegistrationTypeCD"
        " HAVING tbl_StudentRegistration.ProgrammeRegistrationTypeCD = ?",
        {c.CollegeEmis, c.CampusEmis, int(c.ActiveSurveyYear), int(typeCD)});
}

std::int32_t GetEnrolmentTotal()
{
    const CaptureContext& c = ctx();
    // Grouping by the three filtered columns leaves at most one row, the sum over all the site's
    // enrolment records for the year.
    return firstTotal("SELECT Sum(tbl_StudentEnrolment.Quantity) AS Total"
                      " From tbl_StudentEnrolment Where collegeemisnumber = ? and campusemisnumber = ?"
                      " and surveyyear = ?"
                      " GROUP BY tbl_StudentEnrolment.CollegeEmisNumber, tbl_StudentEnrolment.CampusEmisNumber, "
                      "tbl_StudentEnrolment.SurveyYear ",
                      {c.CollegeEmis, c.CampusEmis, int(c.ActiveSurveyYear)});
}

double numberOfText(const QString& text) { return platform::leadingNumber(text); }

} // namespace core
