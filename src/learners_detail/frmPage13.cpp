/*
 * Builds one grid for resident boarders with two blocks of count rows, fixed provinces above and
 * typed country names below, and stores both in tbl_StudentBoarders. The constructor makes the
 * grid from boardersLayout and binds each block with its own GridTable, since a province row is
 * known by its code and a country row by its name. The province binding comes first because its
 * save also clears the country rows; saved the other way round, the countries would be lost.
 */
#include "learners_detail/frmPage13.h"

#include <array>

namespace learners_detail {

namespace {

// Row 12 is a heading between the blocks and holds no counts, so the number ranges, sums and
// bindings leave it out. The province rows must number as many as the names in Provinces, now
// nine, or the label loop reads past the array.
constexpr int FirstProvinceRow = 3, LastProvinceRow = 11, CountriesRow = 12;
constexpr int FirstCountryRow = 13, LastCountryRow = 22, TotalRow = 23;
constexpr int MaleCol = 5, FemaleCol = 6, TotalCol = 7;

// ProvinceCD = grid row - 2.
constexpr std::array<const char*, 9> Provinces{"1. Western Cape", "2. Eastern Cape", "3. Northern Cape",
                                               "4. Free State",   "5. KwaZulu Natal", "6. North West",
                                               "7.Gauteng",       "8. Mpumalanga",    "9. Limpopo"};

// Both ends are included, so rowsFrom(3, 11) gives nine rows; a last below first gives an empty
// list.
std::vector<int> rowsFrom(int first, int last)
{
    std::vector<int> rows;
    for (int r = first; r <= last; ++r)
        rows.push_back(r);
    return rows;
}

// Shared by both bindings, so that provinces and countries write their counts to the same two
// columns.
const QString MaleColumn = QStringLiteral("MaleEnrolment");
const QString FemaleColumn = QStringLiteral("FemaleEnrolment");

} // namespace

grid::GridLayout frmPage13::boardersLayout()
{
    grid::GridLayoutBuilder b(TotalCol, TotalRow);
    b.hideHeaders().lockAll();
    b.colWidth(1, 4).colWidth(4, 8.37).colWidth(5, 8.62);
    // Row 2 a little taller than designed, so its instruction reads whole.
    b.rowHeight(1, 11.9).rowHeight(2, 58).rowHeight(22, 9.8).rowHeight(23, 12.6);
    survey::tableTitle(b, 1, QStringLiteral("3.19"), QStringLiteral("RESIDENT BOARDERS"), TotalCol);
    b.text(1, 2,
           QStringLiteral("Specify the number of resident students per province and other countries in boarding at "
                          "your ORV college's hostels this year. No Students should be double-counted"))
        .merge(1, 2, 4, 2);
    b.text(MaleCol, 2, QStringLiteral("Male")).text(FemaleCol, 2, QStringLiteral("Female"));
    b.text(TotalCol, 2, QStringLiteral("TOTAL"));
    for (int r = FirstProvinceRow; r <= LastProvinceRow; ++r)
        b.text(1, r, QString::fromLatin1(Provinces[std::size_t(r - FirstProvinceRow)])).merge(1, r, 4, r);
    b.text(1, CountriesRow, QStringLiteral("Other countries: Specify")).merge(1, CountriesRow, TotalCol, CountriesRow);
    // Columns 1 to 4 become one cell addressed by column 1, which is why the text format, the
    // unlocking and the Country binding name column 1 alone.
    for (int r = FirstCountryRow; r <= LastCountryRow; ++r)
        b.merge(1, r, 4, r);
    b.textCell({1, FirstCountryRow, 1, LastCountryRow}, 60);
    b.unlock({1, FirstCountryRow, 1, LastCountryRow});
    b.text(1, TotalRow, QStringLiteral("TOTAL")).merge(1, TotalRow, 4, TotalRow);
    b.bold({1, 1, TotalCol, 2}).bold({1, CountriesRow, TotalCol, CountriesRow}).bold({1, TotalRow, TotalCol, TotalRow});

    b.number({MaleCol, FirstProvinceRow, TotalCol, LastProvinceRow}, 0, 99999);
    b.number({MaleCol, FirstCountryRow, TotalCol, TotalRow}, 0, 99999);
    b.unlock({MaleCol, FirstProvinceRow, FemaleCol, LastProvinceRow});
    b.unlock({MaleCol, FirstCountryRow, FemaleCol, LastCountryRow});
    survey::sumRows(b, MaleCol, FemaleCol, FirstProvinceRow, LastProvinceRow, TotalCol);
    // This range runs on into row 23, so the grand total is the male total plus the female total
    // of that row.
    survey::sumRows(b, MaleCol, FemaleCol, FirstCountryRow, TotalRow, TotalCol);
    // Two ranges in one SUM step over the heading row: for column 5 the text is
    // SUM(C5R3:C5R11,C5R13:C5R22). An arg call fills the lowest marker left at every place it
    // occurs, so one arg(c) sets all four column numbers.
    for (int c : {MaleCol, FemaleCol})
        b.formula(c, TotalRow,
                  QStringLiteral("SUM(C%1R%2:C%1R%3,C%1R%4:C%1R%5)")
                      .arg(c)
                      .arg(FirstProvinceRow)
                      .arg(LastProvinceRow)
                      .arg(FirstCountryRow)
                      .arg(LastCountryRow));
    return b.build();
}

// Province rows keep their place because the code is the row number less 2. A country row has no
// such code, so a blank line left between two names closes up when the page is next loaded.
frmPage13::frmPage13()
    : SurveyPage({QStringLiteral("frmPage13"), QStringLiteral("Resident Boarders"),
                  QStringLiteral("Resident Boarders")})
{
    gridPage13_1 = addGrid(boardersLayout());
    setFirstCell(gridPage13_1, MaleCol, FirstProvinceRow);
    setTwipsSize(11535, 9045);

    using Kind = survey::GridTable::Kind;
    // The province rows: stored when a count is not 0, an empty count as 0.
    // This table's save deletes all of the site's rows of the year, the
    // country rows among them.
    addTable(survey::GridTable(QStringLiteral("tbl_StudentBoarders"), {QStringLiteral("ProvinceCD")})
                 .nonZeroOnly()
                 .rows(gridPage13_1, rowsFrom(FirstProvinceRow, LastProvinceRow),
                       {{MaleCol, {MaleColumn, Kind::NumberOrZero}}, {FemaleCol, {FemaleColumn, Kind::NumberOrZero}}},
                       [](int r) -> survey::GridTable::Codes { return {r - 2}; }));
    // The country rows: each named row from the top, in the order stored;
    // counts without a name are dropped, a name without counts is kept.
    addTable(survey::GridTable(QStringLiteral("tbl_StudentBoarders"))
                 .where(QStringLiteral("Country IS NOT NULL AND Country <> ''"), {})
                 .packedRows(gridPage13_1, rowsFrom(FirstCountryRow, LastCountryRow),
                             {{1, {QStringLiteral("Country"), Kind::Text}},
                              {MaleCol, {MaleColumn, Kind::NumberOrZero}},
                              {FemaleCol, {FemaleColumn, Kind::NumberOrZero}}},
                             [](const QStringList& texts) { return !texts[0].isEmpty(); }));
    setPrint({.title = QStringLiteral("Student Boarder Information"), .grids = {{gridPage13_1, 300, 1200}}});
}

} // namespace learners_detail

using learners_detail::frmPage13;
ORV_REGISTER_FORM(frmPage13)
