#pragma once
// The page of table 3.15: the headcount of students registered for
// occupational qualifications by NQF organising field, population group and
// gender, against the control total of table 2.5, row 2.5.12.
#include "survey/SurveyPage.h"

namespace learners_detail {

class frmPage12_2 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage12_2();

    static constexpr int FirstRow = 4, LastRow = 15, TotalRow = 16, TotalCol = 14;
    static grid::GridLayout headcountLayout();

    // Element 0 of the design's control array: table 3.15.
    grid::SurveyGrid* gridPage12_1 = nullptr;
    survey::ControlTotal* txtOC = nullptr;
};

} // namespace learners_detail
