#pragma once
// The checklist of question 4.25 that two staff pages share (qualification
// types 1 to 30 on one, 31 to 50 on the other): a tick box per type and one
// row of tbl_StaffQualificationType per ticked type. A staff member's rows
// are found by the key and the survey year, at whatever site; a save writes
// this site's numbers into the rows it inserts. The description of a type
// whose row was stored when the page loaded shows yellow.
#include "survey/GridTable.h"
#include "survey/StaffPage.h"

#include <functional>
#include <map>

namespace personnel {

class QualificationChecklist : public survey::StaffPage {
    Q_OBJECT
public:
    // "Lecturer Qualifications  ID Number:  " and the key the page holds.
    QString caption() const override;
    // The heading " Staff Details:  " and the key, then the checklist, as
    // one print job; an error reaches Print Page's report.
    void Printpage() override;

    // The grid row of a qualification type on this page; 0 when the type is
    // on the other page.
    int rowOfCode(int code) const;
    bool ticked(int code) const;

    grid::SurveyGrid* gridQual = nullptr;
    // The widths of the code and tick columns.
    static constexpr double CodeWidth = 3.5, TickWidth = 4;

protected:
    struct Design {
        int firstCode, lastCode;
        QString instruction;   // the first row
        QString ownRows;       // the condition of this page's codes
        QString other;         // qualificationother of the rows this page stores
        double descriptionWidth;  // grid units
        int extraRows = 0;     // rows the page adds below its codes
        // Adds the page's own rows (from row firstExtra) to the layout.
        std::function<void(grid::GridLayoutBuilder&, int firstExtra)> extras = {};
    };
    QualificationChecklist(survey::PageSpec declared, Design design);
    // Save, Next, Previous (when asked for), Staff List and Print Page.
    static survey::PageButtons checklistButtons(bool previous);

    // Draws the checklist where the staff survey has it.
    void drawChecklist();
    // A row as high as the lines a text takes, on screen and on paper, in a
    // block of the given width (grid units); a row of one line with a tick
    // box or an answer is a little higher.
    static double rowHeightFor(const QString& text, double widthUnits, bool answered);

    const survey::GridTable& qualifications() const { return tables().front(); }

private:
    std::map<int, int> rowOfCode_;  // code -> grid row
};

} // namespace personnel
