// Table 3.18 on frmPage14: its design, its totals, its mapping with only
// counts that are not 0 stored. And the pages of tables 3.18, 3.19 and
// Annexure A against the page conventions and the table mapping (the
// suites go in one file of a test program), with the main menu's buttons
// to them.
#include "support/PageDesign.h"
#include "support/PageSuite.h"
#include "support/TableSuite.h"

#include "learners_detail/frmAnnexure.h"
#include "learners_detail/frmPage13.h"
#include "learners_detail/frmPage14.h"
#include "shell/frmMainMenu.h"
#include "survey/Questionnaire.h"

namespace pagetest {
namespace {

using learners_detail::frmAnnexure;
using learners_detail::frmPage13;
using learners_detail::frmPage14;

// These three accessors give the shared suites a plain SurveyGrid pointer whatever the page class.
// The static_cast is unchecked, so a case must pair each one with a form of exactly that class;
// annexureGrid serves frmAnnexure2 to frmAnnexure4, which are all built on frmAnnexure.
grid::SurveyGrid* sneGrid(forms::Form* f) { return static_cast<frmPage14*>(f)->gridPage9_1; }
grid::SurveyGrid* boardersGrid(forms::Form* f) { return static_cast<frmPage13*>(f)->gridPage13_1; }
grid::SurveyGrid* annexureGrid(forms::Form* f) { return static_cast<frmAnnexure*>(f)->gridQual; }

// Fills in what the three Annexure A pages have in common, so that a case names only its form, its
// neighbours, its caption and the texts to look for in print. Designated initialisers must follow
// the order in which PageCase declares its members.
PageCase annexure(const char* form, const char* next, const char* previous, const char* caption,
                  QStringList printedTexts)
{
    return {.form = form,
            .next = next,
            .previous = previous,
            .title = " Annexure A",
            .grids = {QRectF(600, 1200, 0, 0)},
            .typed = {2, 4},
            .firstGrid = annexureGrid,
            .printedTexts = std::move(printedTexts),
            .storedTable = "tbl_AnnexureA",
            .opensConnection = false,
            .emisLabel = " EMIS NUMBER: ",
            .caption = caption,
            .printerDialog = false,
            .storedColumn = "NumberOfStudents"};
}

// The list is a local static, built on the first call, so the instantiation below does not depend
// on the order in which globals are initialised. The next links run from frmPage14 over frmPage13
// and the three annexure pages to frmSelectEducator. The way back is no mirror of it: frmAnnexure2
// returns to frmMainMenu, not to frmPage13.
const std::vector<PageCase>& pages()
{
    static const std::vector<PageCase> list{
        {.form = "frmPage14",
         .next = "frmPage13",
         .previous = "frmPage9_10_1",
         .title = " Student SNE Information",
         .grids = {QRectF(300, 1200, 0, 0)},
         .typed = {2, 4},
         .firstGrid = sneGrid,
         .printedTexts = {"Barriers to learning", "Deaf-blindness", "Psychiatric disorder", "TOTALS"},
         .storedTable = "tbl_SNEStudentEnrolment",
         .opensConnection = false},
        {.form = "frmPage13",
         .next = "frmAnnexure2",
         .previous = "frmPage14",
         .title = "Student Boarder Information",
         .grids = {QRectF(300, 1200, 0, 0)},
         .typed = {5, 3},
         .firstGrid = boardersGrid,
         .printedTexts = {"RESIDENT BOARDERS", "7.Gauteng", "Other countries: Specify"},
         .storedTable = "tbl_StudentBoarders",
         .storedColumn = "MaleEnrolment"},
        annexure("frmAnnexure2", "frmAnnexure3", "frmMainMenu", "Annexure A (AFG - GAB)",
                 {"E014 (NATIONALITY)", "AFG : AFGHANISTAN", "GAB : GABON"}),
        annexure("frmAnnexure3", "frmAnnexure4", "frmAnnexure2", "Annexure A continued (GBR - NIC)",
                 {"GHA : GHANA", "NIC : NICARAGUA"}),
        annexure("frmAnnexure4", "frmSelectEducator", "frmAnnexure3", "Annexure A continued (NLD - ZZZ)",
                 {"NLD : NETHERLANDS", "ZZZ : NO INFORMATION", "TOTAL"}),
    };
    return list;
}

// The form name becomes the end of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores, as googletest demands.
INSTANTIATE_TEST_SUITE_P(LearnersDetail, PageConventions, ::testing::ValuesIn(pages()),
                         [](const auto& info) { return std::string(info.param.form); });

// The open and the mapped cells are the same block here, columns 2 to 11 and rows 4 to 19. The
// totals in columns 12 and 13 and in row 20 lie outside it, so they are neither typed into nor
// stored. aboveMax is max plus one.
const std::vector<TableCase>& cases()
{
    static const std::vector<TableCase> list{
        {.label = "Table318",
         .form = "frmPage14",
         .grid = sneGrid,
         .table = "tbl_SNEStudentEnrolment",
         .codeColumns = {"ProgrammeTypeCD", "DisabilityCD", "GenderCD"},
         .open = survey::columnsThenRows(2, 4, 11, 19),
         .mapped = survey::columnsThenRows(2, 4, 11, 19),
         // Report 191, NC(V), Report 550 or NSC, Occupational Qualifications, Other.
         .codes = [](Cell c) -> Codes {
             // The codes come back in the order of codeColumns. Integer division turns each Male
             // and Female pair of columns into one index: column 9, row 11 gives (9 - 2) / 2 = 3
             // and so programme 3, disability 11 - 3 = 8, and gender 2 because the column is odd.
             // The array is needed because codes 4 and 3 stand in the opposite order to their
             // columns.
             const int types[5] = {1, 2, 4, 3, 5};
             return {types[(c.col - 2) / 2], c.row - 3, c.col % 2 == 0 ? 1 : 2};
         },
         .min = "0",
         .max = "9999999",
         .belowMin = "-1",
         .aboveMax = "10000000",
         .storesZero = false},
    };
    return list;
}

// The label has no dot, unlike the table's number, because googletest takes no dots in test names.
INSTANTIATE_TEST_SUITE_P(LearnersDetail, PageTable, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.label); });

