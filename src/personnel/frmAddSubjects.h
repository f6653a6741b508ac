#pragma once
// The "Maintain Subject list" dialog over a teaching page: the subject
// list, filtered by programme or searched by code or name, sorted by a
// click on a column heading, and the adding of a subject that is missing
// (code, name, programme). Subjects are never changed or deleted here.
#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"
#include "survey/ChoiceCombo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace personnel {

class frmAddSubjects : public forms::Form {
    Q_OBJECT
public:
    frmAddSubjects();

    // Every subject, with "Show All" chosen.
    void Form_Load() override;

    // The programme of a list filter: 1 "Report 191", 2 "NSC", 3 "NC(V)",
    // 4 "Report 550", 5 "ALL"; any other number an empty text.
    static QString TransformFilters(int filter);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    grid::SurveyGrid* gridSubjectList = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtSubjectName = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtSubjectCode = nullptr;
    QLabel* Label6 = nullptr;
    survey::ChoiceCombo* cboProgramme = nullptr;
    forms::CommandButton* cmdSaveSubject = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 6> optFilterSubjects{};  // elements 1 to 5
    QLabel* Label5 = nullptr;
    std::array<QRadioButton*, 3> optSearch{};  // elements 1 (Code) and 2 (Name)
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSubjects = nullptr;
    forms::CommandButton* cmdDone = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Lists the subjects of a filter: 1 to 4 a programme, 5 all, 6 the
    // codes that begin with the search text, 7 the names that hold it.
    void GetSubject(int filter);
    void ShowAllSubjects();
    void CheckDuplicationBeforeSave();
    void ClearSubjectDetails();
    void cmdSubjects_Click();
    void cmdSaveSubject_Click();
};

} // namespace personnel
