/*
 * Keeps the hostels of one site as a list of stored names, with grids above it that show the
 * answers of one hostel at a time. The hostel name, added to the site keys, ties the two together:
 * it is read from the list to load or delete a hostel and from the detail grid to save one.
 * Activating the page fills the list alone, and answers are loaded when a name is picked. A save
 * is split into answersAccepted, SavePage and afterSave, and a successful delete ends in the same
 * refresh of the list.
 */
#include "institution/frmHostels.h"

#include "institution/GisCheck.h"
#include "survey/FormGrid.h"
#include "core/CaptureContext.h"
#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"

#include <QHBoxLayout>
#include <algorithm>

namespace institution {

using grid::CellType;
using survey::formgrid::Answer;
using survey::formgrid::Label;

namespace {

// The answer cells of the detail grid (column 4) and the 1.17.1 cell.
constexpr int Phone = 3, Fax = 4, Name = 6, Building = 7, StreetNumber = 8, StreetName = 9, City = 10,
              Code = 11, Longitude = 13, Latitude = 14;
// Used both for the rows listPart builds and for the height the constructor gives the list, so the
// two stay in step.
constexpr int ListCapacity = 5;

// The column that tells the hostels of a site apart. The record's key, its name field, the list's
// column and the key passed to load, save and delete all use this one constant, so they cannot
// drift apart in spelling.
const QString HostelName = QStringLiteral("hostelname");

// Heading text only: the list of answers is empty, so this grid has no cell to fill in.
grid::GridLayout hostelInfoPart()
{
    return survey::formgrid::build(2, 1,
                             {{1, 1, "1.17"},
                              {2, 1,
                               "Hostels (All the buildings grouped together on one site to form one hostel, a "
                               "campus can have more than one \nbuilding but it might be regarded as one hostel)"}},
                             // Three lines: the first line of the text is wider than the grid.
                             {}, {{2, 68.62}}, {{1, 33}})
        .build();
}

// Question 1.17.1 has a grid of its own with one answer, at column 3, row 1. The constructor's
// field mapping and onAdd both address that cell by these numbers.
grid::GridLayout numHostelsPart()
{
    return survey::formgrid::build(3, 1, {{1, 1, "1.17.1"}, {2, 1, "How many hostels does your ORV College have?"}},
                             {{3, 1, 3, CellType::text(60, true)}}, {{2, 63.37}, {3, 5.12}}, {})
        .build();
}

// The answer rows are named by the constants above, but the labels carry plain row numbers. Moving
// a question therefore means changing its constant and its labels together; the field mappings,
// answersAccepted and SavePage then follow the constant.
grid::GridLayout detailPart()
{
    // An entry is column, row, an optional last column and the text: {3, 2, 7, ...} starts in
    // column 3 of row 2 and runs to column 7. Rows 8, 10, 11, 13 and 14, whose answers end at
    // column 4, have a second label over columns 5 to 7.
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
    // The third number is the last column of the answer, so Phone fills columns 4 to 7 while Code
    // stays in column 4. The limits of the two GIS cells repeat those in gisAccepted, so a change
    // of range has to be made in both places.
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
    return survey::formgrid::build(7, 14, labels, answers,
                             {{1, 5.62}, {2, 0.35}, {3, 20.12}, {4, 17.12}, {5, 10.5}, {6, 11.62}, {7, 10.5}},
                             {{1, 22.4}, {10, 11.2}, {11, 11.2}, {13, 11.9}})
        .build();
}

// The list is locked because its rows are there to be picked, not typed in; names are changed
// through the detail grid.
grid::GridLayout listPart()
{
    grid::GridLayoutBuilder b(1, ListCapacity);
    // Row 0 is the header, so the hostel names start at row 1.
    b.hideHeaders(false, false).lockAll().colWidth(1, 53.62).text(1, 0, QStringLiteral("Name of Hostel"));
    return b.build();
}

} // namespace

// The order of the steps matters. The base class first makes the layout and the save button, and
// hostel_ starts with only its table and key columns. The grids come next, because the field
// mappings and list_ take the grid pointers and would otherwise be given null or unset ones.
frmHostels::frmHostels()
    : SurveyPage({.name = QStringLiteral("frmHostels"),
                  .designCaption = QStringLiteral("Hostel Accommodation"),
                  .pageTitle = QStringLiteral("Hostel Accommodation"),
                  // This page's save button stands among its own widgets.
                  .buttons = {.save = QStringLiteral("Save Hostel Information"), .saveInButtonFrame = false},
                  // No load step: the caption stays and the connection is
                  // opened at each activation instead.
                  .connection = survey::OpensConnection::AtActivation,
                  .captionAtLoad = false,
                  .loadProcedure = QStringLiteral("ListHostels Routine"),
                  .saveProcedure = QStringLiteral("SaveHostel Routine")}),
      hostel_(QStringLiteral("tbl_Hostels"), survey::siteColumns(false) << HostelName)
{
    setTwipsSize(11535, 9045);
    // Thin margins keep the stack of labels, grids and the five-row list
    // inside the designed height.
    useThinMargins();
    gridArea->setSpacing(4);

    Label3 = addLabel(QStringLiteral("Hostel Accommodation"), true);
    Label1 = addLabel(QStringLiteral("To add a hostel that offers student accommodation for your campus, please "
                                     "click on the button ADD HOSTEL INFORMATION to clear the grid. Enter data "
                                     "into the grid and then click on SAVE HOSTEL INFORMATION"),
                      true, Colours::HostelRed);
    cmdAdd = new forms::CommandButton(QStringLiteral("Add Hostel Information"), gridFrame);
    // A second name for the base class's button, not a new button. The unsaved mark and the
    // question in onHostelClick work on cmdSave, so they concern the button the user sees here.
    cmdSaveHostel = cmdSave;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addStretch();
    buttons->addWidget(cmdSaveHostel);
    gridArea->addLayout(buttons);

    // This grid holds no answers, so it takes no part in the unsaved mark.
    gridHostelInfo = addGrid(hostelInfoPart(), survey::Marks::Nothing);
    gridNumHostels = addGrid(numHostelsPart());
    gridGeneralInfo = addGrid(detailPart());
    Label2 = addLabel(QStringLiteral("To edit or delete a hostel from the system, click on a hostel name in the "
                                     "grid below to view or edit the hostel details."));
    // Made without being stacked in gridArea, since it is placed beside the Delete button below.
    // Refilling the list is not an edit by the user, so it must not mark the page unsaved.
    gridhostels = makeGrid(listPart(), survey::Marks::Nothing);
    fitHeight(gridhostels, ListCapacity, 1455);
    cmdDelete = new forms::CommandButton(QStringLiteral("Delete Hostel"), gridFrame);
    // The list and Delete stand side by side.
    auto* list = new QHBoxLayout;
    list->addWidget(gridhostels);
    list->addWidget(cmdDelete, 0, Qt::AlignTop);
    list->addStretch();
    gridArea->addLayout(list);
    for (QWidget* w : {static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdSaveHostel),
                       static_cast<QWidget*>(cmdDelete)})
        w->setMinimumHeight(twips(350));
    gridhostels->setMinimumWidth(twips(6975));

