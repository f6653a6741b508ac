#pragma once
// The personnel list: the staff members of the site being captured. From
// here a staff member is added by ID, opened on the staff pages, removed
// from the site or given a corrected ID; the list prints, and so does the
// full staff survey of one or every listed staff member. It stays open
// beneath the staff pages and rereads the list whenever it becomes the
// active window again.
#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"
#include "survey/PrintUnseen.h"
#include "survey/RecordMapping.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace personnel {

class frmSelectEducator : public forms::Form {
    Q_OBJECT
public:
    frmSelectEducator();
    ~frmSelectEducator() override;

    // The caption and the connection; no staff member selected.
    void Form_Load() override;
    // Rereads the list; no staff member selected.
    void Form_Activate() override;

    // The staff member last clicked: the key and the name column. Empty
    // when none is selected.
    const QString& SelectedStaffId() const { return selectedId_; }
    const QString& SelectedStaffName() const { return selectedName_; }

    QFrame* Frame1 = nullptr;  // the buttons
    QFrame* Frame2 = nullptr;  // the list
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtNumber = nullptr;
    grid::SurveyGrid* gridEducator = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSpecialisation = nullptr;
    QPushButton* cmdStaffteaching = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdLoad2 = nullptr;
    QPushButton* cmdUpdateID = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrintSurvey = nullptr;
    QCheckBox* chAll = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdMenu = nullptr;

private:
    void LoadStaffList();
    static bool StaffIdExists(const QString& key);
    void PrintFullStaffSurvey();

    void clearSelection();
    void onPick(int row);
    void cmdAddNew_Click();
    // A staff page for the selected staff member, shown beside the list.
    void openStaffPage(const QString& window, bool edit = false);
    void cmdDelete_Click();
    // Told after the list was read again: the selected staff member was gone.
    static void sayNoLongerListed(const QString& key);
    void cmdUpdateID_Click();
    void cmdPrint_Click();
    // Draws the staff survey's sheets of one staff member into the job in
    // progress: every staff page of this build, in order.
    static void printStaffMember(survey::StaffSurveyRun& run, const QString& key);
    // Leaves for target, when this build has it.
    void leaveFor(const QString& target);

    std::unique_ptr<survey::RecordList> list_;
    QString selectedId_;
    QString selectedName_;
};

} // namespace personnel
