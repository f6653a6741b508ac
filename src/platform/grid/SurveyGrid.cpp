#include "platform/grid/SurveyGrid.h"

#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridPrintable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <set>

namespace grid {

namespace {

// Rounds to the nearest whole pixel, so a very small size can become 0.
int pixels(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

} // namespace

SurveyGrid::SurveyGrid(QWidget* parent) : SurveyGrid(GridLayout{}, parent) {}

SurveyGrid::SurveyGrid(const GridLayout& layout, QWidget* parent)
    : QTableView(parent), model_(std::make_unique<GridModel>())
{
    // The headers have no sections to size or hide until a model is set, so this comes before
    // setLayout.
    setModel(model_.get());
    setItemDelegate(new GridDelegate(this));
    printable_ = std::make_unique<GridPrintable>(*this);
    setFont(QFont(QString::fromLatin1(kGridFontFamily), int(kGridFontPoints)));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // No edit on a click of the current cell: the view would wait a
    // double-click interval to open the editor and drop the keys typed in
    // that time. A typed key or a double click opens the editor at once.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    // TAB moves between the window's controls; ENTER between cells.
    setTabKeyNavigation(false);
    setWordWrap(true);
    // Narrow columns clip their labels as the printed form does.
    setTextElideMode(Qt::ElideNone);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        // Lifts the style's lower limit, so that narrow columns and low rows can keep the size the
        // layout gives them.
        h->setMinimumSectionSize(0);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setSectionsClickable(true);
    connect(this, &QAbstractItemView::clicked, this, &SurveyGrid::onClicked);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SurveyGrid::onHeaderClicked);
    setLayout(layout);
}

SurveyGrid::~SurveyGrid()
{
    // The view must let go of the model before the model goes.
    setModel(nullptr);
}

// Column numbers start at 1, so a sortColumn_ of 0 means no column is sorted and the next header
// click sorts ascending.
void SurveyGrid::setLayout(const GridLayout& layout)
{
    model_->setLayout(layout);
    sortColumn_ = 0;
    applyLayout();
}

const GridLayout& SurveyGrid::gridLayout() const
{
    return model_->layout();
}

// Copies the whole layout to the view. It runs again after setMaxRows, so it must give the same
// result when repeated.
void SurveyGrid::applyLayout()
{
    const GridLayout& l = model_->layout();
    horizontalHeader()->setVisible(!l.colHeaderHidden);
    verticalHeader()->setVisible(!l.rowHeaderHidden);
    for (int c = 1; c <= l.maxCols; ++c) {
        setColumnWidth(c - 1, pixels(colWidthTwips(l.colWidth(c))));
        setColumnHidden(c - 1, l.colHiddenAt(c) || l.colWidth(c) <= 0);
    }
    // Rows of the default height take it from the header at once: sized one
    // by one, a list grown to thousands of rows takes a long time to fill.
    const int defaultHeight = pixels(rowHeightTwips(l.defaultRowHeight));
    if (defaultHeight > 0)
        verticalHeader()->setDefaultSectionSize(defaultHeight);
    for (int r = 1; r <= l.maxRows; ++r) {
        const int height = pixels(rowHeightTwips(l.rowHeight(r)));
        // A hidden row reports size 0, so it gets its height here too and has it ready when it is
        // shown again.
        if (height != verticalHeader()->sectionSize(r - 1))
            setRowHeight(r - 1, height);
        // A row is hidden by its own flag or by having no height. The flag is read from the model,
        // which keeps rows hidden through RowHidden out of sight when the layout is applied again.
        const bool hidden = model_->rowHidden(r) || l.rowHeight(r) <= 0;
        if (hidden != QTableView::isRowHidden(r - 1))
            QTableView::setRowHidden(r - 1, hidden);
    }
    verticalHeader()->setFixedWidth(pixels(colWidthTwips(l.colWidth(0))));
    horizontalHeader()->setFixedHeight(pixels(rowHeightTwips(l.rowHeight(0))));
    applySpans();
}

// Cuts each merged block to the grid's edge. With 4 rows, a block over columns 2 to 4 and rows 3
// to 5 becomes setSpan(2, 1, 2, 3). Old spans are cleared first, or blocks of an earlier layout
// would remain.
void SurveyGrid::applySpans()
{
    clearSpans();
    const GridLayout& l = model_->layout();
    for (const CellRange& m : l.merges) {
        if (!model_->inside(m.col, m.row))
            continue;
        const int rows = std::min(m.row2, l.maxRows) - m.row + 1;
        const int cols = std::min(m.col2, l.maxCols) - m.col + 1;
        if (rows > 1 || cols > 1)
            setSpan(m.row - 1, m.col - 1, rows, cols);
    }
}

QString SurveyGrid::GetText(int col, int row) const
{
    return model_->text(col, row);
}

// Neither lock nor cell type is checked, and GridEdit and Change are not emitted here, unlike in
// typeText.
void SurveyGrid::SetText(int col, int row, const QVariant& value)
{
    model_->setValue(col, row, value);
}

// Views hear of changed cells only when the last of any nested BatchUpdate objects is destroyed.
// The grid must outlive the object.
SurveyGrid::BatchUpdate::BatchUpdate(SurveyGrid& grid) : grid_(grid) { grid_.model_->holdViewUpdates(true); }

SurveyGrid::BatchUpdate::~BatchUpdate() { grid_.model_->holdViewUpdates(false); }

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Values beyond the range of int are
// held at its ends, since converting them would not give a usable number.
int SurveyGrid::GetInteger(int col, int row) const
{
    const double v = model_->number(col, row);
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return int(std::lround(v));
}

void SurveyGrid::SetInteger(int col, int row, int value)
{
    model_->setValue(col, row, value);
}

// A header or outside cell is ignored and the cursor stays where it is.
void SurveyGrid::SetActiveCell(int col, int row)
{
    if (model_->inside(col, row))
        setCurrentIndex(model_->index(row - 1, col - 1));
}

// Before the cursor has been placed it stands on the first cell, never on
// a header (whose text a caller would take for data).
int SurveyGrid::ActiveRow() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 1;
}

