/*
 * Builds and queries the description of a grid: cell types, colours, locks, texts, sizes, merges
 * and sum formulas. The builder's calls fill one layout step by step, each returning the builder
 * so that they chain. Appearance, type and lock settings can be held at cell, row, column or grid
 * level, and the layout's queries pick the most specific level that sets the field asked for.
 * Formula text is parsed as it is added, so the layout holds lists of cells to add up rather than
 * text to interpret later.
 */
#include "platform/grid/GridLayout.h"

#include <QRegularExpression>
#include <algorithm>

namespace grid {

CellType CellType::text(int maxLength, bool digitsOnly, bool upperCase)
{
    return {.kind = Text, .maxLength = maxLength, .digitsOnly = digitsOnly, .upperCase = upperCase};
}

// A text type that also sets noBlanks; the digit and capital options stay at the defaults of
// text().
CellType CellType::word(int maxLength)
{
    CellType t = text(maxLength);
    t.noBlanks = true;
    return t;
}

CellType CellType::number(double min, double max, int decimals)
{
    return {.kind = Number, .minimum = min, .maximum = max, .decimals = decimals};
}

CellType CellType::check()
{
    return {.kind = Check};
}

CellType CellType::date(QDate earliest, QDate latest)
{
    return {.kind = Date, .earliest = earliest, .latest = latest};
}

namespace {

// "C4R12" -> (4, 12).
std::optional<std::pair<int, int>> parseCellRef(const QString& ref)
{
    // Anchored at both ends, so a reference with anything before or after it, such as "C4R4x",
    // does not match.
    static const QRegularExpression re(QStringLiteral("^C(\\d+)R(\\d+)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(ref);
    if (!m.hasMatch())
        return std::nullopt;
    return std::make_pair(m.captured(1).toInt(), m.captured(2).toInt());
}

// One item of a SUM list: a cell or a range "C4R4:C13R4".
bool appendItem(const QString& item, std::vector<std::pair<int, int>>& cells)
{
    // Cells are appended as they are read, without removing duplicates: a cell named twice stands
    // in the list twice.
    const QStringList ends = item.split(QLatin1Char(':'));
    if (ends.size() == 1) {
        const auto c = parseCellRef(ends[0]);
        if (!c)
            return false;
        cells.push_back(*c);
        return true;
    }
    if (ends.size() != 2)
        return false;
    const auto a = parseCellRef(ends[0]);
    const auto b = parseCellRef(ends[1]);
    if (!a || !b)
        return false;
    // The corners may come in either order: "C13R4:C4R4" gives columns 4 to 13 of row 4, ten
    // cells, just as "C4R4:C13R4" does. The references that minmax returns point into a and b,
    // which outlive the loops.
    const auto [c1, c2] = std::minmax(a->first, b->first);
    const auto [r1, r2] = std::minmax(a->second, b->second);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            cells.emplace_back(c, r);
    return true;
}

} // namespace

// Flattens a sum into one list of cells. "=C4R4 + SUM(C5R4:C7R4, C9R4)" loses its spaces and the
// equals sign, splits at the plus into two terms, and yields columns 4, 5, 6, 7 and 9 of row 4.
// One item that cannot be read, an empty one included, refuses the whole formula, so no partial
// sum gets out.
std::optional<Formula> Formula::parse(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    if (s.startsWith(QLatin1Char('=')))
        s.remove(0, 1);
    if (s.isEmpty())
        return std::nullopt;
    Formula f;
    // Kept as written, with its spaces and equals sign.
    f.source = text;
    // The split comes before brackets are looked at, so a plus inside SUM( ) breaks the term and
    // the formula is refused. Items within SUM are separated by commas.
    for (const QString& term : s.split(QLatin1Char('+'))) {
        if (term.startsWith(QLatin1String("SUM("), Qt::CaseInsensitive) && term.endsWith(QLatin1Char(')'))) {
            // Drops the four characters "SUM(" and the closing bracket: "SUM(C5R4)" has 9
            // characters, so 4 are taken from position 4, "C5R4".
            const QString inner = term.mid(4, term.size() - 5);
            for (const QString& item : inner.split(QLatin1Char(',')))
                if (!appendItem(item, f.cells))
                    return std::nullopt;
        } else if (!appendItem(term, f.cells)) {
            return std::nullopt;
        }
    }
    return f;
}

namespace {

// The first level of the cascade that sets the field, cell first.
template <typename T, typename Field>
std::optional<T> cascade(const GridLayout& l, int col, int row, Field field)
{
    // What counts is whether the field is set, not its value: a cell with locked set to false is
    // open even when the grid level says true. Each field is looked up by itself, so a cell that
    // sets just its colour still takes its type from its row or column. find() rather than []
    // keeps the lookup from adding entries.
    if (auto it = l.cellSettings.find({col, row}); it != l.cellSettings.end() && (it->second.*field))
        return *(it->second.*field);
    if (auto it = l.rowSettings.find(row); it != l.rowSettings.end() && (it->second.*field))
        return *(it->second.*field);
    if (auto it = l.colSettings.find(col); it != l.colSettings.end() && (it->second.*field))
        return *(it->second.*field);
    if (l.gridSettings.*field)
        return *(l.gridSettings.*field);
    return std::nullopt;
}

} // namespace

CellType GridLayout::typeAt(int col, int row) const
{
    return cascade<CellType>(*this, col, row, &CellSettings::type).value_or(CellType{});
}

bool GridLayout::lockedAt(int col, int row) const
{
    return cascade<bool>(*this, col, row, &CellSettings::locked).value_or(false);
}

Colours::Bgr GridLayout::backColorAt(int col, int row) const
{
    return cascade<Colours::Bgr>(*this, col, row, &CellSettings::backColor).value_or(Colours::White);
}

Colours::Bgr GridLayout::foreColorAt(int col, int row) const
{
    return cascade<Colours::Bgr>(*this, col, row, &CellSettings::foreColor).value_or(Colours::Black);
}

bool GridLayout::boldAt(int col, int row) const
{
    return cascade<bool>(*this, col, row, &CellSettings::bold).value_or(false);
}

// Empty when no level sets an alignment, which leaves the choice to the caller; the other cascaded
// queries fall back to a fixed default.
std::optional<Qt::Alignment> GridLayout::alignAt(int col, int row) const
{
    return cascade<Qt::Alignment>(*this, col, row, &CellSettings::align);
}

// Where merges overlap, the one added first is found. The pointer leads into the layout's own
// list, so do not keep it across a change to the merges; it is null for a cell outside them all.
const CellRange* GridLayout::mergeAt(int col, int row) const
{
    for (const CellRange& m : merges)
        if (m.contains(col, row))
            return &m;
    return nullptr;
}

double GridLayout::colWidth(int col) const
{
    auto it = colWidths.find(col);
    return it != colWidths.end() ? it->second : defaultColWidth;
}

double GridLayout::rowHeight(int row) const
{
    auto it = rowHeights.find(row);
    return it != rowHeights.end() ? it->second : defaultRowHeight;
}

bool GridLayout::rowHiddenAt(int row) const
{
    return std::find(hiddenRows.begin(), hiddenRows.end(), row) != hiddenRows.end();
}

bool GridLayout::colHiddenAt(int col) const
{
    return std::find(hiddenCols.begin(), hiddenCols.end(), col) != hiddenCols.end();
}

// Builder ------------------------------------------------------------------

GridLayoutBuilder::GridLayoutBuilder(int maxCols, int maxRows)
{
    layout_.maxCols = maxCols;
    layout_.maxRows = maxRows;
}

GridLayoutBuilder& GridLayoutBuilder::hideHeaders(bool rowHeader, bool colHeader)
{
    layout_.rowHeaderHidden = rowHeader;
    layout_.colHeaderHidden = colHeader;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::colWidth(int col, double width)
{
    layout_.colWidths[col] = width;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::rowHeight(int row, double height)
{
    layout_.rowHeights[row] = height;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::defaultColWidth(double w)
{
    layout_.defaultColWidth = w;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::defaultRowHeight(double h)
{
    layout_.defaultRowHeight = h;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::hideRow(int row)
{
    // Keeps each row in the list once, however often it is hidden.
    if (!layout_.rowHiddenAt(row))
        layout_.hiddenRows.push_back(row);
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::hideCol(int col)
{
    if (!layout_.colHiddenAt(col))
        layout_.hiddenCols.push_back(col);
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::text(int col, int row, const QString& text)
{
    layout_.texts[{col, row}] = text;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::merge(int col, int row, int col2, int row2)
{
    layout_.merges.push_back({col, row, col2, row2});
    return *this;
}

// Applies a setter to the cell-level settings of a block, both corners included: columns 2 to 4 of
// rows 1 to 3 are nine cells. Missing entries are created, and a setter changes just its own
// field, so calls for type, lock and colour on the same cell add up, while a repeated call for one
// field replaces the earlier value. The corners are not put in order here: a range whose end lies
// before its start touches nothing.
template <typename Setter>
GridLayoutBuilder& GridLayoutBuilder::eachCell(const CellRange& r, Setter set)
{
    for (int row = r.row; row <= r.row2; ++row)
        for (int col = r.col; col <= r.col2; ++col)
            set(layout_.cellSettings[{col, row}]);
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::type(const CellRange& r, const CellType& t)
{
    return eachCell(r, [&](CellSettings& s) { s.type = t; });
}

GridLayoutBuilder& GridLayoutBuilder::textCell(const CellRange& r, int maxLength, bool digitsOnly, bool upperCase)
{
    return type(r, CellType::text(maxLength, digitsOnly, upperCase));
}

GridLayoutBuilder& GridLayoutBuilder::number(const CellRange& r, double min, double max, int decimals)
{
    return type(r, CellType::number(min, max, decimals));
}

GridLayoutBuilder& GridLayoutBuilder::check(const CellRange& r)
{
    return type(r, CellType::check());
}

GridLayoutBuilder& GridLayoutBuilder::date(const CellRange& r, QDate earliest, QDate latest)
{
    return type(r, CellType::date(earliest, latest));
}

GridLayoutBuilder& GridLayoutBuilder::lock(const CellRange& r, bool locked)
{
    return eachCell(r, [&](CellSettings& s) { s.locked = locked; });
}

// Sets the lowest level of the cascade, so cells, rows or columns with a lock setting of their own
// keep it, whichever call comes first.
GridLayoutBuilder& GridLayoutBuilder::lockAll(bool locked)
{
    layout_.gridSettings.locked = locked;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::backColor(const CellRange& r, Colours::Bgr colour)
{
    return eachCell(r, [&](CellSettings& s) { s.backColor = colour; });
}

GridLayoutBuilder& GridLayoutBuilder::foreColor(const CellRange& r, Colours::Bgr colour)
{
    return eachCell(r, [&](CellSettings& s) { s.foreColor = colour; });
}

GridLayoutBuilder& GridLayoutBuilder::bold(const CellRange& r, bool on)
{
    return eachCell(r, [&](CellSettings& s) { s.bold = on; });
}

GridLayoutBuilder& GridLayoutBuilder::align(const CellRange& r, Qt::Alignment a)
{
    return eachCell(r, [&](CellSettings& s) { s.align = a; });
}

GridLayoutBuilder& GridLayoutBuilder::formula(int col, int row, const QString& formula)
{
    // Text that does not parse is logged and skipped; a formula given earlier for the same cell
    // then stays in place.
    if (auto f = Formula::parse(formula))
        layout_.formulas[{col, row}] = *f;
    else
        qWarning("grid: formula not understood: %s", qPrintable(formula));
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::sortable(bool on)
{
    layout_.sortableByHeader = on;
    return *this;
}

// Stored once for the column rather than per cell; a type set on a row or a cell wins over it.
GridLayoutBuilder& GridLayoutBuilder::colType(int col, const CellType& t)
{
    layout_.colSettings[col].type = t;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::rowType(int row, const CellType& t)
{
    layout_.rowSettings[row].type = t;
    return *this;
}

GridLayoutBuilder& GridLayoutBuilder::colLock(int col, bool locked)
{
    layout_.colSettings[col].locked = locked;
    return *this;
}

// Wins over a column's lock but yields to a cell's: with column 3 locked and row 5 set to false,
// the cell where they cross is open unless it has its own setting.
GridLayoutBuilder& GridLayoutBuilder::rowLock(int row, bool locked)
{
    layout_.rowSettings[row].locked = locked;
    return *this;
}

} // namespace grid
