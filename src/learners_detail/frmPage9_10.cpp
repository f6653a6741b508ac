/*
 * Lays out table 3.16, a grid of programmes across and years of birth down with totals on both
 * edges, and stores its counts by programme and age. ageLayout is static and describes the cells,
 * leaving the years and ages of the rows to yearOfBirthRows. The constructor makes the grid from
 * it, then highlights and binds the input block; the computed totals are not part of what is
 * stored.
 */
#include "learners_detail/frmPage9_10.h"

#include <array>

namespace learners_detail {

namespace {

constexpr int TotalCol = 21, AgeCol = 22, TotalRow = 29;

// The NC(V) programmes in the order of their codes, as this table heads
// them: column c holds code c - 1.
constexpr std::array<const char*, 19> Programmes{
    "Civil Engineering and Building Construction",
    "Drawing Office Practice",
    "Education and development",
    "Electrical Infrastructure and Construction ",
    "Engineering and Related Design",
    "Finance, Economics and Accounting",
    "Hospitality",
    "Information Technology and Computer Science",
    "Management",
    "Marketing",
    "Mechatronics",
    "Office Administration",
    "Primary Agriculture",
    "Process Instrumentation",
    "Process Plant Operations",
    "Safety and Society",
    "Tourism ",
    "Transport and Logistics",
    "Primary Health",
};

} // namespace

grid::GridLayout frmPage9_10::ageLayout()
{
    grid::GridLayoutBuilder b(AgeCol, TotalRow);
    b.hideHeaders().lockAll();
    // Column 1 a little wider than designed, for "TOTALS" in bold.
    const double widths[] = {6.5, 5.87, 5.25, 4.5, 7.25, 5.5, 5.75, 4.5,  7.25, 4.5, 4.25,
                             4.5, 4.5,  4.5,  5.25, 4.5, 4.87, 3.62, 3.75, 4.62, 5.75};
    // widths has 21 entries, one for each column up to TotalCol; going on to AgeCol would read
    // past its end, so column 22 is given no width here.
    for (int c = 1; c <= TotalCol; ++c)
        b.colWidth(c, widths[c - 1]);
    b.rowHeight(1, 14).rowHeight(2, 74.9);
    survey::tableTitle(b, 1, QStringLiteral("3.16"),
                       QStringLiteral("Age analysis for NC(V) Level 2 by Programme and Year of Birth (Only include "
                                      "students in NC(V) LEVEL 2 in this table)"),
                       LastCol);
    b.text(1, 2, QStringLiteral("Year of Birth"));
    // The position in Programmes fixes both the column and the stored code: Hospitality, at index
    // 6, heads column 8 and is code 7.
    for (std::size_t i = 0; i < Programmes.size(); ++i)
        b.text(FirstCol + int(i), 2, QString::fromLatin1(Programmes[i]));
    b.text(TotalCol, 2, QStringLiteral("TOTAL")).text(AgeCol, 2, QStringLiteral("Age in years"));
    b.bold({1, 1, AgeCol, 2});
    yearOfBirthRows(b, FirstRow, LastRow, AgeCol);
    b.number({FirstCol, FirstRow, TotalCol, TotalRow}, 0, 9999999.99, 0);
    ageCounts(b, {FirstCol, FirstRow, LastCol, LastRow});
    survey::sumRows(b, FirstCol, LastCol, FirstRow, LastRow, TotalCol);
    // TotalCol is included so that row 29 also sums the row totals into the grand total in column
    // 21; AgeCol is left out because ages are not counts.
    survey::sumColumns(b, FirstCol, TotalCol, FirstRow, LastRow, TotalRow);
    return b.build();
}

frmPage9_10::frmPage9_10()
    : AgeTablePage({.name = QStringLiteral("frmPage9_10"),
                    .designCaption = QStringLiteral("Student Information"),
                    .pageTitle = QStringLiteral("Student Information")})
{
    setTwipsSize(16020, 10170);
    useThinMargins();
    vaSpread1 = addBanner(QStringLiteral("Student registration by Year of Birth: Table 3.16 and Table 3.17"));
    Label1 = addLabel(QStringLiteral("Note: Age groups must be calculated from the verified birth year of the student "
                                     "record in the student profile or on the student registration form. "),
                      false, Colours::DarkRed);
    Label2 = addLabel(QStringLiteral("All Level 2 students."), true, Colours::DarkRed);
    gridPage9_1 = addGrid(ageLayout());
    fitWidth(gridPage9_1);
    setFirstCell(gridPage9_1, FirstCol, FirstRow);
    highlightRows(gridPage9_1, FirstCol, LastCol, FirstRow, LastRow);

    // The key holds the age, not the year of birth that heads the row: row 3 is stored as Age 16
    // and row 28 as 41. A count in column 8 of row 5 is therefore filed under programme 7, age 18.
    addTable(survey::GridTable(QStringLiteral("tbl_StudentAgeLevel2"),
                               {QStringLiteral("ProgrammeNCVCD"), QStringLiteral("Age")})
                 .cells(gridPage9_1, survey::columnsThenRows(FirstCol, FirstRow, LastCol, LastRow),
                        [](int c, int r) -> survey::GridTable::Codes { return {c - 1, r + 13}; }));
    setPrint({.title = QStringLiteral("  Student Information"),
              .grids = {{gridPage9_1, 300, 1200}},
              .orientation = print::Landscape});
}

} // namespace learners_detail

using learners_detail::frmPage9_10;
ORV_REGISTER_FORM(frmPage9_10)
