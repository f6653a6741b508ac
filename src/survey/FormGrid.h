#pragma once
// Layouts of the form-like grids (General Information, a hostel, a staff
// member's details) as data: labels and answer cells, each possibly a merged
// block; every other cell is locked and the headers are hidden.
#include "platform/grid/GridLayout.h"

#include <QString>
#include <utility>
#include <vector>

namespace survey::formgrid {

struct Label {
    int col, row, col2, row2;
    QString text;
    Label(int c, int r, const QString& t) : col(c), row(r), col2(c), row2(r), text(t) {}
    Label(int c, int r, int c2, const QString& t) : col(c), row(r), col2(c2), row2(r), text(t) {}
    Label(int c, int r, int c2, int r2, const QString& t) : col(c), row(r), col2(c2), row2(r2), text(t) {}
};

struct Answer {
    int col, row, col2;
    grid::CellType type;
    bool locked = false;
};

// A grid of cols x rows with headers hidden, everything locked but the
// answers, widths and heights given per column and row.
grid::GridLayoutBuilder build(int cols, int rows, const std::vector<Label>& labels,
                              const std::vector<Answer>& answers,
                              const std::vector<std::pair<int, double>>& colWidths,
                              const std::vector<std::pair<int, double>>& rowHeights);

} // namespace survey::formgrid
