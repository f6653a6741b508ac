/*
 * Lets the user pick listed qualifications and type an enrolment for each on a grid of 35 lines. A
 * pick turns the OK button yellow, and that colour is the page's record of a pick still waiting:
 * answersAccepted refuses while it lasts, and OK or a refill of the list ends it. Only the ID and
 * the enrolment are read from the stored rows; GetPage takes title, field and level from the list
 * at each full load, through listedLine and its cache listed_. While the add dialog runs,
 * relistOnly_ reduces GetPage to the refill of the list, so lines not yet saved survive.
 */
#include "learners_detail/frmPage12_1.h"

#include "platform/Numbers.h"
#include "platform/db/Recordset.h"
#include "core/CaptureContext.h"
#include "core/modExtendedMsgBox.h"

#include <QHBoxLayout>
#include <cmath>

namespace learners_detail {

namespace {

constexpr int LastRow = frmPage12_1::FirstRow + frmPage12_1::Lines - 1;  // 37
constexpr int TotalRow = LastRow + 1;

int rowOfLine(int line) { return line + frmPage12_1::FirstRow - 1; }

struct Field {
    int code;
    const char* name;
};
// The NQF organising fields as the legend names them.
constexpr Field LegendFields[] = {
    {1, "Agriculture and Nature Conservation"},
    {2, "Culture and Arts"},
    {3, "Business, Commerce and Management Studies"},
    {4, "Communication Studies and  Language"},
    {5, "Education, Training and Development"},
    {6, "Manufacturing, Engineering and Technology"},
    {7, "Human and Social Studies"},
    {8, "Law, Military Science and Security"},
    {9, "Health Science and Social Services"},
    {10, "Physical, Mathematical, Computer and Life Science"},
    {11, "Services"},
    {12, "Physical planning and Construction"},
};

} // namespace

grid::GridLayout frmPage12_1::qualificationsLayout()
{
    grid::GridLayoutBuilder b(8, TotalRow);
    // Column 1 carries the bare line number, filled in below, and stays hidden; column 2 shows the
    // same line as 3.14.1 and so on.
    b.hideHeaders().lockAll().hideCol(1);
    b.colWidth(2, 5.62).colWidth(3, 11.87).colWidth(4, 23.5).colWidth(5, 13).colWidth(6, 6.62).colWidth(7, 6.12)
        .colWidth(8, 10.62);
    b.rowHeight(1, 21).rowHeight(2, 24.5).rowHeight(TotalRow, 15.4);
    b.text(2, 1, QStringLiteral("3.14")).merge(2, 1, 2, 2);
    b.text(3, 1, QStringLiteral("Student registration for Occupational Qualifications, NQF Levels 2-4 (Students should "
                                "not be\ndouble counted in the Enrolment total column)"))
        .merge(3, 1, 8, 1);
    b.text(3, 2, QStringLiteral("Qualification ID"));
    b.text(4, 2, QStringLiteral("Qualification Title")).merge(4, 2, 5, 2);
    b.text(6, 2, QStringLiteral("NQF\nField")).text(7, 2, QStringLiteral("NQF\nLevel"));
    b.text(8, 2, QStringLiteral("ENROLMENT\nTOTAL"));
    b.bold({2, 1, 8, 2});
    // The ID, title, field and level come from the list: the user never
    // types them.
    b.textCell({2, FirstRow, 7, LastRow}, 60);
    for (int line = 1; line <= Lines; ++line) {
        const int r = rowOfLine(line);
        b.text(1, r, QString::number(line));
        b.text(2, r, QStringLiteral("3.14.%1").arg(line));
        b.merge(TitleCol, r, TitleCol + 1, r);
    }
    b.number({EnrolmentCol, FirstRow, EnrolmentCol, LastRow}, 0, 99999);
    // Two lines of the design take larger enrolments, shown whole.
    b.number({EnrolmentCol, 34, EnrolmentCol, 35}, 0, 9999999.99);
    b.unlock({EnrolmentCol, FirstRow, EnrolmentCol, LastRow});
    b.text(2, TotalRow, QStringLiteral("TOTAL")).merge(2, TotalRow, 7, TotalRow).bold({2, TotalRow, 8, TotalRow});
    b.number({EnrolmentCol, TotalRow, EnrolmentCol, TotalRow}, 0, 9999999.99);
    survey::sumColumns(b, EnrolmentCol, EnrolmentCol, FirstRow, LastRow, TotalRow);
    return b.build();
}

grid::GridLayout frmPage12_1::legendLayout()
{
    grid::GridLayoutBuilder b(4, 7);
    b.hideHeaders().lockAll();
    b.colWidth(1, 4.5).colWidth(2, 34).colWidth(3, 4.5).colWidth(4, 34);
    b.text(1, 1, QStringLiteral("Code")).text(2, 1, QStringLiteral("NQF Organising Field"));
    b.text(3, 1, QStringLiteral("Code")).text(4, 1, QStringLiteral("NQF Organising Field (Continued)"));
    b.bold({1, 1, 4, 1});
    for (int i = 0; i < 12; ++i) {
        // Codes 1 to 6 go down the left half and 7 to 12 down the right, starting in row 2: code 8
        // has i = 7, so column 3, row 3. Code 10 lands in row 5, the row made taller below.
        const int col = i < 6 ? 1 : 3, row = i % 6 + 2;
        b.text(col, row, QString::number(LegendFields[i].code))
            .text(col + 1, row, QString::fromLatin1(LegendFields[i].name));
    }
    // The one name of the legend that takes two lines.
    b.rowHeight(5, 21);
    return b.build();
}

frmPage12_1::frmPage12_1()
    : SurveyPage({.name = QStringLiteral("frmPage12_1"),
                  .designCaption = QStringLiteral("Occupational Qualifications"),
                  .pageTitle = QStringLiteral("Occupational Qualifications"),
                  .buttons = {.menu = QStringLiteral("Main Menu")},
                  // Each activation opens its own: the add dialog closing
                  // over the page activates it again.
                  .connection = survey::OpensConnection::AtActivation})
{
    setTwipsSize(11535, 12150);
    // Thin margins keep the table of 3.14 whole across the designed width.
    useThinMargins();
    QFont bold = font();
    bold.setBold(true);

    Frame1 = addLabel(QStringLiteral("Occupational Qualifications - Enter code to scroll list"), true);

    auto* pick = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Select Qualification"), gridFrame);
    Label1->setFont(bold);
    cboSelect = new QualificationSearchCombo(gridFrame);
    cboSelect->setAccessibleName(QStringLiteral("Select Qualification"));
    Label1->setBuddy(cboSelect);
    cmdOK = new forms::CommandButton(QStringLiteral("OK"), gridFrame);
    pick->addWidget(Label1);
    pick->addWidget(cboSelect, 1);
    pick->addWidget(cmdOK);
    gridArea->addLayout(pick);

    auto* lineRow = new QHBoxLayout;
    Label4 = new QLabel(QStringLiteral("Line Number:"), gridFrame);
    txtRow = new QLineEdit(gridFrame);
    txtRow->setMaxLength(2);
    txtRow->setAlignment(Qt::AlignCenter);
    txtRow->setMaximumWidth(twips(700));
    txtRow->setAccessibleName(QStringLiteral("Line Number:"));
    Label4->setBuddy(txtRow);
    cmdRemove = new QPushButton(QStringLiteral("Remove data in line from grid"), gridFrame);
    cmdAdd = new QPushButton(QStringLiteral("Add Qualification not in List"), gridFrame);
    lineRow->addWidget(Label4);
    lineRow->addWidget(txtRow);
    lineRow->addWidget(cmdRemove);
    lineRow->addStretch(1);
    lineRow->addWidget(cmdAdd);
    gridArea->addLayout(lineRow);

    vaSpread1 = addBanner(QStringLiteral("Student registration for Occupational Qualifications: Tables 3.14 - 3.15"));
    Label2 = addLabel(QStringLiteral("NQF ORGANISING FIELD CODE (Please select the applicable code provided below). The "
                                     "occupational qualifications will be listed in the drop down menu on your "
                                     "electronic tool"),
                      true, Colours::DarkRed);
    vaSpread2 = addGrid(legendLayout(), survey::Marks::Nothing);
    gridPage12_2 = makeGrid(qualificationsLayout());
    // The 35 lines scroll inside the designed height.
    fitHeight(gridPage12_2, 0, 5400);
    fitWidth(gridPage12_2);
    gridArea->addWidget(gridPage12_2, 1);
    Label3 = addLabel(QStringLiteral("Occupational qualification = NQF registered qualification that is quality "
                                     "assured by relevant ETQA or any other statutory quality assurance body"),
                      false, Colours::DarkRed);
    Label5 = addLabel(QStringLiteral("THE TOTAL FOR TABLE 3.14 MUST EQUAL THE TOTAL OF ROW 2.5.12 in TABLE 2.5"), true,
                      Colours::DarkRed);

    // A line holds a qualification when its ID cell holds one; its
    // enrolment goes with it, 0 when empty. The site's rows of every year
    // are its lines, and a save writes them for the year of the save.
    std::vector<int> rows;
    for (int line = 1; line <= Lines; ++line)
        rows.push_back(rowOfLine(line));
    // A stored line whose qualification is missing or not in the list has
    // no line of its own to stand on: it is kept aside and stored again,
    // never shown under (nor taken over by) a listed qualification.
    lines_ = &addTable(
        survey::GridTable(QStringLiteral("tbl_StudentRegistrationOccupational"))
            .withoutYear()
            .insertAlso({survey::YearColumn})
            .packedRows(gridPage12_2, rows,
                        {{IdCol, {QStringLiteral("NQFID"), survey::GridTable::Kind::Number}},
                         {EnrolmentCol, {QStringLiteral("Quantity"), survey::GridTable::Kind::NumberOrZero}}},
                        [](const QStringList& texts) { return platform::leadingNumber(texts[0]) != 0; })
            .packedOrder(QStringLiteral("NQFID"))
            .packedShows([this](const QVariantMap& record) { return listedLine(record); },
                         [](int count) {
                             survey::tellNotShown(
                                 QStringLiteral("Stored enrolments whose qualification is missing or not in the "
                                                "list: %1. %2 %3")
                                     .arg(count)
                                     .arg(count == 1 ? QStringLiteral("It is not shown on the grid.")
                                                     : QStringLiteral("They are not shown on the grid."))
                                     .arg(survey::staysStored(count)),
                                 survey::counted(count, QStringLiteral("stored enrolment"),
                                                 QStringLiteral("stored enrolments")) +
                                     QStringLiteral(" whose qualification is missing or not in the list left off"));
                         }));
    setPrint({.title = QStringLiteral(" Student Enrolment Information"),
              .grids = {{gridPage12_2, 300, 1200}},
              .errorsReachCaller = true});

    connect(cboSelect, &QualificationSearchCombo::Click, this, [this] { cboSelect_Click(); });
    connect(cboSelect, &QualificationSearchCombo::Change, this, [this] { cboSelect_Change(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
}

void frmPage12_1::Fillsubjectcombo2(QComboBox* combo)
{
    // The combo's own signals stay quiet until the method returns. Without this, clearing and
    // refilling could raise Change, whose handler calls this method again.
    const QSignalBlocker quiet(combo);
    combo->clear();
    db::Recordset rs;
    // A null NQFField fails the comparison too, so a qualification without a field is left out
    // along with one below 1.
    rs.Open(QStringLiteral("SELECT NQFField, NQFID, QualificationTitle, NQFLevel FROM lst_OccupationalQualification "
                           "WHERE NQFField >= 1 ORDER BY NQFID, QualificationTitle"),
            core::SurveyConnection());
    for (; !rs.AtEOF(); rs.MoveNext()) {
        const QVariant id = rs.Field(QStringLiteral("NQFID"));
        if (id.isNull() || id.toString().trimmed().isEmpty())
            continue;  // a qualification without an official ID is not offered
        // The ID leads the text so that a typed code can find the item, and the item data carries
        // it as a number for cmdOK_Click to look up.
        combo->addItem(platform::plainNumber(id.toDouble()) + QLatin1Char(' ') +
                           rs.Field(QStringLiteral("QualificationTitle")).toString(),
                       id.toInt());
    }
    rs.Close();
    // A QComboBox makes the first item added to an empty list current by itself; -1 undoes that,
    // so OK cannot take a qualification nobody picked.
    combo->setCurrentIndex(-1);
    // With no item current there is no pick left to confirm, so answersAccepted must not go on
    // refusing.
    cmdOK->setBackColor(Colours::ButtonFace);
}

std::optional<frmPage12_1::Qualification> frmPage12_1::lookup(double nqfId) const
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT NQFID, QualificationTitle, NQFField, NQFLevel FROM lst_OccupationalQualification "
                           "WHERE NQFID = ?"),
            core::SurveyConnection(), {nqfId});
    // Stays empty when the list has no such ID; with several rows of one ID the first returned
    // counts. The fields are copied out before the recordset is closed.
    std::optional<Qualification> q;
    if (!rs.AtEOF())
        q = Qualification{rs.Field(QStringLiteral("NQFID")), rs.Field(QStringLiteral("QualificationTitle")).toString(),
                          rs.Field(QStringLiteral("NQFField")), rs.Field(QStringLiteral("NQFLevel")).toString()};
    rs.Close();
    return q;
}

// The enrolment cell is not touched: GetPage calls this on lines whose stored quantity is already
// loaded.
void frmPage12_1::placeOn(int row, const Qualification& q)
{
    gridPage12_2->SetText(IdCol, row, q.id);
    gridPage12_2->SetText(TitleCol, row, q.title);
    gridPage12_2->SetText(FieldCol, row, q.field);
    gridPage12_2->SetText(LevelCol, row, q.level);
}

// Decides for the table, one stored record at a time, whether the record gets a line; false sends
// it aside. As a side effect it collects the qualifications in listed_, from which GetPage writes
// the names after the load.
bool frmPage12_1::listedLine(const QVariantMap& record)
{
    const QVariant id = survey::recordField(record, QStringLiteral("NQFID"));
    if (id.isNull() || platform::leadingNumber(id.toString()) == 0)
        return false;
    const double nqfId = platform::leadingNumber(id.toString());
    // An ID found once is not queried again during the load; one not found is not remembered and
    // is looked up each time.
    if (listed_.count(nqfId) == 0) {
        const std::optional<Qualification> q = lookup(nqfId);
        if (!q)
            return false;
        listed_.emplace(nqfId, *q);
    }
    return true;
}

void frmPage12_1::GetPage()
{
    Fillsubjectcombo2(cboSelect);
    if (relistOnly_)
        return;
    // Title, field and level have to go as well, since the load brings back only IDs and
    // enrolments: an old title would otherwise stay on a line that is now empty.
    gridPage12_2->ClearRange(IdCol, FirstRow, EnrolmentCol, LastRow);
    listed_.clear();
    // listedLine runs within this call and fills listed_, so the names can be written only
    // afterwards.
    SurveyPage::GetPage();
    // Each line shows its qualification as the list names it.
    for (int line = 1; line <= Lines; ++line) {
        const int r = rowOfLine(line);
        const QString id = gridPage12_2->GetText(IdCol, r);
        const auto q = listed_.find(platform::leadingNumber(id));
        if (!id.isEmpty() && q != listed_.end())
            placeOn(r, q->second);
    }
    // Dropped so that the next load takes the names from the list again and shows a changed title.
    listed_.clear();
}

bool frmPage12_1::answersAccepted()
{
    // The colour is the sole sign of a waiting pick, so a change to how the button is coloured
    // changes what this page accepts.
    if (!cmdOK->isYellow())
        return true;
    core::ShowUserMessage(QStringLiteral("Please click on the OK button to retrieve any previous data before continuing."));
    return false;
}

void frmPage12_1::cboSelect_Click() { cmdOK->setBackColor(Colours::Yellow); }

void frmPage12_1::cboSelect_Change()
{
    // The list is filled afresh under the text being edited.
    const QString text = cboSelect->lineEdit()->text();
    // Text and cursor are read before the refill, which empties the edit line when it clears the
    // list and sets index -1. setText puts the cursor at the end, so the position has to be
    // restored after the text. The refill also drops a pick that was waiting for OK, along with
    // the yellow button.
    const int cursor = cboSelect->lineEdit()->cursorPosition();
    trap(QStringLiteral("Fillsubjectcombo2 Routine"), [this] { Fillsubjectcombo2(cboSelect); });
    cboSelect->lineEdit()->setText(text);
    cboSelect->lineEdit()->setCursorPosition(cursor);
}

// True means not entered yet, and so free to place; false comes after the message has been shown.
bool frmPage12_1::CheckDuplicateQualification(double nqfId)
{
    // Every line of the page counts, those kept aside as well: a
    // qualification stored beyond the 35 lines is entered already.
    const bool aside = lines_->keepsAside(QStringLiteral("NQFID"), nqfId);
    // An ID kept aside settles the answer without a search of the grid. It gets its own message,
    // because the user would look in vain for it among the lines.
    bool entered = aside;
    for (int line = 1; line <= Lines && !entered; ++line) {
        const QString id = gridPage12_2->GetText(IdCol, rowOfLine(line));
        entered = !id.isEmpty() && platform::leadingNumber(id) == nqfId;
    }
    if (aside)
        core::ShowUserMessage(QStringLiteral("You have already entered this qualification: its enrolment is stored "
                                              "for this site but not shown on the grid. It stays stored as it is and "
                                              "is kept when you save."));
    else if (entered)
        core::ShowUserMessage(QStringLiteral("You have already entered this qualification"));
    return !entered;
}

void frmPage12_1::cmdOK_Click()
{
    if (cboSelect->currentIndex() < 0) {
        core::ShowUserMessage(QStringLiteral("Please select a qualification to continue."));
        cboSelect->setFocus();
        return;
    }
    trap(QStringLiteral("cmdOK Routine"), [this] {
        // The ID is read from the list again, so one gone since the combo was filled places
        // nothing and only resets the button.
        const std::optional<Qualification> q = lookup(cboSelect->currentData().toDouble());
        if (!q) {
            cmdOK->setBackColor(Colours::ButtonFace);
            return;
        }
        if (q->id.isNull() || q->id.toString().trimmed().isEmpty()) {
            core::ShowUserMessage(QStringLiteral("This Qualification does not have an official ID.\r\nPlease correct "
                                                  "before you can use this Qualification."));
            cmdOK->setBackColor(Colours::ButtonFace);
            return;
        }
        // Needs a real ID, which is why the null test stands before it: a null would become 0
        // here.
        const bool unique = CheckDuplicateQualification(q->id.toDouble());
        cmdOK->setBackColor(Colours::ButtonFace);
        if (!unique)
            return;
        for (int line = 1; line <= Lines; ++line) {
            const int r = rowOfLine(line);
            if (gridPage12_2->GetText(IdCol, r).isEmpty()) {
                placeOn(r, *q);
                // A placed line is an answer: leaving now asks first.
                markUnsaved();
                // Leaves the lambda, so the message below appears only when all 35 lines hold an
                // ID.
                return;
            }
        }
        core::ShowUserMessage(QStringLiteral("You have reached the maximum number of Qualifications.\r\nYou must "
                                              "remove a Qualification from the grid before you can add another "
                                              "subject."));
    });
}

void frmPage12_1::cmdRemove_Click()
{
    const double line = platform::leadingNumber(txtRow->text());
    // Keeps rowOfLine inside the lines: 36 would be row 38, the total, and 0 would be row 2, the
    // headings.
    if (line < 1 || line > Lines || line != std::floor(line)) {
        core::ShowUserMessage(QStringLiteral("Please enter the number of a line of the grid, from 1 to 35, in the "
                                              "Line Number box."));
        return;
    }
    const int r = rowOfLine(int(line));
    // The enrolment goes with the ID; otherwise the next qualification placed here would take it
    // over, as placeOn does not reset it. Lines below do not move up.
    gridPage12_2->ClearRange(IdCol, r, EnrolmentCol, r);
    markUnsaved();
    txtRow->clear();
}

void frmPage12_1::cmdAdd_Click()
{
    // The dialog's closing activates this page again: the list is filled
    // afresh with the new qualification, the lines stay as they are.
    relistOnly_ = true;
    // Clears the flag on every way out, an exception from ShowModal included. Left set, it would
    // make each later GetPage skip the stored lines.
    struct Relist {
        bool& flag;
        ~Relist() { flag = false; }
    } relist{relistOnly_};
    forms::Form* dialog = forms::form(QStringLiteral("frmAddQualification"));
    if (dialog)
        dialog->ShowModal();
}

} // namespace learners_detail

using learners_detail::frmPage12_1;
// Stands outside the namespace, so the using declaration above is needed to let the macro take the
// bare class name.
ORV_REGISTER_FORM(frmPage12_1)
