#pragma once
// The page of table 3.16: students in NC(V) Level 2 by programme and year
// of birth. Its print is landscape.
#include "learners_detail/AgeTablePage.h"

#include <QLabel>

namespace learners_detail {

class frmPage9_10 : public AgeTablePage {
    Q_OBJECT
public:
    frmPage9_10();

    static constexpr int FirstCol = 2, LastCol = 20, FirstRow = 3, LastRow = 28;
    static grid::GridLayout ageLayout();

    grid::SurveyGrid* vaSpread1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    grid::SurveyGrid* gridPage9_1 = nullptr;
};

} // namespace learners_detail
