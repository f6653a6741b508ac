/*
 * Turns plain lists of labels and answer cells into a grid layout builder, which the caller gets
 * back and can refine further. The whole grid is locked first, so a cell that no answer names
 * stays locked.
 */
#include "survey/FormGrid.h"

namespace survey::formgrid {

grid::GridLayoutBuilder build(int cols, int rows, const std::vector<Label>& labels,
                              const std::vector<Answer>& answers,
                              const std::vector<std::pair<int, double>>& colWidths,
                              const std::vector<std::pair<int, double>>& rowHeights)
{
    grid::GridLayoutBuilder b(cols, rows);
    b.hideHeaders().lockAll();
    for (const auto& [c, w] : colWidths)
        b.colWidth(c, w);
    for (const auto& [r, h] : rowHeights)
        b.rowHeight(r, h);
    for (const Label& l : labels) {
        if (!l.text.isEmpty())
            b.text(l.col, l.row, l.text);
        // A one-cell label has col2 == col and row2 == row, so it is not merged.
        if (l.col2 > l.col || l.row2 > l.row)
            b.merge(l.col, l.row, l.col2, l.row2);
    }
    for (const Answer& a : answers) {
        if (a.col2 > a.col)
            b.merge(a.col, a.row, a.col2, a.row);
        b.type({a.col, a.row, a.col2, a.row}, a.type);
        b.lock({a.col, a.row, a.col2, a.row}, a.locked);
    }
    return b;
}

} // namespace survey::formgrid
