#pragma once
// The site list: the sites of the open survey database taken into the 2013
// survey; picking one (or asking to add one) opens the main menu.
#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"

#include <QLabel>

namespace shell {

class frmSelectCollege : public forms::Form {
    Q_OBJECT
public:
    frmSelectCollege();

    void Form_Load() override;
    void GetCollegeList();

    // The grid's design: 5 columns, 15 rows, headers, locked text cells.
    static grid::GridLayout collegeLayout();
    static constexpr int DesignRows = 15;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    grid::SurveyGrid* gridcollege = nullptr;
    forms::CommandButton* cmdAdd = nullptr;
    forms::CommandButton* cmdContinue = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    void cmdContinue_Click();
    void cmdAdd_Click();
    void cmdExit_Click();
    void openMenu(const QString& mode);
};

} // namespace shell
