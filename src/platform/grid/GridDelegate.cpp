#include "platform/grid/GridDelegate.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/SurveyGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace grid {

namespace {

// Lets through only what can still become good input for the cell type;
// upper-case cells turn letters to capitals as they are typed. Every way
// text reaches the editor passes here (keys, Paste by keys or by the
// context menu, a drop, an input method's text), so none of them brings a
// tab or line break into the answer: the editor shows at once the one line
// the cell will hold, and a text that is too long even then is refused
// whole.
class CellValidator : public QValidator {
public:
    CellValidator(const CellType& type, QObject* parent) : QValidator(parent), type_(type) {}
    State validate(QString& input, int& pos) const override
    {
        input = GridModel::oneLine(input, &pos);
        if (type_.kind == CellType::Text && type_.upperCase)
            input = input.toUpper();
        return GridModel::inputState(type_, input);
    }

private:
    CellType type_;
};

} // namespace

GridDelegate::GridDelegate(SurveyGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CellType& t = grid_->gridModel().type(index.column() + 1, index.row() + 1);
    if (t.kind == CellType::Check)
        return nullptr;
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    // The cell's length is kept by the validator, not by the editor's own
    // maximum: that one cuts a paste to length without a word (and a
    // longer stored text as the editor opens), where the validator refuses
    // the paste whole and the text stays as it was.
    if (t.kind == CellType::Date)
        edit->setPlaceholderText(QStringLiteral("yyyy/mm/dd"));
    edit->setValidator(new CellValidator(t, edit));
    // A key or a paste the validator refuses is undone whole; the user is
    // told the cell's limits, as for an edit the cell refuses on Enter.
    // While the signal runs, the editor holds the text it refused.
    const int col = index.column() + 1, row = index.row() + 1;
    connect(edit, &QLineEdit::inputRejected, grid_,
            [grid = grid_, edit, col, row] { grid->editorRefused(col, row, edit->text()); });
    edit->setAlignment(grid_->gridModel().alignment(index.column() + 1, index.row() + 1) & Qt::AlignHorizontal_Mask);
    return edit;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        {
            // A stored text the cell would not take (longer than it takes)
            // opens whole and unrefused: only the user's own input is told.
            const QSignalBlocker quiet(edit);
            edit->setText(index.data(Qt::EditRole).toString());
        }
        // Typing over a cell replaces its value, as in a spreadsheet.
        edit->selectAll();
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        grid_->typeText(index.column() + 1, index.row() + 1, edit->text());
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::FocusOut) {
        // Qt's own handling drops an edit that its validator does not
        // accept when the focus leaves it (a click on Save): hand it to the
        // cell, which refuses it and tells the user why.
        auto* edit = qobject_cast<QLineEdit*>(object);
        const QWidget* now = QApplication::focusWidget();
        const bool leaves = edit && (!edit->isActiveWindow() || now != edit) && !(now && edit->isAncestorOf(now));
        if (leaves && !edit->hasAcceptableInput())
            emit commitData(edit);
    }
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Commit at once (not queued), then move on like Enter on a
            // cell that is not being edited.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            grid_->moveToNextCell();
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // TAB leaves the grid for the window's next control.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            grid_->leaveByTab(key == Qt::Key_Tab);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (grid_->gridModel().type(index.column() + 1, index.row() + 1).kind == CellType::Check) {
        // The box stands in the middle of its cell, as on the printed form.
        initStyleOption(&plain, index);
        const Qt::CheckState state = plain.checkState;
        plain.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        QStyle* style = plain.widget ? plain.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        QStyleOptionViewItem box(plain);
        box.rect = QRect(0, 0, style->pixelMetric(QStyle::PM_IndicatorWidth, &plain, plain.widget),
                         style->pixelMetric(QStyle::PM_IndicatorHeight, &plain, plain.widget));
        box.rect.moveCenter(option.rect.center());
        box.state = (box.state & ~(QStyle::State_On | QStyle::State_Off))
                    | (state == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, plain.widget);
    } else {
        QStyledItemDelegate::paint(painter, plain, index);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (grid_->gridModel().bold(index.column() + 1, index.row() + 1))
        option->font.setBold(true);
}

} // namespace grid
