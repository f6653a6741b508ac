// The control totals of tables 3.5 to 3.13: each box beside its label shows
// its row of table 2.5, and its table's grand total (one cell, or the Male
// and Female totals together) turns green or red against it after the
// activation and at Save, never while typing, and never stops a save.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "learners_programme/NcvProgrammePage.h"
#include "learners_programme/frmOtherProgrammes.h"
#include "learners_programme/frmPage6_1.h"

#include <QLineEdit>

namespace {

using namespace learners_programme;
using survey::Cell;

// Describes one control total for the tests below. The grid and the box are given as functions
// because the page does not exist yet when the list is built.
struct TotalCase {
    const char* name;
    const char* form;
    // Must match the order in which the page declares its control totals, since controlTotals() is
    // indexed with it.
    std::size_t index;  // among the page's control totals, top to bottom
    int registrationType;
    const char* label;
    QLineEdit* (*box)(forms::Form*);
    grid::SurveyGrid* (*grid)(forms::Form*);
    std::vector<Cell> typed;   // two input cells whose 4 and 6 make the total 10
    std::vector<Cell> totals;  // the cells that take the colour
    // Must find exactly one row after the second save. The first typed cell holds 4 and the second
    // 7, so only the second one's row matches.
    const char* stored;        // the stored row of the second typed cell holding 7
    std::vector<pagetest::CellText> alsoTyped = {};  // what a stored row needs besides
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TotalCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

// Taking the member as a template argument turns each text box into a plain function that fits
// TotalCase::box. The cast is unchecked, so P must be the class of the form named in the same
// entry.
template <class P, QLineEdit* P::*Box>
QLineEdit* boxOf(forms::Form* f) { return static_cast<P*>(f)->*Box; }
// The three grids of frmPage6_1 are told apart by 4, 5 and 6, the same numbers as the registration
// types of their entries.
template <int Type>
grid::SurveyGrid* levelGrid(forms::Form* f) { return static_cast<frmPage6_1*>(f)->gridOfType(Type); }
// The cast goes to the shared base class, so one function serves frmPage8, frmPage9 and
// frmPage9_1.
grid::SurveyGrid* ncvGrid(forms::Form* f) { return static_cast<NcvProgrammePage*>(f)->gridNCV; }
template <grid::SurveyGrid* frmOtherProgrammes::*Grid>
grid::SurveyGrid* otherGrid(forms::Form* f) { return static_cast<frmOtherProgrammes*>(f)->*Grid; }

// The two cells differ in row, group and gender, so no row or column total holds both counts and
// only the grand total reaches 10.
const std::vector<Cell> Pair{{4, 4}, {13, 9}};  // Black African Male, Other Female of a data row
const std::vector<Cell> NcvPair{{4, 4}, {13, 22}};

class ControlTotals : public pagetest::SiteTest, public ::testing::WithParamInterface<TotalCase> {
protected:
    ControlTotals() : SiteTest(320000001, 320000002) {}
    void registration(int type, int quantity, int year = 2013)
    {
        // Each call adds a row and replaces none, so repeated calls with one type test that the
        // box shows a sum. Duration type and gender are fixed at 1.
        testsupport::execute(dbPath,
                             "insert into tbl_StudentRegistration (CollegeEmisNumber, CampusEmisNumber, "
                             "ProgrammeRegistrationTypeCD, ProgrammeDurationTypeCD, GenderCD, SurveyYear, Quantity) "
                             "values (?, ?, ?, 1, 1, ?, ?)",
                             {College, Campus, type, year, quantity});
    }
    survey::SurveyPage* show()
    {
        auto* p = forms::form<survey::SurveyPage>(GetParam().form);
        p->Show();
        return p;
    }
    // Where a table has separate Male and Female totals, both cells must take the colour, though
    // only their sum is compared with the box.
    void expectColour(survey::SurveyPage* p, Colours::Bgr colour, const char* when)
    {
        auto* g = GetParam().grid(p);
        for (const Cell& c : GetParam().totals)
            EXPECT_EQ(g->cellBackColor(c.col, c.row), colour) << when << " at " << c.col << "," << c.row;
    }
    // The page's other control totals: balanced at 0 throughout.
    void expectOthersGreen(survey::SurveyPage* p)
    {
        // On a page with several tables this shows that a red total does not colour its
        // neighbours. The others have no counts and no registrations, so they stand at 0 against
        // 0. The cells come from the page's own declaration.
        for (std::size_t i = 0; i < p->controlTotals().size(); ++i) {
            if (i == GetParam().index)
                continue;
            const auto& declared = p->controlTotals()[i]->declared();
            for (const Cell& c : declared.cells)
                EXPECT_EQ(declared.grid->cellBackColor(c.col, c.row), Colours::Green) << "total " << i;
        }
    }
};

TEST_P(ControlTotals, EmptyTablesBalanceWithNoRegistrations)
{
    auto* p = show();
    // Guards the indexing in the next line.
    ASSERT_GT(p->controlTotals().size(), GetParam().index);
    const survey::ControlTotal* t = p->controlTotals()[GetParam().index].get();
    EXPECT_EQ(t->box(), GetParam().box(p)) << "the box is the page's named control";
    EXPECT_EQ(t->label()->text(), GetParam().label);
    EXPECT_TRUE(t->label()->font().bold());
    EXPECT_EQ(t->box()->text(), "0");
    EXPECT_TRUE(t->box()->isReadOnly());
    EXPECT_TRUE(t->box()->font().bold());
    EXPECT_EQ(t->box()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(t->box()->accessibleName(), GetParam().label);
    // 0 against 0 counts as balanced, so an untouched page opens with green totals.
    expectColour(p, Colours::Green, "on activation");
    ASSERT_NE(p->lblLegend, nullptr);
    EXPECT_EQ(p->lblLegend->text(), "Green totals balance with the control table. Red totals do not balance with "
                                     "the control table and will result in an audit query.");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_P(ControlTotals, ColouredAfterActivationAndSaveNotWhileTypingAndNeverInTheWay)
{
    // The box must add 7 and 3. The 99 goes under type 16, which no entry of the list uses; if the
    // type were ignored, the box would read 109. All of this is stored before the page is shown,
    // as the activation reads it.
    registration(GetParam().registrationType, 7);
    registration(GetParam().registrationType, 3);
    registration(16, 99);  // another row of table 2.5
    auto* p = show();
    auto* g = GetParam().grid(p);
    EXPECT_EQ(GetParam().box(p)->text(), "10");
    expectColour(p, Colours::Red, "0 against 10 on activation");

    // Only table 3.11 has such texts: without them its row would not be stored, and the query for
    // the 7 would find nothing.
    for (const auto& c : GetParam().alsoTyped)
        ASSERT_TRUE(g->typeText(c.col, c.row, c.text));
    ASSERT_TRUE(g->typeText(GetParam().typed[0].col, GetParam().typed[0].row, "4"));
    ASSERT_TRUE(g->typeText(GetParam().typed[1].col, GetParam().typed[1].row, "6"));
    // The cells now add up to 10, yet the colour from the activation must stay until the save.
    expectColour(p, Colours::Red, "while typing");
    p->cmdSave->click();
    expectColour(p, Colours::Green, "10 against 10 at Save");

    // Raises the total from 10 to 11, so the green still shown is out of date until the next save.
    ASSERT_TRUE(g->typeText(GetParam().typed[1].col, GetParam().typed[1].row, "7"));
    expectColour(p, Colours::Green, "while typing");
    p->cmdSave->click();
    expectColour(p, Colours::Red, "11 against 10 at Save");
    EXPECT_FALSE(p->isUnsaved()) << "a red total does not stop the save";
    // The 7 has to be in the table although the total was red when it was saved.
    EXPECT_EQ(rows(GetParam().stored).size(), 1u);
    EXPECT_TRUE(boxes.shown.empty()) << "the check shows no message";
    expectOthersGreen(p);

    // The next activation reads the control total again.
    registration(GetParam().registrationType, 1);
    // Calls the activation directly, while the page stays open with its 11 in the grid. The
    // registrations are now 10 + 1 = 11.
    p->Form_Activate();
    EXPECT_EQ(GetParam().box(p)->text(), "11");
    expectColour(p, Colours::Green, "11 against 11 on activation");

    // Leaving after a red save asks nothing.
    registration(GetParam().registrationType, 5);
    p->Form_Activate();
    expectColour(p, Colours::Red, "11 against 16");
    // The total is red, but nothing is unsaved, so the page must close without a message.
    p->cmdNext->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(forms::Registry::instance().isLoaded(GetParam().form));
}

const std::vector<TotalCase>& cases()
{
    // The labels are compared exactly, including their uneven blanks after the colons. The boxes
    // of tables 3.5 to 3.7 are named one number lower than their labels: txtN3 goes with N4. In
    // tables 3.12 and 3.13 the 4 falls in the Male total and the 6 in the Female total, so neither
    // cell reads 10 and only their sum balances.
    static const std::vector<TotalCase> list{
        {"Table35", "frmPage6_1", 0, 4, "Control Total:Table 2.5.4:N4", boxOf<frmPage6_1, &frmPage6_1::txtN3>,
         levelGrid<4>, Pair, {{14, 10}}, "select * from tbl_StudentPopulationGroup191 where Quantity = 7"},
        {"Table36", "frmPage6_1", 1, 5, "Control Total:Table 2.5.5:N5", boxOf<frmPage6_1, &frmPage6_1::txtN4>,
         levelGrid<5>, Pair, {{14, 10}}, "select * from tbl_StudentPopulationGroup191 where Quantity = 7"},
        {"Table37", "frmPage6_1", 2, 6, "Control Total: Table 2.5.6: N6", boxOf<frmPage6_1, &frmPage6_1::txtN5>,
         levelGrid<6>, Pair, {{14, 10}}, "select * from tbl_StudentPopulationGroup191 where Quantity = 7"},
        {"Table38", "frmPage8", 0, 9, "Control Total: Table 2.5.7: Level 2", boxOf<frmPage8, &frmPage8::txtL2>,
         ncvGrid, NcvPair, {{14, 23}}, "select * from tbl_StudentPopulationGroupNCV where Quantity = 7"},
        {"Table39", "frmPage9", 0, 10, "Control Total: Table 2.5.8: Level 3", boxOf<frmPage9, &frmPage9::txtL3>,
         ncvGrid, NcvPair, {{14, 23}}, "select * from tbl_StudentPopulationGroupNCV where Quantity = 7"},
        {"Table310", "frmPage9_1", 0, 11, "Control Total: Table 2.5.9: Level 4",
         boxOf<frmPage9_1, &frmPage9_1::txtL4>, ncvGrid, NcvPair, {{14, 23}}, "select * from tbl_StudentPopulationGroupNCV where Quantity = 7"},
        {"Table311", "frmOtherProgrammes", 0, 12, "Control Total: Table 2.5.10: Level 5 and higher Programmes",
         boxOf<frmOtherProgrammes, &frmOtherProgrammes::txtL5>, otherGrid<&frmOtherProgrammes::gridlevel5>,
         {{5, 5}, {6, 5}}, {{7, 10}}, "select * from tbl_Level5Programmes where FemaleEnrolment = 7",
         {{2, 5, "Diploma"}, {4, 5, "A University"}}},
        {"Table312", "frmOtherProgrammes", 1, 13, "Control Total: Table 2.5.11: NSC",
         boxOf<frmOtherProgrammes, &frmOtherProgrammes::txtNSC>, otherGrid<&frmOtherProgrammes::gridNSC>,
         {{4, 4}, {13, 6}}, {{14, 7}, {15, 7}}, "select * from tbl_StudentPopulationGroupNSC where Quantity = 7"},
        {"Table313", "frmOtherProgrammes", 2, 15, "Control Total: Table 2.5.13: Adult Education and Training",
         boxOf<frmOtherProgrammes, &frmOtherProgrammes::txtAET>, otherGrid<&frmOtherProgrammes::gridAET>,
         {{4, 4}, {13, 7}}, {{14, 8}, {15, 8}}, "select * from tbl_StudentPopulationGroupAET where Quantity = 7"},
    };
    return list;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(LearnersByProgramme, ControlTotals, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
