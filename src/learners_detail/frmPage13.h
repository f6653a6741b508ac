#pragma once
// The page of table 3.19: resident boarders by home province (nine fixed
// rows) and by other country (up to ten names typed in), male and female.
#include "survey/SurveyPage.h"

namespace learners_detail {

class frmPage13 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage13();

    static grid::GridLayout boardersLayout();

    grid::SurveyGrid* gridPage13_1 = nullptr;
};

} // namespace learners_detail
