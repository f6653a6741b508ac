/*
 * Lays out table 3.17, six pairs of male and female columns by year of birth, and stores its
 * counts by programme type, age and gender. Pairs supplies both the headings and, through
 * programmeType, the stored codes. Column parity gives the gender, so a pair has to start on an
 * even column. ageLayout describes the cells, and the constructor makes the grid from it before
 * highlighting and binding it.
 */
#include "learners_detail/frmPage9_10_1.h"

#include <array>

namespace learners_detail {

namespace {

constexpr int MaleTotalCol = 14, AgeCol = 16;
// The last programme pair and the totals are never highlighted.
constexpr int LastHighlightCol = 11;

struct Pair {
    const char* heading;
    // Stored as ProgrammeTypeCD. The codes do not follow the order of the pairs, which run 6, 7,
    // 2, 4, 3, 5.
    int programmeType;
};
// The Male/Female pairs from column 2 on.
constexpr std::array<Pair, 6> Pairs{{{"Report 191\n(N1 - N3)", 6},
                                     {"Report 191\n(N4 - N6)", 7},
                                     {"NC(V)", 2},
                                     {"REPORT 550 or NSC (Grade 10 - 12)", 4},
                                     {"Occupational Qualification", 3},
                                     {"Other\n(all other programmes)", 5}}};

} // namespace

int frmPage9_10_1::programmeType(int col)
{
    // Columns 8 and 9 both give index 3 and so code 4. Column 14 would give 6, one past the array,
    // which is why the range is checked before the lookup.
    const int i = (col - FirstCol) / 2;
    return col >= FirstCol && col <= LastCol ? Pairs[std::size_t(i)].programmeType : 0;
}

grid::GridLayout frmPage9_10_1::ageLayout()
{
    grid::GridLayoutBuilder b(AgeCol, TotalRow);
    b.hideHeaders().lockAll();
    // The age column a little wider than designed, for "TOTALS" in bold.
    const double widths[] = {6.25, 5.37, 5.5, 4.87, 6.37, 5.25, 5.5,  5.12,
                             5.62, 5.12, 5.37, 5.12, 5.5, 5.12, 5.5, 6.5};
    for (int c = 1; c <= AgeCol; ++c)
        b.colWidth(c, widths[c - 1]);
    b.rowHeight(1, 23.8).rowHeight(2, 53.9);
    survey::tableTitle(b, 1, QStringLiteral("3.17"),
                       QStringLiteral("Student registration by Programme, Gender and Year of Birth"), AgeCol);
    b.text(1, 2, QStringLiteral("Year of Birth")).merge(1, 2, 1, 3);
    for (std::size_t i = 0; i < Pairs.size(); ++i) {
        const int c = FirstCol + 2 * int(i);
        b.text(c, 2, QString::fromLatin1(Pairs[i].heading)).merge(c, 2, c + 1, 2);
    }
    b.text(MaleTotalCol, 2, QStringLiteral("TOTAL")).merge(MaleTotalCol, 2, MaleTotalCol + 1, 2);
    // Seven passes, columns 2 to 14, so the total pair gets its gender headings here too.
    for (int c = FirstCol; c <= MaleTotalCol + 1; c += 2)
        b.text(c, 3, QStringLiteral("Male ")).text(c + 1, 3, QStringLiteral("Female"));
    b.text(AgeCol, 2, QStringLiteral("Age in years")).merge(AgeCol, 2, AgeCol, 3);
    b.bold({1, 1, AgeCol, 3});
    yearOfBirthRows(b, FirstRow, LastRow, AgeCol);
    b.number({FirstCol, FirstRow, MaleTotalCol + 1, TotalRow}, 0, 9999999.99, 0);
    ageCounts(b, {FirstCol, FirstRow, LastCol, LastRow});
    // Ends at column 13 because the loop below writes row 31 of the total columns, using these
    // column sums as its terms. The female total of row 4, for example, reads
    // C3R4+C5R4+C7R4+C9R4+C11R4+C13R4.
    survey::sumColumns(b, FirstCol, LastCol, FirstRow, LastRow, TotalRow);
    // The male and female totals of every row, the totals row included.
    for (int r = FirstRow; r <= TotalRow; ++r)
        for (int g = 0; g < 2; ++g)
            b.formula(MaleTotalCol + g, r,
                      QStringLiteral("C%1R%7+C%2R%7+C%3R%7+C%4R%7+C%5R%7+C%6R%7")
                          .arg(2 + g).arg(4 + g).arg(6 + g).arg(8 + g).arg(10 + g).arg(12 + g).arg(r));
    return b.build();
}

frmPage9_10_1::frmPage9_10_1()
    : AgeTablePage({.name = QStringLiteral("frmPage9_10_1"),
                    .designCaption = QStringLiteral("Student Information"),
                    .pageTitle = QStringLiteral("Student Information")})
{
    setTwipsSize(13170, 9135);
    useThinMargins();
    gridPage9_1 = addGrid(ageLayout());
    fitWidth(gridPage9_1);
    setFirstCell(gridPage9_1, FirstCol, FirstRow);
    highlightRows(gridPage9_1, FirstCol, LastHighlightCol, FirstRow, LastRow);

    addTable(survey::GridTable(QStringLiteral("tbl_StudentAgeEnrolment"),
                               {QStringLiteral("ProgrammeTypeCD"), QStringLiteral("Age"), QStringLiteral("GenderCD")})
                 .cells(gridPage9_1, survey::columnsThenRows(FirstCol, FirstRow, LastCol, LastRow),
                        [](int c, int r) -> survey::GridTable::Codes {
                            // Column 9 in row 10 gives programme type 4, age 22 and gender 2. The
                            // 12 depends on FirstRow being 4, so that the first row is age 16;
                            // moving FirstRow needs a new offset.
                            return {programmeType(c), r + 12, c % 2 == 0 ? 1 : 2};
                        }));
    setPrint({.title = QStringLiteral("  Student Information"), .grids = {{gridPage9_1, 300, 1200}}});
}

} // namespace learners_detail

using learners_detail::frmPage9_10_1;
ORV_REGISTER_FORM(frmPage9_10_1)
