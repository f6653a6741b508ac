// The printer-facing operations live apart so that a program that never
// prints a grid does not need the printer layer linked in.
#include "platform/grid/SurveyGrid.h"

namespace grid {

void SurveyGrid::OwnerPrintDraw(print::Printer& printer, double left, double top, double right, double bottom, int page) const
{
    printer.Draw(printable(), QRectF(left, top, right - left, bottom - top), page);
}

int SurveyGrid::OwnerPrintPageCount(print::Printer&, double left, double top, double right, double bottom) const
{
    return printable().pageCount(QRectF(left, top, right - left, bottom - top));
}

} // namespace grid
