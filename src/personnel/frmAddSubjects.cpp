/*
 * Shows the rows of lst_Subject in a sortable grid and adds new subjects to that table. The filter
 * options, the search and the reload after a save all go through GetSubject, which turns one
 * filter number into a query and refills the grid from it. Saving checks that the details are
 * complete, inserts the subject unless its code exists, then lists everything again and empties
 * the boxes. The save button's colour tells the user that something was typed since the last press
 * of it.
 */
#include "personnel/frmAddSubjects.h"

#include "personnel/SubjectPicker.h"
#include "platform/db/Recordset.h"
#include "core/CaptureContext.h"
#include "core/CommonWidgets.h"
#include "core/modExtendedMsgBox.h"
#include "survey/SurveyPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace personnel {

namespace {

const QString Location = QStringLiteral("frmAddSubjects");
// Filter numbers for GetSubject: 1 to 4 are the programmes named in TransformFilters, 5 lists
// everything, and 6 and 7 come from the GO button. The filter options are created for 1 up to
// ShowAll, so ShowAll has to stay the highest number that has an option of its own.
constexpr int ShowAll = 5, ByCode = 6, ByName = 7;

// Starts with a single row under the headings in row 0; GetSubject sets the real number of rows on
// each listing. The column order here must match the one in which GetSubject writes its fields.
grid::GridLayout listLayout()
{
    grid::GridLayoutBuilder b(3, 1);
    b.showHeaders().lockAll().sortable();
    b.colWidth(1, 11).colWidth(2, 36).colWidth(3, 11);
    b.text(1, 0, "Subject Code").text(2, 0, "Subject Name").text(3, 0, "Programme");
    return b.build();
}

QGroupBox* boldFrame(const QString& caption, QWidget* parent)
{
    auto* f = new QGroupBox(caption, parent);
    // Only the caption: a bold font on the frame would pass to its controls.
    f->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return f;
}

} // namespace

