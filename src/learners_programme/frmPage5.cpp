/*
 * Builds three full-time-equivalent grids from one table of descriptions, and a headcount grid for
 * table 3.4 from a HeadcountGridSpec. An index from 0 to 2 selects the same FTE table in
 * fteTables(), fteLayout(), fteCodes() and gridFTE, and it differs from the order on the page. All
 * three FTE grids feed one database table, where fteCodes() turns each input cell into its key.
 * Table 3.4 has a database table of its own on this page, limited to the registration types below
 * 4.
 */
#include "learners_programme/frmPage5.h"

#include "learners_programme/VocationalField.h"

namespace learners_programme {

namespace {

// Columns 4 to 6 take the three levels and column 7 their sum; column 2 holds the row number and
// column 3 the label. Rows 1 and 2 are headings.
constexpr int FirstRow = 3, FirstCol = 4, LastCol = 6, TotalCol = 7;

// What one FTE table has of its own; fteLayout() derives the rest from the number of rows and from
// whether grandTotal is empty.
struct FteTable {
    // Stands in the corner of the grid and also begins the row numbers, as in 3.3.1.
    const char* number;
    QString heading;
    std::array<const char*, 3> levels;
    QStringList rows;           // the data rows' labels, from row 3
    QString grandTotal;         // the formula of the total row's last cell; none without a total row
    // Pairs of grid row and height; rows not listed get no height from fteLayout().
    std::vector<std::pair<int, double>> heights;
};

// The entries stand in the order of the gridFTE index, so reordering them would part the layouts
// from their codes. The formulas and heights name fixed rows: table 3.3 has six fields in rows 3
// to 8 and its total in row 9, so a further field means changing "C4R9:C6R9" and the height of row
// 9 by hand.
const std::array<FteTable, 3>& fteTables()
{
    static const std::array<FteTable, 3> tables{{
        {"3.3",
         QStringLiteral("FULL TIME EQUIVALENT (FTE) for REPORT 191 (excluding N1, N2 and N3) \n"
                        "students by Vocational Field and Level."),
         {"N4", "N5", "N6"},
         vocationalFields(),
         QStringLiteral("SUM(C4R9:C6R9)"),
         {{1, 21.7}, {9, 11.9}}},
        {"3.1",
         QStringLiteral("FULL TIME EQUIVALENT (FTE) for NCV (L2, L3 and L4,) students"),
         {"Level 2", "Level 3", "Level 4"},
         {QStringLiteral("Engineering"),
          QStringLiteral("Non-Engineering (Marketing, Finance, Economics and\n"
                         "Acounting, Generic Management, Office Admin, Tourism)"),
          QStringLiteral("Services (Hospitality, IT & Computer Science, Primary \n"
                         "Agriculture, Safety in Society, Education and Development,\n"
                         "Transport and Logistics)")},
         QStringLiteral("SUM(C7R3:C7R5)"),
         {{1, 21.7}, {4, 21}, {5, 29.5}, {6, 11.9}}},
        {"3.2",
         QStringLiteral("FULL TIME EQUIVALENT (FTE) for REPORT 191 (N1, N2 and N3,) students by Vocational Field "
                        "and Level"),
         {"N1", "N2", "N3"},
         {QStringLiteral("Engineering")},
         QString(),
         {{1, 21.7}}},
    }};
    return tables;
}

// Six labels give 3 + 6 - 1 = 8, three give 5, and the single row of table 3.2 gives 3.
int lastRow(const FteTable& t) { return FirstRow + int(t.rows.size()) - 1; }

// The input cells of gridFTE(index) in the order the save walks them.
std::vector<survey::Cell> fteInputs(int index)
{
    return survey::columnsThenRows(FirstCol, FirstRow, LastCol, lastRow(fteTables()[std::size_t(index)]));
}

} // namespace

// Builds the grid for one index from 0 to 2; the index is not checked. The row count follows from
// the labels, plus one row if the table has a grand total.
grid::GridLayout frmPage5::fteLayout(int index)
{
    const FteTable& t = fteTables()[std::size_t(index)];
    const int last = lastRow(t);
    const bool totals = !t.grandTotal.isEmpty();
    // Table 3.3 gets 9 rows and table 3.1 gets 6. Table 3.2 has one data row and no total row, so
    // it ends at row 3.
    const int rows = totals ? last + 1 : last;
    grid::GridLayoutBuilder b(TotalCol, rows);
    b.hideHeaders().hideCol(1);
    survey::shadeLocked(b);
    b.colWidth(2, 4).colWidth(3, 43).colWidth(TotalCol, 12.75);
    for (int c = FirstCol; c <= LastCol; ++c)
        b.colWidth(c, 10);
    for (const auto& [row, height] : t.heights)
        b.rowHeight(row, height);

    b.text(2, 1, QString::fromLatin1(t.number)).merge(2, 1, 2, 2);
    b.text(3, 1, t.heading).merge(3, 1, TotalCol, 1);
    b.text(3, 2, QStringLiteral("Vocational field"));
    for (int i = 0; i < 3; ++i)
        b.text(FirstCol + i, 2, QString::fromLatin1(t.levels[std::size_t(i)]));
    b.text(TotalCol, 2, QStringLiteral("TOTAL"));
    b.bold({1, 1, TotalCol, 2});
    // Data row i is numbered from 1, so the first row of table 3.1 reads 3.1.1.
    for (int i = 0; i < int(t.rows.size()); ++i)
        b.text(2, FirstRow + i, QStringLiteral("%1.%2").arg(QString::fromLatin1(t.number)).arg(i + 1))
            .text(3, FirstRow + i, t.rows[i]);

    // Full-time equivalents take three decimals and may be negative; the
    // totals show them with the same decimals.
    b.number({FirstCol, FirstRow, TotalCol, rows}, -999999999.999, 999999999.999, 3);
    // Narrows the input cells inside the wider block set just before. Even 18 inputs at the limit,
    // as in table 3.3, add up to about 180 million, well inside the range left to the totals.
    b.number({FirstCol, FirstRow, LastCol, last}, -9999999.99, 9999999.99, 3);
    survey::openCells(b, {FirstCol, FirstRow, LastCol, last});
    survey::sumRows(b, FirstCol, LastCol, FirstRow, last, TotalCol);
    // The column sums stop at LastCol, and the corner cell gets its own formula. Table 3.3 adds up
    // its total row and table 3.1 its total column, two ways to the same figure.
    if (totals) {
        b.text(2, rows, QStringLiteral("TOTAL")).merge(2, rows, 3, rows).bold({2, rows, TotalCol, rows});
        survey::sumColumns(b, FirstCol, LastCol, FirstRow, last, rows);
        b.formula(TotalCol, rows, t.grandTotal);
    }
    return b.build();
}

// Maps a cell to its key in tbl_StudentFTE. In table 3.3 cell (4,3) gives {4, 1}, in table 3.1 it
// gives {9, 7} and in table 3.2 {1, 5}. The registration types 4 to 6, 9 to 11 and 1 to 3 do not
// overlap, so the three grids can share the table without two cells claiming one row.
survey::GridTable::Codes frmPage5::fteCodes(int index, int col, int row)
{
    switch (index) {
    case 0:  // table 3.3: N4 to N6 by the fields 1 to 6
        return {col, row - 2};
    case 1:  // table 3.1: NC(V) Levels 2 to 4 (types 9 to 11) by the fields 7 to 9
        return {col + 5, row + 4};
    default:  // table 3.2: N1 to N3, all Engineering
        return {col - 3, EngineeringField};
    }
}

// The three labels fall in grid rows 4 to 6, and the constructor stores row - 3 as both the
// registration type and the field. Engineering N2 in row 5 thus becomes {2, 2}, and reordering the
// labels would change what stored rows mean.
const survey::HeadcountGridSpec& frmPage5::report191Spec()
{
    static const survey::HeadcountGridSpec declared{
        .number = QStringLiteral("3.4"),
        .heading = QStringLiteral("Student Registration in N1 to N3 REPORT 191 programmes by Population Group, "
                                  "Gender and Vocational Field (Indentured and paid by the employer)"),
        .rowsHeading = QStringLiteral("Vocational fields"),
        .rows = {QStringLiteral("Engineering N1"), QStringLiteral("Engineering N2"), QStringLiteral("Engineering N3")},
        .totalHeading = QStringLiteral("TOTAL"),
        .totalRow = QStringLiteral("TOTALS"),
        .numberWidth = 5.5, .labelWidth = 17.37, .countWidth = 5.4, .totalWidth = 8.75,
        .headingHeight = 25.2, .totalHeight = 11.9};
    return declared;
}

// Adds labels, banners and grids in the order they appear on the page, then binds the grids to
// their tables and sets the print positions.
frmPage5::frmPage5()
    : SurveyPage({QStringLiteral("frmPage5"), QStringLiteral("Headcount Report"), QStringLiteral("Headcount Report")})
{
    Label1 = addLabel(QStringLiteral("FULL TIME EQUIVALENCE"), true);
    vaSpread1 = addBanner(QStringLiteral("3 DETAILED DATA ENTRY on STUDENTS (NO SUPPLEMENTARY/EXAMINATION STUDENTS "
                                         "SHOULD BE \nCOUNTED ON THIS SURVEY INSTRUMENT IN ANY OF THE TABLES)"),
                          Colours::LightGrey);
    // Places tables 3.1, 3.2 and 3.3 in the order of their numbers, while each grid keeps its own
    // index in gridFTE.
    for (int index : {1, 2, 0}) {
        gridFTE[std::size_t(index)] = addGrid(fteLayout(index));
        gridFTE[std::size_t(index)]->setAccessibleName(
            QStringLiteral("Table ") + QString::fromLatin1(fteTables()[std::size_t(index)].number));
    }
    Label2 = addLabel(QStringLiteral("HEADCOUNT ENROLMENT"), true);
    vaSpread2 = addBanner(QStringLiteral("Student registration for REPORT 191: Tables 3.4 - 3.7"), Colours::LightGrey);
    // Its edits mark the page unsaved like the FTE grids', so they are never
    // dropped on leaving without a question.
    gridReport191 = addGrid(survey::headcountGrid(report191Spec()).build());
    gridReport191->setAccessibleName(QStringLiteral("Table 3.4"));

    // Grid 1 is table 3.1, the topmost, and (4,3) is its first input cell.
    setFirstCell(gridFTE[1], 4, 3);
    setTwipsSize(13260, 10950);

    // Every FTE row of the site and year is rewritten, whatever its type.
    survey::GridTable& fte = addTable(survey::GridTable(
        QStringLiteral("tbl_StudentFTE"),
        {QStringLiteral("ProgrammeRegistrationTypeCD"), QStringLiteral("VocationalFieldFTECD")}));
    // All three grids are bound to the one table object. The lambda captures index by value
    // because it can be called long after this loop has ended.
    for (int index : {0, 2, 1})
        fte.cells(gridFTE[std::size_t(index)], fteInputs(index),
                  [index](int c, int r) { return fteCodes(index, c, r); });

    // Table 3.4 owns the N1 to N3 rows of the table it shares with tables
    // 3.5 to 3.7; the N level is stored as the field too, and read back by
    // the registration type alone.
    addTable(survey::GridTable(QStringLiteral("tbl_StudentPopulationGroup191"),
                               {QStringLiteral("ProgrammeRegistrationTypeCD"), QStringLiteral("VocationalField191CD"),
                                QStringLiteral("PopulationGroupCD"), QStringLiteral("GenderCD")})
                 .where(QStringLiteral("ProgrammeRegistrationTypeCD < 4"), {})
                 .readBy({QStringLiteral("ProgrammeRegistrationTypeCD"), QStringLiteral("PopulationGroupCD"),
                          QStringLiteral("GenderCD")})
                 .cells(gridReport191, survey::headcountInputs(report191Spec()),
                        survey::headcountCodes([](int r) -> survey::GridTable::Codes { return {r - 3, r - 3}; })));

    // The grids print in the order of their table numbers, so the array indexes run 1, 2, 0 here
    // as well.
    setPrint({.title = QStringLiteral(" Student Information"),
              .grids = {{gridFTE[1], 300, 1200}, {gridFTE[2], 300, 3500}, {gridFTE[0], 300, 7000},
                        {gridReport191, 300, 12000}}});
}

} // namespace learners_programme

using learners_programme::frmPage5;
ORV_REGISTER_FORM(frmPage5)