class Page14 : public ShownPage<frmPage14> {
protected:
    Page14() : ShownPage("frmPage14", 500000001, 500000002) {}
    void SetUp() override
    {
        // The base class provides the page, so it has to run before the grid can be taken from it.
        ShownPage::SetUp();
        g = page->gridPage9_1;
    }
    grid::SurveyGrid* g = nullptr;
};

TEST_F(Page14, ShowsTheDisabilitiesAndHeadingsAsDesigned)
{
    // Texts are given as column, row, text and spans as first column, first row, last column, last
    // row, all counted from 1. The 13 columns are the disability names, five pairs of programme
    // columns and the pair of totals.
    expectGrid(g, 13, 20,
               {{1, 1, "3.18"},
                {2, 1,
                 "Number of Special Needs Education (SNE) students according to PRIMARY disability. Students must "
                 "only be counted ONCE according to ONE disability. (Students should not be double-counted) Primary "
                 "disability: Choose only one disability if the student is multiply disabled"},
                {1, 2, "Barriers to learning"},
                {2, 2, "Report 191"},
                {4, 2, "NC(V)"},
                {6, 2, "Report 550 or NSC (Grade 10 to 12)"},
                {8, 2, "Occupational Qualifications"},
                {10, 2, "Other"},
                {12, 2, "TOTAL"},
                {1, 20, "TOTALS"}},
               {{2, 1, 13, 1}, {1, 2, 1, 3}, {2, 2, 3, 2}, {4, 2, 5, 2}, {6, 2, 7, 2}, {8, 2, 9, 2}, {10, 2, 11, 2},
                {12, 2, 13, 2}});
    for (int c = 2; c <= 12; c += 2) {
        EXPECT_EQ(g->GetText(c, 3), "Male ") << "with its trailing blank";
        EXPECT_EQ(g->GetText(c + 1, 3), "Female");
    }
    const QStringList disabilities{
        "Attention deficit disorder with/without hyperactivity (ADHD)",
        "Autistic spectrum disorders",
        "Behavioural / conduct disorder (including Severe behavioural problems)",
        "Blindness",
        "Cerebral palsy",
        "Deafness",
        "Deaf-blindness",
        "Epilepsy",
        "Hard of hearing",
        "Mild to moderate intellectual disability",
        "Moderate to severe/profound intellectual disability",
        "Partial sightedness / Low vision",
        "Physical disability",
        "Severely intellectually disabled",
        "Specific learning disability",
        "Psychiatric disorder"};
    // Row 4 + i for code i + 1 is the same rule as the mapping's row - 3: row 4 is code 1 and row
    // 19 is code 16. A disability moved in this list would change what its stored code means.
    for (int i = 0; i < disabilities.size(); ++i)
        EXPECT_EQ(g->GetText(1, 4 + i), disabilities[i]) << "DisabilityCD " << i + 1;
    EXPECT_EQ(page->vaSpread1->GetText(1, 1), "Student registration by PRIMARY disability: Table 3.18");
    EXPECT_EQ(g->ActiveCol(), 2);
    EXPECT_EQ(g->ActiveRow(), 4);
    testsupport::expectFitsDesign(page, {g}, 12700, 10425);
}

