#pragma once
// The main menu: identifies a new site (Add mode) or shows the chosen one
// (Edit mode), and opens the questionnaire pages, the personnel list, the
// site list and the About box.
#include "platform/db/Connection.h"
#include "platform/forms/Form.h"
#include "survey/ChoiceCombo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

namespace shell {

// A lookup combo box: a drop-down list that takes no typing, so a choice
// comes only from its list, whose items each carry a code. It starts, and
// stays after its list is cleared, with nothing chosen, and can show a
// text that is not in its list (a site's stored name).
class LookupCombo : public survey::ChoiceCombo {
    Q_OBJECT
public:
    explicit LookupCombo(QWidget* parent = nullptr);

    void addCoded(const QString& text, double code);  // keeps the choice as it is
    // Adds one item per row of the query: its text and code fields.
    void addRows(const QString& sql, const db::Params& params, const QString& textField, const QString& codeField);
    void clearList();
    double code() const;  // the chosen item's code
    bool hasChoice() const { return currentIndex() >= 0; }
    // The text shown: the chosen item's, or one set by setText.
    QString text() const;
    // Shows a text: the item of that text when listed, otherwise the bare
    // text with nothing chosen. Runs no click handling.
    void setText(const QString& text);

private:
    void showBare(const QString& text);  // the text shown while no item is chosen
};

class frmMainMenu : public forms::Form {
    Q_OBJECT
public:
    frmMainMenu();

    void Form_Load() override;
    void Form_Activate() override;

    void FillProvinceCombo();
    void GetSiteHeader();
    void PrintCampusSurvey();

    // The buttons of cmdLearner by index, as the menu offers them: each
    // opens the questionnaire's page of its caption.
    struct LearnerPage {
        const char* caption;
        int column, row;  // place in the three columns of the student menu
    };
    static const std::array<LearnerPage, 16>& learnerPages();

    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QRadioButton* optHO = nullptr;
    QRadioButton* optCampus = nullptr;
    QLabel* Label2 = nullptr;
    LookupCombo* cboProvince = nullptr;
    QLabel* Label1 = nullptr;
    LookupCombo* cboCollege = nullptr;
    QLabel* Label6 = nullptr;
    LookupCombo* cboCampus = nullptr;
    QLabel* label4 = nullptr;
    QLineEdit* txtColEmis = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtCamEmis = nullptr;
    forms::CommandButton* cmdContinue = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QPushButton* cmdGeneral = nullptr;
    QPushButton* cmdHostel = nullptr;
    QPushButton* cmdStafffSummary = nullptr;
    QPushButton* cmdStaff = nullptr;
    QPushButton* cmdPrintSurvey = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QPushButton*, 16> cmdLearner{};
    QPushButton* cmdDisclaimer = nullptr;
    QPushButton* cmdList = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    bool addMode() const;
    bool editMode() const;
    int siteType() const;  // 1 central office, 2 campus, 0 none chosen
    void showSiteMenus(bool on);

    void opt_Click();
    void cboProvince_DropDown();
    void cboCollege_DropDown();
    void cboProvince_Click();
    void cboCollege_Click();
    void cboCampus_Click();
    void cmdContinue_Click();
    void cmdLearner_Click(int index);
    void openSitePage(const QString& form);
    void openWindow(const QString& form);
    void cmdDisclaimer_Click();
    void cmdExit_Click();
};

} // namespace shell
