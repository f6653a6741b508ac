/*
 * Lets the user identify a site, a college with one of its campuses, and opens or prints the
 * survey pages for it. Site type and province fill the college list, the college fills the campus
 * list, the campus fills the two EMIS boxes, and Continue takes those numbers into the shared
 * capture context. The context's EditMode decides which half of the window is enabled:
 * identification in Add mode, the page menus in Edit mode. LookupCombo serves the three lookups;
 * besides its coded rows it can show a text that is not among them.
 */
#include "shell/frmMainMenu.h"

#include "platform/Error.h"
#include "platform/print/Printer.h"
#include "core/CaptureContext.h"
#include "core/CommonWidgets.h"
#include "survey/PrintUnseen.h"
#include "survey/Questionnaire.h"
#include "survey/SurveyPage.h"
#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <exception>

namespace shell {

// ---- LookupCombo ---------------------------------------------------------

LookupCombo::LookupCombo(QWidget* parent) : survey::ChoiceCombo(parent)
{
    // The width hint rests on ten characters instead of the longest row, so filling the list with
    // long names does not widen the frame.
    setMinimumContentsLength(10);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A shown text with nothing chosen is the placeholder: draw it as text.
    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::PlaceholderText, pal.color(g, QPalette::Text));
    setPalette(pal);
}

void LookupCombo::addCoded(const QString& text, double code) { addChoice(text, code); }

// Appends to the rows already there, so a caller that refills the list calls clearList first. An
// error raised by the query passes to the caller, and the rows added before it stay in the list.
void LookupCombo::addRows(const QString& sql, const db::Params& params, const QString& textField,
                          const QString& codeField)
{
    db::Recordset rs;
    rs.Open(sql, core::SurveyConnection(), params);
    for (; !rs.AtEOF(); rs.MoveNext())
        addCoded(rs.Field(textField).toString(), rs.Field(codeField).toDouble());
    rs.Close();
}

// clear() removes the rows but not the placeholder, so a bare text set by setText would still show
// without the second step.
void LookupCombo::clearList()
{
    clear();
    showBare(QString());
}

// Gives 0 when no row is chosen, which a row coded 0 would give as well. The province and college
// handlers therefore ask hasChoice before they use the code.
double LookupCombo::code() const
{
    return currentIndex() >= 0 ? currentData().toDouble() : 0;
}

QString LookupCombo::text() const
{
    return currentIndex() >= 0 ? currentText() : placeholderText();
}

// Chooses the row whose caption equals the text, or else shows the text with no row chosen.
// GetSiteHeader needs the second case: at load the college list has no rows yet, so the college's
// name appears as bare text while code() gives 0. An empty text is not searched for; it just
// removes the choice.
void LookupCombo::setText(const QString& text)
{
    const int at = text.isEmpty() ? -1 : findText(text, Qt::MatchExactly);
    setCurrentIndex(at);
    // A matched row also clears the bare text, so an earlier placeholder and accessible name do
    // not outlast it.
    showBare(at < 0 ? text : QString());
}

void LookupCombo::showBare(const QString& text)
{
    setPlaceholderText(text);
    // A screen reader reads a combo box as its chosen item and, with none
    // chosen, as its accessible name: the bare text is that name, so that
    // the reader says what the box shows. With nothing shown the name is
    // empty again and the box reads as its label.
    setAccessibleName(text);
}

// ---- frmMainMenu ---------------------------------------------------------

namespace {
const QString Add = QStringLiteral("Add");
const QString Edit = QStringLiteral("Edit");
// Bound as text in both statements of cmdContinue_Click. Form_Load sets the same year as a number
// in the context, so the two must change together.
const QString SurveyYearText = QStringLiteral("2013");

void boldTitle(QGroupBox* frame, bool readableWhenDisabled = false)
{
    // Only the caption: a bold font on the frame would pass to its controls.
    QString sheet = QStringLiteral("QGroupBox { font-weight: bold; }");
    // The site header is Frame1's caption, and Edit mode disables the frame:
    // the name of the site must not fade with it.
    if (readableWhenDisabled)
        sheet += QStringLiteral(" QGroupBox::title:disabled { color: palette(window-text); }");
    // setStyleSheet replaces the frame's whole sheet, so both rules have to go in with one call.
    frame->setStyleSheet(sheet);
}
} // namespace