frmAddSubjects::frmAddSubjects() : Form(QStringLiteral("frmAddSubjects"))
{
    setWindowTitle(QStringLiteral("Maintain Subject list"));

    Frame1 = boldFrame(QStringLiteral("Subject List"), this);
    Label1 = new QLabel(QStringLiteral("Click on Column Header to sort the list"), Frame1);
    gridSubjectList = new grid::SurveyGrid(listLayout(), Frame1);
    gridSubjectList->setAccessibleName(QStringLiteral("Subject List"));
    gridSubjectList->setMinimumWidth(twips(7200));
    auto* list = new QVBoxLayout(Frame1);
    list->addWidget(Label1);
    list->addWidget(gridSubjectList, 1);

    Frame3 = boldFrame(QStringLiteral("Subject Details"), this);
    Label3 = new QLabel(QStringLiteral("Name of Subject"), Frame3);
    txtSubjectName = new QLineEdit(Frame3);
    txtSubjectName->setMaxLength(200);
    Label4 = new QLabel(QStringLiteral("Subject Code"), Frame3);
    txtSubjectCode = new QLineEdit(Frame3);
    // Digits only, whether typed or pasted.
    txtSubjectCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtSubjectCode));
    Label6 = new QLabel(QStringLiteral("Programme"), Frame3);
    cboProgramme = new survey::ChoiceCombo(Frame3);
    // These captions are stored as the subject's programme, and the filters look for the names in
    // TransformFilters at the start of that text. The spelling must agree in both places; the
    // order need not, because the text is saved and not the position.
    for (const char* p : {"Report 191", "NC(V)", "NSC", "Report 550"})
        cboProgramme->addChoice(QString::fromLatin1(p));
    cmdSaveSubject = new forms::CommandButton(QStringLiteral("SAVE Subject"), Frame3);
    auto* details = new QGridLayout(Frame3);
    int row = 0;
    for (auto [label, box] : {std::pair<QLabel*, QWidget*>{Label3, txtSubjectName}, {Label4, txtSubjectCode},
                              {Label6, cboProgramme}}) {
        label->setBuddy(box);
        box->setAccessibleName(label->text());
        details->addWidget(label, row, 0);
        details->addWidget(box, row++, 1);
    }
    // The loop has used rows 0 to 2, so row is now 3 and the button lands below the last box.
    details->addWidget(cmdSaveSubject, row, 1, Qt::AlignRight);
    // Only the two text boxes are watched; choosing a programme does not colour the save button.
    for (QLineEdit* box : {txtSubjectName, txtSubjectCode})
        box->installEventFilter(this);

    Frame2 = new QGroupBox(QStringLiteral("Filter Subjects"), this);
    auto* filters = new QGridLayout(Frame2);
    // The position of a caption decides its filter number, so the order must follow
    // TransformFilters: "NC(V)" is third here and case 3 there.
    const char* const filterCaptions[] = {"Report 191", "NSC", "NC(V)", "Report 550", "Show All"};
    for (int n = 1; n <= ShowAll; ++n) {
        optFilterSubjects[std::size_t(n)] = new QRadioButton(QString::fromLatin1(filterCaptions[n - 1]), Frame2);
        // Three options to a row: number 4 goes to row 1, column 0 and number 5 to row 1, column
        // 1. The search controls below take row 2 across all three columns.
        filters->addWidget(optFilterSubjects[std::size_t(n)], (n - 1) / 3, (n - 1) % 3);
        // Clicked again, the chosen filter lists its subjects again ("Show
        // All" after a search).
        core::common::onOptionClick(optFilterSubjects[std::size_t(n)], [this, n] { GetSubject(n); });
    }
    // The search options are a group of their own: choosing one leaves the
    // filter chosen as it is.
    auto* searchFrame = new QWidget(Frame2);
    auto* search = new QHBoxLayout(searchFrame);
    search->setContentsMargins(0, 0, 0, 0);
    Label5 = new QLabel(QStringLiteral("Search by :"), searchFrame);
    optSearch[1] = new QRadioButton(QStringLiteral("Code"), searchFrame);
    optSearch[2] = new QRadioButton(QStringLiteral("Name"), searchFrame);
    txtSearch = new QLineEdit(searchFrame);
    txtSearch->setAccessibleName(Label5->text());
    txtSearch->setMinimumWidth(twips(1200));
    cmdSubjects = new QPushButton(QStringLiteral("GO"), searchFrame);
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(optSearch[1]),
                       static_cast<QWidget*>(optSearch[2]), static_cast<QWidget*>(txtSearch),
                       static_cast<QWidget*>(cmdSubjects)})
        search->addWidget(w);
    filters->addWidget(searchFrame, 2, 0, 1, 3);

    cmdDone = new forms::CommandButton(QStringLiteral("Done"), this);

    // The details and filters keep a column of their own; the list takes the rest.
    auto* column = new QWidget(this);
    column->setFixedWidth(twips(5700));
    auto* right = new QVBoxLayout(column);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(Frame3);
    right->addWidget(Frame2);
    right->addStretch(1);
    right->addWidget(cmdDone, 0, Qt::AlignRight);
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(Frame1, 1);
    outer->addWidget(column);

    connect(cmdSubjects, &QPushButton::clicked, this, [this] { cmdSubjects_Click(); });
    connect(cmdSaveSubject, &QPushButton::clicked, this, [this] { cmdSaveSubject_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { Unload(); });

    setTwipsSize(14400, 7200);
    core::common::fixedFrame(this);
    // It stays centred over the page that opened it.
    setMovable(false);
}

void frmAddSubjects::Form_Load() { ShowAllSubjects(); }

QString frmAddSubjects::TransformFilters(int filter)
{
    switch (filter) {
    case 1: return QStringLiteral("Report 191");
    case 2: return QStringLiteral("NSC");
    case 3: return QStringLiteral("NC(V)");
    case 4: return QStringLiteral("Report 550");
    case 5: return QStringLiteral("ALL");
    default: return {};
    }
}

