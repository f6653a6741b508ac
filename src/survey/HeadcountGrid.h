#pragma once
// The learner headcount grids by population group and gender (tables 3.4 to
// 3.10, 3.12, 3.13, 3.15 and their like), and the shading every such page
// grid has: label and total cells locked and light grey, input cells open
// and white.
//
// A headcount grid: column 1 hidden; (2,1) the table number over rows 1-3;
// (3,1) the heading over the columns to the last; (3,2) the heading of the
// row labels over rows 2-3; the five population groups in row 2, each over
// its Male and Female columns (4 to 13) in row 3; data rows from row 4, each
// with its question number in column 2 and its label in column 3; the total
// row last. The totals are either one column (14) that sums each row, or a
// Male and a Female column (14 and 15) that sum each row's Male and Female
// cells, whose grand totals start white so the control-total colour can
// show there.
#include "platform/grid/GridLayout.h"
#include "survey/GridTable.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace survey {

// Every cell of the grid locked and light grey.
void shadeLocked(grid::GridLayoutBuilder& b);
// The cells of r open for input, on white.
void openCells(grid::GridLayoutBuilder& b, const grid::CellRange& r);

struct HeadcountGridSpec {
    QString number;        // "3.8": cell (2,1); its rows are "3.8.1" on
    QString heading;       // cell (3,1)
    QString rowsHeading;   // cell (3,2): "NC (V) Programmes"
    QStringList rows;      // the labels of the data rows, from row 4 on
    QString totalHeading;  // over the total column(s): "TOTAL", "Totals"
    QString totalRow;      // the total row's label: "TOTALS", "TOTAL"
    bool genderTotals = false;  // Male and Female total columns 14 and 15
    double maximum = 9999;      // of the input cells, whole numbers from 0
    // Widths (grid units) of the number, label, count and total columns and
    // heights of the heading and total rows; 0 keeps the grid's default.
    double numberWidth = 0, labelWidth = 0, countWidth = 0, totalWidth = 0;
    double headingHeight = 0, totalHeight = 0;
};

inline constexpr int HeadcountFirstRow = 4;

// The layout as a builder, for the page's widths, heights and row maxima.
grid::GridLayoutBuilder headcountGrid(const HeadcountGridSpec& declared);
// The last data row and the total row of a grid of this design.
int headcountLastRow(const HeadcountGridSpec& declared);
int headcountTotalRow(const HeadcountGridSpec& declared);
// The grand-total cells: (14, total row), and (15, total row) with Male and
// Female totals.
std::vector<Cell> headcountGrandTotal(const HeadcountGridSpec& declared);
// The input cells in the order a save walks them: column by column.
std::vector<Cell> headcountInputs(const HeadcountGridSpec& declared);

// The codes of a headcount cell: its row's codes, then its column's
// PopulationGroupCD and GenderCD.
GridTable::CodesOfCell headcountCodes(std::function<GridTable::Codes(int row)> rowCodes);

} // namespace survey
