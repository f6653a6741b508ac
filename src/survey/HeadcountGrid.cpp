/*
 * Turns a HeadcountGridSpec into a grid layout, and supplies the cell lists and codes with which a
 * GridTable loads and saves the same cells. Row positions are computed from the number of labels
 * in the spec, so the layout, the input cells and the grand total agree only when given the same
 * spec. The layout is shaded and locked as a whole first, then the inputs are opened and the sums
 * added.
 */
#include "survey/HeadcountGrid.h"

#include "core/CodeLists.h"
#include "survey/SurveyPage.h"

namespace survey {

namespace {

constexpr int TotalCol = 14;

int lastCol(const HeadcountGridSpec& s) { return s.genderTotals ? 15 : 14; }

// "SUM(C4R4,C6R4,C8R4,C10R4,C12R4)": the Male (first = 4) or Female
// (first = 5) cells of a row.
QString genderSum(int first, int row)
{
    // Male and Female columns alternate, so a step of 2 stays with one gender: first = 5 gives C5,
    // C7, C9, C11 and C13.
    QStringList terms;
    for (int c = first; c <= PopulationGroupBlock::LastCol; c += 2)
        terms << QStringLiteral("C%1R%2").arg(c).arg(row);
    return QStringLiteral("SUM(") + terms.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

void shadeLocked(grid::GridLayoutBuilder& b)
{
    // The range comes from the builder's own size, and it covers cells opened earlier too, so call
    // this before openCells.
    const grid::GridLayout& l = b.layout();
    b.lockAll().backColor({1, 1, l.maxCols, l.maxRows}, Colours::LightGrey);
}

void openCells(grid::GridLayoutBuilder& b, const grid::CellRange& r)
{
    b.unlock(r).backColor(r, Colours::White);
}

// Three labels give 4 + 3 - 1 = 6 as the last data row, which puts the total row at 7.
int headcountLastRow(const HeadcountGridSpec& s) { return HeadcountFirstRow + int(s.rows.size()) - 1; }
int headcountTotalRow(const HeadcountGridSpec& s) { return headcountLastRow(s) + 1; }

std::vector<Cell> headcountGrandTotal(const HeadcountGridSpec& s)
{
    const int t = headcountTotalRow(s);
    if (s.genderTotals)
        return {{TotalCol, t}, {TotalCol + 1, t}};
    return {{TotalCol, t}};
}

std::vector<Cell> headcountInputs(const HeadcountGridSpec& s)
{
    return columnsThenRows(PopulationGroupBlock::FirstCol, HeadcountFirstRow, PopulationGroupBlock::LastCol,
                           headcountLastRow(s));
}

grid::GridLayoutBuilder headcountGrid(const HeadcountGridSpec& s)
{
    using namespace PopulationGroupBlock;
    const int last = headcountLastRow(s), total = headcountTotalRow(s), cols = lastCol(s);
    grid::GridLayoutBuilder b(cols, total);
    b.hideHeaders().hideCol(1);
    shadeLocked(b);
    const auto width = [&](int col, double w) {
        if (w > 0)
            b.colWidth(col, w);
    };
    width(2, s.numberWidth);
    width(3, s.labelWidth);
    for (int c = FirstCol; c <= LastCol; ++c)
        width(c, s.countWidth);
    for (int c = TotalCol; c <= cols; ++c)
        width(c, s.totalWidth);
    if (s.headingHeight > 0)
        b.rowHeight(1, s.headingHeight);
    if (s.totalHeight > 0)
        b.rowHeight(total, s.totalHeight);

    b.text(2, 1, s.number).merge(2, 1, 2, 3);
    b.text(3, 1, s.heading).merge(3, 1, cols, 1);
    b.text(3, 2, s.rowsHeading).merge(3, 2, 3, 3);
    // The column is found from the group's code, not its place in the list: code 1 with Male gives
    // column 4, and c + 1 is its Female column.
    for (const auto& group : core::codes::PopulationGroupCode) {
        const int c = column(group.code, core::codes::Male);
        b.text(c, 2, QString::fromLatin1(group.label)).merge(c, 2, c + 1, 2);
    }
    // Column parity picks the label for the totals as well: 14 is even (Male), 15 odd (Female). A
    // single total column is skipped because its heading is merged down into row 3.
    for (int c = FirstCol; c <= cols; ++c)
        if (c <= LastCol || s.genderTotals)
            b.text(c, 3, QString::fromLatin1(core::codes::GenderCode[gender(c) - 1].label));
    b.text(TotalCol, 2, s.totalHeading);
    if (s.genderTotals)
        b.merge(TotalCol, 2, TotalCol + 1, 2);
    else
        b.merge(TotalCol, 2, TotalCol, 3);
    b.bold({1, 1, cols, 2});

    for (int i = 0; i < int(s.rows.size()); ++i) {
        const int r = HeadcountFirstRow + i;
        b.text(2, r, QStringLiteral("%1.%2").arg(s.number).arg(i + 1)).text(3, r, s.rows[i]);
    }
    b.text(2, total, s.totalRow).merge(2, total, 3, total).bold({2, total, cols, total});

    // The totals take what the sums of the input cells can reach.
    b.number({FirstCol, HeadcountFirstRow, cols, total}, 0, 9999999);
    // Comes after the wider range, which includes these cells, to give the inputs their own limit.
    b.number({FirstCol, HeadcountFirstRow, LastCol, last}, 0, s.maximum);
    openCells(b, {FirstCol, HeadcountFirstRow, LastCol, last});

    sumColumns(b, FirstCol, LastCol, HeadcountFirstRow, last, total);
    if (s.genderTotals) {
        // Each row needs two sums over alternating columns, so the formulas are written out here
        // instead of using sumRows.
        for (int r = HeadcountFirstRow; r <= last; ++r)
            b.formula(TotalCol, r, genderSum(FirstCol, r)).formula(TotalCol + 1, r, genderSum(FirstCol + 1, r));
        sumColumns(b, TotalCol, TotalCol + 1, HeadcountFirstRow, last, total);
        b.backColor({TotalCol, total, TotalCol + 1, total}, Colours::White);
    } else {
        sumRows(b, FirstCol, LastCol, HeadcountFirstRow, last, TotalCol);
        sumColumns(b, TotalCol, TotalCol, HeadcountFirstRow, last, total);
    }
    return b;
}

GridTable::CodesOfCell headcountCodes(std::function<GridTable::Codes(int row)> rowCodes)
{
    // The returned function owns rowCodes, so it can outlive this call.
    return [rowCodes = std::move(rowCodes)](int col, int row) {
        GridTable::Codes codes = rowCodes(row);
        // Column 7 adds (7 - 2) / 2 = 2, then 2 for an odd column. GridTable pairs codes with its
        // code columns by position, so keep this order.
        codes.push_back(PopulationGroupBlock::populationGroup(col));
        codes.push_back(PopulationGroupBlock::gender(col));
        return codes;
    };
}

} // namespace survey
