/*
 * Reads the control totals of the current campus and survey year, and turns text into numbers and
 * back. Both totals go through one helper that opens the connection again and runs its query in
 * the TotalsRecordset of the shared capture context, so one total has to be finished before the
 * next begins. College, campus and year come from that same context and must be set beforehand.
 * The two number conversions touch no shared state.
 */
#include "shell/modGeneral.h"

#include "shell/CaptureContext.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace shell {
namespace {

// The first row's "total" of a control-total query, 0 when it has no row
// (or the sum is empty); runs on a fresh connection as the pages expect.
std::int32_t firstTotal(const QString& sql, const db::Params& params)
{
    OpenDatabaseConnection();
    CaptureContext& c = ctx();
    c.TotalsRecordset = db::Recordset();
    c.TotalsRecordset.Open(sql, SurveyConnection(), params);
    std::int32_t total = 0;
    // Rounded to the nearest whole number, not cut: a sum of 11.9999 counts as 12.
    if (!c.TotalsRecordset.AtEOF())
        total = static_cast<std::int32_t>(std::llround(c.TotalsRecordset.Field("total").toDouble()));
    c.TotalsRecordset.Close();
    return total;
}

} // namespace

QString EscapeQuotes(const QString& text) { return QString(text).replace('\'', QStringLiteral("''")); }

QString PageCaption(const QString& /*pageTitle*/)
{
    return " ORV ANNUAL Survey -  Emis Number : " + emisText(ctx().CampusEmis);
}

// The WHERE leaves one college, campus and year, so the groups differ only by registration type
// and HAVING keeps at most one row. The values follow the order of the question marks, the type
// last.
std::int32_t GetRegistrationTotal(std::int16_t typeCD)
{
    const CaptureContext& c = ctx();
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
    // Because of the GROUP BY, a campus without enrolments gives no row at all, which firstTotal
    // turns into 0.
    return firstTotal("SELECT Sum(tbl_StudentEnrolment.Quantity) AS Total"
                      " From tbl_StudentEnrolment Where collegeemisnumber = ? and campusemisnumber = ?"
                      " and surveyyear = ?"
                      " GROUP BY tbl_StudentEnrolment.CollegeEmisNumber, tbl_StudentEnrolment.CampusEmisNumber, "
                      "tbl_StudentEnrolment.SurveyYear ",
                      {c.CollegeEmis, c.CampusEmis, int(c.ActiveSurveyYear)});
}

double numberOfText(const QString& text)
{
    // Blanks anywhere are skipped, as the old number-of-text rule did.
    std::string s;
    // A character beyond ASCII becomes a mark that ends the number. Cut to one byte instead,
    // U+0135 would pass for the digit 5.
    for (QChar ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n')
            s += ch.unicode() < 128 ? char(ch.unicode()) : '\x01';
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t mantissaStart = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    if (i < s.size() && s[i] == '.')
        ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    const std::string mantissa = s.substr(mantissaStart, i - mantissaStart);
    if (mantissa.find_first_of("0123456789") == std::string::npos)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // Looks ahead with j and moves i only once a digit is found: "12e3" gives 12000, while
        // "12e" and "12e+" give 12.
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    std::string number = s.substr(0, i);
    // from_chars accepts a leading minus but no plus.
    if (!number.empty() && number[0] == '+')
        number.erase(0, 1);
    // Stays 0 when the number is too large for a double, as from_chars then leaves it untouched.
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0)
        return QStringLiteral("0");  // also for -0
    // Fixed notation writes out each zero; the longest double needs fewer than 330 characters.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

} // namespace shell
