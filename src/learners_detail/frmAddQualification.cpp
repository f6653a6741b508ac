/*
 * Runs the dialog that adds one qualification to lst_OccupationalQualification. The two combo
 * boxes record their choice in fieldCode_ and level_ as it is made, while the title and the ID are
 * read from their boxes only when Save is pressed. cmdSave_Click has inputAccepted check all four,
 * then saveQualification looks for the ID and inserts the row. The dialog closes after a
 * successful insert; on a refused answer or an ID already in the list it stays open with the other
 * input kept.
 */
#include "learners_detail/frmAddQualification.h"

#include "survey/ChoiceCombo.h"

#include "platform/db/Recordset.h"
#include "core/CaptureContext.h"
#include "core/CodeLists.h"
#include "core/CommonWidgets.h"
#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"
#include "survey/SurveyPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace learners_detail {

namespace {
// The largest official NQF ID the eight characters of its box can hold.
constexpr double MaxNqfId = 99999999;
} // namespace

// The position in this list is the stored code: the constructor gives each item index + 1 as its
// data, so the entries must stay in the order of the numbers written in them.
const QStringList& frmAddQualification::fieldNames()
{
    static const QStringList names{
        QStringLiteral("1 = Agriculture and Nature Conservation"),
        QStringLiteral("2 = Culture and Arts"),
        QStringLiteral("3 = Business, Commerce and Management Studies"),
        QStringLiteral("4 = Communicaiton Studies and Language"),
        QStringLiteral("5 = Education, Training and Development"),
        QStringLiteral("6 = Manufacturing, Engineering and Technology"),
        QStringLiteral("7 = Human and Social Studies"),
        QStringLiteral("8 = Law, Military Science and Security"),
        QStringLiteral("9 = Health Sciences and Social Services"),
        QStringLiteral("10= Physical, Mathematical, Computer and Life Sciences"),
        QStringLiteral("11= Services"),
        QStringLiteral("12= Physical Planning and Construction"),
    };
    return names;
}

