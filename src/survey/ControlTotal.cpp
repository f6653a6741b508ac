#include "survey/ControlTotal.h"

#include "platform/Numbers.h"
#include "core/modGeneral.h"

#include <cmath>

namespace survey {

const QString ControlTotalLegend = QStringLiteral(
    "Green totals balance with the control table. Red totals do not balance with the control table and will result "
    "in an audit query.");

std::function<double()> ControlTotalSpec::registration(int typeCD)
{
    return [typeCD] { return double(core::GetRegistrationTotal(std::int16_t(typeCD))); };
}

std::function<double()> ControlTotalSpec::enrolment()
{
    return [] { return double(core::GetEnrolmentTotal()); };
}

ControlTotal::ControlTotal(ControlTotalSpec declared, QLabel* label, QLineEdit* box)
    : spec_(std::move(declared)), label_(label), box_(box)
{
}

void ControlTotal::fill() { box_->setText(platform::plainNumber(spec_.source ? spec_.source() : 0)); }

bool ControlTotal::balanced() const
{
    double total = 0;
    for (const Cell& c : spec_.cells)
        total += platform::leadingNumber(spec_.grid->GetText(c.col, c.row));
    return totalsBalance(total, platform::leadingNumber(box_->text()));
}

namespace {
// Green or red on each total cell, each chosen by Col and Row before its colour is set.
void colourTotals(grid::SurveyGrid* g, const std::vector<Cell>& cells, bool balanced)
{
    for (const Cell& c : cells) {
        g->setRow(c.row);
        g->setCol(c.col);
        g->setBackColor(balanced ? Colours::Green : Colours::Red);
    }
}
} // namespace

void ControlTotal::check() const { colourTotals(spec_.grid, spec_.cells, balanced()); }

bool totalsBalance(double total, double controlTotal)
{
    // Totals of decimal cells carry binary rounding far below a hundredth;
    // a tolerance that grew with the total would let large totals one
    // learner apart pass as balanced.
    return std::fabs(total - controlTotal) < 1e-6;
}

void CheckControlTotal(grid::SurveyGrid* g, int col, int row, double controlTotal)
{
    colourTotals(g, {{col, row}}, totalsBalance(platform::leadingNumber(g->GetText(col, row)), controlTotal));
}

void CheckControlTotal(grid::SurveyGrid* g, int col, int row, const QString& controlTotalText)
{
    CheckControlTotal(g, col, row, platform::leadingNumber(controlTotalText));
}

} // namespace survey