TEST_F(Page14, TheTotalsFollowEachTypedCount)
{
    typeInto(g, {{2, 4, "1"}, {4, 4, "2"}, {6, 4, "3"}, {8, 4, "4"}, {10, 4, "5"}, {3, 4, "10"}, {11, 4, "20"},
                 {2, 19, "100"}, {11, 19, "7"}});
    // Male and female are summed apart: 1 + 2 + 3 + 4 + 5 = 15 and 10 + 20 = 30 in row 4. The
    // corner cells add up the totals, 15 + 100 = 115 and 30 + 7 = 37.
    expectTexts(g, {{12, 4, "15"}, {13, 4, "30"}, {12, 19, "100"}, {13, 19, "7"},
                    {2, 20, "101"}, {3, 20, "10"}, {11, 20, "27"}, {12, 20, "115"}, {13, 20, "37"}});
    // Emptying one cell must take its 1 off the row total, the column total and the corner alike.
    ASSERT_TRUE(g->typeText(2, 4, ""));
    expectTexts(g, {{12, 4, "14"}, {2, 20, "100"}, {12, 20, "114"}});
}

TEST_F(Page14, ACountIsStoredUnderItsDisabilityProgrammeAndGenderAndNoZeroIsKept)
{
    // 3 for Epilepsy, female, Occupational Qualifications; 0 for Blindness.
    typeInto(g, {{9, 11, "3"}, {2, 7, "0"}});
    page->cmdSave->click();
    const auto r = rows("select ProgrammeTypeCD, DisabilityCD, GenderCD, Quantity, SurveyYear "
                        "from tbl_SNEStudentEnrolment");
    // This has to stop the test on failure, since the checks below read r[0].
    ASSERT_EQ(r.size(), 1u) << "the typed 0 is not stored";
    EXPECT_EQ(field(r[0], "DisabilityCD").toInt(), 8);
    EXPECT_EQ(field(r[0], "ProgrammeTypeCD").toInt(), 3);
    EXPECT_EQ(field(r[0], "GenderCD").toInt(), 2);
    EXPECT_EQ(field(r[0], "Quantity").toInt(), 3);
    EXPECT_EQ(field(r[0], "SurveyYear").toInt(), 2013);
}

// The main menu's buttons of these pages open them.
class MenuToPages : public SiteTest {
protected:
    MenuToPages() : SiteTest(500000003, 500000004) {}
};

TEST_F(MenuToPages, TheButtonsOfTables318And319AndAnnexureAOpenTheirPages)
{
    // The position of a button in this list is also its index in cmdLearner, so both must keep the
    // same order.
    const auto& buttons = shell::frmMainMenu::learnerPages();
    for (const char* caption : {"3.18", "3.19", "Annexure A"}) {
        const QString form = survey::questionnaire::windowOf(caption);
        core::ctx().EditMode = "Edit";
        // The menu is fetched anew in each round, because the click unloads it and leaves the old
        // pointer unusable.
        auto* menu = forms::form<shell::frmMainMenu>("frmMainMenu");
        ASSERT_NE(menu, nullptr);
        menu->Show();
        const auto it = std::find_if(buttons.begin(), buttons.end(),
                                     [&](const auto& b) { return QString(b.caption) == caption; });
        // Without this stop an unknown caption would index cmdLearner past the last listed button.
        ASSERT_NE(it, buttons.end()) << caption;
        menu->cmdLearner[std::size_t(it - buttons.begin())]->click();
        EXPECT_TRUE(forms::Registry::instance().isLoaded(form)) << caption;
        EXPECT_FALSE(forms::Registry::instance().isLoaded("frmMainMenu")) << caption;
        // The opened page is unloaded so that the next round starts without it.
        forms::Registry::instance().unload(form);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace pagetest
