#pragma once
// The page of the staff control tables 2.1 (all staff by category, gender,
// paymaster, contract and appointment) and 2.2 (lecturers by degree).
#include "institution/SurveyPage.h"

namespace institution {

class frmPage4 : public SurveyPage {
    Q_OBJECT
public:
    frmPage4();
    void Printpage() override;

    static grid::GridLayout staffLayout();
    static grid::GridLayout lectureStaffLayout();

    grid::SurveyGrid* gridPage4_2 = nullptr;       // table 2.1
    grid::SurveyGrid* gridLectureStaff = nullptr;  // table 2.2
    QLabel* Label3 = nullptr;
    forms::CommandButton* cmdStaff = nullptr;

protected:
    void GetPage() override;

private:
    void onStaff();
};

} // namespace institution
