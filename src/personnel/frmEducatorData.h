#pragma once
// A staff member's personal and employment data (questions 4.1 to 4.23)
// and this year's training courses (4.24): one row of tbl_staffdetail per
// staff member and college, up to eight training lines per site and year.
// Opened by the personnel list for a new key ("New") or a stored one
// ("Edit"); the staff survey prints it as each staff member's first sheet.
#include "survey/RecordMapping.h"
#include "survey/StaffPage.h"

#include <QGroupBox>
#include <QLabel>

namespace personnel {

class frmEducatorData : public survey::StaffPage {
    Q_OBJECT
public:
    frmEducatorData();

    // "New": the key is not stored anywhere yet, so the activation only
    // shows it in the ID cells and the frame caption. "Edit": the
    // activation loads the stored record and training lines.
    void setFormMode(const QString& mode) { formMode_ = mode; }
    const QString& FormMode() const { return formMode_; }

    // Prints the page as a print job of its own.
    void Printpage() override;
    // Draws the page as sheet 1 of the staff survey and ends with a page
    // break, leaving the job open.
    void PrintAll();
    void printStaffSurvey() override { PrintAll(); }
    // The staff survey prints the stored record.
    bool activateUnseen() override;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    grid::SurveyGrid* gridgeneral = nullptr;
    grid::SurveyGrid* gridTraining = nullptr;

protected:
    void GetPage() override;
    // The personal data's checks, in order; their outcome decides whether
    // the record is stored. The training lines are stored either way.
    bool answersAccepted() override;
    void SavePage() override;
    // A save whose personal data were refused keeps the unsaved mark.
    void afterSave() override;
    void resetToDesign() override;

private:
    bool personalDataAccepted();
    bool CheckRequiredFields();
    // The ID cell the 4.10 answer points to: (2,7) for a citizen, (6,7) else.
    int idColumn() const;
    void drawPage();

    QString formMode_;
    bool personalDataAccepted_ = false;
    survey::RecordMapping detail_;
};

} // namespace personnel
