// The three pages of section 2 against the page conventions, and their
// five tables against their grids; the main menu's buttons to them.
#include "support/PageSuite.h"
#include "support/TableSuite.h"

#include "institution/frmPage3.h"
#include "institution/frmPage4.h"
#include "institution/frmStudentTotal.h"
#include "shell/frmMainMenu.h"
#include "survey/Questionnaire.h"

namespace pagetest {
namespace {

// The windows after this program's pages that it does not link: the page
// after table 2.5, and the personnel list of the staff summary's Staff
// button.
const auto* const standIns = ::testing::AddGlobalTestEnvironment(new StandIns({"frmPage5", "frmSelectEducator"}));

// The cast is unchecked, so a case must pair this function with the name frmPage3; another form
// would give undefined behaviour. The same holds for the other grid functions here.
grid::SurveyGrid* page3Grid(forms::Form* f) { return static_cast<institution::frmPage3*>(f)->gridEnrolment; }
grid::SurveyGrid* page4Grid(forms::Form* f) { return static_cast<institution::frmPage4*>(f)->gridPage4_2; }
grid::SurveyGrid* totalsGrid(forms::Form* f) { return static_cast<institution::frmStudentTotal*>(f)->gridEnrolment; }

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<PageCase>& pages()
{
    // The second and third names of the cases link up: frmPage3 leads to frmStudentTotal, that to
    // frmPage4, and that to frmHostels. A page put in between needs its neighbours' cases changed
    // too. The pairs {7, 3} and {4, 4} are the start cells that the tests of those two pages also
    // check.
    static const std::vector<PageCase> list{
        {"frmPage3", "frmPage5", "frmStudentTotal", " Student Registration", {QRectF(300, 1200, 0, 0)}, {7, 3},
         page3Grid, {"Semester 1", "Trimester 3", "2.5.14"}, "tbl_StudentRegistration"},
        {"frmPage4", "frmStudentTotal", "frmHostels", " Staff Count Information ",
         {QRectF(300, 3000, 0, 0), QRectF(300, 8000, 0, 0)}, {4, 4}, page4Grid,
         {"2.1 ALL STAFF MEMBERS", "Support staff", "Doctoral or higher Degree"}, "tbl_StaffCount"},
        {"frmStudentTotal", "frmPage3", "frmPage4", " Student Enrolment Information ",
         {QRectF(300, 1200, 0, 0), QRectF(300, 5000, 0, 0)}, {3, 4}, totalsGrid,
         {"2.3.2", "Students registered in artisan training"}, "tbl_StudentEnrolment", false},
    };
    return list;
}

// GoogleTest needs a unique name of letters, digits or underscores for each parameter; the form
// name serves, as each form occurs once in this list.
INSTANTIATE_TEST_SUITE_P(Section2, PageConventions, ::testing::ValuesIn(pages()),
                         [](const auto& info) { return std::string(info.param.form); });

// Each table case gets the whole list, not just the table it writes to.
const QStringList AllTables{"tbl_StudentRegistration", "tbl_StaffCount", "tbl_LectureStaff", "tbl_StudentEnrolment",
                            "tbl_StudentAgreements"};

// duration by the column.
const int RegistrationTypes[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};

// Table 2.1: (StaffCategoryCD, GenderCD) of rows 4..9 and (RemunerationCD,
// DurationCD, AppointmentnatureCD) of columns 4..11.
const int StaffRows[6][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
// Indexed by column less 4. Column 9 gives index 5, {2, 1, 2}: paid by the college, full-time,
// temporary.
const int StaffCols[8][3] = {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2},
                             {2, 1, 1}, {2, 1, 2}, {2, 2, 1}, {2, 2, 2}};
// Table 2.2: (RemunerationCD, GenderCD) of columns 3..6.
const int LectureCols[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
// Tables 2.3 and 2.4: ProgrammeTypeCD of columns 3.. (pairs).
const int EnrolmentTypes[10] = {1, 1, 2, 2, 4, 4, 3, 3, 5, 5};
// Code 4 does not occur here, so the code cannot be worked out from the column: columns 7 and 8
// give 3, columns 9 and 10 give 5.
const int AgreementTypes[8] = {1, 1, 2, 2, 3, 3, 5, 5};


// The second table of frmPage4, which the page cases above do not reach.
grid::SurveyGrid* lectureGrid(forms::Form* f) { return static_cast<institution::frmPage4*>(f)->gridLectureStaff; }
grid::SurveyGrid* enrolGrid(forms::Form* f) { return static_cast<institution::frmStudentTotal*>(f)->gridEnrolment; }
grid::SurveyGrid* agreeGrid(forms::Form* f) { return static_cast<institution::frmStudentTotal*>(f)->gridAgreements; }

const std::vector<TableCase>& cases()
{
    // Blocks are left column, top row, right column, bottom row. For Table 2.5 the first set holds
    // the cells open to typing and the second the full value area with the locked ones. Its codes
    // for column 8, row 6 are type 2, as (6 - 3) / 2 rounds down to 1, duration 5, and gender 2
    // for an even row. The number strings are the lowest and highest values, then the nearest one
    // beyond each; only Table 2.3 goes below zero.
    static const std::vector<TableCase> list{
        {"Table25", "frmPage3", page3Grid, "tbl_StudentRegistration",
         {"ProgrammeRegistrationTypeCD", "ProgrammeDurationTypeCD", "GenderCD"},
         join({block(7, 3, 10, 8), block(5, 9, 10, 14), block(4, 15, 4, 24), block(4, 25, 10, 30)}),
         block(4, 3, 10, 30),
         [](Cell c) -> Codes { return {RegistrationTypes[(c.row - 3) / 2], c.col - 3, c.row % 2 == 1 ? 1 : 2}; },
         "0", "99999", "-1", "100000", AllTables},
        {"Table21", "frmPage4", page4Grid, "tbl_StaffCount",
         {"StaffCategoryCD", "GenderCD", "RemunerationCD", "DurationCD", "AppointmentnatureCD"},
         block(4, 4, 11, 9), block(4, 4, 11, 9),
         [](Cell c) -> Codes {
             // Value rows start at 4, so row 7 gives {2, 2}, female management staff.
             const auto& r = StaffRows[c.row - 4];
             const auto& k = StaffCols[c.col - 4];
             // The order must match the column names listed for this case. Row 7, column 9 gives
             // 2, 2, 2, 1, 2.
             return {r[0], r[1], k[0], k[1], k[2]};
         },
         "0", "9999", "-1", "10000", AllTables},
        {"Table22", "frmPage4", lectureGrid, "tbl_LectureStaff", {"RemunerationCD", "GenderCD", "DegreetypeCD"},
         block(3, 3, 6, 6), block(3, 3, 6, 6),
         [](Cell c) -> Codes { return {LectureCols[c.col - 3][0], LectureCols[c.col - 3][1], c.row - 2}; },
         "0", "9999", "-1", "10000", AllTables},
        {"Table23", "frmStudentTotal", enrolGrid, "tbl_StudentEnrolment",
         {"ProgrammeTypeCD", "GenderCD", "SACitizenOrForeignNational"}, block(3, 4, 12, 5), block(3, 4, 12, 5),
         [](Cell c) -> Codes { return {EnrolmentTypes[c.col - 3], c.col % 2 == 1 ? 1 : 2, c.row - 3}; },
         "-99999999", "99999999", "-100000000", "100000000", AllTables},
        {"Table24", "frmStudentTotal", agreeGrid, "tbl_StudentAgreements",
         {"ProgrammeTypeCD", "AgreementTypeCD", "GenderCD"}, block(3, 4, 10, 6), block(3, 4, 10, 6),
         [](Cell c) -> Codes { return {AgreementTypes[c.col - 3], c.row - 3, c.col % 2 == 1 ? 1 : 2}; },
         "0", "99999", "-1", "100000", AllTables},
    };
    return list;
}



// Named by label and not by form, because frmPage4 and frmStudentTotal each have two tables and
// their names would clash.
INSTANTIATE_TEST_SUITE_P(Section2, PageTable, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.label); });

// The main menu's buttons of section 2 open these pages.
class MenuToPages : public SiteTest {
protected:
    MenuToPages() : SiteTest(100000004, 100000005) {}
};

TEST_F(MenuToPages, EverySectionTwoButtonOpensItsPage)
{
    const auto& pages = shell::frmMainMenu::learnerPages();
    for (const QString form : {"frmPage4", "frmStudentTotal", "frmPage3"}) {
        core::ctx().EditMode = "Edit";
        auto* menu = forms::form<shell::frmMainMenu>("frmMainMenu");
        ASSERT_NE(menu, nullptr);
        menu->Show();
        const auto it = std::find_if(pages.begin(), pages.end(), [&](const auto& p) { return form == survey::questionnaire::windowOf(p.caption); });
        ASSERT_NE(it, pages.end()) << form.toStdString();
        menu->cmdLearner[std::size_t(it - pages.begin())]->click();
        EXPECT_TRUE(forms::Registry::instance().isLoaded(form)) << form.toStdString();
        EXPECT_FALSE(forms::Registry::instance().isLoaded("frmMainMenu"));
        forms::Registry::instance().unload(form);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace pagetest