void frmAddSubjects::GetSubject(int filter)
{
    survey::trapErrors(Location, QStringLiteral("Get Subject Routine"), [&] {
        // Cleared before the query and while the old row count still holds, so an error trapped
        // further down leaves an empty list and not the rows of the previous filter.
        gridSubjectList->ClearRange(1, 1, 3, gridSubjectList->MaxRows());
        core::OpenDatabaseConnection();
        const QString select = QStringLiteral("SELECT subjectCode, description, programme FROM lst_Subject");
        SubjectSearch where;
        QString order;
        if (filter == ShowAll) {
            // Each programme's subjects stand together, by name within it. A search sets no order
            // of its own, so its rows come as the database returns them.
            order = QStringLiteral(" ORDER BY programme, description");
        } else if (filter == ByCode || filter == ByName) {
            where = subjectSearch(txtSearch->text(), filter == ByCode);
        } else {
            where = programmeSearch(TransformFilters(filter));
            order = QStringLiteral(" ORDER BY description");
        }
        db::Recordset rs;
        // ShowAll leaves the search empty, and then there is no WHERE and nothing to bind.
        // Otherwise the condition holds one placeholder, filled by the pattern, so typed text
        // never becomes part of the SQL.
        if (where.condition.isEmpty())
            rs.Open(select + order, core::SurveyConnection());
        else
            rs.Open(select + QStringLiteral(" WHERE ") + where.condition + order, core::SurveyConnection(),
                    {where.pattern});
        // One empty row when nothing is found.
        gridSubjectList->setMaxRows(std::max(1, rs.RecordCount()));
        // Grid rows count from 1 because row 0 holds the headings.
        for (int r = 1; !rs.AtEOF(); rs.MoveNext(), ++r) {
            gridSubjectList->SetText(1, r, rs.Field(QStringLiteral("subjectCode")));
            gridSubjectList->SetText(2, r, rs.Field(QStringLiteral("description")));
            gridSubjectList->SetText(3, r, rs.Field(QStringLiteral("programme")));
        }
        rs.Close();
    });
}

void frmAddSubjects::ShowAllSubjects()
{
    GetSubject(ShowAll);
    optFilterSubjects[ShowAll]->setChecked(true);
}

void frmAddSubjects::cmdSubjects_Click()
{
    // With neither search option chosen GO does nothing. The text is read in GetSubject, and the
    // programme filter stays marked although the list now shows the search result.
    if (optSearch[1]->isChecked())
        GetSubject(ByCode);
    else if (optSearch[2]->isChecked())
        GetSubject(ByName);
}

void frmAddSubjects::cmdSaveSubject_Click()
{
    // The colour goes back before the check, so it is also reset when the details turn out to be
    // incomplete.
    cmdSaveSubject->setBackColor(Colours::ButtonFace);
    if (cboProgramme->currentIndex() < 0 || txtSubjectCode->text().isEmpty() || txtSubjectName->text().isEmpty()) {
        core::ShowUserMessage(QStringLiteral("Please complete all subject details before saving."));
        return;
    }
    CheckDuplicationBeforeSave();
    // Runs after the insert so that the new subject is in the list, whichever filter or search was
    // showing before.
    ShowAllSubjects();
    ClearSubjectDetails();
}

// Does the insert as well as the check. Both run inside one trap, so an error in the lookup also
// skips the insert.
void frmAddSubjects::CheckDuplicationBeforeSave()
{
    survey::trapErrors(Location, QStringLiteral("CheckDuplicationBeforeSave Routine"), [&] {
        core::OpenDatabaseConnection();
        auto& c = core::SurveyConnection();
        const QString code = txtSubjectCode->text();
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT subjectcode FROM lst_Subject WHERE subjectcode = ?"), c, {code});
        const bool exists = !rs.AtEOF();
        rs.Close();
        if (exists) {
            core::ShowUserMessage(QStringLiteral("This subject code already exists and cannot be used again."));
            txtSubjectCode->clear();
            // Leaves only the trapped body, which skips the insert; the caller carries on with its
            // next step.
            return;
        }
        c.Execute(QStringLiteral("INSERT INTO lst_Subject (subjectcode, description, programme) VALUES (?, ?, ?)"),
                  {code, txtSubjectName->text(), cboProgramme->currentText()});
    });
}

void frmAddSubjects::ClearSubjectDetails()
{
    txtSubjectName->clear();
    txtSubjectCode->clear();
    // Index -1 means no programme chosen, which the completeness check in cmdSaveSubject_Click
    // tests for, so each new subject needs a fresh choice.
    cboProgramme->choose(-1);
}

bool frmAddSubjects::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (watched == txtSubjectName || watched == txtSubjectCode)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Details typed and not yet added; moving on by Tab types nothing.
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            cmdSaveSubject->setBackColor(Colours::Yellow);
        // The code box takes digits and nothing else, Backspace included.
        if (watched == txtSubjectCode && key == Qt::Key_Backspace)
            return true;
    }
    return Form::eventFilter(watched, e);
}

} // namespace personnel

using personnel::frmAddSubjects;
// Stands outside the namespace; the using declaration above makes the bare class name visible
// here.
ORV_REGISTER_FORM(frmAddSubjects)
