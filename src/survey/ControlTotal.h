#pragma once
// A page's control total: the total of table 2.5 or 2.3 that one of its
// tables must balance with, shown in a locked box beside its label, and the
// colour check of the table's grand total (one cell, or the Male and Female
// total cells taken together) against it.
#include "platform/grid/SurveyGrid.h"
#include "survey/GridTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <vector>

namespace survey {

struct ControlTotalSpec {
    QString label;                   // "Control Total: Table 2.5.7: Level 2"
    std::function<double()> source;  // read at each activation
    grid::SurveyGrid* grid = nullptr;
    std::vector<Cell> cells;         // the grand-total cell, or the cells whose sum is the total

    // The sources: a registration type of table 2.5, the sum of table 2.3.
    static std::function<double()> registration(int typeCD);
    static std::function<double()> enrolment();
};

// "Green totals balance with the control table. ..." beside every page that
// carries a control total.
extern const QString ControlTotalLegend;

class ControlTotal {
public:
    ControlTotal(ControlTotalSpec declared, QLabel* label, QLineEdit* box);

    // The box takes the source's total as plain digits.
    void fill();
    // Colours the total cells green when their sum equals the box's number,
    // red otherwise. Never refuses anything.
    void check() const;
    bool balanced() const;

    QLabel* label() const { return label_; }
    QLineEdit* box() const { return box_; }
    const ControlTotalSpec& declared() const { return spec_; }

private:
    ControlTotalSpec spec_;
    QLabel* label_;
    QLineEdit* box_;
};

// The control-total colour check: green when the number of the grand-total
// cell's text equals the control total, red otherwise.
void CheckControlTotal(grid::SurveyGrid* g, int col, int row, double controlTotal);
// The same with the control total as the text of its box.
void CheckControlTotal(grid::SurveyGrid* g, int col, int row, const QString& controlTotalText);
// Equal numbers, beyond binary rounding of decimal sums.
bool totalsBalance(double total, double controlTotal);

} // namespace survey
