#pragma once
// The spreadsheet grid of the survey pages: a QTableView over a GridLayout,
// with an editor per cell type and the operations the pages call.
#include "platform/grid/GridLayout.h"
#include "platform/print/Printer.h"

#include <QTableView>
#include <QVariant>
#include <memory>

namespace grid {

class GridModel;

class SurveyGrid : public QTableView {
    Q_OBJECT
public:
    explicit SurveyGrid(QWidget* parent = nullptr);
    SurveyGrid(const GridLayout& layout, QWidget* parent = nullptr);
    ~SurveyGrid() override;

    // Puts the grid back to this layout: its design state.
    void setLayout(const GridLayout& layout);
    const GridLayout& gridLayout() const;

    // The cell's text; empty for an empty cell. Numbers read back locale-free
    // ("." decimal point, no grouping); formula cells give their result; a
    // ticked check box gives "1", an unticked one "".
    QString GetText(int col, int row) const;
    // Shows a value: text, number or a database field's value (a null
    // QVariant empties the cell); 1 ticks a check box. Raises no Change and
    // is not clamped by the cell type. Ignored past MaxRows or MaxCols.
    void SetText(int col, int row, const QVariant& value);
    // For writes from code that come by the thousand (a list filled from a
    // query): while one lives, the view hears of no single cell, and when
    // it goes, of all of them at once.
    class BatchUpdate {
    public:
        explicit BatchUpdate(SurveyGrid& grid);
        ~BatchUpdate();
        BatchUpdate(const BatchUpdate&) = delete;
        BatchUpdate& operator=(const BatchUpdate&) = delete;

    private:
        SurveyGrid& grid_;
    };
    int GetInteger(int col, int row) const;
    void SetInteger(int col, int row, int value);

    void SetActiveCell(int col, int row);
    int ActiveRow() const;
    int ActiveCol() const;
    // Empties the block (data only: types, locks and colours stay).
    void ClearRange(int col, int row, int col2, int row2, bool dataOnly = true);

    // A selected cell by Col and Row, then Lock or BackColor on it: the
    // form the pages set a cell's lock and colour in.
    void setCol(int col) { col_ = col; }
    void setRow(int row) { row_ = row; }
    int Col() const { return col_; }
    int Row() const { return row_; }
    void setLock(bool locked);              // the selected cell
    void setBackColor(Colours::Bgr colour); // the selected cell
    void setRowHidden(bool hidden);         // the selected row
    // Direct forms of the same.
    void setCellLock(int col, int row, bool locked);
    void setCellBackColor(int col, int row, Colours::Bgr colour);
    Colours::Bgr cellBackColor(int col, int row) const;
    bool cellLocked(int col, int row) const;
    bool isRowHidden(int row) const;
    void RowHidden(int row, bool hidden);

    int MaxRows() const;
    void setMaxRows(int rows);
    int MaxCols() const;

    // Typing as a user would: validates against the cell type and raises
    // Change when accepted. Returns false when the cell refuses the text
    // (locked, or outside the type's limits). Used by the editors, paste,
    // and tests. Text the cell's type refuses leaves the cell as it was,
    // raises InputRefused and shows the cell's limits beside it.
    bool typeText(int col, int row, const QString& text);
    // Toggles a check-box cell as a click would (raises CheckEdit and Change).
    bool toggleCheck(int col, int row);

    // Printing: draws page `page` (from 1) of the grid as shown into the
    // rectangle left, top, right, bottom (twips) of the printer. The right
    // and bottom stop a quarter inch short of the paper's edge; a grid wider
    // than the rectangle is drawn smaller so that every column is printed.
    void OwnerPrintDraw(print::Printer& printer, double left, double top, double right, double bottom, int page) const;
    int OwnerPrintPageCount(print::Printer& printer, double left, double top, double right, double bottom) const;
    // The same through the Printable interface, for the printer's back ends.
    const print::Printable& printable() const;

    // Our own helpers, for the editors, the printing and tests.
    const GridModel& gridModel() const { return *model_; }
    // Enter: the next open cell to the right, then on the next rows; locked
    // cells only when no open one follows.
    void moveToNextCell();
    // TAB from an open editor: the focus goes on to the next control.
    void leaveByTab(bool forward) { focusNextPrevChild(forward); }
    // Pastes clipboard text at the cell: tabs part columns, line breaks
    // (LF, CR LF or CR alone) rows; each cell takes its part as if typed.
    // A block is taken whole or refused whole: every part needs a shown,
    // open cell of its own (no two on one merged cell, none past the grid)
    // that takes it, or nothing is written and the user is told why at the
    // cell. Returns the cells taken.
    int pasteText(int col, int row, const QString& text);
    // The open editor of the cell refused what the user typed or pasted
    // into it (the text it would have held): told as any refusal is.
    void editorRefused(int col, int row, const QString& text);

signals:
    void Change(int col, int row);
    void Click(int col, int row);
    void CheckEdit(int col, int row);
    void GridEdit(int col, int row);
    void CellEnter(int col, int row);
    // The user's text was not taken: the cell keeps its value. `limits` says
    // what the cell takes; the grid shows it as a tool tip at the cell, and
    // a window may tell the user in its own way too.
    void InputRefused(int col, int row, const QString& text, const QString& limits);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // A cell the cursor can rest on: shown, and the top-left of its merge.
    bool isShownCell(int col, int row) const;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyLayout();
    void applySpans();
    void onClicked(const QModelIndex& index);
    void onHeaderClicked(int section);
    // A user's edit was taken: the events the pages listen to.
    void userChanged(int col, int row, bool check);
    // A user's edit was refused by the cell's type: the user is told why.
    void refused(int col, int row, const QString& text);
    void refused(int col, int row, const QString& text, const QString& limits);

    std::unique_ptr<GridModel> model_;
    int sortColumn_ = 0;
    bool sortAscending_ = true;
    std::unique_ptr<print::Printable> printable_;
    int col_ = 1;
    int row_ = 1;
};

} // namespace grid
