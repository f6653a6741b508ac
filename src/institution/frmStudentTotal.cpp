/*
 * Builds two tables of student counts whose columns are Male/Female pairs, one pair per programme
 * type, and binds them to tbl_StudentEnrolment and tbl_StudentAgreements. Each table has one pair
 * array that supplies both the headings and the stored ProgrammeTypeCD, which keeps what a column
 * shows and what it is saved as together. The rows, citizenship in one table and type of agreement
 * in the other, become codes by subtracting 3. The constructor adds each grid before its table,
 * because the binding takes the pointer that addGrid returns.
 */
#include "institution/frmStudentTotal.h"

#include <array>

namespace institution {

namespace {

constexpr int FirstValueCol = 3;
// Five pairs from column 3 end at 3 + 2 * 5 - 1 = 12 and four pairs end at 10, each with the total
// in the next column. A pair added to an array must move these constants as well as the column
// numbers written out in the layouts.
constexpr int EnrolmentLastCol = 12, EnrolmentTotalCol = 13;
constexpr int AgreementLastCol = 10, AgreementTotalCol = 11;

// The Male/Female pairs from column 3 on, heading and ProgrammeTypeCD. The
// two tables order their programmes differently.
struct Pair {
    const char* heading;
    int programmeType;
};
// The position sets the column and programmeType the stored code, so the codes need not ascend:
// the third pair has code 4 and the fourth code 3.
constexpr std::array<Pair, 5> EnrolmentPairs{{{"Report 191", 1},
                                              {"NC(V)", 2},
                                              {"REPORT 550 or NSC (Grade 10 - 12)", 4},
                                              {"Occupational Qualifications", 3},
                                              {"Other", 5}}};
// Code 4 has no pair in this table, so Occupational Qualifications takes columns 7 and 8 here but
// 9 and 10 in the enrolment table.
constexpr std::array<Pair, 4> AgreementPairs{
    {{"Report 191", 1}, {"NC(V)", 2}, {"Occupational Qualifications", 3}, {"Other", 5}}};

// N is deduced from the array, so one function serves both five and four pairs. The programme
// heading spans its two columns in row 2, and row 3 splits them by gender.
template <std::size_t N>
void pairHeadings(grid::GridLayoutBuilder& b, const std::array<Pair, N>& pairs)
{
    for (std::size_t i = 0; i < N; ++i) {
        const int c = FirstValueCol + 2 * int(i);
        b.text(c, 2, QString::fromLatin1(pairs[i].heading)).merge(c, 2, c + 1, 2);
        b.text(c, 3, QStringLiteral("Male")).text(c + 1, 3, QStringLiteral("Female"));
        b.colWidth(c, 7.5).colWidth(c + 1, 7.5);
    }
}

template <std::size_t N>
int typeOfColumn(const std::array<Pair, N>& pairs, int col)
{
    // Both columns of a pair share an index: column 7 gives 2, which is code 4 in the enrolment
    // table and code 3 in the agreements table. The total column lies past the last pair and gives
    // 0.
    const int i = (col - FirstValueCol) / 2;
    return i >= 0 && i < int(N) ? pairs[std::size_t(i)].programmeType : 0;
}

// The pairs start at column 3, so Male columns are odd. Moving FirstValueCol to an even column
// would swap the two codes.
int genderOfColumn(int col) { return col % 2 == 1 ? 1 : 2; }

} // namespace

int frmStudentTotal::enrolmentProgrammeType(int col) { return typeOfColumn(EnrolmentPairs, col); }
int frmStudentTotal::agreementProgrammeType(int col) { return typeOfColumn(AgreementPairs, col); }

grid::GridLayout frmStudentTotal::enrolmentLayout()
{
    grid::GridLayoutBuilder b(13, 5);
    b.hideHeaders().lockAll();
    b.colWidth(1, 5).colWidth(2, 27).colWidth(EnrolmentTotalCol, 9);
    b.rowHeight(1, 25).rowHeight(2, 25).rowHeight(4, 25).rowHeight(5, 25);
    // The title stops at column 12 because TOTAL fills column 13 from row 1 down to row 3. In the
    // agreements table TOTAL starts at row 2, so the title there runs to column 11.
    survey::tableTitle(b, 1, QStringLiteral("2.3"),
               QStringLiteral("TOTAL Number of unique student enrolments at your ORV college this year by Programme "
                              "and Gender (count each student once only) "),
               12);
    b.text(13, 1, QStringLiteral("TOTAL")).merge(13, 1, 13, 3);
    b.merge(1, 2, 2, 3);
    pairHeadings(b, EnrolmentPairs);
    b.text(1, 4, QStringLiteral("2.3.1")).text(2, 4, QStringLiteral("Total Number of unique South African citizen students "));
    b.text(1, 5, QStringLiteral("2.3.2")).text(2, 5, QStringLiteral("Total Number of unique Foreign National students"));
    b.bold({1, 1, 13, 3});
    b.number({FirstValueCol, 4, EnrolmentTotalCol, 5}, -99999999, 99999999);
    b.unlock({FirstValueCol, 4, EnrolmentLastCol, 5});
    survey::sumRows(b, FirstValueCol, EnrolmentLastCol, 4, 5, EnrolmentTotalCol);
    return b.build();
}

grid::GridLayout frmStudentTotal::agreementsLayout()
{
    grid::GridLayoutBuilder b(11, 7);
    b.hideHeaders().lockAll();
    b.colWidth(1, 5).colWidth(2, 27).colWidth(AgreementTotalCol, 9);
    b.rowHeight(1, 25).rowHeight(2, 25);
    survey::tableTitle(b, 1, QStringLiteral("2.4"),
               QStringLiteral("Number of student enrolments at your ORV college this year by Programme, Gender and "
                              "Type of Agreement (Count each student once only)"),
               11);
    b.text(1, 2, QStringLiteral("Type of Agreement ")).merge(1, 2, 2, 3);
    pairHeadings(b, AgreementPairs);
    b.text(11, 2, QStringLiteral("TOTAL")).merge(11, 2, 11, 3);
    const std::array<const char*, 3> agreements{"Students registered in learnerships",
                                                "Students registered in apprenticeships",
                                                "Students registered in artisan training"};
    for (int k = 0; k < 3; ++k)
        b.text(1, 4 + k, QStringLiteral("2.4.%1").arg(k + 1)).text(2, 4 + k, QString::fromLatin1(agreements[k]));
    b.text(1, 7, QStringLiteral("TOTAL")).merge(1, 7, 2, 7);
    b.bold({1, 1, 11, 3}).bold({1, 7, 11, 7});
    b.number({FirstValueCol, 4, AgreementTotalCol, 7}, 0, 99999);
    b.unlock({FirstValueCol, 4, AgreementLastCol, 6});
    // Row 7 is summed as well, so the corner cell in column 11 adds up the column totals.
    // sumColumns stops at column 10 and fills the rest of row 7 from rows 4 to 6.
    survey::sumRows(b, FirstValueCol, AgreementLastCol, 4, 7, AgreementTotalCol);
    survey::sumColumns(b, FirstValueCol, AgreementLastCol, 4, 6, 7);
    return b.build();
}

frmStudentTotal::frmStudentTotal()
    : SurveyPage({.name = QStringLiteral("frmStudentTotal"),
                  .designCaption = QStringLiteral("Student Totals"),
                  .pageTitle = QStringLiteral("General Information"),
                  // This page works on the connection the window before it opened.
                  .connection = survey::OpensConnection::Never})
{

    Label4 = addLabel(QStringLiteral("STUDENT TOTALS"), true);
    vaSpread1 = addBanner(QStringLiteral("Student Survey"));
    Label1 = addLabel(QStringLiteral("NO SUPPLEMENTARY/EXAMINATION STUDENTS SHOULD BE COUNTED ON THIS SURVEY "
                                     "INSTRUMENT IN ANY OF THE TABLES"),
                      true, Colours::DarkRed);
    Label2 = addLabel(QStringLiteral("In TABLE 2.3 and 2.4 each student that enrolled at the ORV College this year "
                                     "must be counted ONCE only even if they registered for more than one "
                                     "examination block."),
                      true, Colours::DarkRed);
    gridEnrolment = addGrid(enrolmentLayout());
    Label3 = addLabel(
        QStringLiteral("AUDIT REQUIREMENT: An ORV College or campus must be able to provide the list of names and ID "
                       "numbers to substantiate the number of students entered into Table 2.3. UNIQUE SOUTH "
                       "AFRICAN CITIZEN STUDENT: Total number of students enrolled at the ORV College who are South "
                       "African citizens according to student's numbers or ID numbers. UNIQUE FOREIGN NATIONAL "
                       "STUDENT: Total number of students enrolled at the ORV College who are not from South "
                       "African - Details of country of origin should be provided on Annexure A at the end of the "
                       "survey form."),
        false, Colours::DarkRed);
    gridAgreements = addGrid(agreementsLayout());

    setFirstCell(gridEnrolment, 3, 4);
    setTwipsSize(16800, 9600);

    addTable(survey::GridTable(QStringLiteral("tbl_StudentEnrolment"),
                       {QStringLiteral("ProgrammeTypeCD"), QStringLiteral("GenderCD"),
                        QStringLiteral("SACitizenOrForeignNational")})
                 .cells(gridEnrolment, survey::rowsThenColumns(FirstValueCol, 4, EnrolmentLastCol, 5),
                        [](int c, int r) -> survey::GridTable::Codes {
                            // Column 10, row 5 gives programme type 3, gender 2 and citizenship
                            // code 2: female foreign nationals in occupational qualifications.
                            return {enrolmentProgrammeType(c), genderOfColumn(c), r - 3};
                        }));
    addTable(survey::GridTable(QStringLiteral("tbl_StudentAgreements"),
                       {QStringLiteral("ProgrammeTypeCD"), QStringLiteral("AgreementTypeCD"), QStringLiteral("GenderCD")})
                 .cells(gridAgreements, survey::rowsThenColumns(FirstValueCol, 4, AgreementLastCol, 6),
                        [](int c, int r) -> survey::GridTable::Codes {
                            // The codes follow the order of the key names above, so the agreement
                            // comes before the gender here. Column 7, row 6 gives 3, 3, 1: men in
                            // artisan training under occupational qualifications.
                            return {agreementProgrammeType(c), r - 3, genderOfColumn(c)};
                        }));
    setPrint({.title = QStringLiteral(" Student Enrolment Information "),
              .grids = {{gridEnrolment, 300, 1200}, {gridAgreements, 300, 5000}}});
}


} // namespace institution

using institution::frmStudentTotal;
ORV_REGISTER_FORM(frmStudentTotal)
