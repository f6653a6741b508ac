#pragma once
// The hostel accommodation page (questions 1.17 to 1.20): a list of the
// site's hostels and a detail area that saves or deletes one hostel at a time.
#include "institution/SurveyPage.h"

#include <QLabel>

namespace institution {

class frmHostels : public SurveyPage {
    Q_OBJECT
public:
    frmHostels();

    // No load step: the caption stays "Hostel Accommodation" and the
    // connection is opened at each activation instead.
    void Form_Load() override;
    // A shown page reports its own errors ("ListHostels Routine"). A hidden
    // page is being driven by code (the campus print): there the error
    // passes to that caller, whose trap reports it.
    void Form_Activate() override;
    // A new connection and the list, errors passing to the caller.
    void Activate();
    // Prints the list of names as one job; an error passes to the caller.
    void Printpage() override;

    forms::CommandButton* cmdAdd = nullptr;
    // Also cmdSave of the shared page code (mark, LeaveForm, design state).
    forms::CommandButton* cmdSaveHostel = nullptr;
    forms::CommandButton* cmdDelete = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    grid::SurveyGrid* gridHostelInfo = nullptr;
    grid::SurveyGrid* gridNumHostels = nullptr;
    grid::SurveyGrid* gridGeneralInfo = nullptr;
    grid::SurveyGrid* gridhostels = nullptr;

private:
    void ListHostels();
    void LoadHostel(const QString& name);
    void SaveHostel();
    void onHostelClick(int row);
    void onAdd();
    void onDelete();
    // target by value: leaving destroys the page and with it the
    // connection that holds the caller's copy.
    void leaveWithoutAsking(QString target, bool menu);
};

} // namespace institution
