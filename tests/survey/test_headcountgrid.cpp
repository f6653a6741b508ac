// The headcount grid by population group and gender: its headings, input
// cells, shading and totals (one total column, or Male and Female totals),
// the codes of its cells; and the page frame's banners and legend that the
// learner pages show around such grids.
#include "support/TestSupport.h"

#include "survey/HeadcountGrid.h"
#include "survey/SurveyPage.h"

#include <QApplication>

namespace {

using survey::Cell;

// The spec the layout tests share. Its two rows give a grid of six: the heading, two rows of
// column headings, inputs in rows 4 and 5, and the total in row 6. Only genderTotals varies, and
// it decides whether the totals take column 14 alone or columns 14 and 15.
survey::HeadcountGridSpec declared(bool genderTotals)
{
    return {.number = "9.1",
            .heading = "Heading",
            .rowsHeading = "Rows",
            .rows = {"First", "Second"},
            .totalHeading = "Totals",
            .totalRow = "TOTAL",
            .genderTotals = genderTotals,
            .maximum = 999,
            .labelWidth = 20};
}

class HeadcountGrid : public testsupport::AppTest {};

TEST_F(HeadcountGrid, HeadingsInputCellsAndOneTotalColumn)
{
    const auto s = declared(false);
    const grid::GridLayout l = survey::headcountGrid(s).build();
    EXPECT_EQ(l.maxCols, 14);
    EXPECT_EQ(l.maxRows, 6);
    EXPECT_TRUE(l.colHiddenAt(1));
    EXPECT_DOUBLE_EQ(l.colWidth(3), 20);
    const std::vector<std::pair<Cell, QString>> texts{
        {{2, 1}, "9.1"},  {{3, 1}, "Heading"}, {{3, 2}, "Rows"},        {{4, 2}, "Black African"},
        {{12, 2}, "Other"}, {{4, 3}, "Male"},   {{13, 3}, "Female"},    {{14, 2}, "Totals"},
        {{2, 4}, "9.1.1"}, {{3, 5}, "Second"},  {{2, 6}, "TOTAL"}};
    for (const auto& [c, text] : texts)
        EXPECT_EQ(l.texts.at({c.col, c.row}), text) << c.col << "," << c.row;
    // A merged heading keeps its text in its first cell only, so row 3 has none, and asking for
    // the merge at row 3 must lead back to row 2.
    EXPECT_FALSE(l.texts.count({14, 3}));
    EXPECT_EQ(l.mergeAt(14, 3)->row, 2) << "the total heading stands over rows 2-3";
    EXPECT_EQ(l.mergeAt(3, 1)->col2, 14);
    // Formula sources name cells as column, then row. A row total adds the ten input cells beside
    // it, while the grand total in (14, 6) adds the row totals above it, so each count enters it
    // once.
    EXPECT_EQ(l.formulas.at({14, 4}).source, "SUM(C4R4:C13R4)");
    EXPECT_EQ(l.formulas.at({13, 6}).source, "SUM(C13R4:C13R5)");
    EXPECT_EQ(l.formulas.at({14, 6}).source, "SUM(C14R4:C14R5)");
    EXPECT_EQ(survey::headcountGrandTotal(s), (std::vector<Cell>{{14, 6}}));

    // The loop starts at column 2 because column 1 is hidden. Inputs are exactly columns 4-13 by
    // rows 4-5; every other visible cell must be locked and grey, the grand total included.
    for (int r = 1; r <= l.maxRows; ++r)
        for (int c = 2; c <= l.maxCols; ++c) {
            const bool input = c >= 4 && c <= 13 && r >= 4 && r <= 5;
            EXPECT_EQ(l.lockedAt(c, r), !input) << c << "," << r;
            EXPECT_EQ(l.backColorAt(c, r), input ? Colours::White : Colours::LightGrey) << c << "," << r;
        }
    EXPECT_DOUBLE_EQ(l.typeAt(4, 4).maximum, 999);

    grid::SurveyGrid g(l);
    EXPECT_TRUE(g.typeText(4, 4, "3"));
    EXPECT_TRUE(g.typeText(13, 5, "999"));
    // 1000 is over the maximum of 999 and is refused without disturbing the 999 already there, so
    // the grand total is 3 + 999 = 1002.
    EXPECT_FALSE(g.typeText(13, 5, "1000"));
    EXPECT_EQ(g.GetText(14, 6), "1002");
}

TEST_F(HeadcountGrid, MaleAndFemaleTotalsWithTheirGrandTotalsOnWhite)
{
    const auto s = declared(true);
    const grid::GridLayout l = survey::headcountGrid(s).build();
    EXPECT_EQ(l.maxCols, 15);
    EXPECT_EQ(l.texts.at({14, 3}), "Male");
    EXPECT_EQ(l.texts.at({15, 3}), "Female");
    EXPECT_EQ(l.mergeAt(15, 2)->col, 14) << "the total heading stands over columns 14-15";
    // Male and Female columns alternate from column 4, so each total lists every second column one
    // by one: a range such as C4:C13 would add both genders.
    EXPECT_EQ(l.formulas.at({14, 5}).source, "SUM(C4R5,C6R5,C8R5,C10R5,C12R5)");
    EXPECT_EQ(l.formulas.at({15, 5}).source, "SUM(C5R5,C7R5,C9R5,C11R5,C13R5)");
    EXPECT_EQ(l.formulas.at({15, 6}).source, "SUM(C15R4:C15R5)");
    EXPECT_EQ(survey::headcountGrandTotal(s), (std::vector<Cell>{{14, 6}, {15, 6}}));
    // Only the two grand totals turn white here. The row totals above them stay grey, and with a
    // single total column the grand total is grey too.
    EXPECT_EQ(l.backColorAt(14, 6), Colours::White);
    EXPECT_EQ(l.backColorAt(15, 6), Colours::White);
    EXPECT_EQ(l.backColorAt(14, 5), Colours::LightGrey);

    grid::SurveyGrid g(l);
    // Column 4 is a Male column and column 11 a Female one, so each number must reach its own
    // grand total and leave the other alone.
    EXPECT_TRUE(g.typeText(4, 4, "40"));
    EXPECT_TRUE(g.typeText(11, 5, "60"));
    EXPECT_EQ(g.GetText(14, 6), "40");
    EXPECT_EQ(g.GetText(15, 6), "60");
}

TEST_F(HeadcountGrid, ACellsCodesAreItsRowsThenItsPopulationGroupAndGender)
{
    // The row function supplies the leading codes, here 7 and the row less 3; the column adds the
    // last two. Column 9 is 5 past the first input column: 5 / 2 + 1 = 3 is the group and 5 % 2 +
    // 1 = 2 the gender, so (9, 6) becomes 7, 3, 3, 2.
    const auto codes = survey::headcountCodes([](int r) -> survey::GridTable::Codes { return {7, r - 3}; });
    EXPECT_EQ(codes(4, 4), (survey::GridTable::Codes{7, 1, 1, 1}));
    EXPECT_EQ(codes(9, 6), (survey::GridTable::Codes{7, 3, 3, 2}));
    EXPECT_EQ(codes(12, 22), (survey::GridTable::Codes{7, 19, 5, 1}));
    EXPECT_EQ(survey::headcountInputs(declared(false)).front(), (Cell{4, 4}));
    // The row runs fastest: (4, 4), (4, 5), then (5, 4). Ten columns of two rows make the 20
    // inputs.
    EXPECT_EQ(survey::headcountInputs(declared(false))[1], (Cell{4, 5})) << "column by column";
    EXPECT_EQ(survey::headcountInputs(declared(false)).size(), 20u);
}

// A page that shows a banner of two lines and a control total.
class BannerPage : public survey::SurveyPage {
public:
    BannerPage() : SurveyPage({.name = "frmBannerTest", .designCaption = "Banner", .pageTitle = "Banner"})
    {
        twoLines = addBanner("First line\nsecond line", Colours::LightGrey);
        oneLine = addBanner("One line");
        // A grid wider than the window, as the learner tables are on a
        // small screen: the frames compete for the width.
        grid::GridLayoutBuilder b(1, 1);
        b.colWidth(1, 200);
        auto* g = addGrid(b.build());
        addControlTotal({"Control Total: banner", [] { return 0.0; }, g, {{1, 1}}});
    }
    grid::SurveyGrid* twoLines = nullptr;
    grid::SurveyGrid* oneLine = nullptr;
    QFrame* buttons() const { return buttonFrame; }
};

TEST_F(HeadcountGrid, BannersTakeTheirLinesAndTheLegendKeepsTheButtonColumnNarrow)
{
    BannerPage p;
    p.setTwipsSize(9000, 6000);
    p.show();
    // Sizes settle only once the pending layout events have run, so they are handled before
    // anything is measured.
    QApplication::processEvents();
    // The two-line banner must be more than one and a half times as high as the other, which a row
    // fixed at one line's height would fail.
    EXPECT_GT(p.twoLines->rowHeight(0), p.oneLine->rowHeight(0) * 3 / 2);
    EXPECT_EQ(p.twoLines->cellBackColor(1, 1), Colours::LightGrey);
    EXPECT_EQ(p.oneLine->cellBackColor(1, 1), Colours::White);
    ASSERT_NE(p.lblLegend, nullptr);
    // The long legend wraps to the width of the buttons above it.
    EXPECT_LE(p.buttons()->width(), p.cmdPrevious->sizeHint().width() + 60);
    // heightForWidth gives the height the wrapped text needs at the label's present width; a lower
    // label would cut off its last lines.
    EXPECT_GE(p.lblLegend->height(), p.lblLegend->heightForWidth(p.lblLegend->width()));
}

} // namespace
