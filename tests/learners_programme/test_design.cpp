// Every window of tables 3.1 to 3.13 against its design: each label fits its
// cell on screen and on paper, the window keeps its designed size, label and
// total cells are light grey and input cells white.
#include "support/PageDesign.h"
#include "support/PageTest.h"

#include <QApplication>
#include <QScrollBar>

#include "learners_programme/NcvProgrammePage.h"
#include "learners_programme/frmOtherProgrammes.h"
#include "learners_programme/frmPage5.h"
#include "learners_programme/frmPage6_1.h"

namespace {

using namespace learners_programme;

// Ties a form name to its designed window size in twips and to the function that lists its grids.
// The list is a function pointer because each form class holds its grids in members of its own.
struct DesignCase {
    const char* form;
    int width, height;
    std::vector<grid::SurveyGrid*> (*grids)(forms::Form*);
};

// GoogleTest finds this by its name and argument type and prints the form name when a case fails.
void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.form; }

// The cast is unchecked, so a case must pair this function with a form name that really yields a
// frmPage5. The same holds for the three functions below.
std::vector<grid::SurveyGrid*> page5Grids(forms::Form* f)
{
    auto* p = static_cast<frmPage5*>(f);
    return {p->vaSpread1, p->gridFTE[1], p->gridFTE[2], p->gridFTE[0], p->vaSpread2, p->gridReport191};
}
std::vector<grid::SurveyGrid*> page6Grids(forms::Form* f)
{
    auto* p = static_cast<frmPage6_1*>(f);
    return {p->gridPage6_2[1], p->gridPage6_2[0], p->grid191};
}
std::vector<grid::SurveyGrid*> ncvGrids(forms::Form* f)
{
    auto* p = static_cast<NcvProgrammePage*>(f);
    // The banner pointer is null on the NC(V) pages without a banner, and a null entry would be
    // dereferenced by both tests.
    if (p->vaSpread1)
        return {p->vaSpread1, p->gridNCV};
    return {p->gridNCV};
}
std::vector<grid::SurveyGrid*> otherGrids(forms::Form* f)
{
    auto* p = static_cast<frmOtherProgrammes*>(f);
    return {p->gridlevel5, p->vaSpread1, p->gridNSC, p->vaSpread2, p->gridAET};
}

class Design : public pagetest::SiteTest, public ::testing::WithParamInterface<DesignCase> {
protected:
    Design() : SiteTest(300000006, 300000007) {}
};

TEST_P(Design, LabelsFitTheirCellsAndTheWindowKeepsItsSize)
{
    auto* f = forms::form(GetParam().form);
    ASSERT_NE(f, nullptr);
    f->Show();
    // Lets pending layout events run first, since the scroll bar ranges and sizes read below
    // depend on the finished layout.
    QApplication::processEvents();
    for (grid::SurveyGrid* g : GetParam().grids(f)) {
        const QStringList clipped = testsupport::clippedLabels(g);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
        // A screen reader names each table by its number.
        const bool banner = g->MaxRows() == 1;
        // Table 3.11 has its number in row 1, while the other tables leave that cell empty and
        // carry it in row 2.
        const QString number = g->GetText(1, 1).isEmpty() ? g->GetText(2, 1) : g->GetText(1, 1);
        EXPECT_EQ(g->accessibleName(), banner ? QString() : "Table " + number);
        // The whole table is in view: the grand total and its colour too.
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << g->GetText(2, 1).toStdString();
        EXPECT_EQ(g->verticalScrollBar()->maximum(), 0) << g->GetText(2, 1).toStdString();
    }
    // A larger minimum height would let the layout push the window past its design.
    EXPECT_LE(f->minimumSizeHint().height(), forms::Form::twips(GetParam().height));
    EXPECT_EQ(f->size(), QSize(forms::Form::twips(GetParam().width), forms::Form::twips(GetParam().height)));
}

TEST_P(Design, LabelAndTotalCellsAreGreyAndInputCellsWhite)
{
    auto* f = forms::form(GetParam().form);
    for (grid::SurveyGrid* g : GetParam().grids(f)) {
        const grid::GridLayout& l = g->gridLayout();
        for (int r = 1; r <= l.maxRows; ++r)
            for (int c = 1; c <= l.maxCols; ++c) {
                // A hidden column is never seen, so its colours are outside the rule.
                if (l.colHiddenAt(c))
                    continue;
                const bool locked = l.lockedAt(c, r);
                const Colours::Bgr colour = l.backColorAt(c, r);
                // Three outcomes: an unlocked cell must be white, a locked white cell must be a
                // formula in the last row from column 14 on, and the remaining locked cells must
                // be light grey. In table 3.12 the exception is columns 14 and 15 of row 7.
                if (!locked) {
                    EXPECT_EQ(colour, Colours::White) << "input cell " << c << "," << r;
                } else if (colour == Colours::White) {
                    // Only the Male and Female grand totals of tables 3.12
                    // and 3.13 start white.
                    EXPECT_TRUE(l.formulas.count({c, r}) && r == l.maxRows && c >= 14) << c << "," << r;
                } else {
                    EXPECT_EQ(colour, Colours::LightGrey) << c << "," << r;
                }
            }
    }
}

// The last argument names each test after its form, so form names must stay unique and free of
// characters GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(LearnersByProgramme, Design,
                         ::testing::Values(DesignCase{"frmPage5", 13260, 10950, page5Grids},
                                           DesignCase{"frmPage6_1", 12900, 10350, page6Grids},
                                           DesignCase{"frmPage8", 14200, 8625, ncvGrids},
                                           DesignCase{"frmPage9", 14200, 9045, ncvGrids},
                                           DesignCase{"frmPage9_1", 14200, 9045, ncvGrids},
                                           DesignCase{"frmOtherProgrammes", 13650, 10725, otherGrids}),
                         [](const auto& info) { return std::string(info.param.form); });

} // namespace
