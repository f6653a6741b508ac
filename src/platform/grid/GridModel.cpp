/*
 * Holds the state of a grid and answers the Qt views about it: cell texts and numbers, the
 * resolved settings of each cell, merged blocks and formulas that add up other cells. Cells are
 * addressed as (col, row) from 1 with the headers at 0, while Qt's indexes start at 0 without
 * headers, so the model methods add 1 to them. Program writes enter by setValue and typed input by
 * userEdit, which checks it with acceptInput first; both end in store, which tells the views and
 * recalculates the formulas that use the cell. A layout must be resolved by rebuild before
 * rebuildFormulas can link the formulas, since the links point at the first cells of merged
 * blocks.
 */
#include "platform/grid/GridModel.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace grid {

namespace {

// Matches "5", "-5", "5." and ".5", but no plus sign, exponent, grouping or lone point. Callers
// trim first, and typed input goes through withDotDecimal before it.
const QRegularExpression& numberPattern()
{
    static const QRegularExpression re(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return re;
}

// Typed numbers take "." and, where the user's locale writes another
// decimal point, that one too; never grouping.
QString withDotDecimal(QString t)
{
    // With a decimal comma "2,5" becomes "2.5". A grouped "1.000,5" becomes "1.000.5", whose two
    // points numberPattern then refuses.
    const QString dp = QLocale().decimalPoint();
    if (dp != QLatin1String("."))
        t.replace(dp, QLatin1String("."));
    return t;
}

// Counts the decimals that matter: "2.50" has 1 and "3.00" has 0, so zeros at the end do not break
// a cell's limit. The text must already use "." as its decimal point.
int decimalsOf(const QString& t)
{
    const int dot = t.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    QString frac = t.mid(dot + 1);
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    return int(frac.size());
}

QDate parseDate(const QString& text)
{
    // The first format that gives a valid date wins. Both formats with the year last put the day
    // first, so "03/04/1980" is 3 April; changing that would silently swap day and month.
    static const char* const formats[] = {"yyyy-MM-dd", "yyyy/MM/dd", "dd/MM/yyyy", "d/M/yyyy"};
    for (const char* f : formats) {
        const QDate d = QDate::fromString(text.trimmed(), QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}

// A date cell shows its date with the century first and "/" between the
// parts: 1980/03/25, never in an order that could swap day and month.
QString cellDate(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

// Both limits are inclusive, and an unset limit leaves its side open.
bool inDateRange(const CellType& t, const QDate& d)
{
    return (!t.earliest.isValid() || d >= t.earliest) && (!t.latest.isValid() || d <= t.latest);
}

bool isNumeric(const QVariant& v)
{
    // Goes by the type of the variant, not its content: a string "12" is not numeric here. Bool
    // counts as a number, so that true reaches a tick cell as 1.
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isTick(const QString& s)
{
    // -1 counts as a tick beside 1, since it is a common stored form of "true". Other words, such
    // as "yes", are no tick.
    const QString t = s.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool isLineBreak(QChar c)
{
    // Tab is left out on purpose of the callers: oneLine turns a tab into a blank in every case,
    // but may drop a line break.
    switch (c.unicode()) {
    case u'\n': case u'\v': case u'\f': case u'\r': case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

// Turns each tab and line break into one blank, "\r\n" counting as one break. With a cursor given,
// a break that ends right at the cursor is dropped, so a pasted line with its closing break gains
// no blank: "ab\r\n" with the cursor at 4 gives "ab" and 2. "a\r\nb" with the cursor at 4 gives "a
// b" and 3.
QString GridModel::oneLine(const QString& text, int* cursor)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c == u'\t' || isLineBreak(c); }))
        return text;
    QString out;
    out.reserve(text.size());
    int moved = cursor ? *cursor : 0;
    for (int i = 0; i < int(text.size()); ++i) {
        const QChar c = text[i];
        if (c != u'\t' && !isLineBreak(c)) {
            out += c;
            continue;
        }
        int end = i + 1;
        if (c == u'\r' && end < int(text.size()) && text[end] == u'\n')
            ++end;
        const bool dropped = cursor && c != u'\t' && end == *cursor;
        if (!dropped)
            out += QLatin1Char(' ');
        // Only breaks that end at or before the cursor shift it, by the characters lost: two for a
        // dropped "\r\n", one when a blank takes its place, none for a single character replaced.
        // The test uses the cursor's first position, which is why the new one is gathered in
        // moved.
        if (cursor && *cursor >= end)
            moved -= (end - i) - (dropped ? 0 : 1);
        i = end - 1;
    }
    if (cursor)
        *cursor = moved;
    return out;
}

// Decides whether a cell of this type takes the input and gives the form it is stored in. Empty
// input passes for every kind and stores an empty text, which is how a user empties a cell. On
// refusal normalized is left untouched.
bool GridModel::acceptInput(const CellType& type, const QString& input, QString* normalized)
{
    QString out;
    switch (type.kind) {
    case CellType::Text:
        // Capitals and line breaks are settled before the length is measured, since both can
        // change it: "AB\r\nC" counts as the four characters of "AB C", and "ß" becomes "SS".
        out = oneLine(type.upperCase ? input.toUpper() : input);
        if (type.maxLength > 0 && out.size() > type.maxLength)
            return false;
        // Compares with 0 to 9 rather than calling isDigit, which would also let through the
        // digits of other scripts.
        if (type.digitsOnly && !std::all_of(out.begin(), out.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        if (type.noBlanks && std::any_of(out.begin(), out.end(), [](QChar c) { return c.isSpace(); }))
            return false;
        break;
    case CellType::Number: {
        const QString t = withDotDecimal(input.trimmed());
        if (!t.isEmpty()) {
            if (!numberPattern().match(t).hasMatch() || decimalsOf(t) > type.decimals)
                return false;
            // A whole-number cell takes no decimal point at all: "1,000"
            // pasted under a comma-decimal locale would otherwise become 1.
            if (type.decimals == 0 && t.contains(QLatin1Char('.')))
                return false;
            // Far too many digits read as infinity, which no limit stops
            // and which the cell would show as empty.
            const double v = t.toDouble();
            if (!std::isfinite(v))
                return false;
            // The tolerance grows with the value, 1e-12 up to 1 and 1e-7 at 100000, so that a
            // number on the limit is not refused for a rounding error in its last binary digits.
            const double eps = 1e-12 * std::max(1.0, std::abs(v));
            if (v < type.minimum - eps || v > type.maximum + eps)
                return false;
            out = plainNumber(v);
        }
        break;
    }
    case CellType::Check: {
        const QString t = input.trimmed();
        // A tick is stored as "1" and no tick as an empty text, never as "0". The test in data for
        // a checked box and the one in sortFilledRows for a filled row rest on this.
        if (isTick(t))
            out = QStringLiteral("1");
        else if (!(t.isEmpty() || t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0))
            return false;
        break;
    }
    case CellType::Date:
        if (!input.trimmed().isEmpty()) {
            const QDate d = parseDate(input);
            if (!d.isValid() || !inDateRange(type, d))
                return false;
            out = cellDate(d);
        }
        break;
    }
    if (normalized)
        *normalized = out;
    return true;
}

QDate GridModel::dateOf(const QString& text) { return parseDate(text); }

// Tells the editor what to do with each change: Invalid undoes it, while Intermediate lets the
// user go on typing but is not yet good input. A text that breaks its rule cannot be mended by
// typing more, so it falls to Invalid at once: with a maximum of 5, the sixth character is
// refused.
QValidator::State GridModel::inputState(const CellType& type, const QString& input)
{
    if (acceptInput(type, input, nullptr))
        return QValidator::Acceptable;
    switch (type.kind) {
    case CellType::Number: {
        // Every sign, digit and decimal point typed stays in the editor, also
        // past the cell's limits or decimals: a key dropped there would have
        // the cell take another number than the one typed (100000 as
        // 10000, 2.5 as 25). Such a number is refused whole when the edit
        // ends, and the user is told the cell's limits.
        static const QRegularExpression shape(QStringLiteral("^-?\\d*\\.?\\d*$"));
        return shape.match(withDotDecimal(input.trimmed())).hasMatch() ? QValidator::Intermediate
                                                                      : QValidator::Invalid;
    }
    case CellType::Date: {
        // Lets a date grow from its parts: "1980/0" is no date yet but may become one. Ten
        // characters are the length of yyyy/mm/dd. A complete date outside the cell's range also
        // stays Intermediate, so it can be corrected in place.
        static const QRegularExpression partial(QStringLiteral("^[0-9/\\-]*$"));
        return partial.match(input.trimmed()).hasMatch() && input.size() <= 10 ? QValidator::Intermediate
                                                                                : QValidator::Invalid;
    }
    default:
        return QValidator::Invalid;
    }
}

QString GridModel::limitsText(const CellType& type)
{
    switch (type.kind) {
    case CellType::Number:
        // A whole-number cell can only reach the whole numbers inside its limits, so limits of 0.5
        // and 9.5 are told as 1 to 9.
        if (type.decimals <= 0)
            return QStringLiteral("This cell takes a whole number from %1 to %2.")
                .arg(plainNumber(std::ceil(type.minimum)), plainNumber(std::floor(type.maximum)));
        return QStringLiteral("This cell takes a number from %1 to %2 with at most %3 %4.")
            .arg(plainNumber(type.minimum), plainNumber(type.maximum), QString::number(type.decimals),
                 type.decimals == 1 ? QStringLiteral("decimal") : QStringLiteral("decimals"));
    case CellType::Text: {
        QString what = type.digitsOnly ? QStringLiteral("digits only") : QStringLiteral("text");
        if (type.maxLength > 0)
            what += QStringLiteral(", at most %1 characters").arg(type.maxLength);
        return QStringLiteral("This cell takes %1.").arg(what);
    }
    case CellType::Date: {
        QString text = QStringLiteral("This cell takes a date written yyyy/mm/dd");
        if (type.earliest.isValid() && type.latest.isValid())
            text += QStringLiteral(" from %1 to %2").arg(cellDate(type.earliest), cellDate(type.latest));
        else if (type.earliest.isValid())
            text += QStringLiteral(" from %1 on").arg(cellDate(type.earliest));
        else if (type.latest.isValid())
            text += QStringLiteral(" up to %1").arg(cellDate(type.latest));
        return text + QLatin1Char('.');
    }
    case CellType::Check:
        return QStringLiteral("This cell takes a tick or nothing.");
    }
    return {};
}

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Sets up the default layout of one column and one row, so that the tables and the first cell
    // type exist before anything asks for them.
    setLayout(GridLayout{});
}

// True for the cells of the body only. User edits are tested with this; reads and program writes
// use addressable, which includes row 0 and column 0, the headers.
bool GridModel::inside(int col, int row) const
{
    return col >= 1 && col <= layout_.maxCols && row >= 1 && row <= layout_.maxRows;
}

bool GridModel::addressable(int col, int row) const
{
    return col >= 0 && col <= layout_.maxCols && row >= 0 && row <= layout_.maxRows;
}

// Leads from a cell covered by a merged block to the block's first cell, which holds the text and
// settings for the whole block. The cell must be addressable, for no range is checked here; the
// callers do that.
int GridModel::anchorIndex(int col, int row) const
{
    const int i = cellAt(col, row);
    return attrs_[i].anchor >= 0 ? attrs_[i].anchor : i;
}

std::pair<int, int> GridModel::anchor(int col, int row) const
{
    if (!addressable(col, row))
        return {col, row};
    const int i = anchorIndex(col, row);
    return {colOf(i), rowOf(i)};
}

namespace {
bool sameType(const CellType& a, const CellType& b)
{
    return a.kind == b.kind && a.maxLength == b.maxLength && a.digitsOnly == b.digitsOnly &&
           a.upperCase == b.upperCase && a.minimum == b.minimum && a.maximum == b.maximum &&
           a.decimals == b.decimals && a.earliest == b.earliest && a.latest == b.latest;
}
} // namespace

std::uint16_t GridModel::typeIndex(const CellType& type)
{
    for (std::size_t k = 0; k < types_.size(); ++k)
        if (sameType(types_[k], type))
            return std::uint16_t(k);
    types_.push_back(type);
    return std::uint16_t(types_.size() - 1);
}

// Copies the result of the cascade into the cell's own entry, so that painting need not search the
// layout's maps. A later change in layout_ does not reach this copy by itself: setLocked and
// setBackColor write to both. The anchor is left as it was.
void GridModel::resolve(int col, int row)
{
    Attr& a = attrs_[cellAt(col, row)];
    a.type = typeIndex(layout_.typeAt(col, row));
    a.locked = layout_.lockedAt(col, row);
    a.back = layout_.backColorAt(col, row);
    a.fore = layout_.foreColorAt(col, row);
    a.bold = layout_.boldAt(col, row);
    a.align = layout_.alignAt(col, row);
}

void GridModel::setLayout(const GridLayout& layout)
{
    beginResetModel();
    layout_ = layout;
    // Done before rebuild, which takes the table sizes from these two. With zero rows and columns
    // one entry remains, the corner of the headers.
    layout_.maxCols = std::max(0, layout_.maxCols);
    layout_.maxRows = std::max(0, layout_.maxRows);
    cells_.clear();
    types_.assign(1, CellType{});
    rebuild(-1);
    // rebuildFormulas reports each result through cellChanged. Inside a model reset the views must
    // not be told of single cells, so the flag keeps those signals back until endResetModel.
    resetting_ = true;
    rebuildFormulas();
    resetting_ = false;
    endResetModel();
}

// Grows or shrinks the grid while the values of the remaining rows stay. Rows cut off lose their
// values; if they are added again they start from the layout's texts. The formulas are linked
// anew, since their terms may now lie inside or outside the grid.
void GridModel::setMaxRows(int rows)
{
    rows = std::max(0, rows);
    if (rows == layout_.maxRows)
        return;
    beginResetModel();
    const int oldRows = layout_.maxRows;
    layout_.maxRows = rows;
    rebuild(oldRows);
    resetting_ = true;
    rebuildFormulas();
    resetting_ = false;
    endResetModel();
}

// Sizes the cell tables for the layout; keeps the values of rows up to
// oldRows (none when oldRows < 0) and puts the layout's texts into the rest.
void GridModel::rebuild(int oldRows)
{
    // The headers take one more row and column: 11 columns and 30 rows need 12 * 31 = 372 entries.
    const int size = (layout_.maxCols + 1) * (layout_.maxRows + 1);
    // Growing from 30 to 40 rows keeps 30 and makes rows 31 to 40. Shrinking to 20 puts firstNew
    // at the end of the table, so nothing is filled. With -1 everything is new. Keeping rows in
    // place relies on an unchanged column count, which holds because setMaxRows touches the rows
    // alone.
    const int keepRows = std::min(oldRows, layout_.maxRows);
    // Rows follow each other in the tables: the kept ones stay where they
    // are, and only the rows added are made.
    const int firstNew = cellAt(0, keepRows + 1);
    cells_.resize(size);
    std::fill(cells_.begin() + firstNew, cells_.end(), Cell{});

    // Kept rows take over their present flag, which setRowHidden may have changed; the layout's
    // list of hidden rows decides for new rows only.
    std::vector<char> hidden(layout_.maxRows + 1, 0);
    for (int r = 0; r <= keepRows; ++r)
        hidden[r] = rowHidden_[r];
    for (int r : layout_.hiddenRows)
        if (r > keepRows && r <= layout_.maxRows)
            hidden[r] = 1;
    rowHidden_.swap(hidden);

    attrs_.resize(size);
    std::fill(attrs_.begin() + firstNew, attrs_.end(), Attr{});
    // A row with no settings of its own, nor any of its cells, takes every
    // setting from the columns: resolved once and copied, so that a list
    // grown to thousands of rows is sized quickly.
    std::vector<char> ownSettings(layout_.maxRows + 1, 0);
    for (const auto& [at, settings] : layout_.cellSettings)
        if (at.second >= 0 && at.second <= layout_.maxRows)
            ownSettings[at.second] = 1;
    for (const auto& [r, settings] : layout_.rowSettings)
        if (r >= 0 && r <= layout_.maxRows)
            ownSettings[r] = 1;
    // The first row without settings of its own becomes the pattern for later ones. The copying
    // must come before the merges below: a copied anchor would tie the cells of every such row to
    // a block of the pattern row.
    int plainRow = -1;
    for (int r = keepRows + 1; r <= layout_.maxRows; ++r) {
        if (!ownSettings[r] && plainRow >= 0) {
            const auto from = attrs_.begin() + cellAt(0, plainRow);
            std::copy(from, from + layout_.maxCols + 1, attrs_.begin() + cellAt(0, r));
            continue;
        }
        for (int c = 0; c <= layout_.maxCols; ++c)
            resolve(c, r);
        if (!ownSettings[r])
            plainRow = r;
    }
    // Points every covered cell directly at the block's first cell, which keeps no anchor itself,
    // so one step always suffices in anchorIndex. Blocks are cut at the edge of the grid, and all
    // are gone through again on each call, so that one reaching into added rows covers them too.
    for (const CellRange& m : layout_.merges) {
        if (!addressable(m.col, m.row))
            continue;
        const int first = cellAt(m.col, m.row);
        for (int r = m.row; r <= std::min(m.row2, layout_.maxRows); ++r)
            for (int c = m.col; c <= std::min(m.col2, layout_.maxCols); ++c)
                if (cellAt(c, r) != first)
                    attrs_[cellAt(c, r)].anchor = first;
    }
    for (const auto& [at, text] : layout_.texts) {
        const auto [c, r] = at;
        // Kept rows are passed over, or the layout's text would replace what the user has entered
        // there. The merges must be in place by now, because the text goes to the first cell of
        // its block.
        if (addressable(c, r) && r > keepRows) {
            Cell& cell = cells_[anchorIndex(c, r)];
            cell.text = text;
            cell.number = leadingNumber(text);
        }
    }
}

// Links the formulas in both directions: formulaOf_ finds the formula that fills a cell,
// dependents_ the formulas that use it. Terms outside the grid are left out and so add nothing.
// All links are made before the first result is worked out, because passing a result on needs the
// complete lists.
void GridModel::rebuildFormulas()
{
    formulas_.clear();
    dependents_.assign(cells_.size(), {});
    formulaOf_.assign(cells_.size(), -1);
    for (const auto& [at, f] : layout_.formulas) {
        if (!addressable(at.first, at.second))
            continue;
        std::vector<int> terms;
        for (const auto& [c, r] : f.cells)
            if (addressable(c, r))
                terms.push_back(anchorIndex(c, r));
        const int target = anchorIndex(at.first, at.second);
        const int k = int(formulas_.size());
        formulas_.emplace_back(target, terms);
        formulaOf_[target] = k;
        for (int t : terms)
            dependents_[t].push_back(k);
    }
    // Each formula in turn; one that feeds another pushes its value on.
    for (const auto& [target, terms] : formulas_) {
        (void)terms;
        // The layout's map runs by column, then row. A total in (5, 3) that adds a subtotal in
        // (11, 3) is therefore worked out before the subtotal has its value; the push at the end
        // of the subtotal's turn then brings the total up to date.
        Cell& cell = cells_[target];
        const double v = evaluate(formulaOf_[target]);
        cell.text = formatResult(target, v);
        cell.number = v;
        cellChanged(target);
        recomputeDependents(target, 0);
    }
}

double GridModel::evaluate(int k) const
{
    double sum = 0;
    for (int t : formulas_[k].second)
        sum += numberAt(t);
    return sum;
}

double GridModel::numberAt(int i) const
{
    const Cell& cell = cells_[i];
    // NaN marks a number not read yet: store leaves it for text cells that no formula uses. The
    // text is then parsed at each call, and the result is not kept.
    return std::isnan(cell.number) ? leadingNumber(cell.text) : cell.number;
}

QString GridModel::formatResult(int i, double value) const
{
    const CellType& t = typeOf(i);
    // Only a result with a fraction is written with the cell's full decimals: 2.5 in a cell of two
    // decimals shows "2.50", while a whole result carries none.
    if (t.kind == CellType::Number && t.decimals > 0 && value != std::floor(value))
        return QString::number(value, 'f', t.decimals);
    return plainNumber(value);
}

// Follows a change through the formulas, depth first. A formula whose text stays the same ends its
// branch, so nothing beyond it is touched. The depth limit also holds for a chain without a loop:
// at most 33 formulas in a row follow one change.
void GridModel::recomputeDependents(int i, int depth)
{
    // A formula that uses itself, directly or round a loop, stops here.
    if (depth > 32)
        return;
    for (int k : dependents_[i]) {
        const int target = formulas_[k].first;
        const double v = evaluate(k);
        const QString text = formatResult(target, v);
        Cell& cell = cells_[target];
        if (cell.text == text)
            continue;
        cell.text = text;
        cell.number = v;
        cellChanged(target);
        recomputeDependents(target, depth + 1);
    }
}

// Holds may be nested: after two holds the first release stays silent and the second reports the
// whole grid and both headers. Values and formulas still change during a hold; only the signals
// wait. The count never falls below zero, and an empty grid has no valid index to report.
void GridModel::holdViewUpdates(bool hold)
{
    holding_ = std::max(0, holding_ + (hold ? 1 : -1));
    if (hold || holding_ > 0 || layout_.maxRows < 1 || layout_.maxCols < 1)
        return;
    emit dataChanged(index(0, 0), index(layout_.maxRows - 1, layout_.maxCols - 1));
    emit headerDataChanged(Qt::Horizontal, 0, layout_.maxCols - 1);
    emit headerDataChanged(Qt::Vertical, 0, layout_.maxRows - 1);
}

void GridModel::cellChanged(int i)
{
    if (resetting_ || holding_ > 0)
        return;  // the reset, or the end of the hold, tells the views about every cell
    // Headers have a signal of their own in Qt, and sections count from 0, hence the subtraction.
    // The corner at (0, 0) belongs to neither header and is reported to nobody.
    const int c = colOf(i), r = rowOf(i);
    if (r == 0 && c > 0)
        emit headerDataChanged(Qt::Horizontal, c - 1, c - 1);
    else if (c == 0 && r > 0)
        emit headerDataChanged(Qt::Vertical, r - 1, r - 1);
    else if (r > 0 && c > 0) {
        const QModelIndex mi = QAbstractTableModel::index(r - 1, c - 1);
        emit dataChanged(mi, mi);
    }
}

// Expects the index of a block's first cell and a text that is already in its stored form. An
// unchanged text ends here without signals or recalculation. The number must be set before the
// dependents are recalculated, since evaluate reads it.
void GridModel::store(int i, const QString& text)
{
    Cell& cell = cells_[i];
    if (cell.text == text)
        return;
    cell.text = text;
    // The number of a text cell is read when asked: a list filled from a
    // query would otherwise parse every name it shows.
    const CellType::Kind kind = typeOf(i).kind;
    if (kind == CellType::Check)
        cell.number = text == QLatin1String("1") ? 1 : 0;
    else if (kind == CellType::Number || !dependents_[i].empty())
        cell.number = leadingNumber(text);
    else
        cell.number = std::numeric_limits<double>::quiet_NaN();
    cellChanged(i);
    recomputeDependents(i, 0);
}

QString GridModel::text(int col, int row) const
{
    if (!addressable(col, row))
        return QString();
    return cells_[anchorIndex(col, row)].text;
}

double GridModel::number(int col, int row) const
{
    if (!addressable(col, row))
        return 0;
    return numberAt(anchorIndex(col, row));
}

// The program's way of writing, which asks neither for the lock nor for the cell's limits: a value
// from storage goes in even if a user could not type it. Text that cannot be read as the cell's
// number or date is stored as it stands.
void GridModel::setValue(int col, int row, const QVariant& value)
{
    if (!addressable(col, row))
        return;
    const int i = anchorIndex(col, row);
    // A formula cell always shows its result: a stored total written over
    // it would stand until one of its terms changed.
    if (formulaOf_[i] >= 0)
        return;
    const CellType& t = typeOf(i);
    // Text into a text cell, by far the most common write (a list filled
    // from a query): stored as it is.
    if (t.kind == CellType::Text && value.typeId() == QMetaType::QString) {
        store(i, value.toString());
        return;
    }
    QString text;
    // Must come before the numeric test: a null variant can still carry the type double, and would
    // otherwise be stored as 0 instead of leaving the cell empty.
    if (value.isNull() || !value.isValid()) {
        text.clear();
    } else if (t.kind == CellType::Check) {
        const bool ticked = isNumeric(value) ? value.toDouble() != 0 : isTick(value.toString());
        text = ticked ? QStringLiteral("1") : QString();
    } else if (isNumeric(value)) {
        text = plainNumber(value.toDouble());
    } else if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) {
        text = cellDate(value.toDate());
    } else {
        text = value.toString();
        if (t.kind == CellType::Number) {
            bool ok = false;
            // Reads "." as the decimal point in any locale, unlike typed input, which acceptInput
            // also takes with the locale's own.
            const double v = text.trimmed().toDouble(&ok);
            if (ok)
                text = plainNumber(v);
        } else if (t.kind == CellType::Date) {
            const QDate d = parseDate(text);
            if (d.isValid())
                text = cellDate(d);
        }
    }
    store(i, text);
}

// Tries an edit without storing it. Refused means that the cell takes no typing at all (outside,
// locked or a formula), Invalid that it does not take this text. The normalized text is given for
// Changed and Unchanged only.
GridModel::Edit GridModel::checkEdit(int col, int row, const QString& input, QString* normalized) const
{
    if (!inside(col, row))
        return Edit::Refused;
    const int i = anchorIndex(col, row);
    if (attrs_[i].locked || formulaOf_[i] >= 0)
        return Edit::Refused;
    QString text;
    if (!acceptInput(typeOf(i), input, &text))
        return Edit::Invalid;
    // Compared in stored form, so typing 25/03/1980 over 1980/03/25 is no change. This has to
    // happen before the text is moved away below.
    const bool same = cells_[i].text == text;
    if (normalized)
        *normalized = std::move(text);
    return same ? Edit::Unchanged : Edit::Changed;
}

GridModel::Edit GridModel::userEdit(int col, int row, const QString& input)
{
    QString text;
    const Edit result = checkEdit(col, row, input, &text);
    if (result == Edit::Changed)
        store(anchorIndex(col, row), text);
    return result;
}

void GridModel::clear(int col, int row, int col2, int row2)
{
    // The corners may come in any order and are cut to the body, so headers are never cleared.
    // Locks are not asked for. A covered cell in the range empties its whole block, even if the
    // block's first cell lies outside the range.
    const int c1 = std::max(1, std::min(col, col2)), c2 = std::min(layout_.maxCols, std::max(col, col2));
    const int r1 = std::max(1, std::min(row, row2)), r2 = std::min(layout_.maxRows, std::max(row, row2));
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (formulaOf_[anchorIndex(c, r)] < 0)
                store(anchorIndex(c, r), QString());
}

const CellType& GridModel::type(int col, int row) const
{
    // Static, because the method returns a reference that must outlive the call. Outside the grid
    // the answer is thus a plain text cell without limits.
    static const CellType none;
    return addressable(col, row) ? typeOf(anchorIndex(col, row)) : none;
}

bool GridModel::locked(int col, int row) const
{
    return addressable(col, row) && attrs_[anchorIndex(col, row)].locked;
}

void GridModel::setLocked(int col, int row, bool locked)
{
    if (!addressable(col, row))
        return;
    const auto [c, r] = anchor(col, row);
    // Written to the layout as well, so that the lock comes back when setMaxRows cuts the row off
    // and later resolves it anew.
    layout_.cellSettings[{c, r}].locked = locked;
    attrs_[cellAt(c, r)].locked = locked;
}

Colours::Bgr GridModel::backColor(int col, int row) const
{
    return addressable(col, row) ? attrs_[anchorIndex(col, row)].back : Colours::White;
}

void GridModel::setBackColor(int col, int row, Colours::Bgr colour)
{
    if (!addressable(col, row))
        return;
    const auto [c, r] = anchor(col, row);
    layout_.cellSettings[{c, r}].backColor = colour;
    Attr& a = attrs_[cellAt(c, r)];
    // The layout takes the colour in any case, but the views are told only of a real change, which
    // saves repainting when the same colour is set over and over.
    if (a.back == colour)
        return;
    a.back = colour;
    cellChanged(cellAt(c, r));
}

bool GridModel::rowHidden(int row) const
{
    return row >= 0 && row <= layout_.maxRows && rowHidden_[row];
}

void GridModel::setRowHidden(int row, bool hidden)
{
    if (row >= 0 && row <= layout_.maxRows)
        rowHidden_[row] = hidden;
}

bool GridModel::colHidden(int col) const
{
    return layout_.colHiddenAt(col);
}

// Sorts the filled rows among the places they already hold; empty rows stay put. With C, A, B in
// rows 1, 3 and 4 and row 2 empty, ascending order gives A, B, C in rows 1, 3 and 4. Only texts
// move: colours, locks and hidden flags remain with their rows.
void GridModel::sortFilledRows(int col, bool ascending)
{
    if (col < 1 || col > layout_.maxCols)
        return;
    std::vector<int> rows;
    for (int r = 1; r <= layout_.maxRows; ++r) {
        for (int c = 1; c <= layout_.maxCols; ++c)
            if (!cells_[cellAt(c, r)].text.isEmpty()) {
                rows.push_back(r);
                break;
            }
    }
    // The texts are copied out first, since writing a row back overwrites one that may still have
    // to move.
    std::vector<std::vector<QString>> values;
    for (int r : rows) {
        std::vector<QString> v;
        for (int c = 1; c <= layout_.maxCols; ++c)
            v.push_back(cells_[cellAt(c, r)].text);
        values.push_back(std::move(v));
    }
    const auto key = [&](const std::vector<QString>& v) -> const QString& { return v[col - 1]; };
    const auto less = [&](const std::vector<QString>& a, const std::vector<QString>& b) {
        const QString& x = key(a);
        const QString& y = key(b);
        const bool nx = numberPattern().match(x.trimmed()).hasMatch();
        const bool ny = numberPattern().match(y.trimmed()).hasMatch();
        // Two numbers compare by value, so 9 comes before 10; as text "10" would come first.
        if (nx && ny)
            return x.trimmed().toDouble() < y.trimmed().toDouble();
        return x.compare(y, Qt::CaseInsensitive) < 0;
    };
    // Descending order swaps the arguments instead of reversing the sorted list, so rows with
    // equal keys keep their present order in both directions.
    if (ascending)
        std::stable_sort(values.begin(), values.end(), less);
    else
        std::stable_sort(values.begin(), values.end(), [&](const auto& a, const auto& b) { return less(b, a); });
    for (size_t k = 0; k < rows.size(); ++k)
        for (int c = 1; c <= layout_.maxCols; ++c)
            store(cellAt(c, rows[k]), values[k][c - 1]);
}

QString GridModel::displayText(int col, int row) const
{
    // The box is drawn from CheckStateRole; without this the stored "1" would appear as text
    // beside it.
    if (type(col, row).kind == CellType::Check)
        return QString();
    return text(col, row);
}

QColor GridModel::backQColor(int col, int row) const
{
    const Colours::Bgr b = backColor(col, row);
    // This value stands for a system colour and is looked up at each call, so the cell follows the
    // palette in use.
    if (b == Colours::ButtonFace)
        return QGuiApplication::palette().color(QPalette::Button);
    return Colours::toQColor(b);
}

QColor GridModel::foreQColor(int col, int row) const
{
    return Colours::toQColor(addressable(col, row) ? attrs_[anchorIndex(col, row)].fore : Colours::Black);
}

bool GridModel::bold(int col, int row) const
{
    return addressable(col, row) && attrs_[anchorIndex(col, row)].bold;
}

Qt::Alignment GridModel::alignment(int col, int row) const
{
    if (addressable(col, row)) {
        // The layout's own setting goes first. A formula cell is set to the right like a number
        // even when its type is text.
        const Attr& a = attrs_[anchorIndex(col, row)];
        if (a.align)
            return *a.align;
        if (types_[a.type].kind == CellType::Number || formulaOf_[anchorIndex(col, row)] >= 0)
            return Qt::AlignRight | Qt::AlignVCenter;
        if (types_[a.type].kind == CellType::Check)
            return Qt::AlignCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children in a table, so a valid parent gives 0. The header row is not counted.
    return parent.isValid() ? 0 : layout_.maxRows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : layout_.maxCols;
}

QVariant GridModel::data(const QModelIndex& mi, int role) const
{
    if (!mi.isValid())
        return {};
    const int col = mi.column() + 1, row = mi.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(col, row);
    case Qt::EditRole:
        return text(col, row);
    case Qt::CheckStateRole:
        if (type(col, row).kind == CellType::Check)
            return text(col, row) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        return backQColor(col, row);
    case Qt::ForegroundRole:
        return foreQColor(col, row);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(col, row));
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal)
        return text(section + 1, 0);
    // A row without header text shows its number from 1, while a column without one stays blank.
    const QString t = text(0, section + 1);
    return t.isEmpty() ? QString::number(section + 1) : t;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& mi) const
{
    if (!mi.isValid())
        return Qt::NoItemFlags;
    // Tick cells never become editable, in line with the delegate, which makes no editor for them.
    // ItemIsUserCheckable is not set either, so Qt's own delegate does not toggle the box on a
    // click.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = mi.column() + 1, row = mi.row() + 1;
    // A formula cell shows its result only: an editor there would take
    // typing that the cell then throws away.
    if (!locked(col, row) && type(col, row).kind != CellType::Check && formulaOf_[anchorIndex(col, row)] < 0)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace grid
