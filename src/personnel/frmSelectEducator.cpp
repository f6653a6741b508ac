/*
 * Lists the staff members of the current site in a grid and carries out what the buttons ask for
 * the one selected. A click, or the keyboard cursor, puts the ID and name of a row into
 * selectedId_ and selectedName_, and opening a page, removing, correcting an ID and printing one
 * survey work from these. Activation refills the grid through list_ and drops the selection, as do
 * a completed removal and an attempt to correct an ID. Database work runs inside
 * survey::trapErrors, and changes also inside a transaction. Staff pages are found by window name
 * and given the ID before they are shown.
 */
#include "personnel/frmSelectEducator.h"

#include "personnel/StaffIds.h"
#include "personnel/frmEducatorData.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/Printer.h"
#include "core/CaptureContext.h"
#include "core/CommonWidgets.h"
#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"
#include "survey/PrintUnseen.h"
#include "survey/Questionnaire.h"
#include "survey/SurveyPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace personnel {

namespace {

// Number of list rows the grid is laid out with, next to the heading row 0.
constexpr int DesignRows = 200;
const QString StaffDetail = QStringLiteral("tbl_staffdetail");
const QString PrintRoutine = QStringLiteral("Print Routine");

// All cells are locked, since the grid serves for picking a staff member and not for typing. Rows
// 2 to 200 start hidden, which leaves the headings and one row in view.
grid::GridLayout listPart()
{
    grid::GridLayoutBuilder b(4, DesignRows);
    b.showHeaders().lockAll();
    const char* const headings[] = {"Name of Staff Member", "ID Number", "Persal Number", "Employee Number"};
    const double widths[] = {20.62, 15, 14.12, 15.62};
    // Columns count from 1 and the arrays from 0, hence c - 1: column 2 takes headings[1], "ID
    // Number", and width 15.
    for (int c = 1; c <= 4; ++c)
        b.text(c, 0, QString::fromLatin1(headings[c - 1])).colWidth(c, widths[c - 1]);
    b.textCell({1, 1, 1, DesignRows}, 255).textCell({2, 1, 4, DesignRows}, 60);
    for (int r = 2; r <= DesignRows; ++r)
        b.hideRow(r);
    return b.build();
}

// A null field gives an empty text, so a staff member without initials is listed as the surname
// and two blanks.
QString textOf(const db::Recordset& rs, const char* field)
{
    const QVariant v = rs.Field(QLatin1String(field));
    return v.isNull() ? QString() : v.toString();
}

// A staff member's row at the site being captured.
survey::RecordMapping staffAtSite()
{
    // The staff ID is added to the site's key columns, so a check or an update through this
    // mapping leaves rows of the same ID at other sites alone.
    return survey::RecordMapping(StaffDetail, survey::siteColumns(false) << survey::StaffColumn);
}

} // namespace

