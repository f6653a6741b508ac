#pragma once
// The page of table 3.17: students by programme type, gender and year of
// birth.
#include "learners_detail/AgeTablePage.h"

namespace learners_detail {

class frmPage9_10_1 : public AgeTablePage {
    Q_OBJECT
public:
    frmPage9_10_1();

    static constexpr int FirstCol = 2, LastCol = 13, FirstRow = 4, LastRow = 30, TotalRow = 31;
    static grid::GridLayout ageLayout();
    // The ProgrammeTypeCD of an input column (2 to 13), 0 elsewhere.
    static int programmeType(int col);

    grid::SurveyGrid* gridPage9_1 = nullptr;
};

} // namespace learners_detail
