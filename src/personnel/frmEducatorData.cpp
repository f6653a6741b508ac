#include "personnel/frmEducatorData.h"

#include "platform/messages/MessageBox.h"
#include "core/CaptureContext.h"
#include "core/CommonWidgets.h"
#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"
#include "survey/FormGrid.h"
#include "survey/Questionnaire.h"

#include <QVBoxLayout>

namespace personnel {

using grid::CellType;
using survey::formgrid::Answer;
using survey::formgrid::Label;
using Kind = survey::RecordMapping::Kind;

namespace {

// The rows of the answers that more than one step reads.
constexpr int IdRow = 7, CitizenCol = 4, CitizenRow = 6, BirthRow = 9, TrainingFirst = 2, TrainingLast = 9;

// Labels and answers give the first column, the row and, for a cell over several columns, the last
// column: {6, 3, 7, upper} puts the surname in row 3 over columns 6 and 7. DetailAnswers and
// RequiredAnswers address an answer by its first column and row, so a cell moved here must be
// moved there too.
grid::GridLayout generalPart()
{
    const std::vector<Label> labels = {
        {1, 1, 6, "4.1 Indicate if you are a staff member at (1=Central Office; 2 = Campus)"},
        {1, 2, 6, "4.2 Staff member category (1=Lecturing staff; 2=Management staff; 3=Support staff)"},
        {1, 3, "4.3 Title"}, {3, 3, "4.4 Initials"}, {5, 3, "4.5 Surname"},
        {1, 4, "4.6 Persal Number"}, {3, 4, 5, "4.7 College Employee Number"},
        {1, 5, "4.8 SACE Number"}, {3, 5, 6, "4.9 Gender (1=M; 2=F)"},
        {1, 6, 3, "4.10 Are you a South African citizen? (1=yes; 2=no)"}, {5, 6, 7, ""},
        {1, 7, "4.11 SA ID Number"}, {3, 7, 5, "4.12 Passport number if NOT SA citizen:"},
        {1, 8, 4, "4.13 If NOT SA citizen, please provide country of citizenship"},
        {1, 9, "4.14 Date of Birth"},
        {3, 9, 6, "4.15 Population group [1=Black African; 2=Coloured; 3=Indian; 4=White; 5=Other]"},
        {1, 10, "4.16 Cellphone"}, {3, 10, 5, "4.17 Home Telephone"},
        {1, 11, 6,
         "4.18 Home language [1=Afrikaans; 2=English; 3=ISiNdebele; 4=Sepedi; 5=Siswati; 6=Xitsonga; 7=Tshivenda; "
         "8=Setswana; 9=ISsiXhosa; 10=IsiZulu; 11=Sesotho; 12=SASL; 13=Other]"},
        {1, 12, 6, "4.19 Disability status [1=Sight; 2=Hearing; 3=Physical; 4=Multiple; 5=Epilepsy; 6=Other; 7=None]"},
        {1, 13, "Other"},
        {1, 14, 7, "4.20 Personnel Category "},
        // The three lines of 4.20; empty lines after the last would draw
        // nothing and only push the three off their row.
        {1, 15, 6,
         "Management staff [1=Principal; 2=Vice Principal) \nLecturing staff (3=HOD; 4=Lecturer; 5=Education "
         "Specialist)\nSupport staff (6=Support; 7 = Other)"},
        {1, 16, 6, "4.21 Nature of appointment [1=Permanent; 2=Temporary/Contract]"},
        {1, 17, 6, "4.22 Type of Contract [1=Full time; 2=Part time]"},
        {1, 18, 6, "4.23 Rumuneration (1= by PERSAL; 2 = by College)"},
    };
    // Whole numbers from 1 to the last code named in the question's label, so code(13) takes the
    // languages 1 to 13. A choice added to a label needs its number raised as well.
    const auto code = [](int last) { return CellType::number(1, last, 0); };
    const CellType upper = CellType::text(60, false, true);
    const std::vector<Answer> answers = {
        {7, 1, 7, code(2)},
        {7, 2, 7, code(3)},
        {2, 3, 2, upper}, {4, 3, 4, upper}, {6, 3, 7, upper},
        {2, 4, 2, CellType::text(60, true)}, {6, 4, 7, CellType::text(15)},
        {2, 5, 2, CellType::text(15, true)}, {7, 5, 7, code(2)},
        {CitizenCol, CitizenRow, CitizenCol, code(2)},
        // The key is set from the personnel list and only shown here.
        {2, IdRow, 2, CellType::text(13, true), true}, {6, IdRow, 7, CellType::text(60), true},
        {5, 8, 7, CellType::text(40)},
        {2, BirthRow, 2, CellType::date(QDate(1900, 1, 1), QDate(2100, 12, 31))}, {7, 9, 7, code(5)},
        {2, 10, 2, CellType::text(10, true)}, {6, 10, 7, CellType::text(10, true)},
        {7, 11, 7, code(13)},
        {7, 12, 7, code(7)},
        {2, 13, 7, CellType::text(30)},
        {7, 15, 7, code(7)},
        {7, 16, 7, code(2)},
        {7, 17, 7, code(2)},
        {7, 18, 7, code(2)},
    };
    // Columns 3 to 5 a little wider than designed and column 6 narrower by
    // as much, so that "4.5 Surname" and the 4.12 label fit their cells;
    // the 4.15 label takes two lines, like 4.18.
    return survey::formgrid::build(7, 18, labels, answers,
                                   {{1, 13.87}, {2, 12.25}, {3, 9.5}, {4, 9.5}, {5, 9.5}, {6, 21.12}, {7, 4.75}},
                                   {{9, 21.7}, {11, 21.7}, {15, 32.9}})
        .build();
}

grid::GridLayout trainingPart()
{
    std::vector<Label> labels = {
        {1, 1, "4.24"},
        {2, 1, "Indicate the training and/or skills development you have undergone during the current year \n\n"
               "Name of course"},
        {3, 1, "Number of hours for course contact"},
        {4, 1, "Name of Service Provider"},
    };
    std::vector<Answer> answers;
    // TrainingLast must agree with the 9 rows passed to build below; the constructor maps the same
    // rows to tbl_StaffTraining.
    for (int r = TrainingFirst; r <= TrainingLast; ++r) {
        // The number runs one behind the row, as row 1 holds the headings: row 2 is 4.24.1 and row
        // 9 is 4.24.8.
        labels.push_back({1, r, QStringLiteral("4.24.%1").arg(r - 1)});
        answers.push_back({2, r, 2, CellType::text(60)});
        answers.push_back({3, r, 3, CellType::number(0, 9999, 0)});
        answers.push_back({4, r, 4, CellType::text(60)});
    }
    return survey::formgrid::build(4, 9, labels, answers, {{1, 6.12}, {2, 35.6}, {3, 9.62}, {4, 28}}, {{1, 49.7}})
        .build();
}

// The answers of tbl_staffdetail, each in one cell of gridgeneral, in the
// order they are read; the citizen answer comes before the key, whose cell
// it chooses.
struct DetailAnswer {
    const char* column;
    // The first column of the answer in generalPart, and its row.
    int col, row;
    Kind kind;
};
// The two key cells of row 7 are not listed: the constructor maps the key itself, right after the
// citizen answer.
const DetailAnswer DetailAnswers[] = {
    {"StaffCategoryCD", 7, 2, Kind::Code},     {"SiteType", 7, 1, Kind::Code},
    {"Title", 2, 3, Kind::Upper},              {"Initials", 4, 3, Kind::Upper},
    {"Surname", 6, 3, Kind::Upper},            {"citizenstatusCD", CitizenCol, CitizenRow, Kind::Code},
    {"PersalNo", 2, 4, Kind::Text},            {"sacenumber", 2, 5, Kind::Text},
    {"GenderCD", 7, 5, Kind::Code},            {"employeenumber", 6, 4, Kind::Text},
    {"Nationality", 5, 8, Kind::Text},         {"dateofbirth", 2, BirthRow, Kind::Date},
    {"PopulationGroupCD", 7, 9, Kind::Code},   {"Cellphone", 2, 10, Kind::Text},
    {"hometelephone", 6, 10, Kind::Text},      {"homelanguagecd", 7, 11, Kind::Code},
    {"DisabilityCD", 7, 12, Kind::Code},       {"disabilityother", 2, 13, Kind::Text},
    {"personnelcategorycd", 7, 15, Kind::Code}, {"AppointmentnatureCD", 7, 16, Kind::Code},
    {"DurationCD", 7, 17, Kind::Code},         {"RemunerationCD", 7, 18, Kind::Code},
};

// The answers a record needs, in the order they are checked; the last two
// need a code, not only a text.
struct Required {
    int col, row;
    // When true, a text whose number is 0 fails as well; when false, only a blank text fails.
    bool code;
};
const Required RequiredAnswers[] = {
    {4, 3, false}, {6, 3, false}, {2, 3, false}, {CitizenCol, CitizenRow, false},
    {7, 1, false}, {7, 2, false}, {2, BirthRow, false}, {7, 5, false}, {7, 18, true}, {7, 12, true},
};

} // namespace

frmEducatorData::frmEducatorData()
    : StaffPage({.name = QStringLiteral("frmEducatorData"),
                 .designCaption = QStringLiteral("3. PERSONNEL DATA"),
                 .pageTitle = QStringLiteral("Personnel Data"),
                 .buttons = staffButtons(),
                 // It works on the connection the personnel list opened.
                 .connection = survey::OpensConnection::Never,
                 .loadProcedure = QStringLiteral("GetEducatorInformation Routine"),
                 .saveProcedure = QStringLiteral("SaveEducatorInformation Routine")}),
      // One row per staff member and college: the test before the save
      // and the update name the same row. The load finds the key at any
      // site, this site's row first.
      detail_(QStringLiteral("tbl_staffdetail"), {survey::CollegeColumn, survey::StaffColumn})
{
    setTwipsSize(11580, 9075);
    core::common::fixedFrame(this);
    // Thin margins and a narrow button column keep both grids whole in the
    // designed window.
    useThinMargins(4);
    buttonFrame->setFixedWidth(twips(1900));

    Frame1 = new QGroupBox(gridFrame);
    QFont bold = Frame1->font();
    bold.setBold(true);
    Frame1->setFont(bold);
    auto* inside = new QVBoxLayout(Frame1);
    inside->setContentsMargins(4, 2, 4, 2);
    inside->setSpacing(3);
    Label1 = new QLabel(QStringLiteral("Please complete this information for every staff member at the college or "
                                       "campus"),
                        Frame1);
    Label1->setWordWrap(true);
    gridgeneral = makeGrid(generalPart());
    gridTraining = makeGrid(trainingPart());
    fitHeight(gridTraining, 0, 2000);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(gridgeneral),
                       static_cast<QWidget*>(gridTraining)}) {
        // The frame's bold caption is its own; its contents keep the usual weight.
        QFont plain = w->font();
        plain.setBold(false);
        w->setFont(plain);
        inside->addWidget(w);
    }
    gridgeneral->setAccessibleName(QStringLiteral("Personnel data"));
    gridTraining->setAccessibleName(QStringLiteral("Training"));
    gridArea->addWidget(Frame1);

    Label2 = new QLabel(QStringLiteral("ID or Passport number can only be updated from the staff list page"),
                        buttonFrame);
    Label2->setWordWrap(true);
    Label2->setFont(bold);
    buttonArea->insertWidget(buttonArea->count() - 1, Label2);

    setFirstCell(gridgeneral, 7, 1);
    // Next asks before unsaved answers go (as every page does); Staff List
    // asks its own question.
    setNext(toStaffPage(survey::questionnaire::nextStaffPage(formName())));
    setPrevious({.target = QString::fromLatin1(survey::questionnaire::PersonnelList),
                 .question = QStringLiteral("You have not yet saved your data changes.\nAre you sure you want to "
                                            "continue without saving?")});

    // A stored row of this college is replaced only when it is the one
    // shown, as loaded (not when the page was opened for a new staff member).
    detail_.loadBy({survey::StaffColumn})
        .loadPreferring({survey::CollegeColumn, survey::CampusColumn})
        .shownAs([](const survey::Keys& k) {
            return QStringLiteral("staff member ") + k.value(survey::StaffColumn).toString() +
                   QStringLiteral(" at this college");
        });
    for (const DetailAnswer& a : DetailAnswers) {
        detail_.field(QLatin1String(a.column), gridgeneral, a.col, a.row, a.kind);
        if (a.col == CitizenCol && a.row == CitizenRow)
            detail_.custom(survey::StaffColumn,
                           [this](const QVariant& id) { gridgeneral->SetText(idColumn(), IdRow, id); }, {});
    }
    // The row takes this site's campus, and every save stamps it 2013.
    detail_.written(survey::CampusColumn, [] { return QVariant(core::ctx().CampusEmis); })
        .written(survey::YearColumn, [] { return QVariant(2013); });

    std::vector<int> lines;
    for (int r = TrainingFirst; r <= TrainingLast; ++r)
        lines.push_back(r);
    addTable(survey::GridTable(QStringLiteral("tbl_StaffTraining"))
                 .packedRows(gridTraining, lines,
                             {{2, {QStringLiteral("CourseName"), survey::GridTable::Kind::Text}},
                              {3, {QStringLiteral("CourseHours"), survey::GridTable::Kind::NumberOrZero}},
                              // A course without a provider stores an empty text.
                              {4, {QStringLiteral("Serviceprovider"), survey::GridTable::Kind::TextOrEmpty}}},
                             // A line without a course name is not a course.
                             [](const QStringList& texts) { return !texts[0].isEmpty(); }));
}

