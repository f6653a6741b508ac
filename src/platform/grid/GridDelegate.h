#pragma once
// The editors of a SurveyGrid: one line edit per cell type, checked while
// typing, that commits on Enter and moves the cursor to the next cell.
#include <QStyledItemDelegate>

namespace grid {

class SurveyGrid;

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(SurveyGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The cursor is a frame round the cell, so that the cell's own colour
    // (a control-total mark, a highlighted row) still shows under it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    SurveyGrid* grid_;
};

} // namespace grid
