// The five windows of tables 3.1 to 3.13 against the page conventions, and
// each of their grids against its table; the main menu's buttons to them.
#include "support/PageSuite.h"
#include "support/TableSuite.h"

#include "learners_programme/NcvProgrammePage.h"
#include "learners_programme/frmOtherProgrammes.h"
#include "learners_programme/frmPage5.h"
#include "learners_programme/frmPage6_1.h"
#include "shell/frmMainMenu.h"
#include "survey/Questionnaire.h"

namespace pagetest {
namespace {

using learners_programme::frmOtherProgrammes;
using learners_programme::frmPage5;
using learners_programme::frmPage6_1;
using learners_programme::NcvProgrammePage;
namespace pg = survey::PopulationGroupBlock;

// The neighbours of these pages that this program does not link.
const auto* const standIns = ::testing::AddGlobalTestEnvironment(new StandIns({"frmPage3", "frmPage12_1"}));

// A case keeps its grid accessor as a plain function pointer, so the index has to be a template
// argument; a lambda that captured it would not convert. The cast is unchecked, so the accessor
// may only be paired with a case whose form is frmPage5.
template <int Index>
grid::SurveyGrid* fteGrid(forms::Form* f) { return static_cast<frmPage5*>(f)->gridFTE[Index]; }
grid::SurveyGrid* report191Grid(forms::Form* f) { return static_cast<frmPage5*>(f)->gridReport191; }
// Type is handed to gridOfType. It is the same number, 4 to 6, that levelTable receives as its
// registration type, and the two must agree in each case.
template <int Type>
grid::SurveyGrid* levelGrid(forms::Form* f) { return static_cast<frmPage6_1*>(f)->gridOfType(Type); }
// Three windows, frmPage8, frmPage9 and frmPage9_1, are read through this one accessor because
// they share the class NcvProgrammePage.
grid::SurveyGrid* ncvGrid(forms::Form* f) { return static_cast<NcvProgrammePage*>(f)->gridNCV; }
grid::SurveyGrid* nscGrid(forms::Form* f) { return static_cast<frmOtherProgrammes*>(f)->gridNSC; }
grid::SurveyGrid* aetGrid(forms::Form* f) { return static_cast<frmOtherProgrammes*>(f)->gridAET; }

// The expected grid positions: every grid starts at x 300 and only the top differs, so {1200,
// 3500} gives the points (300, 1200) and (300, 3500). Width and height stay 0.
std::vector<QRectF> at(std::initializer_list<double> tops)
{
    std::vector<QRectF> out;
    for (double top : tops)
        out.emplace_back(300, top, 0, 0);
    return out;
}

// The cases form a chain: the next of each page is the form of the following case, and its
// previous is the form before. A page put in between has to change both neighbours.
const std::vector<PageCase>& pages()
{
    // The first grid of frmPage5 is fteGrid<1>, not fteGrid<0>: the index of a grid is not its
    // place on the page. The spaces that begin the titles, one or two, are part of the expected
    // text. The last case names its fields because it also sets some that the others leave at
    // their defaults.
    static const std::vector<PageCase> list{
        {"frmPage5", "frmPage6_1", "frmPage3", " Student Information", at({1200, 3500, 7000, 12000}), {4, 3},
         fteGrid<1>, {"3.1.3", "3.2.1", "Utility Studies", "Engineering N3"}, "tbl_StudentFTE"},
        {"frmPage6_1", "frmPage8", "frmPage5", " Student Information", at({1200, 4500, 8000}), {4, 4},
         levelGrid<4>, {"3.5.6", "3.6.1", "3.7.6", "Vocational fields"}, "tbl_StudentPopulationGroup191"},
        {"frmPage8", "frmPage9", "frmPage6_1", " Student Information", at({1200}), {4, 4}, ncvGrid,
         {"3.8.19", "Primary Health", "Mechatronics"}, "tbl_StudentPopulationGroupNCV"},
        {"frmPage9", "frmPage9_1", "frmPage8", "  Student Information", at({1200}), {4, 4}, ncvGrid,
         {"3.9.1", "Hospitality"}, "tbl_StudentPopulationGroupNCV"},
        {"frmPage9_1", "frmOtherProgrammes", "frmPage9", "  Student Information", at({1200}), {4, 4}, ncvGrid,
         {"3.10.19", "Tourism"}, "tbl_StudentPopulationGroupNCV"},
        {.form = "frmOtherProgrammes", .next = "frmPage12_1", .previous = "frmPage9_1",
         .title = " Student Enrolment Information", .grids = at({1200, 5200, 9200}), .typed = {4, 4},
         .firstGrid = nscGrid, .printedTexts = {"3.11.5", "Number of students", "Grade 12", "AET Level 4"},
         .storedTable = "tbl_StudentPopulationGroupNSC", .menuCaption = "Main Menu",
         .loadProcedure = "Get Data Routine", .saveProcedure = "Save Data Routine", .typedGridPrinted = 1},
    };
    return list;
}

// The form name ends the test's name, so it must be unique in the list and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(LearnersByProgramme, PageConventions, ::testing::ValuesIn(pages()),
                         [](const auto& info) { return std::string(info.param.form); });

// The order of these names is a contract with the codes function of each case, which returns its
// values in the same order. In Table31 the cell at column 4, row 3 gives {9, 7}: registration type
// 9, field 7.
const QStringList Fte{"ProgrammeRegistrationTypeCD", "VocationalFieldFTECD"};
const QStringList Report191{"ProgrammeRegistrationTypeCD", "VocationalField191CD", "PopulationGroupCD", "GenderCD"};
const QStringList Ncv{"ProgrammeRegistrationTypeCD", "ProgrammeNCVCD", "PopulationGroupCD", "GenderCD"};
// A case lists every table named for its page, not just the one its own grid fills.
const QStringList Page5Tables{"tbl_StudentFTE", "tbl_StudentPopulationGroup191"};
const QStringList OtherTables{"tbl_Level5Programmes", "tbl_StudentPopulationGroupNSC",
                              "tbl_StudentPopulationGroupAET"};

// An FTE grid: three decimals, negatives down to -9999999.99.
TableCase fte(const char* label, grid::SurveyGrid* (*g)(forms::Form*), int lastRow,
              std::function<Codes(Cell)> codes)
{
    // The cells are columns 4 to 6 from row 3 down to lastRow. The first two limits are the
    // extreme values of the range; the next two lie just beyond them.
    TableCase c{label, "frmPage5", g, "tbl_StudentFTE", Fte, block(4, 3, 6, lastRow), block(4, 3, 6, lastRow),
                std::move(codes), "-9999999.99", "9999999.99", "-10000000", "10000000", Page5Tables};
    // Four decimals, one more than the grid's three.
    c.tooFine = "0.0001";
    return c;
}

// A headcount grid of tables 3.5 to 3.10: its page's registration type
// first, the row's own code second.
TableCase levelTable(const char* label, const char* form, grid::SurveyGrid* (*g)(forms::Form*), const char* table,
                     const QStringList& columns, int type, int lastRow)
{
    // Type is captured by value because the functions outlive this call. For Table35 the cell at
    // column 4, row 9 gives {4, 6, ...}, with population group and gender both taken from the
    // column. The last function picks out the rows of this type, since several grids share one
    // table: tables 3.4 to 3.7 one, 3.8 to 3.10 another.
    return {label, form, g, table, columns, block(4, 4, 13, lastRow), block(4, 4, 13, lastRow),
            [type](Cell c) -> Codes { return {type, c.row - 3, pg::populationGroup(c.col), pg::gender(c.col)}; },
            "0", "9999", "-1", "10000", {table}, [type](const Codes& k) { return k[0] == type; }};
}

// Tables 3.12 and 3.13: the grade or AET level is the row + 6.
TableCase otherTable(const char* label, grid::SurveyGrid* (*g)(forms::Form*), const char* table,
                     const char* rowColumn, int lastRow)
{
    // There is no registration type here, so the key has three parts. Rows 4 to 6 of table 3.12
    // give 10 to 12, and rows 4 to 7 of table 3.13 give 10 to 13. No row filter is needed, as each
    // of the two grids has a table of its own.
    TableCase c{label, "frmOtherProgrammes", g, table, {rowColumn, "PopulationGroupCD", "GenderCD"},
                block(4, 4, 13, lastRow), block(4, 4, 13, lastRow),
                [](Cell c) -> Codes { return {c.row + 6, pg::populationGroup(c.col), pg::gender(c.col)}; },
                "0", "9999", "-1", "10000", OtherTables};
    c.saveProcedure = "Save Data Routine";
    return c;
}

const std::vector<TableCase>& cases()
{
    // Table32 has a single row, so its field code is the constant 5. In Table34 the row gives both
    // the first and the second code, 1 to 3 for rows 4 to 6; its filter k[0] < 4 leaves out types
    // 4 to 6, which frmPage6_1 keeps in the same table.
    static const std::vector<TableCase> list{
        fte("Table31", fteGrid<1>, 5, [](Cell c) -> Codes { return {c.col + 5, c.row + 4}; }),
        fte("Table32", fteGrid<2>, 3, [](Cell c) -> Codes { return {c.col - 3, 5}; }),
        fte("Table33", fteGrid<0>, 8, [](Cell c) -> Codes { return {c.col, c.row - 2}; }),
        {"Table34", "frmPage5", report191Grid, "tbl_StudentPopulationGroup191", Report191, block(4, 4, 13, 6),
         block(4, 4, 13, 6),
         [](Cell c) -> Codes { return {c.row - 3, c.row - 3, pg::populationGroup(c.col), pg::gender(c.col)}; },
         "0", "9999", "-1", "10000", Page5Tables, [](const Codes& k) { return k[0] < 4; }},
        levelTable("Table35", "frmPage6_1", levelGrid<4>, "tbl_StudentPopulationGroup191", Report191, 4, 9),
        levelTable("Table36", "frmPage6_1", levelGrid<5>, "tbl_StudentPopulationGroup191", Report191, 5, 9),
        levelTable("Table37", "frmPage6_1", levelGrid<6>, "tbl_StudentPopulationGroup191", Report191, 6, 9),
        levelTable("Table38", "frmPage8", ncvGrid, "tbl_StudentPopulationGroupNCV", Ncv, 9, 22),
        levelTable("Table39", "frmPage9", ncvGrid, "tbl_StudentPopulationGroupNCV", Ncv, 10, 22),
        levelTable("Table310", "frmPage9_1", ncvGrid, "tbl_StudentPopulationGroupNCV", Ncv, 11, 22),
        otherTable("Table312", nscGrid, "tbl_StudentPopulationGroupNSC", "Grade", 6),
        otherTable("Table313", aetGrid, "tbl_StudentPopulationGroupAET", "AETLevel", 7),
    };
    return list;
}

// The labels leave out the dot of the table number, as a test name cannot hold one: table 3.10 is
// Table310.
INSTANTIATE_TEST_SUITE_P(LearnersByProgramme, PageTable, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.label); });

