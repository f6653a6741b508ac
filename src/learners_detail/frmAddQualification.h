#pragma once
// The dialog that adds a registered occupational qualification missing from
// the list of table 3.14 to lst_OccupationalQualification.
#include "learners_detail/Page12Widgets.h"
#include "survey/ChoiceCombo.h"
#include "platform/forms/Form.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace learners_detail {

class frmAddQualification : public forms::Form {
    Q_OBJECT
public:
    frmAddQualification();

    void Form_Load() override;

    // The field names of cboField, item data 1 to 12.
    static const QStringList& fieldNames();

    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    survey::ChoiceCombo* cboField = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtNQFID = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cboLevel = nullptr;
    QPushButton* cmdCancel = nullptr;
    forms::CommandButton* cmdSave = nullptr;

private:
    void cboField_Click();
    void cboLevel_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    // The checks in order; false after the message of the first that fails.
    bool inputAccepted();
    void saveQualification();

    // What the dialog has taken so far; an unloaded dialog starts empty.
    int fieldCode_ = 0;
    QString title_;
    double nqfId_ = 0;
    QString level_;
};

} // namespace learners_detail
