#pragma once
// Question 4.25, qualification types 31 to 50, of one staff member, with
// the trade (4.26) and the workplace experience (4.27) of a holder of type
// 39. Its buttons: Save, Next (cmdNext here; the window's Command1, to the
// subjects qualified to teach), Previous (cmdPrevious; the window's cmdNext,
// back to types 1 to 30), Staff List (cmdMenu; its cmdEducatorList) and
// Print Page.
#include "personnel/QualificationChecklist.h"

#include <QLabel>

namespace personnel {

class frmLecQualifications2 : public QualificationChecklist {
    Q_OBJECT
public:
    frmLecQualifications2();

    // Draws the checklist onto sheet 3 of the staff survey; the next staff
    // page goes on on the same sheet.
    void PrintAll2();
    void printStaffSurvey() override { PrintAll2(); }

    QLabel* Label1 = nullptr;

    // The answer cells of 4.26 (columns 2 to 3) and 4.27 (column 3).
    static constexpr int TradeRow = 26, ExperienceRow = 27;

protected:
    // The ticks, then the trade and the experience the rows carry.
    void GetPage() override;
    // With type 39 ticked, the trade and the experience are needed.
    bool answersAccepted() override;
    // The ticks, then the trade onto type 39's row and the experience onto
    // the rows of types 38 to 40.
    void SavePage() override;
};

} // namespace personnel
