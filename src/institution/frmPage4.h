#pragma once
// The page of the staff control tables 2.1 (all staff by category, gender,
// paymaster, contract and appointment) and 2.2 (lecturers by degree).
#include "survey/SurveyPage.h"

namespace institution {

class frmPage4 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage4();

    static grid::GridLayout staffLayout();
    static grid::GridLayout lectureStaffLayout();

    QLabel* Label4 = nullptr;
    grid::SurveyGrid* vaSpread2 = nullptr;
    QLabel* Label1 = nullptr;
    grid::SurveyGrid* vaSpread1 = nullptr;
    grid::SurveyGrid* gridPage4_2 = nullptr;       // table 2.1
    QLabel* Label3 = nullptr;
    forms::CommandButton* cmdStaff = nullptr;
    QLabel* Label2 = nullptr;
    grid::SurveyGrid* gridLectureStaff = nullptr;  // table 2.2

private:
    void onStaff();
};

} // namespace institution
