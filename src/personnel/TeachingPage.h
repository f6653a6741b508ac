#pragma once
// What the three teaching pages of a staff member share (subjects qualified
// to teach, teaching months and subjects taught, teaching fields): staff
// pages whose buttons are Save, Next (where a page follows), Previous, Staff
// List and Print Page. Next, Previous and Staff List each ask before unsaved
// answers are left. They load and save on the connection
// the window before them opened. Their print heading names the campus and
// the staff member's ID. A page with subjects on numbered lines has its
// SubjectPicker over them.
#include "personnel/SubjectPicker.h"
#include "survey/StaffPage.h"

#include <memory>

namespace personnel {

class TeachingPage : public survey::StaffPage {
    Q_OBJECT
public:
    SubjectPicker* picker = nullptr;  // nullptr on a page without subject lines

protected:
    TeachingPage(const QString& name, const QString& designCaption, bool hasNext, const QString& loadProcedure,
                 const QString& saveProcedure);

    // The page print: Times New Roman 12 bold, at x 140 the campus EMIS
    // number and the staff ID, at x 500 the title, then the grids.
    void setTeachingPrint(const QString& title, std::vector<survey::PrintedGrid> grids, bool errorsReachCaller);
    // The numbered lines of g and the picker that fills them.
    void addPicker(grid::SurveyGrid* g, SubjectLines::Setup lines, SubjectPickerSpec declared);
    // "Add a subject": the subject list dialog, then no programme chosen.
    forms::CommandButton* addSubjectButton();

    // The subject lines as the user has them stay through a later
    // activation for the same staff member; see SubjectLines::load.
    void loadLines();
    void saveLines();
    void resetToDesign() override;

private:
    std::unique_ptr<SubjectLines> lines_;
};

} // namespace personnel
