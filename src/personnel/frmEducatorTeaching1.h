#pragma once
// Question 4.28 for one staff member: up to fifteen subjects the staff
// member is qualified to teach but does not teach this year, each with the
// years of teaching experience and of formal training in it, found and
// placed with the subject picker.
#include "personnel/TeachingPage.h"

namespace personnel {

class frmEducatorTeaching1 : public TeachingPage {
    Q_OBJECT
public:
    frmEducatorTeaching1();

    // Its part of the staff survey: the grid below the qualification
    // checklist of the same sheet, then a new sheet.
    void Printall3();
    void printStaffSurvey() override { Printall3(); }

    grid::SurveyGrid* gridSubjects = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    forms::CommandButton* cmdAddSubject = nullptr;

protected:
    void GetPage() override { LoadQualifiedSubjects(); }
    void SavePage() override { SaveQualifiedSubjects(); }

private:
    void LoadQualifiedSubjects() { loadLines(); }
    void SaveQualifiedSubjects() { saveLines(); }
};

} // namespace personnel
