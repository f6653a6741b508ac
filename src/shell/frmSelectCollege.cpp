/*
 * Shows the 2013 sites of the open survey database in a locked grid and passes the user's choice
 * on to the main menu. Loading opens the connection, fills the grid from one query and closes the
 * connection again. Continue reads the EMIS numbers back from the active row's cells and puts them
 * in the shared capture context. Add needs no row. Both then go through openMenu, which records
 * the mode and swaps this window for the menu.
 */
#include "shell/frmSelectCollege.h"

#include "core/CaptureContext.h"
#include "core/CommonWidgets.h"
#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace shell {

namespace {
// One-based grid columns. Their order must match the columns table in collegeLayout(), which
// supplies the headings.
constexpr int ColCollegeName = 1, ColCollegeEmis = 2, ColCampusName = 3, ColCampusEmis = 4, ColSiteType = 5;
} // namespace

grid::GridLayout frmSelectCollege::collegeLayout()
{
    struct Column {
        const char* header;
        double width;
    };
    static const Column columns[] = {
        {"College Name", 21.37}, {"EMIS Number", 10.87}, {"Campus Name", 23.37},
        {"EMIS Number", 10.75},  {"Site Type", 10.25},
    };
    const int cols = int(std::size(columns));
    grid::GridLayoutBuilder b(cols, DesignRows);
    b.showHeaders().colWidth(0, 3.5);
    // Grid column c takes entry c - 1 of the table, so column 1 is headed by entry 0, "College
    // Name". Row 0 holds the headings and sites start at row 1.
    for (int c = 1; c <= cols; ++c)
        b.text(c, 0, QString::fromLatin1(columns[c - 1].header)).colWidth(c, columns[c - 1].width);
    b.textCell({1, 1, cols, DesignRows}, 60).lockAll();
    return b.build();
}

frmSelectCollege::frmSelectCollege() : forms::Form(QStringLiteral("frmSelectCollege"))
{
    setWindowTitle(QStringLiteral("Select college or campus to add data"));
    setTwipsSize(10200, 5520);

    Label1 = new QLabel(QStringLiteral("Select a college or campus to add/edit/view data and click on Continue"), this);
    Label2 = new QLabel(QStringLiteral("Click on Add new college or campus to add a site that is not on the list"), this);
    for (QLabel* l : {Label1, Label2})
        core::common::styleLabel(l, Colours::DarkRed, true);

    gridcollege = new grid::SurveyGrid(collegeLayout(), this);
    Label1->setBuddy(gridcollege);  // the instruction names the list for screen readers
    gridcollege->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridcollege->horizontalHeader()->setStretchLastSection(true);

    cmdAdd = new forms::CommandButton(QStringLiteral("Add new College or Campus"), this);
    cmdContinue = new forms::CommandButton(QStringLiteral("Continue"), this);
    cmdContinue->setBackColor(Colours::Yellow);
    cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    // The casts give the braced list a single element type; mixed pointer types would not compile
    // here.
    for (QPushButton* b : {static_cast<QPushButton*>(cmdAdd), static_cast<QPushButton*>(cmdContinue), cmdExit})
        b->setMinimumWidth(110);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addStretch();
    buttons->addWidget(cmdContinue);
    buttons->addWidget(cmdExit);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(12, 10, 12, 10);
    main->setSpacing(6);
    main->addWidget(Label1);
    main->addWidget(Label2);
    main->addWidget(gridcollege, 1);
    main->addSpacing(4);
    main->addLayout(buttons);

    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

// The connection must be open before GetCollegeList() runs, and that method closes it after a
// complete fill, so a further call needs it opened again.
void frmSelectCollege::Form_Load()
{
    core::OpenDatabaseConnection();
    GetCollegeList();
}

void frmSelectCollege::GetCollegeList()
{
    try {
        db::Recordset rs;
        // SurveyYear is text in this table.
        rs.Open(QStringLiteral("Select collegename, collegeemisnumber, CampusEMISnumber,CampusName,sitetype from "
                               "tbl_Generalinformation where surveyyear = ?"),
                core::SurveyConnection(), {QStringLiteral("2013")});
        // With no sites there is nothing to continue with, so the highlight moves from Continue to
        // Add.
        if (rs.AtEOF()) {
            cmdAdd->setBackColor(Colours::Yellow);
            cmdContinue->setBackColor(Colours::ButtonFace);
        }
        // Every site of the year gets a row: the grid grows past its design.
        gridcollege->setMaxRows(std::max(DesignRows, rs.RecordCount()));
        const grid::SurveyGrid::BatchUpdate batch(*gridcollege);
        for (int row = 1; !rs.AtEOF(); rs.MoveNext(), ++row) {
            // These names differ in case from those in the Select, so the reads rely on a lookup
            // that ignores case.
            const QVariant college = rs.Field(QStringLiteral("CollegeEmisNumber"));
            const QVariant campus = rs.Field(QStringLiteral("CampusEmisNumber"));
            gridcollege->SetText(ColCollegeName, row, rs.Field(QStringLiteral("CollegeName")));
            gridcollege->SetText(ColCollegeEmis, row, college.isNull() ? QVariant() : QVariant(core::emisText(college.toDouble())));
            gridcollege->SetText(ColCampusName, row, rs.Field(QStringLiteral("CampusName")));
            gridcollege->SetText(ColCampusEmis, row, campus.isNull() ? QVariant() : QVariant(core::emisText(campus.toDouble())));
            // Only type 1 reads as Central Office. Any other value, a null included, shows as
            // Campus.
            gridcollege->SetText(ColSiteType, row,
                                 rs.Field(QStringLiteral("SiteType")).toInt() == 1 ? QStringLiteral("Central Office")
                                                                                   : QStringLiteral("Campus"));
        }
        rs.Close();
        core::CloseDatabaseConnection();
    } catch (const std::exception&) {
        // The grid keeps the rows filled so far.
    }
}

// The mode is set before the menu is shown so that the menu can read it while opening. This window
// closes only if showForm succeeds; otherwise it stays for another try.
void frmSelectCollege::openMenu(const QString& mode)
{
    core::ctx().EditMode = mode;
    if (forms::showForm(QStringLiteral("frmMainMenu")))
        Unload();
}

void frmSelectCollege::cmdContinue_Click()
{
    const int row = gridcollege->ActiveRow();
    const QString college = gridcollege->GetText(ColCollegeEmis, row);
    const QString campus = gridcollege->GetText(ColCampusEmis, row);
    // Catches the blank design rows below the last site, and also a site lacking either number,
    // since both are needed to identify it.
    if (college.isEmpty() || campus.isEmpty()) {
        core::ShowUserMessage(QStringLiteral("Please select a college or campus to continue"));
        return;
    }
    auto& c = core::ctx();
    c.CampusEmis = core::numberOfText(campus);
    c.CollegeEmis = core::numberOfText(college);
    openMenu(QStringLiteral("Edit"));
}

void frmSelectCollege::cmdAdd_Click()
{
    openMenu(QStringLiteral("Add"));
}

void frmSelectCollege::cmdExit_Click()
{
    core::common::exitProgram();
}

// frmSelectDatabase opens this form by the string "frmSelectCollege", so a renamed class needs the
// same change there.
ORV_REGISTER_FORM(frmSelectCollege)

} // namespace shell
