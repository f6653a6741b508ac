#pragma once
// The page of the student control tables 2.3 (unique students by programme
// type, gender and citizenship) and 2.4 (students under an agreement).
#include "survey/SurveyPage.h"

namespace institution {

class frmStudentTotal : public survey::SurveyPage {
    Q_OBJECT
public:
    frmStudentTotal();

    static grid::GridLayout enrolmentLayout();
    static grid::GridLayout agreementsLayout();
    // ProgrammeTypeCD of a column of each table (its Male/Female pair).
    static int enrolmentProgrammeType(int col);
    static int agreementProgrammeType(int col);

    QLabel* Label4 = nullptr;
    grid::SurveyGrid* vaSpread1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    grid::SurveyGrid* gridEnrolment = nullptr;   // table 2.3
    QLabel* Label3 = nullptr;
    grid::SurveyGrid* gridAgreements = nullptr;  // table 2.4
};

} // namespace institution
