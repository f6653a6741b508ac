/*
 * Supplies the number format and the birth-year rows of age tables, and a page base that marks the
 * row being answered. highlightRows stores the grid and the bounds of the data block; entering a
 * cell then runs enter, which repaints the block and records the row in highlighted_. Printing
 * relies on that record to take the mark off and put it back, so code that changes the marked row
 * must update it.
 */
#include "learners_detail/AgeTablePage.h"

namespace learners_detail {

void ageCounts(grid::GridLayoutBuilder& b, const grid::CellRange& cells)
{
    b.number(cells, 0, 9999999.99, 0).unlock(cells);
}

void yearOfBirthRows(grid::GridLayoutBuilder& b, int firstRow, int lastRow, int ageCol)
{
    constexpr int SurveyYear = 2013, Youngest = 16;
    for (int r = firstRow; r <= lastRow; ++r) {
        // Rows 4 to 6 would get ages 16, 17 and 18 and the years ">=1997", "1996" and "<=1995".
        const int age = Youngest + r - firstRow;
        const QString born = QString::number(SurveyYear - age), years = QString::number(age);
        const bool first = r == firstRow, last = r == lastRow;
        b.text(1, r, first ? ">=" + born : last ? "<=" + born : born);
        b.text(ageCol, r, first ? "</=" + years : last ? ">/=" + years : years);
    }
    b.text(1, lastRow + 1, QStringLiteral("TOTALS")).text(ageCol, lastRow + 1, QStringLiteral("TOTALS"));
    b.bold({1, lastRow + 1, ageCol, lastRow + 1});
}

// One grid and one block are kept. The first data row must be at least 1, as 0 in highlighted_
// means no row.
void AgeTablePage::highlightRows(grid::SurveyGrid* g, int col, int col2, int row, int row2)
{
    grid_ = g;
    col_ = col;
    col2_ = col2;
    row_ = row;
    row2_ = row2;
    onUserCellEnter(g, [this](int, int r) { enter(r); });
}

void AgeTablePage::paint(int row, Colours::Bgr colour)
{
    // setBackColor names no cell, so column and row have to be set before it.
    for (int c = col_; c <= col2_; ++c) {
        grid_->setCol(c);
        grid_->setRow(row);
        grid_->setBackColor(colour);
    }
}

void AgeTablePage::enter(int row)
{
    // A heading or total row is no row of answers: it changes nothing.
    if (row < row_ || row > row2_)
        return;
    for (int r = row_; r <= row2_; ++r)
        paint(r, Colours::White);
    // Has to follow the white pass, which covers this row too.
    paint(row, Colours::Yellow);
    highlighted_ = row;
}

void AgeTablePage::resetToDesign()
{
    SurveyPage::resetToDesign();
    // If the old row were kept, the next print would end by painting it yellow.
    highlighted_ = 0;
}

void AgeTablePage::Printpage()
{
    // The highlight is a cue on screen: paper shows the answers alone.
    const int row = highlighted_;
    if (row)
        paint(row, Colours::White);
    SurveyPage::Printpage();
    if (row)
        paint(row, Colours::Yellow);
}

} // namespace learners_detail
