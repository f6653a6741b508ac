#include "institution/frmHostels.h"

#include "institution/frmPage2.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"
#include "shell/CaptureContext.h"
#include "shell/modExtendedMsgBox.h"
#include "shell/modGeneral.h"

#include <QHBoxLayout>
#include <algorithm>

namespace institution {

using grid::CellType;
using recordgrid::Answer;
using recordgrid::Label;

namespace {

// The answer cells of the detail grid (column 4) and the 1.17.1 cell.
constexpr int Phone = 3, Fax = 4, Name = 6, Building = 7, StreetNumber = 8, StreetName = 9, City = 10,
              Code = 11, Longitude = 13, Latitude = 14;
constexpr int ListCapacity = 5;

const QString OfSite = QStringLiteral(" WHERE collegeemisnumber = ? and CampusEMisNumber = ?");
const QString SiteAndName = OfSite + QStringLiteral(" and hostelname = ?");

grid::GridLayout hostelInfoPart()
{
    return recordgrid::build(2, 1,
                             {{1, 1, "1.17"},
                              {2, 1,
                               "Hostels (All the buildings grouped together on one site to form one hostel, a "
                               "campus can have more than one \nbuilding but it might be regarded as one hostel)"}},
                             // Three lines: the first line of the text is wider than the grid.
                             {}, {{2, 68.62}}, {{1, 33}})
        .build();
}

grid::GridLayout numHostelsPart()
{
    return recordgrid::build(3, 1, {{1, 1, "1.17.1"}, {2, 1, "How many hostels does your ORV College have?"}},
                             {{3, 1, 3, CellType::text(60, true)}}, {{2, 63.37}, {3, 5.12}}, {})
        .build();
}

grid::GridLayout detailPart()
{
    const std::vector<Label> labels = {
        {1, 1, 7, "The following information must be completed for each hostel."},
        {1, 2, "1.18"}, {3, 2, 7, "Contact details of the hostel site"},
        {1, 3, "1.18.1"}, {3, 3, "Tell number"},
        {1, 4, "1.18.2"}, {3, 4, "Fax number"},
        {1, 5, "1.19"}, {3, 5, 7, "Provide Physical Addess of the hostel site"},
        {1, 6, "1.19.1"}, {3, 6, "Hostel Name"},
        {1, 7, "1.19.2"}, {3, 7, "Building"},
        {1, 8, "1.19.3"}, {3, 8, "Street Number"}, {5, 8, 7, ""},
        {1, 9, "1.19.4"}, {3, 9, "Street Name"},
        {1, 10, "1.19.5"}, {3, 10, "Town or City"}, {5, 10, 7, ""},
        {1, 11, "1.19.6"}, {3, 11, "Postal Code"}, {5, 11, 7, ""},
        {1, 12, "1.20"},
        {3, 12, 7, "Please Provide GIS Coordinates of the hostel site mentioned in question 1.19"},
        {1, 13, "1.20.1"}, {3, 13, "GIS Longitude"}, {5, 13, 7, ""},
        {1, 14, "1.20.2"}, {3, 14, "GIS Latitude"}, {5, 14, 7, ""},
    };
    const std::vector<Answer> answers = {
        {4, Phone, 7, CellType::text(10, true)},
        {4, Fax, 7, CellType::text(10, true)},
        {4, Name, 7, CellType::text(100)},
        {4, Building, 7, CellType::text(50)},
        {4, StreetNumber, 4, CellType::text(30, true)},
        {4, StreetName, 7, CellType::text(50)},
        {4, City, 4, CellType::text(50, false, true)},
        {4, Code, 4, CellType::text(4, true)},
        {4, Longitude, 4, CellType::number(16, 33, 6)},
        {4, Latitude, 4, CellType::number(-35, -22, 6)},
    };
    // The town stands in column 4 alone: five characters move there from
    // the label column, whose own labels are short, so a town such as
    // "PORT ELIZABETH" shows whole.
    return recordgrid::build(7, 14, labels, answers,
                             {{1, 5.62}, {2, 0.35}, {3, 20.12}, {4, 17.12}, {5, 10.5}, {6, 11.62}, {7, 10.5}},
                             {{1, 22.4}, {10, 11.2}, {11, 11.2}, {13, 11.9}})
        .build();
}

grid::GridLayout listPart()
{
    grid::GridLayoutBuilder b(1, ListCapacity);
    b.hideHeaders(false, false).lockAll().colWidth(1, 53.62).text(1, 0, QStringLiteral("Name of Hostel"));
    return b.build();
}

// The stored columns of a hostel and their cells in the detail grid.
struct Field {
    const char* column;
    int row;
};
const Field DetailFields[] = {{"hostelname", Name},    {"Physical_Building", Building}, {"Physical_City", City},
                              {"Physical_Code", Code}, {"telephone", Phone},            {"facsimile", Fax},
                              {"GISLong", Longitude},  {"GISLat", Latitude}};

} // namespace

frmHostels::frmHostels()
    : SurveyPage(QStringLiteral("frmHostels"), QStringLiteral("Hostel Accommodation"),
                 QStringLiteral("Hostel Accommodation"),
                 [] {
                     Buttons b;
                     b.save = false;
                     return b;
                 }())
{
    setTwipsSize(11535, 9045);
    // Thin margins keep the stack of labels, grids and the five-row list
    // inside the designed height.
    layout()->setContentsMargins(4, 4, 4, 4);
    gridFrame->layout()->setContentsMargins(6, 4, 6, 4);
    gridArea->setSpacing(4);

    Label3 = addLabel(QStringLiteral("Hostel Accommodation"), true);
    Label1 = addLabel(QStringLiteral("To add a hostel that offers student accommodation for your campus, please "
                                     "click on the button ADD HOSTEL INFORMATION to clear the grid. Enter data "
                                     "into the grid and then click on SAVE HOSTEL INFORMATION"),
                      true, Colours::HostelRed);
    cmdAdd = new forms::CommandButton(QStringLiteral("Add Hostel Information"), gridFrame);
    cmdSaveHostel = new forms::CommandButton(QStringLiteral("Save Hostel Information"), gridFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addStretch();
    buttons->addWidget(cmdSaveHostel);
    gridArea->addLayout(buttons);
    // The shared mark, leave and design-state code serves cmdSaveHostel: it
    // is this page's save button, in the left frame.
    cmdSave = cmdSaveHostel;

    // Only the details mark the page unsaved; 1.17.1 and the list go back to
    // their design with them when the page is activated for another site.
    gridHostelInfo = addGrid(hostelInfoPart());
    gridNumHostels = addGrid(numHostelsPart());
    gridGeneralInfo = addGrid(detailPart());
    Label2 = addLabel(QStringLiteral("To edit or delete a hostel from the system, click on a hostel name in the "
                                     "grid below to view or edit the hostel details."));
    gridhostels = addGrid(listPart());
    for (grid::SurveyGrid* g : {gridHostelInfo, gridNumHostels, gridhostels})
        QObject::disconnect(g, &grid::SurveyGrid::Change, this, nullptr);
    recordgrid::fit(gridhostels, 1455, ListCapacity);
    cmdDelete = new forms::CommandButton(QStringLiteral("Delete Hostel"), gridFrame);
    // The list and Delete stand side by side.
    auto* list = new QHBoxLayout;
    gridArea->removeWidget(gridhostels);
    list->addWidget(gridhostels);
    list->addWidget(cmdDelete, 0, Qt::AlignTop);
    list->addStretch();
    gridArea->addLayout(list);
    for (QWidget* w : {static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdSaveHostel),
                       static_cast<QWidget*>(cmdDelete)})
        w->setMinimumHeight(twips(350));
    gridhostels->setMinimumWidth(twips(6975));

    connect(gridhostels, &grid::SurveyGrid::Click, this, [this](int, int row) { onHostelClick(row); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { onAdd(); });
    connect(cmdSaveHostel, &QPushButton::clicked, this, [this] { SaveHostel(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { onDelete(); });

    // Next asks LeaveForm; Previous and Menu leave at once.
    setTargets(QStringLiteral("frmPage4"), QStringLiteral("frmPage2"));
    const struct {
        forms::CommandButton* button;
        const char* target;
        bool menu;
    } leaves[] = {{cmdPrevious, "frmPage2", false}, {cmdMenu, "frmMainMenu", true}};
    for (const auto& l : leaves) {
        QObject::disconnect(l.button, &QPushButton::clicked, nullptr, nullptr);
        connect(l.button, &QPushButton::clicked, this,
                [this, target = QString::fromLatin1(l.target), menu = l.menu] { leaveWithoutAsking(target, menu); });
    }
}

void frmHostels::Form_Load() {}

void frmHostels::Form_Activate()
{
    SurveyPage::Form_Activate();  // the design state for another site; no answers to load
    if (!isVisible()) {
        Activate();
        return;
    }
    trap(QStringLiteral("ListHostels Routine"), [this] { Activate(); });
}

void frmHostels::Activate()
{
    shell::OpenDatabaseConnection();
    ListHostels();
}

void frmHostels::ListHostels()
{
    gridhostels->ClearRange(1, 1, 1, gridhostels->MaxRows());
    db::Recordset rs;
    rs.Open(QStringLiteral("Select hostelname from tbl_Hostels") + OfSite, shell::SurveyConnection(),
            {shell::ctx().CollegeEmis, shell::ctx().CampusEmis});
    // Every hostel of the site gets a row: the list grows past its five.
    gridhostels->setMaxRows(std::max(ListCapacity, rs.RecordCount()));
    for (int row = 1; !rs.AtEOF(); rs.MoveNext(), ++row)
        gridhostels->SetText(1, row, rs.Field(QStringLiteral("hostelname")));
    rs.Close();
}

void frmHostels::onHostelClick(int row)
{
    const QString name = gridhostels->GetText(1, row);
    if (!name.isEmpty())
        trap(QStringLiteral("LoadHostel Routine"), [this, name] { LoadHostel(name); });
}

void frmHostels::LoadHostel(const QString& name)
{
    const auto& c = shell::ctx();
    db::Recordset rs;
    rs.Open(QStringLiteral("Select * from tbl_Hostels") + SiteAndName, shell::SurveyConnection(),
            {c.CollegeEmis, c.CampusEmis, name});
    if (!rs.AtEOF()) {
        gridNumHostels->SetText(3, 1, rs.Field(QStringLiteral("Num_Of_Hostels")));
        for (const Field& f : DetailFields)
            gridGeneralInfo->SetText(4, f.row, rs.Field(QLatin1String(f.column)));
        QString number, street;
        if (recordgrid::splitStreet(rs.Field(QStringLiteral("Physical_street")), number, street)) {
            gridGeneralInfo->SetText(4, StreetNumber, number);
            gridGeneralInfo->SetText(4, StreetName, street);
        }
    }
    rs.Close();
}

void frmHostels::onAdd()
{
    gridNumHostels->SetText(3, 1, QVariant());
    for (int row : {Phone, Fax, Name, Building, StreetNumber, StreetName, City, Code, Longitude, Latitude})
        gridGeneralInfo->SetText(4, row, QVariant());
}

void frmHostels::SaveHostel()
{
    const auto cell = [this](int row) { return gridGeneralInfo->GetText(4, row); };
    const QString name = cell(Name);
    if (name.isEmpty()) {
        shell::ShowUserMessage(QStringLiteral("You must enter the name of the hostel to save data"));
        return;
    }
    if (!recordgrid::gisAccepted(cell(Longitude), cell(Latitude))) {
        markUnsaved();
        return;
    }
    const bool stored = trap(QStringLiteral("SaveHostel Routine"), [&] {
        const auto& c = shell::ctx();
        db::Connection& conn = shell::SurveyConnection();
        db::Transaction t(conn);
        db::Recordset rs;
        rs.Open(QStringLiteral("Select * from tbl_Hostels") + SiteAndName, conn, {c.CollegeEmis, c.CampusEmis, name});
        const bool known = !rs.AtEOF();
        rs.Close();
        // 1.17.1 is a text column: it is stored as typed on insert and update alike.
        const QString count = gridNumHostels->GetText(3, 1);
        const QString street = cell(StreetNumber) + QLatin1Char(' ') + cell(StreetName);
        if (!known)
            conn.Execute(QStringLiteral("INSERT INTO tbl_Hostels (CollegeEmisNumber,CampusEMISnumber,SurveyYear,"
                                        "HostelName,Num_Of_Hostels,Physical_Building,Physical_street,Physical_city,"
                                        "Physical_Code,Telephone, Facsimile,GISLat,GISlong)  VALUES "
                                        "(?,?,?,?,?,?,?,?,?,?,?,?,? )"),
                         {c.CollegeEmis, c.CampusEmis, c.ActiveSurveyYear, name, count, cell(Building), street,
                          cell(City), cell(Code), cell(Phone), cell(Fax), cell(Latitude), cell(Longitude)});
        else
            conn.Execute(QStringLiteral("UPDATE tbl_Hostels set Num_Of_Hostels = ?, hostelname = ?, "
                                        "Physical_Building = ?, Physical_street = ?, Physical_City = ?, "
                                        "Physical_Code = ?, telephone = ?, facsimile = ?, GISLat = ?, GISLong = ?") +
                             SiteAndName,
                         {count, name, cell(Building), street, cell(City), cell(Code), cell(Phone), cell(Fax),
                          cell(Latitude), cell(Longitude), c.CollegeEmis, c.CampusEmis, name});
        t.Commit();
    });
    if (!stored)
        return;
    clearUnsaved();
    trap(QStringLiteral("ListHostels Routine"), [this] { ListHostels(); });
}

void frmHostels::onDelete()
{
    // No active row yet reads as an empty one, never as the header's title.
    const int row = gridhostels->ActiveRow();
    const QString name = row >= 1 ? gridhostels->GetText(1, row) : QString();
    if (name.isEmpty()) {
        shell::ShowUserMessage(QStringLiteral("Please click on a hostel name to delete"));
        return;
    }
    if (!shell::AskUserWarning(QStringLiteral("You will not be able to reverse this action. Are you sure you want "
                                              "to delete ") +
                               name + QStringLiteral("?")))
        return;
    if (trap(QStringLiteral("Delete Routine"), [&] {
            shell::SurveyConnection().Execute(QStringLiteral("DELETE * FROM tbl_Hostels") + SiteAndName,
                                              {shell::ctx().CollegeEmis, shell::ctx().CampusEmis, name});
        }))
        trap(QStringLiteral("ListHostels Routine"), [this] { ListHostels(); });
}

void frmHostels::leaveWithoutAsking(QString target, bool menu)
{
    // Nowhere to go in this build: stay rather than close the only window.
    if (!forms::Registry::instance().has(target))
        return;
    Unload();
    // The page is gone now: only the context and the registry from here.
    if (menu)
        shell::ctx().EditMode = QStringLiteral("Edit");
    forms::showForm(target);
}

void frmHostels::Printpage()
{
    print::Job job(printOrientation());
    printHeading(QStringLiteral(" EMIS NUMBER: "), QStringLiteral(" Hostel and SETA Information"));
    drawGrid(gridhostels, 600, 1400);
    job.EndDoc();
}

ORV_REGISTER_FORM(frmHostels)

} // namespace institution