int SurveyGrid::ActiveCol() const
{
    return currentIndex().isValid() ? currentIndex().column() + 1 : 1;
}

void SurveyGrid::ClearRange(int col, int row, int col2, int row2, bool)
{
    model_->clear(col, row, col2, row2);
}

// Acts on the cell in col_ and row_, which need not be the cursor's cell.
void SurveyGrid::setLock(bool locked)
{
    setCellLock(col_, row_, locked);
}

void SurveyGrid::setBackColor(Colours::Bgr colour)
{
    setCellBackColor(col_, row_, colour);
}

void SurveyGrid::setRowHidden(bool hidden)
{
    RowHidden(row_, hidden);
}

void SurveyGrid::setCellLock(int col, int row, bool locked)
{
    model_->setLocked(col, row, locked);
}

void SurveyGrid::setCellBackColor(int col, int row, Colours::Bgr colour)
{
    model_->setBackColor(col, row, colour);
}

Colours::Bgr SurveyGrid::cellBackColor(int col, int row) const
{
    return model_->backColor(col, row);
}

bool SurveyGrid::cellLocked(int col, int row) const
{
    return model_->locked(col, row);
}

bool SurveyGrid::isRowHidden(int row) const
{
    return model_->rowHidden(row);
}

// Row 0 stands for the column header, which only the view knows about. For a data row both model
// and view are told: the view hides it now, and the model's flag lets applyLayout hide it again
// later.
void SurveyGrid::RowHidden(int row, bool hidden)
{
    if (row == 0) {
        horizontalHeader()->setVisible(!hidden);
        return;
    }
    if (!model_->inside(1, row))
        return;
    model_->setRowHidden(row, hidden);
    QTableView::setRowHidden(row - 1, hidden);
}

int SurveyGrid::MaxRows() const
{
    return model_->maxRows();
}

void SurveyGrid::setMaxRows(int rows)
{
    model_->setMaxRows(rows);
    applyLayout();
}

