/*
 * Lays out table 3.18 as sixteen disabilities by five programme types, each split into male and
 * female, with the two genders totalled apart, and binds the counts to tbl_SNEStudentEnrolment.
 * Pairs drives the columns: sneLayout takes the headings from it and programmeTypeOfColumn the
 * stored codes, so both change together. The constructor builds the grid first, and the binding
 * then turns an input cell's position into programme type, disability and gender codes.
 */
#include "learners_detail/frmPage14.h"

#include <array>

namespace learners_detail {

namespace {

// Sixteen rows for the sixteen names in Disabilities, which sneLayout indexes by row - 4; a row
// added here needs a name and a height as well.
constexpr int FirstRow = 4, LastRow = 19, TotalRow = 20;
constexpr int FirstCol = 2, LastCol = 11, MaleTotalCol = 12, FemaleTotalCol = 13;

// The column pairs from column 2 on: heading and ProgrammeTypeCD. Report
// 191 is filed under one code here.
struct Pair {
    const char* heading;
    // 0 belongs to the TOTAL pair, whose columns are computed and not stored.
    int programmeType;
};
// The codes do not rise with the columns: columns 6 and 7 carry 4, columns 8 and 9 carry 3. A code
// therefore has to move together with its heading.
constexpr std::array<Pair, 6> Pairs{{{"Report 191", 1},
                                     {"NC(V)", 2},
                                     {"Report 550 or NSC (Grade 10 to 12)", 4},
                                     {"Occupational Qualifications", 3},
                                     {"Other", 5},
                                     {"TOTAL", 0}}};

// DisabilityCD = grid row - 3.
constexpr std::array<const char*, 16> Disabilities{
    "Attention deficit disorder with/without hyperactivity (ADHD)",
    "Autistic spectrum disorders",
    "Behavioural / conduct disorder (including Severe behavioural problems)",
    "Blindness",
    "Cerebral palsy",
    "Deafness",
    "Deaf-blindness",
    "Epilepsy",
    "Hard of hearing",
    "Mild to moderate intellectual disability",
    "Moderate to severe/profound intellectual disability",
    "Partial sightedness / Low vision",
    "Physical disability",
    "Severely intellectually disabled",
    "Specific learning disability",
    "Psychiatric disorder",
};

// Column 1 is wider and the rows of its longer labels taller than the
// window design has them, so that every disability reads whole in the grid
// font; the window is as much wider as the columns need.
constexpr std::array<double, 13> ColWidths{20, 5.08, 5.5, 5.12, 5.5, 5.12, 5.5, 5.12, 5.5, 5.12, 5.5, 5.12, 5.5};
constexpr std::array<double, 20> RowHeights{37.1, 57.4, 9.8,  30,   20.3, 37,   15.4, 15.4, 15.4, 15.4,
                                            14.7, 15.4, 24,   30,   24,   14.7, 24,   23.1, 17.5, 14.7};

} // namespace

int frmPage14::programmeTypeOfColumn(int col)
{
    // Whole division gives both columns of a pair one index: 6 and 7 both give 2, hence code 4.
    // For other columns the index can fall outside the array, so it is used only once the range
    // check has passed.
    const int i = (col - FirstCol) / 2;
    return col >= FirstCol && col <= LastCol ? Pairs[std::size_t(i)].programmeType : 0;
}

// Holds as long as FirstCol is even, since a pair starts with its male column.
int frmPage14::genderOfColumn(int col) { return col % 2 == 0 ? 1 : 2; }

grid::GridLayout frmPage14::sneLayout()
{
    grid::GridLayoutBuilder b(FemaleTotalCol, TotalRow);
    b.hideHeaders().lockAll();
    for (int c = 1; c <= FemaleTotalCol; ++c)
        b.colWidth(c, ColWidths[std::size_t(c - 1)]);
    for (int r = 1; r <= TotalRow; ++r)
        b.rowHeight(r, RowHeights[std::size_t(r - 1)]);
    survey::tableTitle(b, 1, QStringLiteral("3.18"),
                       QStringLiteral("Number of Special Needs Education (SNE) students according to PRIMARY "
                                      "disability. Students must only be counted ONCE according to ONE disability. "
                                      "(Students should not be double-counted) Primary disability: Choose only one "
                                      "disability if the student is multiply disabled"),
                       FemaleTotalCol);
    b.text(1, 2, QStringLiteral("Barriers to learning")).merge(1, 2, 1, 3);
    // The sixth pair lands on column 12, so the TOTAL heading spans MaleTotalCol and
    // FemaleTotalCol without a step of its own.
    for (std::size_t i = 0; i < Pairs.size(); ++i) {
        const int c = FirstCol + 2 * int(i);
        b.text(c, 2, QString::fromLatin1(Pairs[i].heading)).merge(c, 2, c + 1, 2);
        b.text(c, 3, QStringLiteral("Male ")).text(c + 1, 3, QStringLiteral("Female"));
    }
    for (int r = FirstRow; r <= LastRow; ++r)
        b.text(1, r, QString::fromLatin1(Disabilities[std::size_t(r - FirstRow)]));
    b.text(1, TotalRow, QStringLiteral("TOTALS"));
    b.bold({1, 1, FemaleTotalCol, 3}).bold({1, TotalRow, FemaleTotalCol, TotalRow});

    b.number({FirstCol, FirstRow, FemaleTotalCol, TotalRow}, 0, 9999999.99, 0);
    b.unlock({FirstCol, FirstRow, LastCol, LastRow});
    // Row 4 of the male total reads C2R4+C4R4+C6R4+C8R4+C10R4. The loop includes row 20, whose
    // terms are the column sums set below, so there the formulas give the overall male and female
    // totals.
    for (int r = FirstRow; r <= TotalRow; ++r) {
        b.formula(MaleTotalCol, r, QStringLiteral("C2R%1+C4R%1+C6R%1+C8R%1+C10R%1").arg(r));
        b.formula(FemaleTotalCol, r, QStringLiteral("C3R%1+C5R%1+C7R%1+C9R%1+C11R%1").arg(r));
    }
    // Stops at column 11, because row 20 of columns 12 and 13 already has its formulas.
    survey::sumColumns(b, FirstCol, LastCol, FirstRow, LastRow, TotalRow);
    return b.build();
}

frmPage14::frmPage14()
    : SurveyPage({.name = QStringLiteral("frmPage14"),
                  .designCaption = QStringLiteral("Special Needs Students"),
                  .pageTitle = QStringLiteral("Special Needs Students"),
                  // Every window that leads here has opened the connection.
                  .connection = survey::OpensConnection::Never})
{
    vaSpread1 = addBanner(QStringLiteral("Student registration by PRIMARY disability: Table 3.18"));
    gridPage9_1 = addGrid(sneLayout());
    setFirstCell(gridPage9_1, FirstCol, FirstRow);
    setTwipsSize(12700, 10425);

    addTable(survey::GridTable(QStringLiteral("tbl_SNEStudentEnrolment"),
                               {QStringLiteral("ProgrammeTypeCD"), QStringLiteral("DisabilityCD"),
                                QStringLiteral("GenderCD")})
                 .nonZeroOnly()
                 .cells(gridPage9_1, survey::columnsThenRows(FirstCol, FirstRow, LastCol, LastRow),
                        [](int c, int r) -> survey::GridTable::Codes {
                            // Column 8 in row 7 gives 3, 4 and 1: Occupational Qualifications,
                            // Blindness, male.
                            return {programmeTypeOfColumn(c), r - 3, genderOfColumn(c)};
                        }));
    setPrint({.title = QStringLiteral(" Student SNE Information"), .grids = {{gridPage9_1, 300, 1200}}});
}

} // namespace learners_detail

using learners_detail::frmPage14;
ORV_REGISTER_FORM(frmPage14)
