#pragma once
// Questions 4.29 and 4.30 for one staff member: the months of this year in
// which the lecturer taught, and up to fifteen subjects taught this year,
// each with its level, weekly hours, years of teaching experience and of
// formal training, found and placed with the subject picker.
#include "personnel/TeachingPage.h"

namespace personnel {

class frmEducatorTeaching : public TeachingPage {
    Q_OBJECT
public:
    frmEducatorTeaching();

    // Its part of the staff survey: both grids, then a new sheet.
    void PrintAll4();
    void printStaffSurvey() override { PrintAll4(); }

    grid::SurveyGrid* vaSpread1 = nullptr;
    grid::SurveyGrid* gridmonths = nullptr;
    grid::SurveyGrid* gridSubjects = nullptr;
    QLabel* Label3 = nullptr;
    forms::CommandButton* cmdSubject = nullptr;

protected:
    void GetPage() override;
    // A line with figures but no subject is refused before anything is
    // stored or deleted.
    bool answersAccepted() override;
    void SavePage() override;
    void resetToDesign() override;

private:
    // Whether the months were read since the design state: a later
    // activation for the same staff member leaves them as the user has them.
    bool monthsLoaded_ = false;
};

} // namespace personnel
