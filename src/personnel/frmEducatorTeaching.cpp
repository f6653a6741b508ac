/*
 * Shows one staff member's teaching months and subject lines, and loads, checks, saves and prints
 * them. The months travel through a declared grid table, which SurveyPage reads and writes, while
 * the subject lines go through the picker with loadLines and saveLines. GetPage and SavePage
 * therefore each run both paths, months first. A flag shared by GetPage and resetToDesign limits
 * the reading of the months to once per design state.
 */
#include "personnel/frmEducatorTeaching.h"

#include "core/modExtendedMsgBox.h"

#include <QHBoxLayout>

namespace personnel {

namespace {

// The layout and the table mapping in the constructor both take the tick row from here. The grid's
// row count and its merge and alignment ranges hold a literal 3, so they must be changed along
// with it.
constexpr int MonthRow = 3;

grid::GridLayout monthsLayout()
{
    // The order is part of the stored data: the constructor maps column c to month code c - 1, so
    // "March", index 2, stands in column 4 and is stored as 3. Reordering the names would change
    // what existing rows mean.
    static const char* const months[] = {"Jan",  "Feb",  "March", "April", "May", "June",
                                         "July", "Aug",  "Sept",  "Oct",   "Nov", "Dec"};
    grid::GridLayoutBuilder b(13, 3);
    b.hideHeaders().lockAll().colWidth(1, 6).rowHeight(1, 25);
    for (int c = 2; c <= 13; ++c)
        b.colWidth(c, 6).text(c, 2, QString::fromLatin1(months[c - 2]));
    b.text(1, 1, "4.29").merge(1, 1, 1, 3).bold({1, 1, 1, 1});
    b.text(2, 1, "Indicate each month or part thereof in which the lecturer was engaged in actual teaching time "
                 "this year")
        .merge(2, 1, 13, 1);
    b.align({2, 2, 13, 3}, Qt::AlignCenter);
    // Everything was locked above, so only the twelve tick cells are opened to the user.
    b.check({2, MonthRow, 13, MonthRow}).unlock({2, MonthRow, 13, MonthRow});
    return b.build();
}

grid::GridLayout subjectsLayout()
{
    grid::GridLayoutBuilder b = SubjectLines::layout(
        QStringLiteral("4.30"),
        {QStringLiteral("Indicate the subjects that you are teaching in 2013 for Report 191, NC(V) and REPORT 550 "
                        "or NSC (Grade 10 -12)."),
         QStringLiteral("Level"), QStringLiteral("Number of teaching hours per week for this year\n(Round to nearest hour)"),
         QStringLiteral("Number in years teaching experience for this subject"),
         QStringLiteral("Number in years formal training for this subject")},
        {6, 46, 8, 12, 12, 12, 0}, 66, 7);
    // Taken from the line count, so the number cells and the unlocked range follow when the count
    // changes.
    const int last = SubjectLines::rowOf(SubjectLines::Count);
    b.number({3, 2, 3, last}, -99999999, 99999999).number({4, 2, 6, last}, 0, 9999999.99);
    // These are the four columns that the picker's figures map to table fields; the subject's own
    // column 2 is not opened for typing.
    b.unlock({3, 2, 6, last});
    return b.build();
}

} // namespace

frmEducatorTeaching::frmEducatorTeaching()
    : TeachingPage(QStringLiteral("frmEducatorTeaching"), QStringLiteral("Educator Teaching"), true,
                   QStringLiteral("Load Routine"), QStringLiteral("Save Routine"))
{
    setTwipsSize(13800, 10500);
    vaSpread1 = addBanner(QStringLiteral("Lecturing staff: Tables 4.29 - 4.32"));
    gridmonths = addGrid(monthsLayout());
    gridmonths->setAccessibleName(QStringLiteral("4.29"));
    // Made without being placed, because the picker needs the grid first and its frame has to
    // stand above the grid in the page.
    gridSubjects = makeGrid(subjectsLayout());
    gridSubjects->setAccessibleName(QStringLiteral("4.30"));
    addPicker(gridSubjects,
              {.table = QStringLiteral("tbl_LecturerTeachingSubject"),
               .codeColumn = 0,  // the code travels in the subject's text
               .figures = {{3, QStringLiteral("TeachingLevel")},
                           {4, QStringLiteral("TeachingHours")},
                           {5, QStringLiteral("TeachingExperience")},
                           {6, QStringLiteral("TrainingYears")}}},
              {.frame = QStringLiteral("4.30 Teaching Subjects in 2012 for Report 191, NC(V) and NSC "),
               .programmes = {QStringLiteral("Report 191"), QStringLiteral("NC(V)"), QStringLiteral("NSC"),
                              QStringLiteral("Report 550")},
               .keepSearchText = {},
               .duplicateMessage = QStringLiteral("The subject you have selected has already been assigned as a "
                                                  "teaching subject.")});
    // The picker exists only after addPicker, so its frame and, further down, its row controls can
    // be placed only from here on.
    gridArea->addWidget(picker->Frame3);
    gridArea->addWidget(gridSubjects);

    Label3 = new QLabel(QStringLiteral("Only 15 subjects can be selected"), gridFrame);
    cmdSubject = addSubjectButton();
    auto* below = new QHBoxLayout;
    below->addWidget(picker->Label4);
    below->addWidget(picker->txtRow);
    below->addWidget(picker->cmdRemove);
    below->addStretch(1);
    below->addWidget(Label3);
    below->addStretch(1);
    below->addWidget(cmdSubject);
    gridArea->addLayout(below);

    // The months: a ticked month stores its row, a stored row ticks it.
    addTable(survey::GridTable(QStringLiteral("tbl_LecturerContactMonth"), {QStringLiteral("MonthCD")})
                 .value(QString())
                 .cells(gridmonths, survey::rowsThenColumns(2, MonthRow, 13, MonthRow),
                        [](int col, int) -> survey::GridTable::Codes { return {col - 1}; }));

    // PrintAll4 repeats these positions for the staff survey; a grid moved here has to be moved
    // there too.
    setTeachingPrint(QStringLiteral(" Lecturer Teaching Details"), {{gridmonths, 300, 1200}, {gridSubjects, 300, 3000}},
                     true);
}

void frmEducatorTeaching::GetPage()
{
    // LoadTeachingMonths: the declared table; then LoadTeachingSubjects.
    // Only the first activation for a staff member reads the months: when
    // the page is active again (the subject list closing over it) a month
    // the user ticked or unticked and has not saved stays as it is, as the
    // subject lines do.
    if (!monthsLoaded_) {
        SurveyPage::GetPage();
        // Set after the read, so a read that ends in an exception leaves the flag false and the
        // next activation tries again.
        monthsLoaded_ = true;
    }
    loadLines();
}

void frmEducatorTeaching::resetToDesign()
{
    TeachingPage::resetToDesign();
    // Without this the next activation would skip the read and leave the months grid as the reset
    // left it.
    monthsLoaded_ = false;
}

bool frmEducatorTeaching::answersAccepted()
{
    // Counts lines that hold figures but no subject code; a single one refuses the whole save,
    // months included.
    if (picker->lines().figuresWithoutCode() == 0)
        return true;
    core::ShowUserMessage(QStringLiteral("Select enogh subjects for data filled in"));
    return false;
}

void frmEducatorTeaching::SavePage()
{
    // SaveTeachingMonths, then SaveTeachingSubjects, in one transaction.
    SurveyPage::SavePage();
    // The lines are written after the months, and both depend on answersAccepted having passed.
    saveLines();
}

void frmEducatorTeaching::PrintAll4()
{
    drawGrid(gridmonths, 300, 1200);
    drawGrid(gridSubjects, 300, 3000);
    // Ends the sheet after both grids, so whatever the survey prints next starts on a new one.
    print::printer().NewPage();
}

} // namespace personnel

using personnel::frmEducatorTeaching;
ORV_REGISTER_FORM(frmEducatorTeaching)
