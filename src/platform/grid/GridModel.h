#pragma once
// The data behind a SurveyGrid: cell values, the resolved cell settings, the
// formulas and their dependency index. Rows and columns of the Qt model are
// the grid's cells from 1; the grid's row 0 and column 0 are the headers.
#include "platform/Numbers.h"
#include "platform/grid/GridLayout.h"

#include <QAbstractTableModel>
#include <QValidator>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace grid {

// The tool's number <-> text routines, as the grid writes and reads cells.
using platform::leadingNumber;
using platform::plainNumber;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    void setLayout(const GridLayout& layout);
    const GridLayout& layout() const { return layout_; }

    int maxCols() const { return layout_.maxCols; }
    int maxRows() const { return layout_.maxRows; }
    void setMaxRows(int rows);
    // A data cell of the grid (1..MaxCols, 1..MaxRows).
    bool inside(int col, int row) const;
    // Header cells too (row 0, column 0).
    bool addressable(int col, int row) const;
    // The first cell of the merged block covering (col, row), or the cell.
    std::pair<int, int> anchor(int col, int row) const;

    QString text(int col, int row) const;
    double number(int col, int row) const;
    // From code: stored as given (not clamped); a null value empties. A
    // formula cell keeps its result.
    void setValue(int col, int row, const QVariant& value);
    // Refused: a locked, formula or outside cell; Invalid: the cell's type
    // does not take the text.
    enum class Edit { Refused, Invalid, Unchanged, Changed };
    // From the user: checked against the cell's lock and type.
    Edit userEdit(int col, int row, const QString& text);
    // What userEdit would answer, with nothing stored; on Changed or
    // Unchanged `normalized` is what the cell would hold.
    Edit checkEdit(int col, int row, const QString& text, QString* normalized = nullptr) const;
    void clear(int col, int row, int col2, int row2);

    const CellType& type(int col, int row) const;
    bool locked(int col, int row) const;
    void setLocked(int col, int row, bool locked);
    Colours::Bgr backColor(int col, int row) const;
    void setBackColor(int col, int row, Colours::Bgr colour);
    bool rowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    bool colHidden(int col) const;

    // While held (holds nest), changed cells reach no view; the end of the
    // last hold tells the views of every cell at once.
    void holdViewUpdates(bool hold);

    // Sorts the rows that hold any value by the column's values.
    void sortFilledRows(int col, bool ascending);

    // Checks typed text against a cell type; on success `normalized` is what
    // the cell stores (text on one line, upper-cased where the cell wants
    // it, a plain number, a date written yyyy/mm/dd).
    static bool acceptInput(const CellType& type, const QString& input, QString* normalized);
    // The date a date cell's text names, in any form the cell takes
    // (yyyy/mm/dd, yyyy-mm-dd, dd/mm/yyyy); invalid for any other text.
    static QDate dateOf(const QString& text);
    // The same for an editor while typing: a prefix of good input is
    // Intermediate.
    static QValidator::State inputState(const CellType& type, const QString& input);
    // A cell's answer is one line: each tab or line break of `text` (CR LF
    // is one) becomes one blank. With a cursor (an editor's), a line break
    // that ends just before it is dropped instead, as the grid's paste drops
    // the line break that ends a copied cell; the cursor moves with the text.
    static QString oneLine(const QString& text, int* cursor = nullptr);
    // What a cell of the type takes, in a sentence for the user who typed
    // something else ("This cell takes a whole number from 0 to 99999.").
    static QString limitsText(const CellType& type);

    // What the user sees in a cell (a check box shows no text).
    QString displayText(int col, int row) const;
    QColor backQColor(int col, int row) const;
    QColor foreQColor(int col, int row) const;
    bool bold(int col, int row) const;
    Qt::Alignment alignment(int col, int row) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Cell {
        QString text;
        double number = 0;  // NaN: not read from the text yet
    };
    // A cell's settings; its type stands once in types_ for every cell of
    // that type, so that a list of thousands of rows stays small.
    struct Attr {
        std::uint16_t type = 0;  // index into types_
        bool locked = false;
        Colours::Bgr back = Colours::White;
        Colours::Bgr fore = Colours::Black;
        bool bold = false;
        std::optional<Qt::Alignment> align;
        int anchor = -1;  // index of the block's first cell; -1: the cell itself
    };

    int cellAt(int col, int row) const { return row * (layout_.maxCols + 1) + col; }
    int colOf(int i) const { return i % (layout_.maxCols + 1); }
    int rowOf(int i) const { return i / (layout_.maxCols + 1); }
    int anchorIndex(int col, int row) const;
    void rebuild(int oldRows);
    void resolve(int col, int row);
    void rebuildFormulas();
    // Stores a cell's text and recomputes the formulas that use it.
    void store(int i, const QString& text);
    void recomputeDependents(int i, int depth);
    double evaluate(int formulaIndex) const;
    double numberAt(int i) const;  // the number a cell's text reads as
    const CellType& typeOf(int i) const { return types_[attrs_[i].type]; }
    std::uint16_t typeIndex(const CellType& type);
    QString formatResult(int formulaIndex, double value) const;
    void cellChanged(int i);

    GridLayout layout_;
    std::vector<Cell> cells_;
    std::vector<Attr> attrs_;
    std::vector<CellType> types_{CellType{}};
    std::vector<char> rowHidden_;
    // formula cell -> its terms; cell -> formulas that use it
    std::vector<std::pair<int, std::vector<int>>> formulas_;
    std::vector<std::vector<int>> dependents_;  // per cell: indexes into formulas_
    std::vector<int> formulaOf_;                 // per cell: index into formulas_ or -1
    bool resetting_ = false;
    int holding_ = 0;  // nested holds
};

} // namespace grid
