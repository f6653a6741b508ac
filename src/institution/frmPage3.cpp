/*
 * Builds the grid of table 2.5 and binds its counts to tbl_StudentRegistration. The list in
 * programmes() says which examination blocks each programme may fill; enrolmentLayout turns each
 * entry into a male and a female row and opens those columns. The constructor then gives each
 * value cell its registration type, duration type and gender, worked out from its column and row
 * alone, so the order of the list decides under which codes a count is stored.
 */
#include "institution/frmPage3.h"

#include "core/CodeLists.h"

#include <array>

namespace institution {

namespace {

struct Programme {
    const char* number;
    QString label;
    int firstOpen, lastOpen;  // the open columns of the pair
};

QString engineeringOnly(int level)
{
    return QStringLiteral("REPORT 191 N%1 Programmes (Table 3.4)\nENGINEERING ONLY\n"
                          "(Indentured and paid by the Employer)")
        .arg(level);
}

// Each entry takes two rows, so 14 entries fill rows 3 to 30 exactly, and LastRow has to follow if
// one is added. The order must match the code list that registrationTypeOfRow indexes by position.
// Columns 4 to 10 are Year, Semester 1 and 2, Trimester 1 to 3 and Other, so 7 to 10 opens the
// trimesters and Other.
const std::array<Programme, 14>& programmes()
{
    static const std::array<Programme, 14> list{{
        {"2.5.1", engineeringOnly(1), 7, 10},
        {"2.5.2", engineeringOnly(2), 7, 10},
        {"2.5.3", engineeringOnly(3), 7, 10},
        {"2.5.4", QStringLiteral("REPORT 191 N4 Programmes (Table 3.5)  (State funded)"), 5, 10},
        {"2.5.5", QStringLiteral("REPORT 191 N5 Programmes (Table 3.6)  (State funded)"), 5, 10},
        {"2.5.6", QStringLiteral("REPORT 191 N6 Programmes (Table 3.7)  (State funded)"), 5, 10},
        {"2.5.7", QStringLiteral("NC(V) Level 2 Programmes (Table 3.8)\n(state funded)"), 4, 4},
        {"2.5.8", QStringLiteral("NC(V) Level 3 Programmes (Table 3.9)\n(state funded)"), 4, 4},
        {"2.5.9", QStringLiteral("NC(V) Level 4 Programmes (Table 3.10)\n(state funded)"), 4, 4},
        {"2.5.10",
         QStringLiteral("Levels 5 and higher Programmes in partnership with Higher Education Institutions (Table 3.11)"),
         4, 4},
        {"2.5.11", QStringLiteral("REPORT 550 or NSC (Grade 10 to 12) (Table 3.12)"), 4, 4},
        {"2.5.12", QStringLiteral("Registered Occupational Qualifications (Table 3.15)"), 4, 10},
        {"2.5.13", QStringLiteral("Adult Education Training"), 4, 10},
        {"2.5.14", QStringLiteral("Other (e.g. short courses, workshops, skills development, etc)"), 4, 10},
    }};
    return list;
}

constexpr int FirstRow = 3, LastRow = 30;
constexpr int FirstValueCol = 4, LastValueCol = 10, TotalCol = 11;

} // namespace

// Integer division gives both rows of a pair the same index: rows 9 and 10 both give 3, the fourth
// entry. Callers must keep to the value rows, since the index is used as it comes.
int frmPage3::registrationTypeOfRow(int row)
{
    // Row pair k holds the k-th registration type of the code list, which
    // has no codes 7 and 8.
    return core::codes::ProgrammeRegistrationTypeCode[(row - FirstRow) / 2].code;
}

grid::GridLayout frmPage3::enrolmentLayout()
{
    grid::GridLayoutBuilder b(11, LastRow);
    // Everything starts locked and the loop below opens only each programme's own columns, so
    // headings, totals and blocks that do not apply to a programme stay closed to typing.
    b.hideHeaders().lockAll();
    b.colWidth(1, 5).colWidth(2, 32).colWidth(3, 7);
    for (int c = FirstValueCol; c <= TotalCol; ++c)
        b.colWidth(c, 9);
    b.rowHeight(1, 38).rowHeight(2, 25);
    survey::tableTitle(b, 1, QStringLiteral("2.5"),
               QStringLiteral("Student registration per programme and examination block (Students must be counted "
                              "for every programme and examination block registration in the year, e.g. If a "
                              "student registers for N1 in Trimester 1 and again in Trimester 2, both registrations "
                              "must be counted)."),
               11);
    const std::array<const char*, 9> headings{"Gender",      "Year",        "Semester 1", "Semester 2", "Trimester 1",
                                              "Trimester 2", "Trimester 3", "Other",      "Total"};
    for (int i = 0; i < int(headings.size()); ++i)
        b.text(3 + i, 2, QString::fromLatin1(headings[i]));
    b.bold({1, 1, 11, 2});

    // The number type covers the locked cells too, since stored values can be shown there and
    // column 11 holds the sums.
    b.number({FirstValueCol, FirstRow, TotalCol, LastRow}, 0, 99999);
    int row = FirstRow;
    for (const Programme& p : programmes()) {
        b.text(1, row, QString::fromLatin1(p.number)).merge(1, row, 1, row + 1);
        b.text(2, row, p.label).merge(2, row, 2, row + 1);
        b.text(3, row, QStringLiteral("Male")).text(3, row + 1, QStringLiteral("Female"));
        b.rowHeight(row, 17).rowHeight(row + 1, 17);
        b.unlock({p.firstOpen, row, p.lastOpen, row + 1});
        row += 2;
    }
    // Column 11 adds up columns 4 to 10 of its row. It is not among the cells bound to the table,
    // so the totals are not stored.
    survey::sumRows(b, FirstValueCol, LastValueCol, FirstRow, LastRow, TotalCol);
    return b.build();
}

frmPage3::frmPage3()
    : SurveyPage({QStringLiteral("frmPage3"), QStringLiteral("Control Totals"), QStringLiteral("Control Totals")})
{
    gridEnrolment = addGrid(enrolmentLayout());
    // Trimester 1 in the male row of 2.5.1, the first open cell: columns 4 to 6 of that row are
    // locked.
    setFirstCell(gridEnrolment, 7, 3);
    setTwipsSize(16800, 12600);

    // Every cell of columns 4 to 10 is read back and stored again, locked
    // ones included, so a value a stored row put there survives a save.
    addTable(survey::GridTable(QStringLiteral("tbl_StudentRegistration"),
                       {QStringLiteral("ProgrammeRegistrationTypeCD"), QStringLiteral("ProgrammeDurationTypeCD"),
                        QStringLiteral("GenderCD")})
                 .cells(gridEnrolment, survey::rowsThenColumns(FirstValueCol, FirstRow, LastValueCol, LastRow),
                        [](int c, int r) -> survey::GridTable::Codes {
                            // Cell (8, 10) gives the type of the fourth programme (2.5.4),
                            // duration 8 - 3 = 5 for Trimester 2, and gender 2 for female. Male
                            // rows are the odd ones because the first pair starts at row 3.
                            return {registrationTypeOfRow(r), c - 3, r % 2 == 1 ? 1 : 2};
                        }));
    setPrint({.title = QStringLiteral(" Student Registration"), .grids = {{gridEnrolment, 300, 1200}}});
}

} // namespace institution

using institution::frmPage3;
ORV_REGISTER_FORM(frmPage3)