    // A hostel: its answers in the detail grid and 1.17.1, its street as
    // "number name", its survey year written when it is first stored.
    // A stored hostel is replaced only when it is the one shown, as loaded.
    hostel_.insertAlso({survey::YearColumn})
        .shownAs([](const survey::Keys& k) { return QStringLiteral("the hostel ") + k.value(HostelName).toString(); })
        .field(QStringLiteral("Num_Of_Hostels"), gridNumHostels, 3, 1)
        .field(HostelName, gridGeneralInfo, 4, Name)
        .field(QStringLiteral("Physical_Building"), gridGeneralInfo, 4, Building)
        .joined(QStringLiteral("Physical_street"), gridGeneralInfo, 4, StreetNumber, 4, StreetName)
        .field(QStringLiteral("Physical_City"), gridGeneralInfo, 4, City)
        .field(QStringLiteral("Physical_Code"), gridGeneralInfo, 4, Code)
        .field(QStringLiteral("telephone"), gridGeneralInfo, 4, Phone)
        .field(QStringLiteral("facsimile"), gridGeneralInfo, 4, Fax)
        .field(QStringLiteral("GISLat"), gridGeneralInfo, 4, Latitude)
        .field(QStringLiteral("GISLong"), gridGeneralInfo, 4, Longitude);
    // Reads the same table by the same site columns as hostel_, so a name taken from the list
    // completes the key of one of the site's hostels.
    list_ = std::make_unique<survey::RecordList>(gridhostels, QStringLiteral("tbl_Hostels"), survey::siteColumns(false),
                                                 QStringList{HostelName});
    list_->onPick([this](int row) { onHostelClick(row); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { onAdd(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { onDelete(); });

    // The list of names is the one grid that is printed; the answers in the detail grid do not
    // appear on paper.
    setPrint({.emisLabel = QStringLiteral(" EMIS NUMBER: "),
              .title = QStringLiteral(" Hostel and SETA Information"),
              .grids = {{gridhostels, 600, 1400}},
              .errorsReachCaller = true});
}

// Defined here, where the type that list_ owns is complete, as deleting it requires.
frmHostels::~frmHostels() = default;

void frmHostels::GetPage() { ListHostels(); }

// Passes the site keys without a hostel name, so the list covers all hostels of the site.
void frmHostels::ListHostels() { list_->fill(core::SurveyConnection(), keys()); }

// The question comes before anything is read, so a user who chooses to stay keeps the typed
// answers. The mark is cleared only after a load that completed, when the grids hold what is
// stored; after a failed load that cannot be assumed.
void frmHostels::onHostelClick(int row)
{
    // Typed details are not replaced without the question.
    if (!core::MayLeaveUnsaved(cmdSave))
        return;
    const QString name = list_->textAt(row);
    if (trap(QStringLiteral("LoadHostel Routine"),
             [&] { hostel_.load(core::SurveyConnection(), keys().with(HostelName, name)); }))
        clearUnsaved();
}

// Blanks the answers for a new hostel. The name typed afterwards becomes part of its key when
// SavePage runs.
void frmHostels::onAdd()
{
    gridNumHostels->SetText(3, 1, QVariant());
    hostel_.clear();
}

// The name is checked first because the row is keyed by it. An empty coordinate reads as 0, which
// lies outside both ranges, so a hostel cannot be saved without its longitude and latitude.
// gisAccepted shows its own message, so none is added here.
bool frmHostels::answersAccepted()
{
    if (gridGeneralInfo->GetText(4, Name).isEmpty()) {
        core::ShowUserMessage(QStringLiteral("You must enter the name of the hostel to save data"));
        return false;
    }
    // A refused GIS value leaves the page marked unsaved.
    if (gisAccepted(gridGeneralInfo->GetText(4, Longitude), gridGeneralInfo->GetText(4, Latitude)))
        return true;
    markUnsaved();
    return false;
}

// The key uses the name now in the detail grid, which may differ from the one picked in the list
// if the user has edited it.
void frmHostels::SavePage()
{
    hostel_.insertOrUpdate(core::SurveyConnection(), keys().with(HostelName, gridGeneralInfo->GetText(4, Name)));
}

// Shows a new or removed name at once. The refresh has its own trap, so an error in it is reported
// as a list error, apart from the save or delete that came before.
void frmHostels::afterSave()
{
    trap(QStringLiteral("ListHostels Routine"), [this] { ListHostels(); });
}

// Works on the active row of the list, not on the hostel shown in the detail grid. The name is
// fixed before the question is asked, so the hostel named in the warning is the one removed.
void frmHostels::onDelete()
{
    // No active row yet reads as an empty one, never as the header's title.
    const QString name = list_->textAt(gridhostels->ActiveRow());
    if (name.isEmpty()) {
        core::ShowUserMessage(QStringLiteral("Please click on a hostel name to delete"));
        return;
    }
    if (!core::AskUserWarning(QStringLiteral("You will not be able to reverse this action. Are you sure you want "
                                              "to delete ") +
                               name + QStringLiteral("?")))
        return;
    // The list is read again only when the removal completed; after an error the report is shown
    // and the list stays as it was.
    if (trap(QStringLiteral("Delete Routine"),
             [&] { hostel_.remove(core::SurveyConnection(), keys().with(HostelName, name)); }))
        afterSave();
}

ORV_REGISTER_FORM(frmHostels)

} // namespace institution
