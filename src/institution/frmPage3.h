#pragma once
// The page of table 2.5: student registrations per programme and
// examination block, the source of the control totals of sections 3 and 5.
#include "survey/SurveyPage.h"

namespace institution {

class frmPage3 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage3();

    // The registration type of a grid row of the table (rows 3 to 30).
    static int registrationTypeOfRow(int row);
    static grid::GridLayout enrolmentLayout();

    grid::SurveyGrid* gridEnrolment = nullptr;
};

} // namespace institution