// The main menu's buttons of tables 3.1 to 3.13 open these pages, and Next
// on table 2.5 leads to the first of them.
class MenuToPages : public SiteTest {
protected:
    MenuToPages() : SiteTest(300000004, 300000005) {}
};

TEST_F(MenuToPages, EveryButtonOfTables31To313OpensItsPage)
{
    const auto& buttons = shell::frmMainMenu::learnerPages();
    for (const QString form : {"frmPage5", "frmPage6_1", "frmPage8", "frmPage9", "frmPage9_1", "frmOtherProgrammes"}) {
        core::ctx().EditMode = "Edit";
        auto* menu = forms::form<shell::frmMainMenu>("frmMainMenu");
        ASSERT_NE(menu, nullptr);
        menu->Show();
        // The button is found through its caption, which windowOf turns into a window name. Its
        // position in learnerPages() then serves as the index into cmdLearner, so both must keep
        // the same order.
        const auto it = std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) {
            return form == survey::questionnaire::windowOf(QLatin1String(b.caption));
        });
        // Stops the test before end() would be turned into an index past the last button.
        ASSERT_NE(it, buttons.end()) << form.toStdString();
        menu->cmdLearner[std::size_t(it - buttons.begin())]->click();
        EXPECT_TRUE(forms::Registry::instance().isLoaded(form)) << form.toStdString();
        // Opening a page unloads the menu, which is why each round fetches the menu anew instead
        // of keeping the pointer.
        EXPECT_FALSE(forms::Registry::instance().isLoaded("frmMainMenu"));
        forms::Registry::instance().unload(form);
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(survey::questionnaire::next("frmPage3"), "frmPage5");
}

} // namespace
} // namespace pagetest
