#pragma once
// Prints a SurveyGrid as it is shown, from its layout and values (never from
// widget geometry, so a grid that was never shown prints the same): page by
// page into a rectangle of twips, rows that do not fit going on to the next
// page, the header row repeated on each page when it is shown; a grid wider
// than the rectangle is drawn smaller to fit its width.
#include "platform/print/Printer.h"

#include <functional>
#include <vector>

namespace grid {

class SurveyGrid;

class GridPrintable : public print::Printable {
public:
    explicit GridPrintable(const SurveyGrid& grid) : grid_(grid) {}

    QString printName() const override;
    int pageCount(const QRectF& twips) const override;
    void paint(QPainter& p, const QRectF& twips, int page) const override;
    QStringList texts(const QRectF& twips, int page) const override;

    // One drawn block of a page: a cell, a merged block (or the part of it
    // on the page), or a header cell.
    struct Block {
        QRectF rect;  // twips
        int col, row; // the cell whose value and settings it shows
        bool header;
    };
    // Scaled into the rectangle when the grid is wider than it.
    std::vector<Block> blocks(const QRectF& twips, int page) const;
    // How much the grid is drawn smaller to fit the rectangle's width (1: not).
    double scale(const QRectF& twips) const;

private:
    // The blocks at full size, from the rectangle's top left corner.
    std::vector<Block> layoutBlocks(const QRectF& twips, int page) const;
    double shownWidth() const;
    // The data rows of each page, for a rectangle of that height.
    std::vector<std::vector<int>> pages(double height) const;
    int lastPrintedRow() const;
    double headerHeight() const;
    QString blockText(const Block& b) const;

    const SurveyGrid& grid_;
};

} // namespace grid
