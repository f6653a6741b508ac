#include "platform/grid/GridPrintable.h"

#include <QFontMetricsF>

#include "platform/grid/GridModel.h"
#include "platform/grid/SurveyGrid.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace grid {

namespace {

QFont printFont(bool bold)
{
    QFont f(QString::fromLatin1(kGridFontFamily));
    // The painter works in twips: a point is 20 of them, whatever the device.
    f.setPixelSize(int(kGridFontPoints * 20));
    f.setBold(bold);
    // Paper needs no hinting to screen pixels; at twips it only costs time.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

constexpr double kTextPadding = 40;  // twips between a cell's border and its text
constexpr double kLineWidth = 10;

} // namespace

QString GridPrintable::printName() const
{
    return grid_.objectName().isEmpty() ? QStringLiteral("grid") : grid_.objectName();
}

double GridPrintable::headerHeight() const
{
    const GridLayout& l = grid_.gridModel().layout();
    if (l.colHeaderHidden)
        return 0;
    const double h = rowHeightTwips(l.rowHeight(0));
    return h > 0 ? h : rowHeightTwips(l.defaultRowHeight);
}

// A list grid (its header row shown) prints down to its last filled row;
// a form prints whole.
int GridPrintable::lastPrintedRow() const
{
    const GridModel& m = grid_.gridModel();
    if (m.layout().colHeaderHidden)
        return m.maxRows();
    for (int r = m.maxRows(); r >= 1; --r)
        for (int c = 1; c <= m.maxCols(); ++c)
            if (!m.text(c, r).isEmpty())
                return r;
    return 0;
}

std::vector<std::vector<int>> GridPrintable::pages(double height) const
{
    const GridModel& m = grid_.gridModel();
    const double room = height - headerHeight();
    std::vector<std::vector<int>> result(1);
    double used = 0;
    for (int r = 1; r <= lastPrintedRow(); ++r) {
        const double h = rowHeightTwips(m.layout().rowHeight(r));
        if (m.rowHidden(r) || h <= 0)
            continue;
        if (used + h > room && !result.back().empty()) {
            result.emplace_back();
            used = 0;
        }
        result.back().push_back(r);
        used += h;
    }
    return result;
}

double GridPrintable::shownWidth() const
{
    const GridModel& m = grid_.gridModel();
    const GridLayout& l = m.layout();
    double width = 0;
    for (int c = l.rowHeaderHidden ? 1 : 0; c <= m.maxCols(); ++c)
        if (!m.colHidden(c))
            width += colWidthTwips(l.colWidth(c));
    return width;
}

// A grid wider than its rectangle is drawn smaller, so that no column is
// cut off at the paper's edge: the pages print page 1 of a form only, and
// columns that fell off it would never reach the paper.
double GridPrintable::scale(const QRectF& twips) const
{
    const double width = shownWidth();
    return width > twips.width() && twips.width() > 0 ? twips.width() / width : 1.0;
}

int GridPrintable::pageCount(const QRectF& twips) const
{
    return int(pages(twips.height() / scale(twips)).size());
}

std::vector<GridPrintable::Block> GridPrintable::blocks(const QRectF& twips, int page) const
{
    const double s = scale(twips);
    std::vector<Block> out = layoutBlocks(twips, page);
    if (s != 1.0)
        for (Block& b : out)
            b.rect = QRectF(twips.left() + (b.rect.left() - twips.left()) * s,
                            twips.top() + (b.rect.top() - twips.top()) * s, b.rect.width() * s, b.rect.height() * s);
    return out;
}

std::vector<GridPrintable::Block> GridPrintable::layoutBlocks(const QRectF& twips, int page) const
{
    std::vector<Block> out;
    const auto all = pages(twips.height() / scale(twips));
    if (page < 1 || page > int(all.size()))
        return out;
    const GridModel& m = grid_.gridModel();
    const GridLayout& l = m.layout();

    // Where each shown column and row of this page stands.
    std::map<int, std::pair<double, double>> xs, ys;  // index -> (start, size)
    double x = twips.left();
    for (int c = l.rowHeaderHidden ? 1 : 0; c <= m.maxCols(); ++c) {
        const double w = colWidthTwips(l.colWidth(c));
        if (w <= 0 || m.colHidden(c))
            continue;
        xs[c] = {x, w};
        x += w;
    }
    double y = twips.top();
    if (!l.colHeaderHidden) {
        ys[0] = {y, headerHeight()};
        y += headerHeight();
    }
    for (int r : all[page - 1]) {
        const double h = rowHeightTwips(l.rowHeight(r));
        ys[r] = {y, h};
        y += h;
    }

    for (const auto& [r, ry] : ys) {
        for (const auto& [c, cx] : xs) {
            const bool header = r == 0 || c == 0;
            const CellRange* merge = header ? nullptr : l.mergeAt(c, r);
            CellRange block = merge ? *merge : CellRange{c, r, c, r};
            // The block is drawn once, from its first cell on this page.
            auto firstShown = [](const auto& axis, int from, int to) {
                auto it = axis.lower_bound(from);
                return it != axis.end() && it->first <= to ? it->first : -1;
            };
            if (firstShown(ys, block.row, block.row2) != r || firstShown(xs, block.col, block.col2) != c)
                continue;
            QRectF rect(cx.first, ry.first, 0, 0);
            for (auto it = xs.lower_bound(block.col); it != xs.end() && it->first <= block.col2; ++it)
                rect.setRight(it->second.first + it->second.second);
            for (auto it = ys.lower_bound(block.row); it != ys.end() && it->first <= block.row2; ++it)
                rect.setBottom(it->second.first + it->second.second);
            out.push_back({rect, block.col, block.row, header});
        }
    }
    return out;
}

QString GridPrintable::blockText(const Block& b) const
{
    const GridModel& m = grid_.gridModel();
    if (!b.header)
        return m.displayText(b.col, b.row);
    if (b.row == 0)
        return m.headerData(b.col - 1, Qt::Horizontal, Qt::DisplayRole).toString();
    return m.headerData(b.row - 1, Qt::Vertical, Qt::DisplayRole).toString();
}

void GridPrintable::paint(QPainter& p, const QRectF& twips, int page) const
{
    const GridModel& m = grid_.gridModel();
    p.save();
    // The outer lines are centred on the grid's edge: half of each lies just
    // outside the rectangle and must not be cut off.
    p.setClipRect(twips.adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth));
    // The blocks are laid out at full size and drawn through the scale, so
    // that fonts, padding and lines shrink with the cells.
    const double s = scale(twips);
    p.translate(twips.topLeft());
    p.scale(s, s);
    p.translate(-twips.topLeft());
    // Two fonts serve every cell; the painter changes font only between them.
    const QFont fonts[2] = {printFont(false), printFont(true)};
    const QFontMetricsF metrics[2] = {QFontMetricsF(fonts[0], p.device()), QFontMetricsF(fonts[1], p.device())};
    int current = -1;
    const QPen line(Qt::black, kLineWidth);
    for (const Block& b : layoutBlocks(twips, page)) {
        const bool bold = b.header || m.bold(b.col, b.row);
        const QColor back = b.header ? QColor(0xE0, 0xE0, 0xE0) : m.backQColor(b.col, b.row);
        if (back != QColor(Qt::white))  // the paper is white already
            p.fillRect(b.rect, back);
        p.setPen(line);
        p.drawRect(b.rect);
        if (!b.header && m.type(b.col, b.row).kind == CellType::Check) {
            const double side = std::min(160.0, b.rect.height() - 2 * kLineWidth);
            QRectF box(0, 0, side, side);
            box.moveCenter(b.rect.center());
            p.drawRect(box);
            if (m.text(b.col, b.row) == QLatin1String("1")) {
                QPainterPath tick;
                tick.moveTo(box.left() + side * 0.2, box.top() + side * 0.55);
                tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.8);
                tick.lineTo(box.left() + side * 0.82, box.top() + side * 0.2);
                p.setPen(QPen(Qt::black, kLineWidth * 2));
                p.drawPath(tick);
            }
            continue;
        }
        const QString text = blockText(b);
        if (text.isEmpty())
            continue;
        if (current != int(bold)) {
            current = int(bold);
            p.setFont(fonts[current]);
        }
        p.setPen(b.header ? QColor(Qt::black) : m.foreQColor(b.col, b.row));
        const Qt::Alignment align = b.header ? Qt::AlignCenter : m.alignment(b.col, b.row);
        const QRectF room = b.rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
        const QFontMetricsF& fm = metrics[current];
        // A text of one line that fits is placed directly: the wrapping
        // layout is what costs time in a print of many cells.
        if (!text.contains(QLatin1Char('\n')) && fm.horizontalAdvance(text) <= room.width()) {
            const double w = fm.horizontalAdvance(text);
            double x = room.left();
            if (align & Qt::AlignRight)
                x = room.right() - w;
            else if (align & Qt::AlignHCenter)
                x = room.left() + (room.width() - w) / 2;
            double y = room.top() + (room.height() - fm.height()) / 2 + fm.ascent();
            if (align & Qt::AlignTop)
                y = room.top() + fm.ascent();
            else if (align & Qt::AlignBottom)
                y = room.bottom() - fm.descent();
            p.drawText(QPointF(x, y), text);
            continue;
        }
        p.drawText(room, int(align) | Qt::TextWordWrap, text);
    }
    p.restore();
}

QStringList GridPrintable::texts(const QRectF& twips, int page) const
{
    QStringList out;
    for (const Block& b : blocks(twips, page)) {
        const QString text = blockText(b);
        if (!text.isEmpty())
            out << text;
    }
    return out;
}

} // namespace grid