int SurveyGrid::MaxCols() const
{
    return model_->maxCols();
}

// For a check box CheckEdit comes first; GridEdit and Change follow for every kind of cell.
void SurveyGrid::userChanged(int col, int row, bool check)
{
    if (check)
        emit CheckEdit(col, row);
    emit GridEdit(col, row);
    emit Change(col, row);
}

void SurveyGrid::refused(int col, int row, const QString& text)
{
    refused(col, row, text, GridModel::limitsText(model_->type(col, row)));
}

void SurveyGrid::refused(int col, int row, const QString& text, const QString& limits)
{
    // Shown once the editor has closed: the focus going back to the grid
    // would take a tip shown now away at once.
    QTimer::singleShot(0, this, [this, col, row, limits] {
        if (!isVisible())
            return;
        const QRect cell = visualRect(model_->index(row - 1, col - 1));
        QToolTip::showText(viewport()->mapToGlobal(cell.bottomLeft()), limits, viewport(), cell, 8000);
    });
    emit InputRefused(col, row, text, limits);
}

void SurveyGrid::editorRefused(int col, int row, const QString& text)
{
    const auto [c, r] = model_->anchor(col, row);
    refused(c, r, text);
}

// Returns true also when the text leaves the cell as it was; only a real change emits signals.
// Signals name the first cell of a merged block: typing at (3, 3) in a block that starts at (2, 3)
// reports (2, 3).
bool SurveyGrid::typeText(int col, int row, const QString& text)
{
    const auto result = model_->userEdit(col, row, text);
    if (result == GridModel::Edit::Refused)
        return false;
    if (result == GridModel::Edit::Invalid) {
        const auto [c, r] = model_->anchor(col, row);
        refused(c, r, text);
        return false;
    }
    if (result == GridModel::Edit::Changed) {
        const auto [c, r] = model_->anchor(col, row);
        userChanged(c, r, model_->type(c, r).kind == CellType::Check);
    }
    return true;
}

// A ticked box holds "1" and an unticked one is empty. Going through typeText makes a toggle emit
// the same signals as typing.
bool SurveyGrid::toggleCheck(int col, int row)
{
    if (!model_->inside(col, row) || model_->type(col, row).kind != CellType::Check || model_->locked(col, row))
        return false;
    return typeText(col, row, model_->text(col, row) == QLatin1String("1") ? QString() : QStringLiteral("1"));
}

// Cells covered by a merged block do not count, only its first cell, so stepping with Enter enters
// a block once.
bool SurveyGrid::isShownCell(int col, int row) const
{
    return !isColumnHidden(col - 1) && !QTableView::isRowHidden(row - 1)
           && model_->anchor(col, row) == std::make_pair(col, row);
}

// Goes along the row, then to the start of the next: with 5 columns, (5, 2) leads to (1, 3). There
// is no wrap from the last row to the top. The second pass also runs when only locked cells follow
// the cursor.
void SurveyGrid::moveToNextCell()
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) {
        SetActiveCell(1, 1);
        return;
    }
    // The next cell that takes typing, so that answers typed after Enter are
    // not lost in a label; a grid locked throughout still steps cell by cell.
    for (const bool needsInput : {true, false}) {
        int col = cur.column() + 1, row = cur.row() + 1;
        const int total = model_->maxCols() * model_->maxRows();
        for (int step = 0; step < total; ++step) {
            if (++col > model_->maxCols()) {
                col = 1;
                if (++row > model_->maxRows())
                    break;
            }
            if (isShownCell(col, row) && (!needsInput || !cellLocked(col, row))) {
                SetActiveCell(col, row);
                return;
            }
        }
    }
    // The last cell: stay.
}

