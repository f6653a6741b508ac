// Tables 3.14 to 3.17 against the page conventions, and tables 3.15 to 3.17
// against their grids. Table 3.14 keeps its lines by qualification, not by
// cell codes: its own tests cover its mapping.
#define ORV_PAGE_CONVENTIONS OccupationalAgePageConventions
// Both macros have to come before the two suite headers, which take their suite names from them.
// The INSTANTIATE lines further down must use the same two names.
#define ORV_PAGE_TABLE OccupationalAgePageTable
#include "support/PageSuite.h"
#include "support/TableSuite.h"

#include "learners_detail/frmPage12_1.h"
#include "learners_detail/frmPage12_2.h"
#include "learners_detail/frmPage9_10.h"
#include "learners_detail/frmPage9_10_1.h"

namespace pagetest {
namespace {

using namespace learners_detail;

// The casts are unchecked, so each of these functions may only be paired with its own form in the
// lists below. The grid names do not follow the table numbers: 3.16 and 3.17 both use a
// gridPage9_1, each on its own class.
grid::SurveyGrid* grid314(forms::Form* f) { return static_cast<frmPage12_1*>(f)->gridPage12_2; }
grid::SurveyGrid* grid315(forms::Form* f) { return static_cast<frmPage12_2*>(f)->gridPage12_1; }
grid::SurveyGrid* grid316(forms::Form* f) { return static_cast<frmPage9_10*>(f)->gridPage9_1; }
grid::SurveyGrid* grid317(forms::Form* f) { return static_cast<frmPage9_10_1*>(f)->gridPage9_1; }

// Line 1 of table 3.14 holds the list's first qualification, its enrolment
// not yet typed.
void firstQualificationOnLine1(const QString& dbPath, double college, double campus)
{
    testsupport::execute(dbPath,
                         "insert into tbl_StudentRegistrationOccupational (CollegeEmisNumber, CampusEmisNumber, "
                         "NQFID, SurveyYear) values (?, ?, 48137, 2013)",
                         {college, campus});
}

// The windows around this program's pages that it does not link: the page
// before table 3.14, and the personnel list after Annexure A.
const auto* const standIns =
    ::testing::AddGlobalTestEnvironment(new StandIns({"frmOtherProgrammes", "frmSelectEducator"}));

const std::vector<PageCase>& pages()
{
    // The age texts follow from the survey year 2013: the last age row is 2013 - 1972 = 41 in
    // table 3.16 and 2013 - 1971 = 42 in table 3.17. The designated initialisers must keep the
    // order of PageCase's fields.
    static const std::vector<PageCase> list{
        {.form = "frmPage12_1", .next = "frmPage12_2", .previous = "frmOtherProgrammes",
         .title = " Student Enrolment Information", .grids = {QRectF(300, 1200, 0, 0)}, .typed = {8, 3},
         .firstGrid = grid314, .printedTexts = {"3.14.35", "ENROLMENT", "Occupational Certificate: Farm Worker"},
         .storedTable = "tbl_StudentRegistrationOccupational", .menuCaption = "Main Menu",
         .seed = firstQualificationOnLine1},
        {.form = "frmPage12_2", .next = "frmPage9_10", .previous = "frmPage12_1",
         .title = " Student Enrolment Information", .grids = {QRectF(300, 1200, 0, 0)}, .typed = {4, 4},
         .firstGrid = grid315, .printedTexts = {"3.15.12", "Physical Planning and Construction", "Black African"},
         .storedTable = "tbl_StudentPopulationGroupOcc", .menuCaption = "Main Menu"},
        {.form = "frmPage9_10", .next = "frmPage9_10_1", .previous = "frmPage12_2",
         .title = "  Student Information", .grids = {QRectF(300, 1200, 0, 0)}, .typed = {2, 3},
         .firstGrid = grid316, .printedTexts = {"Year of Birth", ">=1997", "<=1972", ">/=41", "TOTALS"},
         .storedTable = "tbl_StudentAgeLevel2", .orientation = print::Landscape},
        {.form = "frmPage9_10_1", .next = "frmPage14", .previous = "frmPage9_10",
         .title = "  Student Information", .grids = {QRectF(300, 1200, 0, 0)}, .typed = {2, 4},
         .firstGrid = grid317, .printedTexts = {"Year of Birth", ">=1997", "<=1971", ">/=42", "Occupational"},
         .storedTable = "tbl_StudentAgeEnrolment"},
    };
    return list;
}

INSTANTIATE_TEST_SUITE_P(LearnersDetail, OccupationalAgePageConventions, ::testing::ValuesIn(pages()),
                         [](const auto& info) { return std::string(info.param.form); });

// Table 3.17's ProgrammeTypeCD by column pair, from column 2.
const int AgeProgrammeTypes[12] = {6, 6, 7, 7, 2, 2, 4, 4, 3, 3, 5, 5};

// The lambdas return the codes in the order of the code columns beside them. In table 3.15, column
// 7 of row 5 gives OrganisingFieldCD 5 - 3 = 2, PopulationGroupCD (7 - 2) / 2 = 2 and, as 7 is
// odd, GenderCD 2.
const std::vector<TableCase>& cases()
{
    // Table 3.16 turns row 3 into age 16 and row 28 into 41. Table 3.17 starts one row lower, so
    // row 4 gives 16 and row 30 gives 42. AgeProgrammeTypes is indexed by column - 2: column 8
    // takes entry 6, which is type 4. Its 12 entries just cover columns 2 to 13, so a wider block
    // would read past the array.
    static const std::vector<TableCase> list{
        {"Table315", "frmPage12_2", grid315, "tbl_StudentPopulationGroupOcc",
         // The stored rows are numbered down the columns, so that no row
         // total happens to read as one of the stray rows' values.
         {"OrganisingFieldCD", "PopulationGroupCD", "GenderCD"}, block(4, 4, 13, 15),
         survey::columnsThenRows(4, 4, 13, 15),
         [](Cell c) -> Codes { return {c.row - 3, (c.col - 2) / 2, c.col % 2 == 0 ? 1 : 2}; }, "0", "9999", "-1",
         "10000"},
        {"Table316", "frmPage9_10", grid316, "tbl_StudentAgeLevel2", {"ProgrammeNCVCD", "Age"}, block(2, 3, 20, 28),
         block(2, 3, 20, 28), [](Cell c) -> Codes { return {c.col - 1, c.row + 13}; }, "0", "9999999", "-1",
         "10000000"},
        {"Table317", "frmPage9_10_1", grid317, "tbl_StudentAgeEnrolment", {"ProgrammeTypeCD", "Age", "GenderCD"},
         block(2, 4, 13, 30), block(2, 4, 13, 30),
         [](Cell c) -> Codes { return {AgeProgrammeTypes[c.col - 2], c.row + 12, c.col % 2 == 0 ? 1 : 2}; }, "0",
         "9999999", "-1", "10000000"},
    };
    return list;
}

INSTANTIATE_TEST_SUITE_P(LearnersDetail, OccupationalAgePageTable, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace pagetest
