#pragma once
// Tables 3.5 to 3.7: state-funded students in Report 191 N4, N5 and N6 by
// vocational field, population group and gender, each against its control
// total of table 2.5.
#include "survey/HeadcountGrid.h"
#include "survey/SurveyPage.h"

#include <array>

namespace learners_programme {

class frmPage6_1 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage6_1();

    // The grid design of registration type 4 (N4), 5 or 6.
    static const survey::HeadcountGridSpec& levelSpec(int registrationType);
    grid::SurveyGrid* gridOfType(int registrationType) const;

    QLabel* Label2 = nullptr;  // "Control Total:Table 2.5.4:N4"
    QLineEdit* txtN3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtN4 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtN5 = nullptr;
    std::array<grid::SurveyGrid*, 2> gridPage6_2{};  // 1 table 3.5, 0 table 3.6
    grid::SurveyGrid* grid191 = nullptr;             // element 0: table 3.7
};

} // namespace learners_programme