// An entry's index is the number in its button's object name and the argument of cmdLearner_Click,
// so index 3 stands for "3.10" in all three places. The caption is also the key by which the
// page's window is looked up: a changed caption must still be a label the questionnaire knows. No
// two entries may share a grid cell, or their buttons would lie on top of each other.
const std::array<frmMainMenu::LearnerPage, 16>& frmMainMenu::learnerPages()
{
    static const std::array<LearnerPage, 16> pages{{
        {"2.1 - 2.2", 0, 0},
        {"3.8", 1, 0},
        {"3.15", 2, 0},
        {"3.10", 1, 2},
        {"2.3 - 2.4", 0, 1},
        {"3.9", 1, 1},
        {"3.16", 2, 1},
        {"2.5", 0, 2},
        {"3.17", 2, 2},
        {"3.18", 2, 3},
        {"3.1 - 3.4", 0, 3},
        {"3.11 - 3.13", 1, 3},
        {"3.19", 2, 4},
        {"3.14", 1, 4},
        {"3.5 - 3.7", 0, 4},
        {"Annexure A", 2, 5},
    }};
    return pages;
}

frmMainMenu::frmMainMenu() : forms::Form(QStringLiteral("frmMainMenu"))
{
    setWindowTitle(QStringLiteral("Main Menu"));
    setTwipsSize(10035, 8130);
    // CustomizeWindowHint switches off the default title bar buttons, so only those listed here
    // appear; there is none to maximise the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);

    // Site identification.
    Frame1 = new QGroupBox(this);
    // The frame has no caption yet: Form_Activate sets one in Add mode, GetSiteHeader the
    // college's name.
    boldTitle(Frame1, true);
    Label3 = new QLabel(QStringLiteral("Please identify your site as the college central office or a campus"), Frame1);
    Label3->setWordWrap(true);
    core::common::styleLabel(Label3, Colours::Black, true);
    optHO = new QRadioButton(QStringLiteral("College central office"), Frame1);
    optCampus = new QRadioButton(QStringLiteral("College campus"), Frame1);
    Label2 = new QLabel(QStringLiteral("Please select your province:"), Frame1);
    cboProvince = new LookupCombo(Frame1);
    Label1 = new QLabel(QStringLiteral("Select College:"), Frame1);
    cboCollege = new LookupCombo(Frame1);
    Label6 = new QLabel(QStringLiteral("Select Site/Campus:"), Frame1);
    cboCampus = new LookupCombo(Frame1);
    label4 = new QLabel(QStringLiteral("College EMIS Number:"), Frame1);
    txtColEmis = new QLineEdit(Frame1);
    Label5 = new QLabel(QStringLiteral("Campus EMIS Number:"), Frame1);
    txtCamEmis = new QLineEdit(Frame1);
    // Read-only because these boxes are more than a display: cmdContinue_Click and
    // PrintCampusSurvey read the site's numbers back from them. They are filled from the database
    // alone.
    for (QLineEdit* e : {txtColEmis, txtCamEmis}) {
        e->setReadOnly(true);
        e->setMaximumWidth(130);
    }
    cmdContinue = new forms::CommandButton(QStringLiteral("Continue"), Frame1);
    cmdContinue->setMinimumWidth(100);

    auto* f1 = new QVBoxLayout(Frame1);
    f1->setSpacing(6);
    f1->addWidget(Label3);
    f1->addWidget(optHO);
    f1->addWidget(optCampus);
    f1->addSpacing(4);
    // Each lookup: its label above the box.
    const std::pair<QLabel*, QWidget*> fields[] = {
        {Label2, cboProvince}, {Label1, cboCollege}, {Label6, cboCampus}, {label4, txtColEmis}, {Label5, txtCamEmis}};
    for (const auto& [label, box] : fields) {
        label->setBuddy(box);
        f1->addWidget(label);
        f1->addWidget(box);
    }
    f1->addStretch();
    auto* go = new QHBoxLayout;
    go->addStretch();
    go->addWidget(cmdContinue);
    f1->addLayout(go);

    // The menus.
    Label7 = new QLabel(QStringLiteral("Select a menu item to enter data"), this);
    core::common::styleLabel(Label7, Colours::DarkRed, true);
    Label8 = new QLabel(QStringLiteral("Signature page prints with general information page"), this);
    Label8->setWordWrap(true);

    Frame4 = new QGroupBox(QStringLiteral("Main Menu (Central office and campus)"), this);
    boldTitle(Frame4);
    cmdGeneral = new QPushButton(QStringLiteral("General Information"), Frame4);
    cmdHostel = new QPushButton(QStringLiteral("Hostel Accommodation"), Frame4);
    cmdStafffSummary = new QPushButton(QStringLiteral("Staff Summary Data"), Frame4);
    cmdStaff = new QPushButton(QStringLiteral("Individual Staff Data"), Frame4);
    cmdPrintSurvey = new QPushButton(QStringLiteral("Print Campus Survey"), Frame4);
    auto* f4 = new QGridLayout(Frame4);
    f4->setSpacing(6);
    {
        int i = 0;
        for (QPushButton* b : {cmdGeneral, cmdHostel, cmdStafffSummary, cmdStaff, cmdPrintSurvey}) {
            // Two buttons to a row: the third, with i = 2, goes to row 1, column 0, and the fifth
            // to row 2, column 0.
            f4->addWidget(b, i / 2, i % 2);
            ++i;
        }
    }

    Frame3 = new QGroupBox(QStringLiteral("Student Menu (Data to be completed by each campus)"), this);
    boldTitle(Frame3);
    auto* f3 = new QGridLayout(Frame3);
    f3->setSpacing(6);
    const QSize learnerSize(twips(1200), twips(350));
    for (int i = 0; i < int(cmdLearner.size()); ++i) {
        const LearnerPage& page = learnerPages()[i];
        auto* b = new QPushButton(QString::fromLatin1(page.caption), Frame3);
        b->setObjectName(QStringLiteral("cmdLearner_%1").arg(i));
        b->setMinimumSize(learnerSize);
        f3->addWidget(b, page.row, page.column);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdLearner_Click(i); });
        cmdLearner[i] = b;
    }

    cmdDisclaimer = new QPushButton(QStringLiteral("Version + Disclaimer"), this);
    cmdList = new QPushButton(QStringLiteral("Return to College/Campus list"), this);
    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdExit->setMinimumWidth(100);

    auto* menus = new QVBoxLayout;
    menus->setSpacing(6);
    menus->addWidget(Label7);
    menus->addWidget(Label8);
    menus->addWidget(Frame4);
    menus->addWidget(Frame3);
    menus->addStretch();
    auto* body = new QHBoxLayout;
    body->setSpacing(10);
    // The stretch gives spare width to the identification frame; the menus keep the width their
    // buttons ask for.
    body->addWidget(Frame1, 1);
    body->addLayout(menus);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdDisclaimer);
    bottom->addWidget(cmdList);
    bottom->addStretch();
    bottom->addWidget(cmdExit);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(10, 0, 10, 0);
    inner->setSpacing(8);
    inner->addLayout(body, 1);
    inner->addLayout(bottom);
    auto* main = new QVBoxLayout(this);
    // No margin at the sides or top, so that the banner reaches the window's edges; the inner
    // layout brings its own side margins.
    main->setContentsMargins(0, 0, 0, 10);
    main->setSpacing(8);
    main->addWidget(core::common::makeBanner(this, width(), 56));
    main->addLayout(inner, 1);

    // A change of option toggles both buttons, one off and one on. Acting only on the one switched
    // on runs opt_Click once per change, also when GetSiteHeader sets the option from code.
    connect(optHO, &QRadioButton::toggled, this, [this](bool on) { if (on) opt_Click(); });
    connect(optCampus, &QRadioButton::toggled, this, [this](bool on) { if (on) opt_Click(); });
    connect(cboProvince, &LookupCombo::DropDown, this, [this] { cboProvince_DropDown(); });
    connect(cboCollege, &LookupCombo::DropDown, this, [this] { cboCollege_DropDown(); });
    // activated is sent only for a choice the user makes, even of the row already chosen. Setting
    // a combo from code, as GetSiteHeader does, therefore runs none of these three handlers.
    connect(cboProvince, &QComboBox::activated, this, [this] { cboProvince_Click(); });
    connect(cboCollege, &QComboBox::activated, this, [this] { cboCollege_Click(); });
    connect(cboCampus, &QComboBox::activated, this, [this] { cboCampus_Click(); });
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
    // The page buttons open the questionnaire's pages by their labels.
    const auto pageOf = [](const char* label) { return survey::questionnaire::windowOf(QLatin1String(label)); };
    // The label is looked up at the click, not here: each lambda holds its own copy of pageOf,
    // which is gone once the constructor ends.
    connect(cmdGeneral, &QPushButton::clicked, this, [=, this] { openSitePage(pageOf("General Information")); });
    connect(cmdHostel, &QPushButton::clicked, this, [=, this] { openSitePage(pageOf("Hostel Accommodation")); });
    connect(cmdStafffSummary, &QPushButton::clicked, this, [=, this] { openSitePage(pageOf("2.1 - 2.2")); });
    // Opens through openWindow, like the student pages, so the check for a known site in
    // openSitePage does not apply to it.
    connect(cmdStaff, &QPushButton::clicked, this, [=, this] { openWindow(pageOf("Individual Staff Data")); });
    connect(cmdPrintSurvey, &QPushButton::clicked, this, [this] { PrintCampusSurvey(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { openWindow(QStringLiteral("frmSelectCollege")); });
    connect(cmdDisclaimer, &QPushButton::clicked, this, [this] { cmdDisclaimer_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

bool frmMainMenu::addMode() const { return core::ctx().EditMode == Add; }
bool frmMainMenu::editMode() const { return core::ctx().EditMode == Edit; }

// 1 is the central office and 2 a campus, the values compared with sitetype in lst_college; 0
// means that neither is chosen yet.
int frmMainMenu::siteType() const
{
    return optHO->isChecked() ? 1 : optCampus->isChecked() ? 2 : 0;
}

// The order matters: the queries need the open connection, and the provinces must be listed before
// GetSiteHeader runs, so that its setText can find the site's province among the rows.
void frmMainMenu::Form_Load()
{
    core::OpenDatabaseConnection();
    FillProvinceCombo();
    const auto& c = core::ctx();
    // Edit mode reads the header whatever the numbers are. In other modes both must be set, as 0
    // stands for no site.
    if (editMode() || (c.CampusEmis != 0 && c.CollegeEmis != 0))
        GetSiteHeader();
    core::ctx().ActiveSurveyYear = 2013;
}

// Runs whenever the window becomes active, so the enabled halves follow EditMode again after
// another window was in front. A mode other than Add or Edit leaves them as they stand.
void frmMainMenu::Form_Activate()
{
    core::OpenDatabaseConnection();
    if (addMode()) {
        showSiteMenus(false);
        Frame1->setTitle(QStringLiteral("Select a college or campus"));
    } else if (editMode()) {
        showSiteMenus(true);
    }
}

// The two halves are opposites: with the menus on, the site can no longer be changed, and while it
// is being identified no page can be opened from the menus.
void frmMainMenu::showSiteMenus(bool on)
{
    Frame1->setEnabled(!on);
    Frame3->setEnabled(on);
    Frame4->setEnabled(on);
}

void frmMainMenu::FillProvinceCombo()
{
    // A failed query ends here, so that Form_Load still goes on to the site header.
    try {
        cboProvince->addRows(
            QStringLiteral("Select provinceCD,province from lst_province where provincecd <10 order by province"), {},
            QStringLiteral("province"), QStringLiteral("provinceCD"));
    } catch (const std::exception&) {
        // The province list stays as filled so far.
    }
}

void frmMainMenu::GetSiteHeader()
{
    const auto& c = core::ctx();
    try {
        db::Recordset rs;
        // The inner join yields a row only if the site's province code is in lst_Province. Without
        // a row, nothing of the header is touched.
        rs.Open(QStringLiteral(
                    "SELECT tbl_GeneralInformation.CollegeEmisNumber, tbl_GeneralInformation.CampusEmisNumber, "
                    "tbl_GeneralInformation.CollegeName, tbl_GeneralInformation.CampusName, "
                    "tbl_GeneralInformation.SiteType, lst_Province.Province"
                    " FROM tbl_GeneralInformation INNER JOIN lst_Province ON tbl_GeneralInformation.ProvinceCD = "
                    "lst_Province.ProvinceCD"
                    " WHERE tbl_GeneralInformation.CollegeEmisNumber= ?  AND tbl_GeneralInformation.CampusEmisNumber = ?"),
                core::SurveyConnection(), {c.CollegeEmis, c.CampusEmis});
        if (!rs.AtEOF()) {
            Frame1->setTitle(rs.Field(QStringLiteral("CollegeName")).toString());
            txtColEmis->setText(core::emisText(rs.Field(QStringLiteral("CollegeEmisNumber")).toDouble()));
            txtCamEmis->setText(core::emisText(rs.Field(QStringLiteral("CampusEmisNumber")).toDouble()));
            cboCollege->setText(rs.Field(QStringLiteral("CollegeName")).toString());
            cboCampus->setText(rs.Field(QStringLiteral("CampusName")).toString());
            cboProvince->setText(rs.Field(QStringLiteral("Province")).toString());
            // A site type other than 1, including an empty one, counts as a campus.
            QRadioButton* type = rs.Field(QStringLiteral("SiteType")).toInt() == 1 ? optHO : optCampus;
            // Choosing the option runs its handling, also when it was chosen.
            if (type->isChecked())
                opt_Click();
            else
                type->setChecked(true);
        }
        rs.Close();
    } catch (const platform::Error& e) {
        // The menu opens all the same. A connection that did not open has
        // been reported already; any other failure is reported here, so the
        // user learns why the header is empty.
        const auto& conn = core::ctx().SurveyConnection;
        if (conn && conn->isOpen())
            core::ShowErrorReport(formName(), e.description(), QStringLiteral("GetSiteHeader"), double(e.number()));
    }
}

// Colleges are listed by site type, so a change of type voids every choice made below it. The
// provinces do not depend on the type: only the choice among them is dropped, while the college
// and campus lists lose their rows as well. In Edit mode the site is fixed, and the return at the
// top keeps the header that GetSiteHeader has just filled.
void frmMainMenu::opt_Click()
{
    if (editMode())
        return;
    try {
        cboProvince->setText(QString());
        cboCollege->setText(QString());
        txtColEmis->clear();
        txtCamEmis->clear();
        cboCollege->clearList();
        cboCampus->clearList();
        cboCampus->setText(QString());
    } catch (const std::exception&) {
    }
}

// Opening the list is enough to drop the college and both numbers, even if the user then picks no
// province. The campus rows stay for now, but cboCampus_Click turns down a choice from them until
// a college is chosen again.
void frmMainMenu::cboProvince_DropDown()
{
    cboCollege->clearList();
    cboCollege->setText(QString());
    txtColEmis->clear();
    txtCamEmis->clear();
}

// The numbers go as soon as the list opens. Continue does nothing while the campus number is
// empty, so the former campus cannot be taken in with another college showing.
void frmMainMenu::cboCollege_DropDown()
{
    txtColEmis->clear();
    txtCamEmis->clear();
}

// Fills the college list for the chosen site type and province. Without a site type the query has
// nothing to match, so the user is asked for it first.
void frmMainMenu::cboProvince_Click()
{
    try {
        const int type = siteType();
        if (type == 0) {
            core::ShowUserMessage(QStringLiteral("Please indicate if you are a central office or campus site"));
            return;
        }
        if (!cboProvince->hasChoice())
            return;
        cboCollege->clearList();
        // lst_college has a row for each campus, so distinct keeps a college with several campuses
        // from being listed several times. With the campus option and a province coded 4, the
        // parameters are 2 and 4.
        cboCollege->addRows(QStringLiteral("Select distinct collegeemisnumber,collegename from lst_college where "
                                           "sitetype = ? and provinceCD = ?"),
                            {type, cboProvince->code()}, QStringLiteral("collegename"),
                            QStringLiteral("collegeemisnumber"));
    } catch (const std::exception&) {
    }
}

void frmMainMenu::cboCollege_Click()
{
    try {
        if (!cboCollege->hasChoice())
            return;
        // There is no case for neither option: the college list gets its rows only from
        // cboProvince_Click, which requires a site type.
        const int type = optHO->isChecked() ? 1 : 2;
        // addRows appends, so without this the campuses of the college chosen before would stay in
        // the list.
        cboCampus->clearList();
        cboCampus->addRows(QStringLiteral("Select campusemisnumber,campusname from lst_college where "
                                          "collegeemisnumber =  ? and sitetype = ?"),
                           {cboCollege->code(), type}, QStringLiteral("campusname"), QStringLiteral("campusemisnumber"));
    } catch (const std::exception&) {
    }
}

// Looks the site up by its campus number and copies both EMIS numbers from the first row found
// into the boxes. Until this has run, Continue has nothing to take in.
void frmMainMenu::cboCampus_Click()
{
    try {
        if (!cboCollege->hasChoice()) {
            core::ShowUserMessage(QStringLiteral("You must select a college before you can select a site"));
            return;
        }
        db::Recordset rs;
        rs.Open(QStringLiteral("Select collegeemisnumber, collegename,campusemisnumber,campusname from lst_college "
                               "where campusemisnumber =  ?"),
                core::SurveyConnection(), {cboCampus->code()});
        if (!rs.AtEOF()) {
            txtColEmis->setText(core::emisText(rs.Field(QStringLiteral("collegeemisnumber")).toDouble()));
            txtCamEmis->setText(core::emisText(rs.Field(QStringLiteral("campusemisnumber")).toDouble()));
            // Yellow shows that the site is chosen but not yet taken in; cmdContinue_Click sets
            // the plain colour back once that is done.
            cmdContinue->setBackColor(Colours::Yellow);
        }
        rs.Close();
    } catch (const std::exception&) {
    }
}

// Takes the chosen site into this year's survey. A campus that already has a row for the year is
// refused with a message and nothing is changed, as such a site is to be opened for editing from
// the institution list.
void frmMainMenu::cmdContinue_Click()
{
    try {
        // No site identified yet: there is nothing to take into the survey.
        if (txtCamEmis->text().trimmed().isEmpty())
            return;
        const double campus = core::numberOfText(txtCamEmis->text());
        db::Recordset rs;
        rs.Open(QStringLiteral("Select * from tbl_Generalinformation where campusemisnumber = ? and surveyyear = ?"),
                core::SurveyConnection(), {campus, SurveyYearText});
        const bool exists = !rs.AtEOF();
        rs.Close();
        if (exists) {
            core::ShowUserMessage(QStringLiteral("The campus or college that you have selected already exists in the "
                                           "database. Return to the institution list and select the institution for "
                                           "editing."));
            return;
        }
        // The write comes before any change to the context, the menus or the mode: if it raises an
        // error, the handler below reports it and all of these are still as they were.
        core::SurveyConnection().Execute(
            QStringLiteral("Update tbl_generalinformation set surveyyear = ? where campusemisnumber = ?"),
            {SurveyYearText, campus});
        auto& c = core::ctx();
        c.CollegeEmis = core::numberOfText(txtColEmis->text());
        c.CampusEmis = campus;
        showSiteMenus(true);
        cmdContinue->setBackColor(Colours::ButtonFace);
        // The site is now on this year's list: the menu stays on it when it is
        // activated again (after the About box), rather than asking anew.
        c.EditMode = Edit;
        // EditMode has to be Edit by now. Setting the site type runs opt_Click, which in another
        // mode would clear the fields this call has just filled.
        GetSiteHeader();
    } catch (const std::exception& e) {
        // A file that cannot be written (read-only, locked by another
        // program) must not pass as a site taken in: the menu stays as it
        // was and the user is told why.
        core::ShowErrorReport(formName(), e, QStringLiteral("Continue"));
    }
}

void frmMainMenu::openWindow(const QString& form)
{
    // A window that is not in this build (a page still to come): then
    // nothing happens and the menu stays.
    if (forms::showForm(form))
        Unload();
}

// Does nothing, and says nothing, while either number in the context is 0, that is, before a site
// has been taken in.
void frmMainMenu::openSitePage(const QString& form)
{
    const auto& c = core::ctx();
    if (c.CollegeEmis != 0 && c.CampusEmis != 0)
        openWindow(form);
}

// at() checks the range: an index outside 0 to 15 raises an exception instead of reading past the
// table, and a negative one becomes a huge value in the cast and fails the same way.
void frmMainMenu::cmdLearner_Click(int index)
{
    openWindow(survey::questionnaire::windowOf(QLatin1String(learnerPages().at(std::size_t(index)).caption)));
}

void frmMainMenu::PrintCampusSurvey()
{
    // What the pages have no room for is said once, after the run.
    survey::PrintRun run;
    survey::trapErrors(formName(), QStringLiteral("Print Routine"), [this] {
        // Cancel raises CancelError, which leaves the lambda before the context is changed or a
        // page is printed.
        print::PrinterDialog::ShowPrinter(this);
        auto& c = core::ctx();
        // Read from the boxes again, so that the context names the site the user sees in the
        // window.
        c.CampusEmis = core::numberOfText(txtCamEmis->text());
        c.CollegeEmis = core::numberOfText(txtColEmis->text());
        // Each page loads its answers into a hidden instance of its own,
        // prints itself as one job in its own orientation and is dropped.
        // A page reports its own load errors and prints nothing then; the
        // run goes on with the next one.
        for (const QString& page : survey::questionnaire::campusPrint())
            survey::printUnseen(page);
    });
    // Stands outside the trapped part, after the last page, so that its message does not come
    // between two print jobs.
    run.tell();
}

void frmMainMenu::cmdDisclaimer_Click()
{
    core::common::showAbout();
}

void frmMainMenu::cmdExit_Click()
{
    core::common::exitProgram();
}

ORV_REGISTER_FORM(frmMainMenu)

} // namespace shell