frmAddQualification::frmAddQualification() : forms::Form(QStringLiteral("frmAddQualification"))
{
    setWindowTitle(QStringLiteral("Add an NQF Qualification"));
    setTwipsSize(9780, 3240);
    // A dialog of the page beneath it, with no task-bar entry of its own.
    core::common::dialogFrame(this);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);

    Label1 = new QLabel(QStringLiteral("Select the NQF Field:"), Frame1);
    cboField = new survey::ChoiceCombo(Frame1);
    for (int i = 0; i < fieldNames().size(); ++i)
        cboField->addItem(fieldNames()[i], i + 1);
    // Adding the first item to an empty combo box selects it, so that choice is taken back here.
    // The signals are connected only at the end of the constructor; connected earlier, the first
    // item would have set fieldCode_ to 1 without the user choosing anything.
    cboField->setCurrentIndex(-1);
    Label2 = new QLabel(QStringLiteral("Enter the NQF ID of the qualification:"), Frame1);
    txtNQFID = new QLineEdit(Frame1);
    // The same eight digits that inputAccepted allows and that MaxNqfId is the largest value of.
    txtNQFID->setMaxLength(8);
    Label3 = new QLabel(QStringLiteral("Enter the title of the qualification:"), Frame1);
    txtTitle = new QLineEdit(Frame1);
    txtTitle->setMaxLength(300);
    Label4 = new QLabel(QStringLiteral("Select the Level of the qualification:"), Frame1);
    cboLevel = new QComboBox(Frame1);
    cboLevel->setEditable(true);
    // Typed text is never taken as an item, nor as the level.
    cboLevel->setInsertPolicy(QComboBox::NoInsert);
    for (const char* level : core::codes::NqfLevelText)
        cboLevel->addItem(QString::fromLatin1(level));
    cboLevel->setCurrentIndex(-1);
    cboLevel->setEditText(QString());

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), Frame1);
    cmdSave = new forms::CommandButton(QStringLiteral("Save Data"), Frame1);

    auto* grid = new QGridLayout(Frame1);
    const std::pair<QLabel*, QWidget*> rows[] = {
        {Label1, cboField}, {Label2, txtNQFID}, {Label3, txtTitle}, {Label4, cboLevel}};
    int r = 0;
    // Ties each label to its input, also as the accessible name that a screen reader speaks. After
    // the loop r is 4, the row in which the buttons span both columns.
    for (const auto& [label, input] : rows) {
        label->setBuddy(input);
        input->setAccessibleName(label->text());
        grid->addWidget(label, r, 0);
        grid->addWidget(input, r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSave);
    grid->addLayout(buttons, r, 0, 1, 2);

    // Yellow on the Save button marks input that is not yet stored. The lambda captures only this,
    // so the copies handed to the key handlers do not depend on the constructor's local variables.
    const auto markUnsaved = [this] { cmdSave->setBackColor(Colours::Yellow); };
    onAnyKey(txtNQFID, markUnsaved);
    onAnyKey(txtTitle, markUnsaved);
    connect(cboField, &QComboBox::currentIndexChanged, this, [this] { cboField_Click(); });
    connect(cboLevel, &QComboBox::currentIndexChanged, this, [this] { cboLevel_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmAddQualification::Form_Load() { core::OpenDatabaseConnection(); }

// An index of -1 means no item and leaves the earlier code alone. The codes run from 1 to 12,
// which lets inputAccepted read 0 as no field chosen.
void frmAddQualification::cboField_Click()
{
    if (cboField->currentIndex() < 0)
        return;
    fieldCode_ = cboField->currentData().toInt();
    cmdSave->setBackColor(Colours::Yellow);
}

// Takes the level when the chosen item changes. An empty text is passed over, so it does not wipe
// out a level chosen before.
void frmAddQualification::cboLevel_Click()
{
    if (cboLevel->currentText().isEmpty())
        return;
    level_ = cboLevel->currentText();
    cmdSave->setBackColor(Colours::Yellow);
}

bool frmAddQualification::inputAccepted()
{
    title_ = txtTitle->text();
    // An official ID is a whole number of at most eight digits.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,8}$"));
    const QString id = txtNQFID->text().trimmed();
    // Text that is not one to eight digits becomes 0, which the nqfId_ < 1 check then refuses
    // together with a typed 0. So "12a4" gives 0, while "00012345" gives 12345.
    nqfId_ = digits.match(id).hasMatch() ? id.toDouble() : 0;
    if (nqfId_ > MaxNqfId)
        nqfId_ = 0;

    // In this order; the first that fails is said and its input focused.
    const struct {
        bool fails;
        const char* message;
        QWidget* input;
    } checks[] = {
        {fieldCode_ == 0, "You must select the NQF field", cboField},
        {title_.isEmpty(), "You must enter the qualification title", txtTitle},
        {nqfId_ < 1, "You must enter the NQF ID number", txtNQFID},
        {level_.isEmpty(), "You must enter the qualification level", cboLevel},
    };
    for (const auto& check : checks)
        if (check.fails) {
            core::ShowUserMessage(QString::fromLatin1(check.message));
            check.input->setFocus();
            return false;
        }
    return true;
}

void frmAddQualification::saveQualification()
{
    db::Connection& c = core::SurveyConnection();
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT NQFID, QualificationTitle FROM lst_OccupationalQualification WHERE NQFID = ?"), c,
            {qlonglong(nqfId_)});
    if (!rs.AtEOF()) {
        // The title is read before Close, while the recordset still stands on the row that was
        // found.
        const QString stored = rs.Field(QStringLiteral("QualificationTitle")).toString();
        rs.Close();
        core::ShowUserMessage(
            QStringLiteral("Please enter a new NQFID as the ID already exists for the qualification ") + stored);
        // Only the ID is cleared, so the user can type another one and save again without
        // repeating the field, title and level.
        txtNQFID->clear();
        txtNQFID->setFocus();
        return;
    }
    rs.Close();
    // The values are bound to the placeholders in the order of the columns, so a quotation mark in
    // a title needs no escaping. An exception here skips Unload, and the dialog stays open with
    // its input.
    c.Execute(QStringLiteral("INSERT INTO lst_OccupationalQualification (NQFField, NQFID, QualificationTitle, NQFLevel) "
                             "VALUES (?, ?, ?, ?)"),
              {fieldCode_, qlonglong(nqfId_), title_, level_});
    Unload();
}

void frmAddQualification::cmdSave_Click()
{
    if (!inputAccepted())
        return;
    // Missing input has been dealt with before this point, so only the database work runs inside
    // trapErrors, which is told the form and the routine.
    survey::trapErrors(formName(), QStringLiteral("SaveData Routine"), [this] { saveQualification(); });
}

// The Save button goes along because its colour carries the mark for unsaved input.
void frmAddQualification::cmdCancel_Click() { core::LeaveForm(cmdSave, this); }

} // namespace learners_detail

using learners_detail::frmAddQualification;
ORV_REGISTER_FORM(frmAddQualification)
