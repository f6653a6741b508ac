#pragma once
// The first page of section 3: the full-time equivalents of tables 3.1 to
// 3.3 and the N1 to N3 engineering headcount of table 3.4.
#include "survey/HeadcountGrid.h"
#include "survey/SurveyPage.h"

#include <array>

namespace learners_programme {

class frmPage5 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage5();

    // The FTE grids by their place in the control array: 0 table 3.3,
    // 1 table 3.1, 2 table 3.2.
    static grid::GridLayout fteLayout(int index);
    static const survey::HeadcountGridSpec& report191Spec();
    // The codes of an FTE input cell of gridFTE(index):
    // {ProgrammeRegistrationTypeCD, VocationalFieldFTECD}.
    static survey::GridTable::Codes fteCodes(int index, int col, int row);

    QLabel* Label1 = nullptr;
    grid::SurveyGrid* vaSpread1 = nullptr;
    std::array<grid::SurveyGrid*, 3> gridFTE{};
    QLabel* Label2 = nullptr;
    grid::SurveyGrid* vaSpread2 = nullptr;
    grid::SurveyGrid* gridReport191 = nullptr;  // element 2 of its control array: table 3.4
};

} // namespace learners_programme
