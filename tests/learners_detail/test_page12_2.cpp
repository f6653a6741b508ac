// Table 3.15: its grand total against the control total of row 2.5.12,
// totals that follow each typed count past the input limit, a key on Save,
// and the window as designed.
#include "support/PageDesign.h"
#include "support/PageTest.h"

#include "learners_detail/frmPage12_2.h"

#include <QTest>

namespace {

using learners_detail::frmPage12_2;

// Column 14 of the grid holds the row totals and row 16 the column totals. Where they meet is the
// grand total, whose colour tells whether it equals the control total in txtOC.
class Page12_2 : public pagetest::ShownPage<frmPage12_2> {
protected:
    Page12_2() : ShownPage("frmPage12_2", 100000001, 100000101) {}
    grid::SurveyGrid* g() const { return page->gridPage12_1; }
    Colours::Bgr grandTotalColour() const { return g()->cellBackColor(14, 16); }
    // Adds one row per call, so two calls with the same typeCD add up in the control total; the
    // duration type and the gender are fixed at 1.
    void registrations(int typeCD, double quantity)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_StudentRegistration (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                             "ProgrammeRegistrationTypeCD, ProgrammeDurationTypeCD, GenderCD, Quantity) values "
                             "(?, ?, 2013, ?, 1, 1, ?)",
                             {College, Campus, typeCD, quantity});
    }
    void reshow()
    {
        forms::Registry::instance().unload("frmPage12_2");
        page = forms::form<frmPage12_2>("frmPage12_2");
        page->Show();
    }
};

TEST_F(Page12_2, WithoutRegistrationsTheControlTotalIsZeroAndAnEmptyTableBalances)
{
    EXPECT_EQ(page->txtOC->box()->text(), "0");
    EXPECT_EQ(grandTotalColour(), Colours::Green);
    EXPECT_EQ(page->txtOC->label()->text(), "Control Total: Table 2.5.12: Registered Occupational Qualifications");
    EXPECT_EQ(page->lblLegend->text(), survey::ControlTotalLegend);
}

TEST_F(Page12_2, TheGrandTotalIsColouredAtActivationAndSaveOnlyAndNeverStopsTheSave)
{
    // Only type 14 makes up the control total here: 30 + 12 = 42. The 500 of type 13 would show at
    // once if it were counted.
    registrations(14, 30);
    registrations(14, 12);
    registrations(13, 500);  // another registration type
    reshow();
    EXPECT_EQ(page->txtOC->box()->text(), "42");
    EXPECT_EQ(grandTotalColour(), Colours::Red);

    // The first and the last count cell of the table: 40 + 2 = 42 balances, but the colour waits
    // for the save.
    pagetest::typeInto(g(), {{4, 4, "40"}, {13, 15, "2"}});
    EXPECT_EQ(g()->GetText(14, 16), "42");
    EXPECT_EQ(grandTotalColour(), Colours::Red) << "typing does not recolour";
    page->cmdSave->click();
    EXPECT_EQ(grandTotalColour(), Colours::Green);

    // One more makes 43 against 42. The save still writes the row, and the reshow below colours
    // the total from what was stored.
    pagetest::typeInto(g(), {{5, 4, "1"}});
    page->cmdSave->click();
    EXPECT_EQ(grandTotalColour(), Colours::Red);
    EXPECT_FALSE(page->isUnsaved()) << "an unbalanced table is saved all the same";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rows("select * from tbl_StudentPopulationGroupOcc where Quantity = 1").size(), 1u);

    reshow();
    EXPECT_EQ(grandTotalColour(), Colours::Red);
}

TEST_F(Page12_2, TotalsFollowEachCountAndMayPassWhatACellTakes)
{
    // Twelve rows of 9999 make 119988 in column 4. The 9999 in column 13 brings row 4 to 19998 and
    // the grand total to 119988 + 9999 = 129987.
    for (int r = frmPage12_2::FirstRow; r <= frmPage12_2::LastRow; ++r)
        ASSERT_TRUE(g()->typeText(4, r, "9999"));
    ASSERT_TRUE(g()->typeText(13, 4, "9999"));
    EXPECT_EQ(g()->GetText(4, 16), "119988") << "a column total past the input limit";
    EXPECT_EQ(g()->GetText(14, 4), "19998");
    EXPECT_EQ(g()->GetText(14, 16), "129987");
    EXPECT_FALSE(g()->typeText(5, 4, "10000")) << "an input cell keeps its limit";
}

TEST_F(Page12_2, AKeyOnTheSaveButtonMarksThePageUnsaved)
{
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    page->cmdSave->setFocus();
    // A letter does not press the button, yet the key alone sets the mark; the space does press
    // it, and the save that follows takes the mark off.
    QTest::keyClick(page->cmdSave, Qt::Key_A);
    EXPECT_TRUE(page->isUnsaved());
    QTest::keyClick(page->cmdSave, Qt::Key_Space);  // a press on the button saves
    EXPECT_FALSE(page->isUnsaved());
}

TEST_F(Page12_2, TheWindowIsAsDesigned)
{
    pagetest::expectGrid(g(), 14, 16,
                         {{2, 1, "3.15"},
                          {3, 2, "NQF Organising field"},
                          {4, 2, "Black African"},
                          {12, 2, "Other"},
                          {14, 2, "TOTAL"},
                          {5, 3, "Female"},
                          {2, 4, "3.15.1"},
                          {3, 4, "Agriculture and Nature Conservation "},
                          {3, 13, "Physical/Mathematical/Computer & Life Science"},
                          {2, 15, "3.15.12"},
                          {2, 16, "TOTALS"}},
                         {{2, 1, 2, 3}, {3, 1, 14, 1}, {3, 2, 3, 3}, {4, 2, 5, 2}, {14, 2, 14, 3}, {2, 16, 3, 16}});
    // The cursor starts on the first count cell, below the three heading rows.
    EXPECT_EQ(g()->ActiveCol(), 4);
    EXPECT_EQ(g()->ActiveRow(), 4);
    testsupport::expectFitsDesign(page, {g()}, 13155, 9045);
}

} // namespace
