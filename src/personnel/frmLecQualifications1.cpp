/*
 * Configures the shared QualificationChecklist for the first part of question 4.25 and adds its
 * step of the staff survey print. Loading, saving and ticking are left to the base class, which
 * works from the code range, texts and row condition passed to it here.
 */
#include "personnel/frmLecQualifications1.h"

#include "platform/print/Printer.h"
#include "survey/Questionnaire.h"

namespace personnel {

// The condition in ownRows must agree with lastCode: below 31 matches codes up to 30, and
// frmLecQualifications2 takes those above 30, so no code belongs to both pages. Moving the
// boundary means changing both pages together.
frmLecQualifications1::frmLecQualifications1()
    : QualificationChecklist({.name = QStringLiteral("frmLecQualifications1"),
                              .designCaption = QStringLiteral("Lecturer Qualifications"),
                              .pageTitle = QStringLiteral("Lecturer Qualifications"),
                              .buttons = checklistButtons(false),
                              .saveProcedure = QStringLiteral("SaveQualifications Routine"),
                              .plainLoadErrors = true},
                             {.firstCode = 1,
                              .lastCode = 30,
                              .instruction = QStringLiteral(
                                  "4.25. Indicate in the spaces provided below all qualification types that you have "
                                  "attained. You can tick more than one qualification type provided in the list "
                                  "below, and leave the space blank where the qualification does not apply to you."),
                              .ownRows = QStringLiteral("qualificationTypeCD < 31"),
                              .other = QStringLiteral("0"),
                              // Room beside it for the scroll bar of its 35 rows.
                              .descriptionWidth = 76})
{
    setTwipsSize(11625, 8895);
    setMenu({QString::fromLatin1(survey::questionnaire::PersonnelList)});
}

void frmLecQualifications1::PrintAll1()
{
    drawChecklist();
    print::printer().NewPage();
}

} // namespace personnel

using personnel::frmLecQualifications1;
ORV_REGISTER_FORM(frmLecQualifications1)