// Column 2 is the SA ID cell and column 6 the passport cell. Only the answer 1 gives column 2; a
// blank citizen answer gives column 6, just as 2 does.
int frmEducatorData::idColumn() const
{
    return gridgeneral->GetText(CitizenCol, CitizenRow) == QLatin1String("1") ? 2 : 6;
}

void frmEducatorData::GetPage()
{
    const QString key = EducatorId();
    if (formMode_ != QLatin1String("Edit")) {
        gridgeneral->SetText(2, IdRow, key);
        gridgeneral->SetText(6, IdRow, key);
        Frame1->setTitle(key);
        return;
    }
    gridgeneral->SetText(2, IdRow, key);
    detail_.load(core::SurveyConnection(), keys());
    StaffPage::GetPage();
}

bool frmEducatorData::activateUnseen()
{
    formMode_ = QStringLiteral("Edit");
    return StaffPage::activateUnseen();
}

// GetPage writes the key into the frame's title; without this the title would go on naming the
// former staff member.
void frmEducatorData::resetToDesign()
{
    StaffPage::resetToDesign();
    Frame1->setTitle(QString());
}

bool frmEducatorData::CheckRequiredFields()
{
    bool complete = true;
    for (const Required& r : RequiredAnswers) {
        const QString text = gridgeneral->GetText(r.col, r.row);
        const bool failed = r.code ? core::numberOfText(text) == 0 : text.trimmed().isEmpty();
        gridgeneral->setCellBackColor(r.col, r.row, failed ? Colours::Yellow : Colours::White);
        complete = complete && !failed;
    }
    return complete;
}

