#pragma once
// The page of table 3.18: special-needs students by primary disability,
// programme type and gender. Only counts that are not 0 are stored.
#include "survey/SurveyPage.h"

namespace learners_detail {

class frmPage14 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage14();

    static grid::GridLayout sneLayout();
    // ProgrammeTypeCD of a count column (2 to 11), by its Male/Female pair.
    static int programmeTypeOfColumn(int col);
    // GenderCD of a count column: 1 in the even (male) columns, 2 in the odd.
    static int genderOfColumn(int col);

    grid::SurveyGrid* vaSpread1 = nullptr;
    grid::SurveyGrid* gridPage9_1 = nullptr;
};

} // namespace learners_detail
