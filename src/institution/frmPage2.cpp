/*
 * Builds the General Information page as four stacked grids and ties their cells to the database.
 * Free functions lay out each grid with its labels and answer cells; the constructor adds the
 * grids, then binds cells to the site's register row through site_ and the SETA check boxes
 * through setas_. Opening the page loads both mappings, after which afterActivate fills in the
 * EMIS numbers and a default campus name. Before a save, answersAccepted checks the required
 * answers and the GIS values, and SavePage writes both mappings. Cells are addressed as column,
 * then row, counted from 1, so layouts, bindings and checks depend on the same positions.
 */
#include "institution/frmPage2.h"

#include "institution/GisCheck.h"
#include "survey/FormGrid.h"
#include "survey/Questionnaire.h"
#include "core/CaptureContext.h"
#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"

#include <array>

namespace institution {

using grid::CellType;

namespace {

using survey::formgrid::Answer;
using survey::formgrid::Label;

// The SETA names in code order; they run down the name columns 2, 4, ... 12
// of rows 2 to 5, each with its check box in the column to its right.
const std::array<const char*, 21> SetaNames = {
    "AGRISETA", "BANKSETA", "CATHSSET", "CETA",      "CHIETA",        "ETDP-SETA", "EWSETA",
    "FASSET",   "FOODBEV",  "FP&M SETA", "HWSETA",   "INSETA",        "LGSETA",    "MERSETA",
    "MICT SETA", "MQA",     "PSETA",    "SASSETA",   "SERVICES SETA", "TETA",      "W&R-SETA"};

// Four codes fill one name column before the next begins. Code 15 (MICT SETA) goes to column 2 + 2
// * (14 / 4) = 8 and row 2 + 14 % 4 = 4, so its check box is in column 9. Codes count from 1,
// hence the code - 1 in both formulas.
int setaNameCol(int code) { return 2 + 2 * ((code - 1) / 4); }
int setaRow(int code) { return 2 + (code - 1) % 4; }
// The code of the SETA whose check box is (col, row).
int setaOfBox(int col, int row) { return 4 * ((col - 1) / 2 - 1) + row - 1; }

// The site identification, questions 1.1 to 1.4, under a row for the EMIS numbers. A label is
// given as column, row and text, with the last column before the text when it spans several.
grid::GridLayout sitePart()
{
    // No decimals and a top just below a thousand million: an EMIS number can have up to nine
    // digits.
    const CellType emis = CellType::number(0, 999999999.99, 0);
    const std::vector<Label> labels = {
        {2, 1, 4, "College EMIS Number"},
        {7, 1, 9, "Campus EMIS Number"},
        {1, 2, 12, "GENERAL INFORMATION AND CONTACT DETAILS"},
        {1, 3, "1.1"},
        {2, 3, 10, "Information for (1=Central Office, 2=Campus)"},
        {1, 4, "1.2"},
        {2, 4, 4, "Name of ORV college"},
        {7, 4, 12, ""},
        {1, 5, "1.3"},
        {2, 5, 4, "Name of ORV college campus (if relevant)"},
        {7, 5, 12, ""},
        {1, 6, "1.4"},
        {2, 6, 11,
         "Location of college [1=Western Cape; 2=Eastern Cape; 3=Northern Cape; 4=Free State; 5=KwaZulu Natal; "
         "6=North West; 7=Gauteng; 8=Mpumalanga; 9=Limpopo]"},
    };
    // An answer that spans columns is addressed by its first cell: afterActivate fills the EMIS
    // numbers at (5, 1) and (10, 1), and the constructor loads the names at (5, 4) and (5, 5).
    // Moving a cell here means changing those positions as well.
    const std::vector<Answer> answers = {
        {5, 1, 6, emis, true},
        {10, 1, 12, emis, true},
        {11, 3, 12, CellType::text(60)},
        {5, 4, 6, CellType::text(60)},
        {5, 5, 6, CellType::text(60)},
        {12, 6, 12, CellType::number(0, 9, 0)},
    };
    const std::array<double, 12> widths = {7.37, 7, 7.25, 10.75, 12.12, 1.62, 7.25, 7.12, 7.37, 7.37, 2.62, 5.75};
    // Row 5 takes two lines like row 6: the 1.3 label is longer than its
    // three columns.
    const std::array<double, 6> heights = {12.04, 11.33, 14, 12.6, 20.3, 20.3};
    // The arrays count from 0 while grid columns and rows count from 1, so widths[0] becomes the
    // pair {1, 7.37}.
    std::vector<std::pair<int, double>> w, h;
    for (int c = 1; c <= 12; ++c)
        w.push_back({c, widths[c - 1]});
    for (int r = 1; r <= 6; ++r)
        h.push_back({r, heights[r - 1]});
    return survey::formgrid::build(12, 6, labels, answers, w, h).build();
}

// One constant for rows 33 and 35 of the general grid, so the campus manager and the college
// principal sign the same sentence.
const QString Certificate = QStringLiteral(
    "I certify that the information provided on this form is to to the best of my knowledge and belief correct and "
    "complete.");

// Questions 1.5 to 1.14.7 and the signature page, in 7 columns and 36 rows. From row 28 down there
// are labels only: the names, signatures and dates of the signature page have no answer cell and
// no database column.
grid::GridLayout generalPart()
{
    // The number 1.14.1 spans rows 20 to 22, since its question, its code list and the line for
    // another product's name each take a row.
    const std::vector<Label> labels = {
        {1, 1, 7,
         "ADDRESS: Enter the postal address in Section 1.5 and the physical address in Section 1.6\n"
         "If the postal address is the same as the physical address then only complete Section 1.6"},
        {1, 2, "1.5"}, {3, 2, "Postal Address"},
        {1, 3, "1.5.1"}, {3, 3, "P O Box"},
        {1, 4, "1.5.2"}, {3, 4, "Private Bag"},
        {1, 5, "1.5.3"}, {3, 5, "Post Office"},
        {1, 6, "1.5.4"}, {3, 6, "Town or City"}, {6, 6, "1.5.5      Postal Code"},
        {1, 7, "1.6"}, {3, 7, 7, "Physical Address (Compulsory)"},
        {1, 8, "1.6.1"}, {3, 8, "Building"},
        {1, 9, "1.6.2"}, {3, 9, "Street Number"},
        {1, 10, "1.6.3"}, {3, 10, "Street Name"},
        {1, 11, "1.6.4"}, {3, 11, "Town or City"}, {6, 11, "1.6.5        Postal Code"},
        {1, 12, "1.7."}, {3, 12, "Local Municipality"},
        {1, 13, "1.8"}, {3, 13, "Telephone Number"}, {5, 13, "1.9"}, {6, 13, " Fax Number"},
        {1, 14, 7, ""},
        {1, 15, "1.10"}, {3, 15, "E-mail Address of ORV College/ Campus"},
        {1, 16, "1.11"}, {3, 16, "Name of College Website"},
        {1, 17, "1.12"}, {3, 17, "Name of Principal/Campus Manager"},
        {1, 18, "1.13"}, {3, 18, 4, "Cell Phone Number of Principal/Campus Manager"},
        {1, 19, "1.14"},
        {3, 19, 6, "Does the campus/site have a computerised Management Information System? [1=yes; 2=no]"},
        {1, 20, 1, 22, "1.14.1"},
        {3, 20, 6, "If the answer to question 1.14 is YES, please indicate the program"},
        {3, 21, 7,
         "(1=COLTECH, 2=DB2000; 3=ITS, 4=THUSANANG; 5 = Other). If other, specify the name of the software product "
         "below"},
        {1, 23, "1.14.2"},
        {3, 23, 6, "When was the MIS introduced at your campus/college? (Please give year)."},
        {1, 24, "1.14.3"},
        {3, 24, 6, "Do you have a person who is responsible for managing your campus/college MIS? (1=yes; 2=no)"},
        {1, 25, "1.14.4"}, {3, 25, 4, "Name of the MIS manager at the campus/college"},
        {1, 26, "1.14.5"}, {3, 26, "Telephone Number"}, {5, 26, "1.14.6"}, {6, 26, "Fax Number"},
        {1, 27, "1.14.7"}, {3, 27, "E-mail Address"},
        {1, 28, 7, ""},
        {1, 29, 7, "SURVEY SIGNATURE PAGE"},
        {1, 30, "I,"}, {2, 30, 3, ""}, {4, 30, 5, "Principal of"}, {6, 30, 7, ""},
        {1, 31, 7,
         "fully understand the provision made in the Orvane Colleges Act no 16 of 2006, regarding the duty of "
         "colleges to provide quality information."},
        {1, 32, 7,
         "This act provides that every college must supply such information about the college as is reasonably "
         "required by the Head of the Provincial Education Department."},
        {1, 33, 7, Certificate},
        {1, 34, 4, "Campus Manager"}, {5, 34, 6, "Signature"}, {7, 34, "Date"},
        {1, 35, 7, Certificate},
        {1, 36, 4, "College Principal"}, {5, 36, 6, "Signature"}, {7, 36, "Date"},
    };
    // Postal codes, telephone numbers and the year are text cells rather than number cells, so a
    // leading zero, as in a postal code 0181, is simply one of the characters entered.
    const auto text = [](int n) { return CellType::text(n); };
    const auto digits = [](int n) { return CellType::text(n, true); };
    const auto upper = [](int n) { return CellType::text(n, false, true); };
    // Each position here has its counterpart in GeneralAnswers, apart from the street number and
    // name in rows 9 and 10, which the constructor joins into one column. answersAccepted also
    // reads rows 10, 11, 17 and 19 directly. A row inserted above any of these shifts them all,
    // and the other places must follow.
    const std::vector<Answer> answers = {
        {4, 3, 5, text(50)},   {4, 4, 5, text(40)},   {4, 5, 5, text(50)},
        {4, 6, 5, upper(50)},  {7, 6, 7, digits(4)},  {4, 8, 7, text(50)},
        {4, 9, 4, CellType::word(30)},   {4, 10, 7, text(50)},  {4, 11, 5, upper(50)},
        {7, 11, 7, digits(4)}, {4, 12, 7, text(50)},  {4, 13, 4, digits(10)},
        {7, 13, 7, digits(10)}, {4, 15, 7, text(200)}, {4, 16, 7, text(100)},
        {4, 17, 7, text(60)},  {5, 18, 6, digits(10)},
        {7, 19, 7, CellType::number(1, 2, 0)},
        {7, 20, 7, CellType::number(1, 5, 0)},
        {3, 22, 7, text(50)},  {7, 23, 7, digits(4)},
        {7, 24, 7, CellType::number(1, 2, 0)},
        {5, 25, 7, text(60)},  {4, 26, 4, text(10)},  {7, 26, 7, text(10)},
        {4, 27, 7, text(200)},
    };
    // The label column is wide enough for the 1.10 label and the 1.14.1
    // code list on one line each, on screen and on paper.
    return survey::formgrid::build(7, 36, labels, answers,
                             {{1, 5.25}, {2, 0.35}, {3, 31.5}, {4, 12.12}, {5, 10.5}, {6, 16.37}, {7, 10.5}},
                             {{1, 22.4}, {5, 11.2}, {11, 11.2}, {13, 11.2}, {6, 11.9}, {15, 11.9}, {14, 2.1},
                              {28, 8.4}, {30, 18.38}, {31, 19.6}, {32, 23.8}, {33, 11.81}, {34, 25.59},
                              {35, 13.78}, {36, 25.59}})
        .build();
}

grid::GridLayout setaPart()
{
    // The empty label covers columns 12 and 13 of rows 3 to 5: code 21 takes only row 2 of the
    // sixth pair of columns, and no further code fills the space below it.
    std::vector<Label> labels = {
        {1, 1, 1, 5, "1.15"},
        {2, 1, 13,
         "Select the SETAS your college is registered or accredited with (More than one can be selected) "},
        {12, 3, 13, 5, ""},
    };
    std::vector<Answer> answers;
    // Name and box are placed from the same code, so the text, its check box and the stored SETAID
    // stay in step. A 22nd name would land on (12, 3), where the empty label now begins.
    for (int code = 1; code <= int(SetaNames.size()); ++code) {
        labels.push_back({setaNameCol(code), setaRow(code), QString::fromLatin1(SetaNames[code - 1])});
        answers.push_back({setaNameCol(code) + 1, setaRow(code), setaNameCol(code) + 1, CellType::check()});
    }
    // Each name column as wide as its longest name ("SERVICES SETA" in
    // column 10), the check-box columns as narrow as a box; the grid keeps
    // its width.
    std::vector<std::pair<int, double>> widths = {{1, 5.25}};
    const double nameWidths[] = {9, 9.5, 9.5, 9, 13, 9};
    // k counts the six pairs of columns: k = 4 makes name column 10 13 wide and its box column 11
    // 2.5 wide.
    for (int k = 0; k < 6; ++k) {
        widths.push_back({2 + 2 * k, nameWidths[k]});
        widths.push_back({3 + 2 * k, 2.5});
    }
    return survey::formgrid::build(13, 5, labels, answers, widths, {}).build();
}

grid::GridLayout gisPart()
{
    const std::vector<Label> labels = {
        {1, 1, "1.16"},
        {2, 1, 8, "Please Provide GIS Coordinates of the site mentioned in question 1.2 OR 1.3"},
        {1, 2, "1.16.1"}, {2, 2, 5, "GIS Longitude"}, {7, 2, 8, ""},
        {1, 3, "1.16.2"}, {2, 3, 5, "GIS Latitude"}, {7, 3, 8, ""},
    };
    // Degrees with six decimals. Southern latitudes are negative, so 26.5 degrees south is entered
    // as -26.5; without the sign it lies outside -35 to -22. Both cells are looked at again by
    // gisAccepted before a save.
    const std::vector<Answer> answers = {
        {6, 2, 6, CellType::number(16, 33, 6)},
        {6, 3, 6, CellType::number(-35, -22, 6)},
    };
    // The builder is kept in a variable here, unlike in the other three parts, because rows still
    // have to be hidden before build() makes the layout.
    auto b = survey::formgrid::build(8, 500, labels, answers, {{1, 5.25}, {6, 12.75}, {7, 13.75}, {8, 14.25}}, {});
    // Rows past the question hold nothing: out of view and off the paper.
    for (int r = 4; r <= 500; ++r)
        b.hideRow(r);
    return b.build();
}

// These two rows are left out of GeneralAnswers because their cells share one database column,
// Physical_street.
constexpr int StreetNumberRow = 9, StreetNameRow = 10;

// The register row's columns held in gridGeneralInfo, each in one cell.
struct RegisterAnswer {
    const char* column;
    int col, row;
    survey::RecordMapping::Kind kind = survey::RecordMapping::Kind::Text;
};
// Marks the three answers given as a number from a short list (1.14, 1.14.1 and 1.14.3); the other
// entries take the default, Text.
constexpr survey::RecordMapping::Kind Coded = survey::RecordMapping::Kind::Code;
// Each entry names its own cell, so the list need not follow the order of the page: MISManager in
// row 24 stands before MISSystem in row 19.
const RegisterAnswer GeneralAnswers[] = {
    {"Postal_box", 4, 3},         {"Postal_bag", 4, 4},         {"Postal_office", 4, 5},
    {"Postal_city", 4, 6},        {"Postal_Code", 7, 6},        {"Physical_Building", 4, 8},
    {"Physical_City", 4, 11},     {"Physical_Code", 7, 11},     {"Cellphone", 5, 18},
    {"email", 4, 15},             {"website", 4, 16},           {"MISManager", 7, 24, Coded},
    {"MISSystem", 7, 19, Coded},  {"MISProgramme", 7, 20, Coded}, {"MISProgrammeOther", 3, 22},
    {"MISManagerName", 5, 25},    {"Municipalarea", 4, 12},     {"Manager", 4, 17},
    {"telephone", 4, 13},         {"facsimile", 7, 13},         {"MISTelephone", 4, 26},
    {"MISFacsimile", 7, 26},      {"MISEmail", 4, 27},          {"MISYear", 7, 23},
};

} // namespace

// The order of steps matters: the grid pointers are null until addGrid has returned, and the
// bindings further down take those pointers. The initialiser list therefore gives site_ and setas_
// only their tables and key columns.
frmPage2::frmPage2()
    : SurveyPage({.name = QStringLiteral("frmPage2"),
                  .designCaption = QStringLiteral("General Information"),
                  .pageTitle = QStringLiteral("General Information"),
                  .buttons = {.previous = QStringLiteral("Main Menu"), .menu = {}}}),
      site_(QStringLiteral("tbl_GeneralInformation"), survey::siteColumns(false)),
      setas_(QStringLiteral("tbl_SETAAccreditation"), {QStringLiteral("SurveyYear"), QStringLiteral("SETAID")})
{
    setTwipsSize(12765, 10950);
    gridPage2_1 = addGrid(sitePart());
    gridGeneralInfo = addGrid(generalPart());
    gridSETA = addGrid(setaPart());
    gridGISCoordinate = addGrid(gisPart());
    // The four grids stack in the designed height: thin margins, and the
    // tall general grid scrolls in what the other three leave.
    useThinMargins(4);
    gridArea->setSpacing(3);
    fitHeight(gridGeneralInfo, 0, 6500);

    // "Main Menu" stands where Previous does and goes to the menu in Edit mode.
    setPrevious({QString::fromLatin1(survey::questionnaire::MainMenu), true, true});
    // The P O Box cell, the first answer of the general grid; the site grid above it holds nothing
    // that a save would store.
    setFirstCell(gridGeneralInfo, 4, 3);

    // The register row: the site's own answers, updated in place; the site
    // identification (1.1 to 1.4) is shown but never written.
    for (const RegisterAnswer& a : GeneralAnswers)
        site_.field(QLatin1String(a.column), gridGeneralInfo, a.col, a.row, a.kind);
    site_.joined(QStringLiteral("Physical_street"), gridGeneralInfo, 4, StreetNumberRow, 4, StreetNameRow);
    // The year is passed as a function, so it is read from the context when the mapping asks for
    // it and not fixed while the page is being built.
    site_.written(QStringLiteral("SurveyYear"), [] { return QString::number(core::ctx().ActiveSurveyYear); })
        .field(QStringLiteral("GISLongitude"), gridGISCoordinate, 6, 2)
        .field(QStringLiteral("GISLatitude"), gridGISCoordinate, 6, 3)
        .loadOnly(QStringLiteral("SiteType"), gridPage2_1, 11, 3)
        .loadOnly(QStringLiteral("CollegeName"), gridPage2_1, 5, 4)
        .loadOnly(QStringLiteral("CampusName"), gridPage2_1, 5, 5)
        .loadOnly(QStringLiteral("ProvinceCD"), gridPage2_1, 12, 6);

    // The SETA rows: one per ticked box, in code order (column by column,
    // row by row), each stamped with the year 2013; every year's go first.
    std::vector<survey::Cell> boxes;
    for (int code = 1; code <= int(SetaNames.size()); ++code)
        boxes.push_back({setaNameCol(code) + 1, setaRow(code)});
    setas_.withoutYear().readBy({QStringLiteral("SETAID")}).value(QString());
    // The two values follow the order of the key columns in the initialiser list, SurveyYear and
    // SETAID. Box (5, 3) gives 4 * (4 / 2 - 1) + 3 - 1 = 6, the code of ETDP-SETA, so setaOfBox
    // undoes setaNameCol and setaRow.
    setas_.cells(gridSETA, boxes, [](int col, int row) -> survey::GridTable::Codes {
        return {2013, setaOfBox(col, row)};
    });

    setPrint({.emisLabel = QStringLiteral(" EMIS NUMBER: "),
              .title = QStringLiteral(" General Information"),
              .grids = {{gridPage2_1, 600, 1200},
                        {gridGeneralInfo, 600, 3500},
                        {gridSETA, 600, 13950},
                        {gridGISCoordinate, 600, 15250}}});
}

// Finds the code by position in SetaNames, so "CETA" gives 4. The name must match exactly,
// capitals included; 0, which is no SETA's code, stands for an unknown name.
int frmPage2::GetSetaId(const QString& name)
{
    for (int code = 1; code <= int(SetaNames.size()); ++code)
        if (name == QLatin1String(SetaNames[code - 1]))
            return code;
    return 0;
}

// The reverse of GetSetaId. A code outside 1 to 21 gives a null string instead of reading beyond
// the array.
QString frmPage2::GetSetaName(int code)
{
    if (code < 1 || code > int(SetaNames.size()))
        return {};
    return QString::fromLatin1(SetaNames[code - 1]);
}

void frmPage2::GetPage()
{
    db::Connection& conn = core::SurveyConnection();
    // Taken once, so that both mappings load the same site. The EMIS cells belong to neither
    // mapping and are left to afterActivate.
    const survey::Keys k = keys();
    site_.load(conn, k);
    setas_.load(conn, k);
}

void frmPage2::afterActivate()
{
    auto& c = core::ctx();
    // The load may have put the stored CampusName here, so the chosen name goes in only where the
    // cell is still empty. The cell is bound with loadOnly, so this default is shown but does not
    // reach the register row.
    if (gridPage2_1->GetText(5, 5).isEmpty())
        gridPage2_1->SetText(5, 5, c.ChosenDatabaseName);
    gridGeneralInfo->setFocus();
    // The EMIS numbers come from the capture context at each activation and replace whatever the
    // cells held.
    gridPage2_1->SetText(5, 1, c.CollegeEmis);
    gridPage2_1->SetText(10, 1, c.CampusEmis);
}

// The four conditions are worked out before the loop, and the first that holds is reported, so a
// user with several gaps meets them one message at a time in the order of the list. The GIS values
// are looked at only once these four pass.
bool frmPage2::answersAccepted()
{
    bool anySeta = false;
    // A ticked box reads as the text "1". One tick is enough, and once it is found the || keeps
    // the remaining cells from being read.
    for (int code = 1; code <= int(SetaNames.size()); ++code)
        anySeta = anySeta || gridSETA->GetText(setaNameCol(code) + 1, setaRow(code)) == QLatin1String("1");
    // The address check covers the street name (row 10) and the town (row 11); an empty building
    // or street number is accepted. Question 1.14 takes 1 or 2, so a value of 0 counts as
    // unanswered.
    const struct {
        bool failed;
        const char* message;
    } checks[] = {
        {gridGeneralInfo->GetText(4, 10).isEmpty() || gridGeneralInfo->GetText(4, 11).isEmpty(),
         "Please complete the physical address of the college to continue"},
        {gridGeneralInfo->GetText(4, 17).isEmpty(),
         "Please complete the name of the principal or campus manager to continue"},
        {core::numberOfText(gridGeneralInfo->GetText(7, 19)) == 0, "Please complete question 1.14 to continue"},
        {!anySeta, "Please Select the SETAS your college is registered with!"},
    };
    for (const auto& check : checks)
        if (check.failed) {
            core::ShowUserMessage(QString::fromLatin1(check.message));
            return false;
        }
    // A refused GIS value leaves the page marked unsaved.
    if (gisAccepted(gridGISCoordinate->GetText(6, 2), gridGISCoordinate->GetText(6, 3)))
        return true;
    markUnsaved();
    return false;
}

void frmPage2::SavePage()
{
    // Inside the save's transaction: a site without its register row stores
    // nothing at all, the SETA rows included.
    db::Connection& conn = core::SurveyConnection();
    // One set of keys for both writes, obtained in the same way as for the load in GetPage.
    const survey::Keys k = keys();
    setas_.save(conn, k);
    site_.update(conn, k);
}

ORV_REGISTER_FORM(frmPage2)

} // namespace institution
