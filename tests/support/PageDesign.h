#pragma once
// Checks of a page against its design: every label fits its cell on screen
// and on paper, and the window keeps the size its design gives it.
#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

// The design labels of a grid that do not fit their cell or merged block,
// word-wrapped, on screen or on paper: "(col,row) on ...: text". Labels in
// hidden rows or columns are not shown, so never clipped.
inline QStringList clippedLabels(const grid::SurveyGrid* g)
{
    // The print draws in twips with the grid font at 8 points (160 twips)
    // and 40 twips between a cell's border and its text; the screen keeps a
    // few pixels of margin inside a cell.
    QFont paperFont(QString::fromLatin1(grid::kGridFontFamily));
    paperFont.setPixelSize(int(grid::kGridFontPoints * 20));
    const QFontMetricsF paper(paperFont);
    const QFontMetricsF screen(g->font());
    const grid::GridLayout& l = g->gridLayout();
    QStringList clipped;
    for (const auto& [at, text] : l.texts) {
        const auto [col, row] = at;
        if (col < 1 || row < 1 || text.isEmpty())
            continue;
        // A hidden column or row shows no label to be cut.
        if (l.colHiddenAt(col) || l.rowHiddenAt(row))
            continue;
        const grid::CellRange* m = l.mergeAt(col, row);
        const grid::CellRange block = m ? *m : grid::CellRange{col, row, col, row};
        double w = 0, h = 0, tw = 0, th = 0;
        for (int c = block.col; c <= block.col2; ++c) {
            w += g->columnWidth(c - 1);
            tw += grid::colWidthTwips(l.colWidth(c));
        }
        for (int r = block.row; r <= block.row2; ++r) {
            h += g->rowHeight(r - 1);
            th += grid::rowHeightTwips(l.rowHeight(r));
        }
        const QRectF onScreen = screen.boundingRect(QRectF(0, 0, w - 6, 1e6), Qt::TextWordWrap, text);
        const QRectF onPaper = paper.boundingRect(QRectF(0, 0, tw - 80, 1e7), Qt::TextWordWrap, text);
        if (onScreen.width() > w - 6 || onScreen.height() > h)
            clipped << QString("(%1,%2) on screen: %3").arg(col).arg(row).arg(text);
        if (onPaper.width() > tw - 80 || onPaper.height() > th)
            clipped << QString("(%1,%2) on paper: %3").arg(col).arg(row).arg(text);
    }
    return clipped;
}

// Every label of the grids fits its cell, and the shown window keeps the
// size its design gives it (in twips).
inline void expectFitsDesign(const QWidget* window, std::initializer_list<const grid::SurveyGrid*> grids, int widthTwips,
                      int heightTwips)
{
    for (const grid::SurveyGrid* g : grids) {
        const QStringList clipped = clippedLabels(g);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
    }
    EXPECT_LE(window->minimumSizeHint().height(), forms::Form::twips(heightTwips));
    EXPECT_EQ(window->size(), QSize(forms::Form::twips(widthTwips), forms::Form::twips(heightTwips)));
}


} // namespace testsupport
