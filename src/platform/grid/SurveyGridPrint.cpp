// The printer-facing operations live apart so that a program that never
// prints a grid does not need the printer layer linked in.
#include "platform/grid/SurveyGrid.h"

#include <algorithm>

namespace grid {

namespace {

// The pages pass the paper's own width and height as the rectangle's right
// and bottom; printers cannot ink the paper's edge, so the grid keeps this
// margin there and its right-aligned totals stay on the sheet.
constexpr double kPaperEdgeMargin = 360;  // a quarter inch

QRectF printRect(print::Printer& printer, double left, double top, double right, double bottom)
{
    right = std::min(right, printer.Width() - kPaperEdgeMargin);
    bottom = std::min(bottom, printer.Height() - kPaperEdgeMargin);
    return QRectF(left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));
}

} // namespace

void SurveyGrid::OwnerPrintDraw(print::Printer& printer, double left, double top, double right, double bottom, int page) const
{
    printer.Draw(printable(), printRect(printer, left, top, right, bottom), page);
}

int SurveyGrid::OwnerPrintPageCount(print::Printer& printer, double left, double top, double right, double bottom) const
{
    return printable().pageCount(printRect(printer, left, top, right, bottom));
}

} // namespace grid
