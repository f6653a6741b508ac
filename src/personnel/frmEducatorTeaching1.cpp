/*
 * Sets up one grid of subject lines with the picker that fills it, and places the hints and
 * buttons around it. Loading and saving are plain calls to loadLines and saveLines, which work
 * from the table, code column and figure columns given to addPicker. The layout and that
 * description must therefore agree on column numbers. The grid prints near the top of the sheet
 * when the page is printed alone, and low on a shared sheet in the staff survey.
 */
#include "personnel/frmEducatorTeaching1.h"

#include <QHBoxLayout>

namespace personnel {

namespace {

// The last of the five columns, with width 0 and left locked, so the user neither sees nor types
// the code. The layout and the picker both take the number from here.
constexpr int CodeColumn = 5;

grid::GridLayout subjectsLayout()
{
    grid::GridLayoutBuilder b = SubjectLines::layout(
        QStringLiteral("4.28"),
        {QStringLiteral("Indicate any subjects that you are qualified to teach but are not teaching in 2013 for "
                        "Report 191, NC (V) and NSC (Grade 10 -12)."),
         QStringLiteral("Number in years teaching experience for this subject"),
         QStringLiteral("Number in years formal training for this subject")},
        {6, 52, 13, 13, 0}, 55, CodeColumn);
    const int last = SubjectLines::rowOf(SubjectLines::Count);
    // Only the two year columns, 3 and 4, are open for typing; the subject in column 2 is placed
    // by the picker.
    b.number({3, 2, 4, last}, 0, 9999999.99).unlock({3, 2, 4, last});
    return b.build();
}

} // namespace

frmEducatorTeaching1::frmEducatorTeaching1()
    : TeachingPage(QStringLiteral("frmEducatorTeaching1"), QStringLiteral("Educator Teaching"), true,
                   QStringLiteral("Load Routine"), QStringLiteral("Save Routine"))
{
    setTwipsSize(12900, 9600);
    gridSubjects = makeGrid(subjectsLayout());
    gridSubjects->setAccessibleName(QStringLiteral("4.28"));
    // Column 3 is stored as TeachingExperience and column 4 as TrainingYears. The teaching page
    // frmEducatorTeaching keeps the same two figures in columns 5 and 6, so the numbers cannot be
    // copied between the pages.
    addPicker(gridSubjects,
              {.table = QStringLiteral("tbl_LecturerQualificationSubject"),
               .codeColumn = CodeColumn,
               .figures = {{3, QStringLiteral("TeachingExperience")}, {4, QStringLiteral("TrainingYears")}}},
              {.frame = QStringLiteral("4.28 Subjects that staff member is qualified to teach for Report 191, NC(V) "
                                       "and NSC "),
               .programmes = {QStringLiteral("Report 191"), QStringLiteral("NC(V)"), QStringLiteral("NSC")},
               .keepSearchText = {QStringLiteral("NC(V)")},
               .duplicateMessage = QStringLiteral("The subject you have selected has already been assigned as a "
                                                  "subject.")});

    gridArea->addWidget(picker->Frame3);
    Label3 = addLabel(QStringLiteral("If the specific level of the subject is not available, select the nearest "
                                     "level as the data is required per subject. A subject only needs to be "
                                     "selected once and not for each level."),
                      false, Colours::DarkRed);
    gridArea->addWidget(gridSubjects);

    Label6 = new QLabel(QStringLiteral("Data is only required for a maximum of 15 subjects"), gridFrame);
    auto* removal = new QHBoxLayout;
    removal->addWidget(picker->Label4);
    removal->addWidget(picker->txtRow);
    removal->addWidget(picker->cmdRemove);
    removal->addStretch(1);
    removal->addWidget(Label6);
    gridArea->addLayout(removal);

    Label5 = new QLabel(QStringLiteral("If the subject is not on the drop down list at all, then please add the "
                                       "subect by clicking on the add subject button"),
                        gridFrame);
    Label5->setWordWrap(true);
    cmdAddSubject = addSubjectButton();
    auto* adding = new QHBoxLayout;
    adding->addWidget(Label5, 1);
    adding->addWidget(cmdAddSubject);
    gridArea->addLayout(adding);

    setTeachingPrint(QStringLiteral(" Lecturer Teaching Details"), {{gridSubjects, 300, 1200}}, true);
}

// Relies on frmLecQualifications2::PrintAll2 having drawn its checklist just before without ending
// the sheet. The vertical position 7500 replaces the 1200 of the page's own print to leave room
// for it, and the page break here closes the sheet for both.
void frmEducatorTeaching1::Printall3()
{
    // Below the checklist that frmLecQualifications2 draws on the same sheet.
    drawGrid(gridSubjects, 300, 7500);
    print::printer().NewPage();
}

} // namespace personnel

using personnel::frmEducatorTeaching1;
ORV_REGISTER_FORM(frmEducatorTeaching1)