bool frmEducatorData::personalDataAccepted()
{
    if (gridgeneral->GetText(idColumn(), IdRow).isEmpty()) {
        core::ShowUserMessage(QStringLiteral("You must complete the ID number or Passport number to save"));
        return false;
    }
    if (!CheckRequiredFields()) {
        msg::PlainMsgBox(QStringLiteral("Please complete the highlighted fields to continue "));
        return false;
    }
    if (gridgeneral->GetText(2, BirthRow).size() != 10) {
        core::ShowUserMessage(QStringLiteral("You must complete the date of birth in the format yyyymmdd to save"));
        return false;
    }
    return true;
}

// Returns true even for refused details, so that they do not hold back the rest of the save. The
// check runs once here and its outcome is kept, so its messages are not shown again and SavePage
// and afterSave agree on the result.
bool frmEducatorData::answersAccepted()
{
    personalDataAccepted_ = personalDataAccepted();
    // From the first save on, whatever its outcome, the page loads from the
    // database.
    formMode_ = QStringLiteral("Edit");
    return true;
}

void frmEducatorData::SavePage()
{
    if (personalDataAccepted_)
        detail_.insertOrUpdate(core::SurveyConnection(), keys());
    StaffPage::SavePage();
}

// Keeps refused details from passing as saved, so that leaving the page can still ask about them.
void frmEducatorData::afterSave()
{
    if (!personalDataAccepted_)
        markUnsaved();
}

// Neither starts a print job nor ends the page, which lets Printpage and PrintAll share it. Both
// grids have fixed places, 1200 and 8000 with the same 300 before them, so rows added to
// gridgeneral may need the training grid moved.
void frmEducatorData::drawPage()
{
    survey::headingFont(140, 130);
    auto& p = print::printer();
    p.Print(staffHeadingLine(QStringLiteral(" EMIS NUMBER: "))());
    p.Print();
    p.Print(QStringLiteral(" Personnel Details"));
    p.CurrentX = 500;
    p.Print();
    p.FontBold = false;
    drawGrid(gridgeneral, 300, 1200);
    drawGrid(gridTraining, 300, 8000);
}

void frmEducatorData::Printpage()
{
    printJob([this] { drawPage(); });
}

// Opens no print job itself, unlike Printpage, and ends with a new page so that whatever is drawn
// next does not land on this one.
void frmEducatorData::PrintAll()
{
    drawPage();
    print::printer().NewPage();
}

} // namespace personnel

using personnel::frmEducatorData;
ORV_REGISTER_FORM(frmEducatorData)