frmSelectEducator::frmSelectEducator() : Form(QString::fromLatin1(survey::questionnaire::PersonnelList))
{
    setWindowTitle(QStringLiteral("PERSONNEL LIST"));
    setTwipsSize(11580, 9075);
    core::common::fixedFrame(this);
    // Back from a staff page, the list is read again.
    setActivateOnUserSwitch(true);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    // The stretch factors 1 and 0 give spare width to the list and none to the buttons.
    outer->addWidget(Frame2, 1);
    outer->addWidget(Frame1, 0);

    auto* left = new QVBoxLayout(Frame2);
    QFont bold = font();
    bold.setBold(true);
    Label3 = new QLabel(QStringLiteral("CLICK on a name to select the Staff Member"), Frame2);
    Label3->setFont(bold);
    left->addWidget(Label3);
    auto* count = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Number of Staff members:"), Frame2);
    // This box does more than show the count: PrintFullStaffSurvey reads the number back from it
    // to know how many rows to print, so nothing but the number may be put here.
    txtNumber = new QLineEdit(Frame2);
    txtNumber->setReadOnly(true);
    txtNumber->setAlignment(Qt::AlignCenter);
    txtNumber->setMaximumWidth(twips(1200));
    txtNumber->setAccessibleName(Label1->text());
    Label1->setBuddy(txtNumber);
    count->addWidget(Label1);
    count->addWidget(txtNumber);
    count->addStretch(1);
    left->addLayout(count);
    gridEducator = new grid::SurveyGrid(listPart(), Frame2);
    gridEducator->setAccessibleName(Label3->text());
    left->addWidget(gridEducator, 1);
    Label2 = new QLabel(QStringLiteral("Please add any missing staff members or remove staff that are no longer at "
                                       "your campus. A staff member's details can be updated by selecting the staff "
                                       "member and clicking on View/Update General Details. Please update each "
                                       "lecturer's teaching details for 2013. "),
                        Frame2);
    Label2->setWordWrap(true);
    Label2->setFont(bold);
    Label2->setStyleSheet(QStringLiteral("color: %1").arg(Colours::toQColor(Colours::DarkRed).name()));
    left->addWidget(Label2);

    auto* right = new QVBoxLayout(Frame1);
    // Each call adds its button to the layout at once, so the order of the calls below is the
    // order on the screen. The stretch after chAll pushes the last two buttons to the bottom.
    const auto button = [&](const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), Frame1);
        right->addWidget(b);
        return b;
    };
    cmdAddNew = button("Add New Staff Member");
    cmdEdit = button("View/Update General Details");
    cmdSpecialisation = button("Staff Qualifications");
    cmdSpecialisation->setToolTip(QStringLiteral("Subject Majors"));
    cmdStaffteaching = button("Subjects Qualified to Teach 2013");
    cmdLoad = button("Lecturer Teaching Details 2013");
    cmdLoad2 = button("Teaching Details 2013 cont.");
    cmdUpdateID = button("Update Staff Member ID");
    cmdDelete = button("Remove Staff Member");
    cmdPrint = button("Print Staff List");
    cmdPrintSurvey = button("Print Full Staff Survey");
    chAll = new QCheckBox(QStringLiteral("Print for all staff"), Frame1);
    right->addWidget(chAll);
    right->addStretch(1);
    cmdPrevious = button("Previous Section");
    cmdMenu = button("Main Menu");

    // The grid must exist before this point. The column numbers are relied on elsewhere: onPick
    // reads the ID from column 2 and the name from column 1, and PrintFullStaffSurvey takes its
    // IDs from column 2.
    list_ = std::make_unique<survey::RecordList>(
        gridEducator, StaffDetail, survey::siteColumns(false),
        std::vector<survey::RecordList::Column>{
            {1, [](const db::Recordset& rs) { return textOf(rs, "Surname") + QStringLiteral("  ") + textOf(rs, "Initials"); }},
            {2, [](const db::Recordset& rs) { return rs.Field(survey::StaffColumn); }},
            {3, [](const db::Recordset& rs) { return rs.Field(QStringLiteral("PersalNo")); }},
            {4, [](const db::Recordset& rs) { return rs.Field(QStringLiteral("employeenumber")); }}},
        QStringLiteral("surname"));
    connect(gridEducator, &grid::SurveyGrid::Click, this, [this](int, int row) { onPick(row); });
    // The keyboard's cursor in the list selects as a click does; a refill
    // moving the cursor selects nobody.
    connect(gridEducator, &grid::SurveyGrid::CellEnter, this, [this](int, int row) {
        if (gridEducator->hasFocus())
            onPick(row);
    });

    connect(cmdAddNew, &QPushButton::clicked, this, [this] { cmdAddNew_Click(); });
    // Only this button passes edit as true, because setFormMode belongs to frmEducatorData; the
    // pages in the table below are opened without a mode.
    connect(cmdEdit, &QPushButton::clicked, this, [this] { openStaffPage(QStringLiteral("frmEducatorData"), true); });
    const std::pair<QPushButton*, const char*> pages[] = {{cmdSpecialisation, "frmLecQualifications1"},
                                                          {cmdStaffteaching, "frmEducatorTeaching1"},
                                                          {cmdLoad, "frmEducatorTeaching"},
                                                          {cmdLoad2, "frmEducatorTeaching2"}};
    // The window name is copied into each handler as a QString, so the handler does not depend on
    // the loop variables after the loop has ended.
    for (const auto& [b, window] : pages)
        connect(b, &QPushButton::clicked, this, [this, w = QString::fromLatin1(window)] { openStaffPage(w); });
    connect(cmdUpdateID, &QPushButton::clicked, this, [this] { cmdUpdateID_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdPrintSurvey, &QPushButton::clicked, this, [this] { PrintFullStaffSurvey(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { leaveFor(QStringLiteral("frmAnnexure4")); });
    connect(cmdMenu, &QPushButton::clicked, this, [this] {
        // Set before leaveFor, which shows the main menu straight away and may unload this window.
        core::ctx().EditMode = QStringLiteral("Edit");
        leaveFor(QString::fromLatin1(survey::questionnaire::MainMenu));
    });
}

frmSelectEducator::~frmSelectEducator() = default;

// The list is not filled here but in Form_Activate, which needs the connection opened here.
void frmSelectEducator::Form_Load()
{
    setWindowTitle(core::PageCaption(QStringLiteral("Personnel List")));
    core::OpenDatabaseConnection();
    clearSelection();
}

void frmSelectEducator::Form_Activate()
{
    LoadStaffList();
    // Cleared after the fill and not before it: should the fill move the cursor while the grid has
    // the focus, onPick would run and select someone.
    clearSelection();
}

void frmSelectEducator::clearSelection()
{
    selectedId_.clear();
    selectedName_.clear();
}

// fill returns the number of staff members listed. If it fails, the assignment is not reached and
// txtNumber keeps its former text.
void frmSelectEducator::LoadStaffList()
{
    survey::trapErrors(formName(), QStringLiteral("Load Schools Routine"), [this] {
        txtNumber->setText(QString::number(list_->fill(core::SurveyConnection(), survey::Keys::current())));
    });
}

// Sets both fields from the same row so that they always describe one person. The other methods
// test selectedId_ alone, so a row with an empty ID counts as no selection.
void frmSelectEducator::onPick(int row)
{
    // A row past the list selects nobody.
    selectedId_ = list_->textAt(row, 2);
    selectedName_ = list_->textAt(row, 1);
}

// The key is the ID alone, without the site columns that staffAtSite adds. Database errors are
// left to the caller, which runs this inside trapErrors.
bool frmSelectEducator::StaffIdExists(const QString& key)
{
    // Any site's row, a removed staff member's included.
    return survey::RecordMapping(StaffDetail, {survey::StaffColumn})
        .exists(core::SurveyConnection(), survey::Keys().with(survey::StaffColumn, key));
}

// Stores nothing itself: it asks for an ID, looks whether that ID is known and opens
// frmEducatorData, in Edit mode for a known ID and in New mode otherwise.
void frmSelectEducator::cmdAddNew_Click()
{
    const QString key = msg::InputBox(QStringLiteral("Please enter the ID number of the Staff Member"));
    if (key.isEmpty()) {
        core::ShowUserMessage(QStringLiteral("You must enter an ID number to continue"));
        return;
    }
    // Declared outside the trap because the lambda fills it. When the lookup fails the page is not
    // opened, since it would be unknown which mode applies.
    bool stored = false;
    if (!survey::trapErrors(formName(), QStringLiteral("Add New Staff Member Routine"),
                              [&] { stored = StaffIdExists(key); }))
        return;
    auto* page = forms::form<frmEducatorData>(QStringLiteral("frmEducatorData"));
    if (!page)
        return;
    // A page that keeps another staff member's unsaved answers is shown as it is.
    if (page->setEducatorId(key))
        page->setFormMode(stored ? QStringLiteral("Edit") : QStringLiteral("New"));
    page->Show();
}

void frmSelectEducator::openStaffPage(const QString& window, bool edit)
{
    if (selectedId_.isEmpty()) {
        core::ShowUserMessage(QStringLiteral("Please select a staff member to continue"));
        return;
    }
    forms::Form* form = forms::form(window);
    // The cast gives null both for a missing window and for a form that is no staff page, so the
    // one test below covers the two cases.
    auto* page = dynamic_cast<survey::UnseenStaffPage*>(form);
    if (!page)
        return;  // a page still to come in this build
    // The mode is changed only if the page took the new ID. A page that refuses it keeps its own
    // staff member and mode, and is still brought up by Show.
    if (page->setEducatorId(selectedId_) && edit)
        if (auto* data = dynamic_cast<frmEducatorData*>(form))
            data->setFormMode(QStringLiteral("Edit"));
    form->Show();
}

// Removal is an update, not a delete. Once the college number is 0 the row no longer matches the
// current site's keys and drops out of the list, while StaffIdExists still finds it, so adding the
// same ID again opens the page in Edit mode.
void frmSelectEducator::cmdDelete_Click()
{
    if (selectedId_.isEmpty()) {
        core::ShowUserMessage(QStringLiteral("Please select a staff member to remove from this campus"));
        return;
    }
    if (!core::AskUserQuestion(QStringLiteral("Are you sure you want to remove ") + selectedId_ +
                                QStringLiteral(" from this campus?")))
        return;
    // Off this site only: the row stays with college number 0, and a row of
    // the same ID at another college is left alone.
    bool listed = true;
    const bool done = survey::trapErrors(formName(), QStringLiteral(" cmddelete Educator"), [&] {
        db::Connection& c = core::SurveyConnection();
        const survey::Keys staff = survey::Keys::current().with(survey::StaffColumn, selectedId_);
        db::Transaction t(c);
        // Checked in the same transaction as the update. If the row is gone nothing is written,
        // and the user is told after the list has been refilled.
        listed = staffAtSite().exists(c, staff);
        if (listed)
            staffAtSite().written(survey::CollegeColumn, [] { return QVariant(0); }).update(c, staff);
        t.Commit();
    });
    // After an error the selection and the list stay as they were, so the removal can be tried
    // again at once.
    if (!done)
        return;
    // clearSelection empties selectedId_, so the ID is copied first for the message. The refill
    // comes before that message because its text says the list has been read again.
    const QString removed = selectedId_;
    clearSelection();
    LoadStaffList();
    if (!listed)
        sayNoLongerListed(removed);
}

void frmSelectEducator::sayNoLongerListed(const QString& key)
{
    // The list was out of date (another user of a shared survey file, say):
    // it has been read again.
    core::ShowUserMessage(QStringLiteral("The staff member ") + key +
                           QStringLiteral(" is no longer listed at this campus. The list has been read again."));
}

// Moves a staff member from a mistyped ID to the right one. The row must still be listed at this
// site and the new ID must not belong to somebody else; only then does staffids::rename run.
void frmSelectEducator::cmdUpdateID_Click()
{
    if (selectedId_.isEmpty()) {
        core::ShowUserMessage(QStringLiteral("You must select a staff member to continue."));
        return;
    }
    // Copied because the selection is cleared before the closing messages, which still need the
    // old ID.
    const QString old = selectedId_;
    const QString key = msg::InputBox(QStringLiteral("Enter the correct ID number for ") + selectedName_,
                                      QStringLiteral("Staff member: ") + old);
    // The lambda only notes how it ended. The messages wait until the transaction is over, so no
    // open dialog holds it up.
    enum class Outcome { Changed, NotListed, Taken } outcome = Outcome::Changed;
    if (key.isEmpty()) {
        core::ShowUserMessage(QStringLiteral("You have not entered a new ID number for the staff member"));
    } else {
        survey::trapErrors(formName(), QStringLiteral("Update Staff Member ID Routine"), [&] {
            db::Connection& c = core::SurveyConnection();
            const survey::Keys site = survey::Keys::current();
            // All of it or none of it, and the checks in the same
            // transaction: no staff member is left half moved, and nobody
            // stores under the new ID between the check and the change.
            db::Transaction t(c);
            if (!staffAtSite().exists(c, site.with(survey::StaffColumn, old))) {
                outcome = Outcome::NotListed;
                return;
            }
            // Two staff members never come to share one ID, here or at any
            // other site the change reaches. Correcting the case of one's
            // own ID is no clash.
            const int year = int(site.site().year);
            // The check and the rename get the same old ID, new ID and year, so that what is
            // tested for a clash is what will be changed. Keep the two calls in step.
            if (staffids::wouldMerge(c, old, key, year)) {
                outcome = Outcome::Taken;
                return;
            }
            staffids::rename(c, old, key, year);
            t.Commit();
        });
    }
    // Reached on each path after the prompt, an empty entry and a trapped error included. In those
    // two cases outcome is still Changed and no further message follows.
    clearSelection();
    LoadStaffList();
    if (outcome == Outcome::NotListed)
        sayNoLongerListed(old);
    else if (outcome == Outcome::Taken)
        core::ShowUserMessage(QStringLiteral("The ID number ") + key +
                               QStringLiteral(" already belongs to another staff member, whose answers are stored "
                                              "under it. The ID number has not been changed."));
}

// The heading is printed once, ahead of the loop, and therefore stands on the first sheet only.
void frmSelectEducator::cmdPrint_Click()
{
    survey::trapErrors(formName(), PrintRoutine, [this] {
        print::PrinterDialog::ShowPrinter(this);
        print::Job job(print::Portrait);
        auto& p = print::printer();
        // The sheets are counted in the rectangle they are drawn in.
        const double left = 300, top = 800;
        const int pages = gridEducator->OwnerPrintPageCount(p, left, top, p.Width(), p.Height() - 1000);
        survey::headingFont(140, 130);
        p.Print();
        p.CurrentX = 500;
        p.Print(QStringLiteral("Educator List "));
        p.CurrentX = 500;
        p.Print();
        p.FontBold = false;
        // A new sheet is started between pages but not after the last: three pages call NewPage
        // twice, and EndDoc closes the job without an empty sheet.
        for (int page = 1; page <= pages; ++page) {
            gridEducator->OwnerPrintDraw(p, left, top, p.Width(), p.Height() - 1000, page);
            if (page < pages)
                p.NewPage();
        }
        job.EndDoc();
    });
}

// The caller owns the run and passes the same one for each staff member of a job. The pages come
// in the order staffPages gives, each printed for the ID in key.
void frmSelectEducator::printStaffMember(survey::StaffSurveyRun& run, const QString& key)
{
    // A staff page this build does not have is passed over.
    for (const survey::questionnaire::Page& page : survey::questionnaire::staffPages())
        run.print(QString::fromLatin1(page.window), key);
}

void frmSelectEducator::PrintFullStaffSurvey()
{
    // What the staff pages have no room for is said once, after the run.
    survey::PrintRun printRun;
    survey::trapErrors(formName(), PrintRoutine, [this] {
        print::PrinterDialog::ShowPrinter(this);
        // The tick in chAll wins over a selection: with both present, the whole list is printed.
        if (chAll->isChecked()) {
            // One job of every listed staff member, each from a new sheet.
            print::Job job(print::Portrait);
            survey::StaffSurveyRun run;
            // Rows count from 1, as row 0 holds the headings, so a count of 12 prints rows 1 to
            // 12. A row without an ID is passed over and uses no sheet.
            const int n = int(core::numberOfText(txtNumber->text()));
            for (int row = 1; row <= n; ++row) {
                const QString key = list_->textAt(row, 2);
                if (key.isEmpty())
                    continue;
                printStaffMember(run, key);
                print::printer().NewPage();
            }
            job.EndDoc();
        } else if (!selectedId_.isEmpty()) {
            print::Job job(print::Portrait);
            survey::StaffSurveyRun run;
            printStaffMember(run, selectedId_);
            job.EndDoc();
        } else {
            core::ShowUserMessage(QStringLiteral("Please select a staff member to continue"));
        }
    });
    // Done after a failed run as well. The next print needs a fresh pick or a new tick, so the
    // whole list is not printed again by mistake.
    clearSelection();
    chAll->setChecked(false);
    printRun.tell();
}

// The target is shown first and this window unloaded only if that worked, so the user is not left
// without a window.
void frmSelectEducator::leaveFor(const QString& target)
{
    // A window not in this build: the list stays.
    if (forms::showForm(target))
        Unload();
}

} // namespace personnel

using personnel::frmSelectEducator;
// The using declaration above lets the macro take the class name without its namespace.
ORV_REGISTER_FORM(frmSelectEducator)
