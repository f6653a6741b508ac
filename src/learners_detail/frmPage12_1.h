#pragma once
// The page of table 3.14: the site's enrolment per registered occupational
// qualification, on 35 numbered lines that the user fills by picking a
// qualification from the list and placing it with OK.
#include "learners_detail/Page12Widgets.h"
#include "survey/SurveyPage.h"

#include <QLabel>
#include <QLineEdit>
#include <map>
#include <optional>

namespace learners_detail {

class frmPage12_1 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage12_1();

    static constexpr int Lines = 35;
    static constexpr int FirstRow = 3;  // line k stands in row k + 2
    static constexpr int IdCol = 3, TitleCol = 4, FieldCol = 6, LevelCol = 7, EnrolmentCol = 8;

    static grid::GridLayout qualificationsLayout();
    static grid::GridLayout legendLayout();

    // Refills the combo with the listed qualifications, "NQFID Title", each
    // carrying its NQFID; nothing is chosen afterwards and cmdOK is back to
    // the normal colour.
    void Fillsubjectcombo2(QComboBox* combo);

    QLabel* Frame1 = nullptr;  // the caption of the frame that holds the table
    QLabel* Label1 = nullptr;
    QualificationSearchCombo* cboSelect = nullptr;
    forms::CommandButton* cmdOK = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtRow = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdAdd = nullptr;
    grid::SurveyGrid* vaSpread1 = nullptr;
    QLabel* Label2 = nullptr;
    grid::SurveyGrid* vaSpread2 = nullptr;
    grid::SurveyGrid* gridPage12_2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;

protected:
    // The list, then the stored lines (only the list when the add dialog
    // has just closed over the page: placed lines stay).
    void GetPage() override;
    // Refused while a chosen qualification waits to be placed.
    bool answersAccepted() override;

private:
    struct Qualification {
        QVariant id;
        QString title;
        QVariant field;
        QString level;
    };
    // The listed qualification of that NQFID, if there is one.
    std::optional<Qualification> lookup(double nqfId) const;
    // Whether a stored line names a listed qualification (kept for the
    // lines the load fills); the others are kept aside.
    bool listedLine(const QVariantMap& record);
    void placeOn(int row, const Qualification& q);
    bool CheckDuplicateQualification(double nqfId);

    void cboSelect_Click();
    void cboSelect_Change();
    void cmdOK_Click();
    void cmdRemove_Click();
    void cmdAdd_Click();

    bool relistOnly_ = false;
    const survey::GridTable* lines_ = nullptr;
    // The listed qualifications of the stored lines, during a load.
    std::map<double, Qualification> listed_;
};

} // namespace learners_detail