int SurveyGrid::pasteText(int col, int row, const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    struct Part {
        int col, row;
        QString text;
    };
    std::vector<Part> parts;
    const QStringList lines = t.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size(); ++j)
            parts.push_back({col + j, row + i, cells[j]});
    }
    if (parts.size() == 1)
        return typeText(col, row, parts.front().text) ? 1 : 0;

    // A block goes in whole or not at all. Each part needs an open cell of
    // its own that the user can see: two parts on one merged cell would
    // leave only the second, and a part past the grid's edge, or in a
    // hidden row or column, would go without a trace.
    const auto [c0, r0] = model_->anchor(col, row);
    std::set<std::pair<int, int>> taken;
    const Part* invalid = nullptr;  // the first part its cell does not take
    for (const Part& p : parts) {
        const bool open = model_->inside(p.col, p.row) && !isColumnHidden(p.col - 1)
                          && !QTableView::isRowHidden(p.row - 1) && taken.insert(model_->anchor(p.col, p.row)).second;
        const GridModel::Edit edit = open ? model_->checkEdit(p.col, p.row, p.text) : GridModel::Edit::Refused;
        if (edit == GridModel::Edit::Refused) {
            refused(c0, r0, text,
                    QStringLiteral("Nothing was pasted: the %1 copied cells do not fit the open cells here.")
                        .arg(parts.size()));
            return 0;
        }
        if (edit == GridModel::Edit::Invalid && !invalid)
            invalid = &p;
    }
    if (invalid) {
        const auto [c, r] = model_->anchor(invalid->col, invalid->row);
        refused(c, r, invalid->text);
        return 0;
    }
    for (const Part& p : parts)
        typeText(p.col, p.row, p.text);
    return int(parts.size());
}

// These keys are taken before the base class sees them, since any key typed there may open an
// editor. While an editor is open they all go to the base class.
void SurveyGrid::keyPressEvent(QKeyEvent* e)
{
    const QModelIndex cur = currentIndex();
    const int col = cur.column() + 1, row = cur.row() + 1;
    if (cur.isValid() && state() != QAbstractItemView::EditingState) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            moveToNextCell();
            return;
        }
        if (e->matches(QKeySequence::Paste)) {
            pasteText(col, row, QApplication::clipboard()->text());
            return;
        }
        if (model_->type(col, row).kind == CellType::Check && e->key() == Qt::Key_Space) {
            toggleCheck(col, row);
            return;
        }
        if (e->key() == Qt::Key_Delete) {
            // Sent as typed empty text, so a locked cell keeps its value.
            typeText(col, row, QString());
            return;
        }
    }
    QTableView::keyPressEvent(e);
}

void SurveyGrid::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    // Tabbing into a form grid whose cursor rests on a label would let the
    // first answer typed fall into that label: start at the first open cell.
    if (e->reason() != Qt::TabFocusReason && e->reason() != Qt::BacktabFocusReason)
        return;
    const QModelIndex cur = currentIndex();
    if (cur.isValid() && !cellLocked(cur.column() + 1, cur.row() + 1))
        return;
    // If no shown cell is open, the cursor stays where it was.
    for (int row = 1; row <= model_->maxRows(); ++row)
        for (int col = 1; col <= model_->maxCols(); ++col)
            if (isShownCell(col, row) && !cellLocked(col, row)) {
                SetActiveCell(col, row);
                return;
            }
}

// CellEnter follows every move to a valid cell, including moves made by SetActiveCell and by
// tabbing in.
void SurveyGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        emit CellEnter(current.column() + 1, current.row() + 1);
}

// The box is toggled before Click goes out, so a receiver reads the new value.
void SurveyGrid::onClicked(const QModelIndex& index)
{
    const int col = index.column() + 1, row = index.row() + 1;
    if (model_->type(col, row).kind == CellType::Check)
        toggleCheck(col, row);
    emit Click(col, row);
}

// Clicking column 3 twice sorts it ascending, then descending; clicking column 4 next starts
// ascending again.
void SurveyGrid::onHeaderClicked(int section)
{
    if (!model_->layout().sortableByHeader)
        return;
    const int col = section + 1;
    sortAscending_ = sortColumn_ == col ? !sortAscending_ : true;
    sortColumn_ = col;
    model_->sortFilledRows(col, sortAscending_);
}

// The reference is valid only as long as the grid, whose model it reads when printing.
const print::Printable& SurveyGrid::printable() const
{
    return *printable_;
}

} // namespace grid
