// The control-total colour check: green exactly when the numbers agree.
#include "support/TestSupport.h"

#include "survey/ControlTotal.h"

namespace {

// Runs CheckControlTotal on small grids and reads back the colour it leaves on the total cell.
// Each TotalCase gives one run of the parameterised test, with both sides as text; the last test
// passes the control total as a number and compares it with a formula cell.
struct TotalCase {
    QString total;     // the grand-total cell's text
    QString control;   // the control-total box's text
    Colours::Bgr expected;
};

// GoogleTest finds this overload through the argument's namespace, so a failing case is named as
// "120" vs "121" and not as raw bytes.
void PrintTo(const TotalCase& c, std::ostream* os)
{
    *os << '"' << c.total.toStdString() << "\" vs \"" << c.control.toStdString() << '"';
}

class ControlTotal : public testsupport::AppTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(ControlTotal, GreenWhenTheNumbersAgreeRedOtherwise)
{
    grid::GridLayoutBuilder b(2, 2);
    b.number({1, 1, 2, 2}, -99999, 99999, 2);
    grid::SurveyGrid g(b.build());
    g.SetText(2, 2, GetParam().total);
    // Painted beforehand so that colour spilling out of cell (2,2) would show.
    g.setCellBackColor(1, 1, Colours::White);
    survey::CheckControlTotal(&g, 2, 2, GetParam().control);
    EXPECT_EQ(g.cellBackColor(2, 2), GetParam().expected);
    EXPECT_EQ(g.cellBackColor(1, 1), Colours::White) << "only the total cell is coloured";
}

// Empty text counts as 0, and " 120 students" as its leading 120. The large pairs rule out a loose
// comparison: in single precision 99999999 and 99999998 both become 100000000 and would turn
// green.
INSTANTIATE_TEST_SUITE_P(Cases, ControlTotal,
                         ::testing::Values(TotalCase{"120", "120", Colours::Green},
                                           TotalCase{"120", "121", Colours::Red},
                                           TotalCase{"", "0", Colours::Green},
                                           TotalCase{"", "", Colours::Green},
                                           TotalCase{"0", "5", Colours::Red},
                                           TotalCase{"12.5", "12.5", Colours::Green},
                                           TotalCase{"-3", "-3", Colours::Green},
                                           TotalCase{"120", " 120 students", Colours::Green},
                                           TotalCase{"2000000", "1999999", Colours::Red},
                                           TotalCase{"99999999", "99999998", Colours::Red},
                                           TotalCase{"1400000.5", "1400000.25", Colours::Red}));

// Shares the parameterised fixture but must not call GetParam(), which has a value only in TEST_P
// runs.
TEST_F(ControlTotal, DecimalTotalsThatSumAlikeBalance)
{
    grid::GridLayoutBuilder b(4, 1);
    b.number({1, 1, 3, 1}, 0, 99999, 2).formula(4, 1, "SUM(C1R1:C3R1)");
    grid::SurveyGrid g(b.build());
    // As doubles 0.1 + 0.2 gives 0.30000000000000004, so an exact comparison with 0.3 would paint
    // the cell red. Column 3 stays empty and adds nothing.
    for (int c : {1, 2})
        g.SetText(c, 1, c == 1 ? "0.1" : "0.2");
    survey::CheckControlTotal(&g, 4, 1, 0.3);
    EXPECT_EQ(g.cellBackColor(4, 1), Colours::Green);
}

} // namespace
