#pragma once
// Question 4.25, qualification types 1 to 30, of one staff member.
// Its buttons: Save, Next (to types 31 to 50), Staff List (cmdMenu, back to
// the personnel list) and Print Page.
#include "personnel/QualificationChecklist.h"

namespace personnel {

class frmLecQualifications1 : public QualificationChecklist {
    Q_OBJECT
public:
    frmLecQualifications1();

    // Draws the checklist as sheet 2 of the staff survey and starts a new
    // sheet.
    void PrintAll1();
    void printStaffSurvey() override { PrintAll1(); }
};

} // namespace personnel
