#pragma once
// The hostel accommodation page (questions 1.17 to 1.20): a list of the
// site's hostels and a detail area that saves or deletes one hostel at a
// time.
#include "survey/RecordMapping.h"
#include "survey/SurveyPage.h"

#include <QLabel>
#include <memory>

namespace institution {

class frmHostels : public survey::SurveyPage {
    Q_OBJECT
public:
    frmHostels();
    ~frmHostels() override;

    forms::CommandButton* cmdAdd = nullptr;
    // The page's save button (cmdSave), in the left frame.
    forms::CommandButton* cmdSaveHostel = nullptr;
    forms::CommandButton* cmdDelete = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    grid::SurveyGrid* gridHostelInfo = nullptr;
    grid::SurveyGrid* gridNumHostels = nullptr;
    grid::SurveyGrid* gridGeneralInfo = nullptr;
    grid::SurveyGrid* gridhostels = nullptr;

protected:
    // The activation lists the hostel names; the details wait for a click.
    void GetPage() override;
    // The name, then the GIS limits.
    bool answersAccepted() override;
    // The hostel of the typed name: updated when the site has it, else added.
    void SavePage() override;
    void afterSave() override;

private:
    void ListHostels();
    void onHostelClick(int row);
    void onAdd();
    void onDelete();

    survey::RecordMapping hostel_;
    std::unique_ptr<survey::RecordList> list_;
};

} // namespace institution
