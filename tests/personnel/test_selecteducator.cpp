// The personnel list on a site among others: its rows and count, the
// selection, Add New, the page buttons, Remove, Update ID, the staff-list
// print and the full staff survey, read back as a user would see them.
#include "PersonnelTest.h"

#include "support/PageDesign.h"
#include "support/PdfReadBack.h"

#include "personnel/frmEducatorData.h"
#include "personnel/frmLecQualifications1.h"
#include "personnel/frmSelectEducator.h"
#include "core/CaptureContext.h"
#include "shell/frmMainMenu.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

namespace {

using personnel::frmSelectEducator;
using pagetest::field;
using namespace personneltest;

// Six of the eight buttons in the no-selection test answer with this text; Remove and Update ID
// have wording of their own, so that test pairs each button with its message.
const QString SelectFirst = "Please select a staff member to continue";

class SelectEducatorTest : public pagetest::SiteTest {
protected:
    SelectEducatorTest() : SiteTest(personneltest::College, personneltest::Campus) {}
    void SetUp() override
    {
        SiteTest::SetUp();
        pagetest::standIn("frmAnnexure4");  // Previous Page leads there
    }
    void add(const Staff& s) { addStaff(dbPath, s); }
    // Staff members ID000, ID001, ... named S000, S001, ..., in one go.
    void addNumbered(int n)
    {
        db::Connection c;
        c.Open(dbPath, testsupport::password());
        db::Transaction t(c);
        for (int i = 0; i < n; ++i)
            c.Execute("insert into tbl_staffdetail (CollegeEmisNumber, CampusEmisNumber, IDnumber, Surname, Initials) "
                      "values (?, ?, ?, ?, 'AB')",
                      {College, Campus, QString("ID%1").arg(i, 3, 10, QChar('0')),
                       QString("S%1").arg(i, 3, 10, QChar('0'))});
        t.Commit();
    }
    frmSelectEducator* open()
    {
        auto* l = forms::form<frmSelectEducator>("frmSelectEducator");
        EXPECT_NE(l, nullptr);
        l->Show();
        return l;
    }
    frmSelectEducator* select(const QString& id)
    {
        auto* l = open();
        for (int r = 1; r <= l->gridEducator->MaxRows(); ++r)
            if (l->gridEducator->GetText(2, r) == id) {
                clickCell(l->gridEducator, 1, r);
                EXPECT_EQ(l->SelectedStaffId(), id);
                return l;
            }
        ADD_FAILURE() << "not listed: " << id.toStdString();
        return l;
    }
    QStringList ids(const QString& table, int year = 2013)
    {
        QStringList out;
        for (const auto& r : rows("select IDnumber from " + table + " where SurveyYear = ? order by rowid", {year}))
            out << field(r, "IDnumber").toString();
        return out;
    }
    bool loaded(const char* name) const { return forms::Registry::instance().isLoaded(name); }
};

TEST_F(SelectEducatorTest, TheListShowsThisSitesStaffBySurnameWithTheirCount)
{
    add({.id = "8001015009087", .surname = "SMITH", .initials = "J", .persal = "12345678", .employee = "E77"});
    // Without initials the name cell still gets its two separating spaces, which is why "ADAMS  "
    // is expected below with both of them at the end.
    add({.id = "P123456", .surname = "ADAMS", .initials = QString()});
    add({.id = "O'Neil 7", .surname = "SMITH", .initials = "AB"});
    // Each of these three misses the site in one way: another campus, another college, or college
    // 0, the value Remove writes. A count of 3 out of the six stored rows shows that both numbers
    // are compared.
    add({.id = "OTHER1", .surname = "BROWN", .campus = Campus + 1});
    add({.id = "OTHER2", .surname = "BROWN", .college = College + 1});
    add({.id = "GONE1", .surname = "BROWN", .college = 0});
    auto* l = open();
    EXPECT_EQ(l->windowTitle(), " ORV ANNUAL Survey -  Emis Number : 200000002");
    EXPECT_EQ(l->txtNumber->text(), "3");
    EXPECT_TRUE(l->txtNumber->isReadOnly());
    grid::SurveyGrid* g = l->gridEducator;
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), "Name of Staff Member");
    EXPECT_EQ(g->model()->headerData(3, Qt::Horizontal).toString(), "Employee Number");
    pagetest::expectTexts(g, {{1, 1, "ADAMS  "}, {2, 1, "P123456"}});
    const QStringList smiths{g->GetText(2, 2), g->GetText(2, 3)};
    EXPECT_TRUE(smiths.contains("8001015009087") && smiths.contains("O'Neil 7")) << "the same surname, in either order";
    // Rows of equal surname have no fixed order, so J's row, 2 or 3, is found by ID before its
    // other cells are compared.
    const int j = g->GetText(2, 2) == "8001015009087" ? 2 : 3;
    pagetest::expectTexts(g, {{1, j, "SMITH  J"}, {3, j, "12345678"}, {4, j, "E77"}});
    for (int r = 1; r <= 3; ++r)
        EXPECT_FALSE(g->isRowHidden(r)) << r;
    // Three staff members fill rows 1 to 3, so row 4 is the first one that must be hidden.
    EXPECT_TRUE(g->isRowHidden(4));
    EXPECT_FALSE(g->typeText(1, 1, "X")) << "the list cannot be edited";
}

TEST_F(SelectEducatorTest, ASiteWithoutStaffShowsNoneAndEveryButtonAsksForASelection)
{
    auto* l = open();
    EXPECT_EQ(l->txtNumber->text(), "0");
    EXPECT_FALSE(l->gridEducator->isRowHidden(1));
    EXPECT_EQ(l->gridEducator->GetText(1, 1), "");
    const std::vector<std::pair<QPushButton*, QString>> buttons{
        {l->cmdEdit, SelectFirst},
        {l->cmdSpecialisation, SelectFirst},
        {l->cmdStaffteaching, SelectFirst},
        {l->cmdLoad, SelectFirst},
        {l->cmdLoad2, SelectFirst},
        {l->cmdDelete, "Please select a staff member to remove from this campus"},
        {l->cmdUpdateID, "You must select a staff member to continue."},
        {l->cmdPrintSurvey, SelectFirst},
    };
    for (const auto& [button, message] : buttons) {
        boxes.shown.clear();
        boxes.answer(msg::IdOk);
        button->click();
        ASSERT_EQ(boxes.shown.size(), 1u) << button->text().toStdString();
        EXPECT_EQ(boxes.shown[0].text, message);
        EXPECT_EQ(boxes.shown[0].title, "User Message");
    }
    EXPECT_TRUE(printed->jobs.empty());
    for (const char* page : {"frmEducatorData", "frmLecQualifications1"})
        EXPECT_FALSE(loaded(page));
}

TEST_F(SelectEducatorTest, EveryStaffMemberIsListedPastTheDesignedRows)
{
    addNumbered(205);
    auto* l = open();
    EXPECT_EQ(l->txtNumber->text(), "205");
    // Numbering starts at ID000, so the 205th row holds ID204. Clicking it as well shows that a
    // row this far down can be selected and not merely displayed.
    EXPECT_EQ(l->gridEducator->GetText(2, 205), "ID204");
    EXPECT_FALSE(l->gridEducator->isRowHidden(205));
    clickCell(l->gridEducator, 1, 205);
    EXPECT_EQ(l->SelectedStaffId(), "ID204");
    EXPECT_EQ(l->SelectedStaffName(), "S204  AB");
}

TEST_F(SelectEducatorTest, TheKeyboardsCursorSelectsAsAClickDoes)
{
    add({.id = "A1", .surname = "ADAMS"});
    add({.id = "B2", .surname = "BAKER"});
    auto* l = open();
    l->activateWindow();
    // Key events need an active window with focus on the grid, so the test stops here if
    // activation fails instead of blaming the selection.
    ASSERT_TRUE(QTest::qWaitForWindowActive(l));
    l->gridEducator->setFocus();
    // The cursor starts on ADAMS in row 1, so Down must land on BAKER in row 2 and Up must come
    // back.
    l->gridEducator->SetActiveCell(1, 1);
    QTest::keyClick(l->gridEducator, Qt::Key_Down);
    EXPECT_EQ(l->SelectedStaffId(), "B2");
    // This test gives no initials, so the AB comes from the defaults of Staff.
    EXPECT_EQ(l->SelectedStaffName(), "BAKER  AB");
    QTest::keyClick(l->gridEducator, Qt::Key_Up);
    EXPECT_EQ(l->SelectedStaffId(), "A1");

    // Read again, the list selects nobody, wherever its cursor stands.
    l->Form_Activate();
    EXPECT_EQ(l->SelectedStaffId(), "");
}

// A button of the list and the window it opens.
struct ButtonCase {
    const char* label;
    // A pointer to member can name the button before a window exists, which matters because the
    // cases are built when the suite is registered. The test applies it to the open list with
    // l->*.
    QPushButton* frmSelectEducator::*button;
    const char* window;
};
// gtest finds this function through the argument's namespace and uses it to print a case in its
// messages; without it a failure would show the raw bytes of the struct.
void PrintTo(const ButtonCase& b, std::ostream* os) { *os << b.label; }

class PageButtons : public SelectEducatorTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PageButtons, OpenTheirPageForTheSelectedStaffMemberBesideTheList)
{
    const QString window = GetParam().window;
    add({.id = "O'Neil 7", .surname = "ONEIL"});
    add({.id = "B2", .surname = "BAKER"});
    auto* l = select("O'Neil 7");
    (l->*GetParam().button)->click();
    auto* page = dynamic_cast<survey::StaffPage*>(forms::Registry::instance().loaded(window));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->EducatorId(), "O'Neil 7");
    EXPECT_TRUE(page->windowTitle().endsWith("O'Neil 7"));
    EXPECT_TRUE(l->isVisible()) << "the list stays open beneath";
    EXPECT_TRUE(boxes.shown.empty());
    if (auto* data = dynamic_cast<personnel::frmEducatorData*>(page)) {
        EXPECT_EQ(data->FormMode(), "Edit");
        EXPECT_EQ(data->gridgeneral->GetText(6, 3), "ONEIL") << "the stored record is loaded";
    }
}

// The label becomes the end of the test's name, so it must be unique within the suite and contain
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    List, PageButtons,
    ::testing::Values(ButtonCase{"Edit", &frmSelectEducator::cmdEdit, "frmEducatorData"},
                      ButtonCase{"Specialisation", &frmSelectEducator::cmdSpecialisation, "frmLecQualifications1"},
                      ButtonCase{"Staffteaching", &frmSelectEducator::cmdStaffteaching, "frmEducatorTeaching1"},
                      ButtonCase{"Load", &frmSelectEducator::cmdLoad, "frmEducatorTeaching"},
                      ButtonCase{"Load2", &frmSelectEducator::cmdLoad2, "frmEducatorTeaching2"}),
    [](const auto& info) { return std::string(info.param.label); });

// The mode depends on whether the ID is stored at all, not on where: a row at another college or
// at college 0 still opens for editing, so the same person is not entered as new.
struct AddCase {
    const char* label;
    const char* typed;
    double storedAtCollege;  // 0: removed from a site; -1: stored nowhere
    const char* mode;
};
void PrintTo(const AddCase& c, std::ostream* os) { *os << c.label; }

class AddNew : public SelectEducatorTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddNew, OpensTheDetailsNewForAnUnknownIdAndEditForAStoredOne)
{
    const AddCase& c = GetParam();
    // Zero counts as stored: "O'Brien 3" gets a row with college 0, while -1 leaves the ID out of
    // the table.
    if (c.storedAtCollege >= 0)
        add({.id = c.typed, .surname = "STORED", .college = c.storedAtCollege});
    // K9 is selected beforehand so that the typed ID and the selected one differ, and a mix-up of
    // the two would show.
    add({.id = "K9", .surname = "KEPT"});
    auto* l = select("K9");
    // The answer is queued before the click because click() runs the whole handler, input box
    // included, before it returns.
    boxes.answerInput(c.typed);
    l->cmdAddNew->click();
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].prompt, "Please enter the ID number of the Staff Member");
    EXPECT_EQ(boxes.asked[0].defaultText, "");
    auto* page = dynamic_cast<personnel::frmEducatorData*>(forms::Registry::instance().loaded("frmEducatorData"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->EducatorId(), c.typed);
    EXPECT_EQ(page->FormMode(), c.mode);
    EXPECT_EQ(l->SelectedStaffId(), "K9") << "the selection is unchanged";
    if (QString(c.mode) == "New") {
        // The entries are column, row and text. A new record shows the typed ID in columns 2 and 6
        // of row 7, and its surname cell, column 6 of row 3, is still empty.
        pagetest::expectTexts(page->gridgeneral, {{2, 7, c.typed}, {6, 7, c.typed}, {6, 3, ""}});
        EXPECT_EQ(page->Frame1->title(), c.typed);
    } else {
        EXPECT_EQ(page->gridgeneral->GetText(6, 3), "STORED");
    }
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(List, AddNew,
                         ::testing::Values(AddCase{"Unknown", "8505055009081", -1, "New"},
                                           AddCase{"UnknownWithQuote", "D'Arcy 12", -1, "New"},
                                           AddCase{"HereAlready", "7001015009082", College, "Edit"},
                                           AddCase{"AtAnotherCollege", "P777", College + 1, "Edit"},
                                           AddCase{"RemovedFromASite", "O'Brien 3", 0, "Edit"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SelectEducatorTest, AddNewWithoutAnIdSaysSoAndOpensNothing)
{
    auto* l = open();
    boxes.answerInput("");  // Cancel gives the same empty answer
    boxes.answer(msg::IdOk);
    l->cmdAddNew->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "You must enter an ID number to continue");
    EXPECT_FALSE(loaded("frmEducatorData"));
}

TEST_F(SelectEducatorTest, RemoveAsksThenTakesTheStaffMemberOffThisSiteOnly)
{
    add({.id = "O'Neil 7", .surname = "ONEIL"});
    // The same ID at a second college shows whether Remove limits itself to this site; matching on
    // the ID alone would change both rows.
    add({.id = "O'Neil 7", .surname = "ONEIL", .college = College + 1});
    add({.id = "Z1", .surname = "ZULU"});
    // A training row for the same person, to show that removal leaves the survey answers in place.
    testsupport::execute(dbPath, "insert into tbl_StaffTraining values (?, ?, 2013, ?, 'Welding', 4, 'X')",
                         {College, Campus, "O'Neil 7"});
    // Taken before the question so that the answer No can be checked against the whole table, not
    // just the one row.
    const QStringList before = pagetest::snapshot(dbPath, "tbl_staffdetail");
    auto* l = select("O'Neil 7");

    boxes.answer(msg::IdNo);
    l->cmdDelete->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Are you sure you want to remove O'Neil 7 from this campus?");
    EXPECT_EQ(boxes.shown[0].title, "User Question?");
    EXPECT_EQ(pagetest::snapshot(dbPath, "tbl_staffdetail"), before);

    boxes.answer(msg::IdYes);
    l->cmdDelete->click();
    const auto r = rows("select CollegeEmisNumber, CampusEmisNumber from tbl_staffdetail where IDnumber = ? order by rowid",
                        {"O'Neil 7"});
    ASSERT_EQ(r.size(), 2u) << "nothing is deleted";
    // Removal sets the college number to 0 and keeps the campus number. The row then matches no
    // site's list, but Add New can still find the ID. Rowid order makes r[0] the row of this site,
    // since it was inserted first.
    EXPECT_EQ(field(r[0], "CollegeEmisNumber").toDouble(), 0);
    EXPECT_EQ(field(r[0], "CampusEmisNumber").toDouble(), Campus);
    EXPECT_EQ(field(r[1], "CollegeEmisNumber").toDouble(), College + 1) << "another college keeps its staff member";
    EXPECT_EQ(rows("select * from tbl_StaffTraining").size(), 1u);

    // The list has been read again after the removal: Z1 moves up to row 1 and the selection is
    // gone.
    EXPECT_EQ(l->txtNumber->text(), "1");
    EXPECT_EQ(l->SelectedStaffId(), "");
    EXPECT_EQ(l->gridEducator->GetText(2, 1), "Z1");
    EXPECT_FALSE(l->gridEducator->isRowHidden(2)) << "the row below the last stays visible";
    EXPECT_EQ(l->gridEducator->GetText(1, 2), "");
    clickCell(l->gridEducator, 1, 2);
    EXPECT_EQ(l->SelectedStaffId(), "") << "an empty row selects nobody";
}

class UpdateId : public SelectEducatorTest {
protected:
    // The staff member's rows in every staff table, for 2013 and for 2012.
    void fill(const QString& id)
    {
        add({.id = id, .surname = "ONEIL"});
        for (int year : {2013, 2012}) {
            for (const char* table : {"tbl_LecturerContactMonth", "tbl_LecturerQualificationSubject",
                                      "tbl_LecturerTeachingFields", "tbl_LecturerTeachingSubject",
                                      "tbl_StaffQualificationType", "tbl_StaffTraining"})
                testsupport::execute(dbPath,
                                     QString("insert into %1 (CollegeEmisNumber, CampusEmisNumber, SurveyYear, IDnumber) "
                                             "values (?, ?, ?, ?)")
                                         .arg(table),
                                     {College, Campus, year, id});
        }
        // An older row of the key at another site follows it too.
        testsupport::execute(dbPath,
                             "insert into tbl_staffdetail (CollegeEmisNumber, CampusEmisNumber, IDnumber, Surname, "
                             "SurveyYear) values (0, ?, ?, 'ONEIL', 2012)",
                             {Campus + 5, id});
    }
    const QStringList YearTables{"tbl_LecturerContactMonth",   "tbl_LecturerQualificationSubject",
                                 "tbl_LecturerTeachingFields", "tbl_LecturerTeachingSubject",
                                 "tbl_StaffQualificationType", "tbl_StaffTraining"};
    // The rows of every staff table (those `where` takes), table by table.
    QStringList everyStaffTable(const QString& where = "1 = 1")
    {
        QStringList out;
        for (const QString& t : YearTables + QStringList{"tbl_staffdetail"})
            out << t + ": " + pagetest::snapshot(dbPath, t, where).join(" / ");
        return out;
    }
};

// Two rules apply here: in the six year tables the new ID goes to the rows of 2013 alone, while in
// tbl_staffdetail it goes to each row with the old ID, whatever its site or year.
TEST_F(UpdateId, MovesTheYearsRowsOfEveryStaffTableAndEveryDetailRow)
{
    fill("O'Neil 7");
    auto* l = select("O'Neil 7");
    boxes.answerInput("O'Neill 7");
    l->cmdUpdateID->click();
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].prompt, "Enter the correct ID number for ONEIL  AB");
    EXPECT_EQ(boxes.asked[0].title, "Staff member: O'Neil 7");
    EXPECT_TRUE(boxes.shown.empty());
    for (const QString& t : YearTables) {
        EXPECT_EQ(ids(t, 2013), QStringList{"O'Neill 7"}) << t.toStdString();
        EXPECT_EQ(ids(t, 2012), QStringList{"O'Neil 7"}) << "another year is untouched: " << t.toStdString();
    }
    const auto detail = rows("select IDnumber, SurveyYear from tbl_staffdetail order by rowid");
    ASSERT_EQ(detail.size(), 2u);
    for (const auto& r : detail) {
        EXPECT_EQ(field(r, "IDnumber").toString(), "O'Neill 7");
        // One of the two rows was stored with 2012, so finding 2013 in both shows that the update
        // also writes the survey year.
        EXPECT_EQ(field(r, "SurveyYear").toInt(), 2013);
    }
    EXPECT_EQ(l->gridEducator->GetText(2, 1), "O'Neill 7");
    EXPECT_EQ(l->SelectedStaffId(), "");
}

// What the user is told: nothing (the ID is changed), that the ID is taken,
// or that no ID was given.
enum class Said { Nothing, Taken, NoNewId };

// What another staff member B2 holds before A1's ID is changed, the answer
// typed, and what the user is told (nothing: the change is made).
struct IdCase {
    std::string label;
    std::function<void(const QString& dbPath)> holder;
    const char* typed;
    Said said;
};
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.label; }

void yearRow(const QString& dbPath, const QString& table, double college, double campus, int year,
             const QString& id = "B2")
{
    testsupport::execute(dbPath,
                         QString("insert into %1 (CollegeEmisNumber, CampusEmisNumber, SurveyYear, IDnumber) "
                                 "values (?, ?, ?, ?)")
                             .arg(table),
                         {college, campus, year, id});
}

const QStringList StaffYearTables{"tbl_LecturerContactMonth",   "tbl_LecturerQualificationSubject",
                                  "tbl_LecturerTeachingFields", "tbl_LecturerTeachingSubject",
                                  "tbl_StaffQualificationType", "tbl_StaffTraining"};

// Another college and one of its campuses.
constexpr double OtherCollege = College + 1, OtherCampus = Campus + 1;

std::vector<IdCase> idCases()
{
    std::vector<IdCase> cases{
        {"ANewId", [](const QString&) {}, "B2", Said::Nothing},
        {"AnIdListedHere", [](const QString& db) { addStaff(db, {.id = "B2", .surname = "BAKER"}); }, "B2",
         Said::Taken},
        {"TheSameIdInAnotherCase", [](const QString& db) { addStaff(db, {.id = "B2", .surname = "BAKER"}); }, "b2",
         Said::Taken},
        // Add New "B2" would open ALPHA's answers for BRAVO coming back.
        {"ARemovedStaffMembersPersonalDataRowAloneHere",
         [](const QString& db) { addStaff(db, {.id = "B2", .surname = "BAKER", .college = 0}); }, "B2", Said::Taken},
        {"AnIdRemovedFromHereWithRowsHere",
         [](const QString& db) {
             addStaff(db, {.id = "B2", .surname = "BAKER", .college = 0});
             yearRow(db, "tbl_StaffTraining", College, Campus, 2013);
         },
         "B2", Said::Taken},
        {"AnIdHeldOnlyInAChecklistOfAnotherSite",
         [](const QString& db) { yearRow(db, "tbl_StaffQualificationType", OtherCollege, OtherCampus, 2013); }, "B2",
         Said::Taken},
        {"AnIdHeldOnlyInTheTeachingFieldsOfAnotherSite",
         [](const QString& db) { yearRow(db, "tbl_LecturerTeachingFields", OtherCollege, OtherCampus, 2013); }, "B2",
         Said::Taken},
        {"AnIdAtAnotherCampusOfThisCollege",
         [](const QString& db) { addStaff(db, {.id = "B2", .surname = "BAKER", .campus = Campus + 1}); }, "B2",
         Said::Taken},
        // Add New "B2" at that campus would read A1's row, of this college.
        {"ARemovedStaffMembersRowAtAnotherCampusOfThisCollege",
         [](const QString& db) {
             testsupport::execute(db, "insert into lst_college (CollegeEmisNumber, CampusEmisNumber) values (?, ?)",
                                  {College, Campus + 1});
             addStaff(db, {.id = "B2", .surname = "BAKER", .college = 0, .campus = Campus + 1});
         },
         "B2", Said::Taken},
        // The change reaches A1's rows there too: both would stand under B2.
        {"TheOldAndTheNewIdTogetherAtAnotherSite",
         [](const QString& db) {
             for (const char* id : {"A1", "B2"}) {
                 addStaff(db, {.id = id, .surname = "ELSEWHERE", .college = OtherCollege, .campus = OtherCampus});
                 yearRow(db, "tbl_StaffTraining", OtherCollege, OtherCampus, 2013, id);
             }
         },
         "B2", Said::Taken},
        {"AnIdAtAnotherCollegeOnly",
         [](const QString& db) {
             addStaff(db, {.id = "B2", .surname = "BAKER", .college = OtherCollege, .campus = OtherCampus});
             yearRow(db, "tbl_StaffTraining", OtherCollege, OtherCampus, 2013);
         },
         "B2", Said::Nothing},
        {"AnIdWithRowsOfAnotherYearOnly",
         [](const QString& db) {
             yearRow(db, "tbl_StaffTraining", College, Campus, 2012);
             yearRow(db, "tbl_StaffQualificationType", College, Campus, 2012);
         },
         "B2", Said::Nothing},
        {"Cancel", [](const QString& db) { addStaff(db, {.id = "B2", .surname = "BAKER", .college = 0}); }, "",
         Said::NoNewId},
    };
    // The new ID in one staff table alone, at this site.
    for (const QString& table : StaffYearTables)
        cases.push_back({"AnIdHeldOnlyIn_" + table.toStdString() + "_Here",
                         [table](const QString& db) { yearRow(db, table, College, Campus, 2013); }, "B2",
                         Said::Taken});
    return cases;
}

class UpdateIdCases : public UpdateId, public ::testing::WithParamInterface<IdCase> {};

TEST_P(UpdateIdCases, TheNewIdIsTakenOnlyWhenItHoldsNoAnswersThePagesWouldShowBesideTheStaffMembersOwn)
{
    const IdCase& c = GetParam();
    fill("A1");
    c.holder(dbPath);
    auto* l = select("A1");
    add({.id = "C3", .surname = "COOK"});  // listed after the list was read
    const QStringList before = everyStaffTable();
    const QString otherSites = QString("CampusEmisNumber not in (%1, %2)").arg(Campus, 0, 'f', 0).arg(Campus + 5, 0, 'f', 0);
    const QStringList elsewhere = everyStaffTable(otherSites);
    boxes.answerInput(c.typed);
    if (c.said != Said::Nothing)
        boxes.answer(msg::IdOk);
    l->cmdUpdateID->click();

    if (c.said == Said::Nothing) {
        EXPECT_TRUE(boxes.shown.empty());
        for (const QString& t : YearTables) {
            EXPECT_FALSE(ids(t).contains("A1")) << t.toStdString();
            EXPECT_TRUE(ids(t).contains(c.typed)) << t.toStdString();
        }
        EXPECT_EQ(rows("select * from tbl_staffdetail where IDnumber = 'A1'").size(), 0u);
        EXPECT_EQ(everyStaffTable(otherSites), elsewhere) << "the rows of the other sites stay their own";
    } else {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  c.said == Said::NoNewId
                      ? QString("You have not entered a new ID number for the staff member")
                      : QString("The ID number %1 already belongs to another staff member, whose answers are stored "
                                "under it. The ID number has not been changed.")
                            .arg(c.typed));
        EXPECT_EQ(everyStaffTable(), before) << "nothing is changed anywhere";
    }
    EXPECT_EQ(l->SelectedStaffId(), "");
    EXPECT_EQ(l->txtNumber->text(), QString::number(rows("select * from tbl_staffdetail where CollegeEmisNumber = ? "
                                                         "and CampusEmisNumber = ?",
                                                         {College, Campus})
                                                        .size()))
        << "the list is read again";
}

INSTANTIATE_TEST_SUITE_P(List, UpdateIdCases, ::testing::ValuesIn(idCases()),
                         [](const auto& info) { return info.param.label; });

TEST_F(UpdateId, CorrectingTheCaseOfOnesOwnIdIsNoClash)
{
    fill("A1");
    auto* l = select("A1");
    boxes.answerInput("a1");
    l->cmdUpdateID->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ids("tbl_StaffTraining"), QStringList{"a1"});
    EXPECT_EQ(l->gridEducator->GetText(2, 1), "a1");
}

// The list was read before another user of the same survey file took the
// staff member off this campus, or gave him another ID.
TEST_F(SelectEducatorTest, RemoveAndUpdateIdOnAListThatIsOutOfDateSayTheStaffMemberIsNoLongerListed)
{
    for (const char* id : {"A1", "B2"})
        add({.id = id, .surname = QString(id) + "SURNAME"});
    testsupport::execute(dbPath, "insert into tbl_StaffTraining values (?, ?, 2013, 'A1', 'Welding', 4, 'X')",
                         {College, Campus});
    const QString gone = "The staff member A1 is no longer listed at this campus. The list has been read again.";

    auto* l = select("A1");
    testsupport::execute(dbPath, "update tbl_staffdetail set CollegeEmisNumber = 0 where IDnumber = 'A1'");
    add({.id = "C3", .surname = "COOK"});
    boxes.answer(msg::IdYes);
    boxes.answer(msg::IdOk);
    l->cmdDelete->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, gone);
    EXPECT_EQ(boxes.shown[1].title, "User Message");
    EXPECT_EQ(l->txtNumber->text(), "2");
    EXPECT_EQ(l->gridEducator->GetText(2, 1), "B2");
    EXPECT_EQ(l->gridEducator->GetText(2, 2), "C3");
    EXPECT_EQ(l->SelectedStaffId(), "");

    // Restored meanwhile and then re-keyed by the other user.
    testsupport::execute(dbPath, "update tbl_staffdetail set CollegeEmisNumber = ? where IDnumber = 'A1'", {College});
    l->Form_Activate();
    l = select("A1");
    testsupport::execute(dbPath, "update tbl_staffdetail set IDnumber = 'A9' where IDnumber = 'A1'");
    boxes.shown.clear();
    boxes.answerInput("D4");
    boxes.answer(msg::IdOk);
    l->cmdUpdateID->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, gone);
    EXPECT_EQ(ids("tbl_StaffTraining"), QStringList{"A1"}) << "no row of the old ID moves";
    EXPECT_EQ(rows("select * from tbl_staffdetail where IDnumber = 'D4'").size(), 0u);
    EXPECT_EQ(l->txtNumber->text(), "3");
}

// A staff page open beside the list while the list (or another program)
// renames or removes its staff member: its Save stores nothing, and says so.
struct GoneCase {
    const char* label;
    QPushButton* frmSelectEducator::*opens;
    void (*change)(survey::StaffPage*);  // what the user then types on the page
    void (*gone)(frmSelectEducator*, msg::ScriptedBackend&, const QString& dbPath);
};
void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.label; }

void typePhone(survey::StaffPage* p)
{
    ASSERT_TRUE(static_cast<personnel::frmEducatorData*>(p)->gridgeneral->typeText(2, 10, "0825550000"));
}
void tickChecklist(survey::StaffPage* p)
{
    auto* q = static_cast<personnel::frmLecQualifications1*>(p);
    ASSERT_TRUE(q->gridQual->toggleCheck(3, q->rowOfCode(3)));
}
void renamedOnTheList(frmSelectEducator* l, msg::ScriptedBackend& boxes, const QString&)
{
    boxes.answerInput("A2");
    l->cmdUpdateID->click();
}
void removedOnTheList(frmSelectEducator* l, msg::ScriptedBackend& boxes, const QString&)
{
    boxes.answer(msg::IdYes);
    l->cmdDelete->click();
}
void removedByAnotherProgram(frmSelectEducator*, msg::ScriptedBackend&, const QString& dbPath)
{
    testsupport::execute(dbPath, "update tbl_staffdetail set CollegeEmisNumber = 0 where IDnumber = 'A1'");
}

class StaffMemberGone : public UpdateId, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(StaffMemberGone, ThePageBesideTheListSavesNothingForThemAndSaysSo)
{
    fill("A1");
    testsupport::execute(dbPath, "update tbl_StaffTraining set CourseName = 'Welding' where IDnumber = 'A1'");
    auto* l = select("A1");
    (l->*GetParam().opens)->click();
    auto* page = dynamic_cast<survey::StaffPage*>(forms::Registry::instance().loaded(
        GetParam().opens == &frmSelectEducator::cmdEdit ? "frmEducatorData" : "frmLecQualifications1"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    ASSERT_TRUE(boxes.shown.empty());

    select("A1");
    GetParam().gone(l, boxes, dbPath);
    boxes.shown.clear();  // the list's own question, if it asked one
    const QStringList afterTheList = everyStaffTable();

    GetParam().change(page);
    ASSERT_TRUE(page->isUnsaved());
    boxes.answer(msg::IdOk);
    page->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "User Message");
    EXPECT_EQ(boxes.shown[0].text,
              "The staff member A1 is no longer listed under this ID number at this campus: the personnel list has "
              "changed since this page was opened (the staff member was removed, or given another ID number). "
              "Nothing has been saved.\r\n\r\nOpen the staff member again from the personnel list, then enter your "
              "changes there.");
    EXPECT_EQ(everyStaffTable(), afterTheList) << "A1 is not stored again";
    EXPECT_TRUE(page->isUnsaved()) << "the mark stays";
}

INSTANTIATE_TEST_SUITE_P(
    List, StaffMemberGone,
    ::testing::Values(GoneCase{"PersonalDataRenamedOnTheList", &frmSelectEducator::cmdEdit, typePhone, renamedOnTheList},
                      GoneCase{"PersonalDataRemovedOnTheList", &frmSelectEducator::cmdEdit, typePhone, removedOnTheList},
                      GoneCase{"PersonalDataRemovedByAnotherProgram", &frmSelectEducator::cmdEdit, typePhone,
                               removedByAnotherProgram},
                      GoneCase{"ChecklistRenamedOnTheList", &frmSelectEducator::cmdSpecialisation, tickChecklist,
                               renamedOnTheList}),
    [](const auto& info) { return std::string(info.param.label); });

// Every answer the personal data of a new staff member needs, typed.
void typeNewStaffMember(personnel::frmEducatorData* data)
{
    for (const auto& [col, row, text] : std::vector<std::tuple<int, int, QString>>{
             {7, 1, "2"}, {7, 2, "1"}, {2, 3, "MR"}, {4, 3, "N"}, {6, 3, "NEW"}, {4, 6, "1"}, {2, 9, "1970/05/17"},
             {7, 5, "1"}, {7, 18, "1"}, {7, 12, "7"}})
        ASSERT_TRUE(data->gridgeneral->typeText(col, row, text)) << col << "," << row;
}

// Opened for a new ID, the page finds at its save that another program has
// stored a staff member under it at this college meanwhile: it asks before
// that row is replaced.
TEST_F(UpdateId, ANewStaffMembersPageAsksBeforeReplacingARowStoredUnderTheIdMeanwhile)
{
    auto* l = open();
    boxes.answerInput("N1");
    l->cmdAddNew->click();
    auto* data = dynamic_cast<personnel::frmEducatorData*>(forms::Registry::instance().loaded("frmEducatorData"));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->FormMode(), "New");
    add({.id = "N1", .surname = "THEIRS"});
    typeNewStaffMember(data);
    const QStringList theirs = pagetest::snapshot(dbPath, "tbl_staffdetail");

    boxes.answer(msg::IdNo);
    data->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("The stored details of staff member N1 at this college are not the "
                                               "ones shown on this page"))
        << boxes.shown[0].text.toStdString();
    EXPECT_EQ(pagetest::snapshot(dbPath, "tbl_staffdetail"), theirs);
    EXPECT_TRUE(data->isUnsaved());

    boxes.answer(msg::IdYes);
    data->cmdSave->click();
    const auto r = rows("select Surname from tbl_staffdetail where IDnumber = 'N1'");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(field(r[0], "Surname").toString(), "NEW");
    EXPECT_FALSE(data->isUnsaved());
}

// A page opened for a new staff member stores them, and from then on they
// are listed like any other.
TEST_F(UpdateId, ANewStaffMembersPageStoresThemAndRefusesOnceTheyAreRemoved)
{
    auto* l = open();
    boxes.answerInput("N1");
    l->cmdAddNew->click();
    auto* page = forms::Registry::instance().loaded("frmEducatorData");
    auto* data = dynamic_cast<personnel::frmEducatorData*>(page);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->FormMode(), "New");
    typeNewStaffMember(data);
    data->cmdSave->click();
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].text.toStdString();
    ASSERT_EQ(rows("select * from tbl_staffdetail where IDnumber = 'N1' and CollegeEmisNumber = ?", {College}).size(),
              1u);

    l->Form_Activate();
    select("N1");
    boxes.answer(msg::IdYes);
    l->cmdDelete->click();
    ASSERT_TRUE(data->gridgeneral->typeText(2, 10, "0825550000"));
    boxes.answer(msg::IdOk);
    data->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.startsWith("The staff member N1 is no longer listed")) << boxes.shown[1].text.toStdString();
    EXPECT_EQ(rows("select * from tbl_staffdetail where IDnumber = 'N1' and CollegeEmisNumber <> 0").size(), 0u);
}

TEST_F(UpdateId, AFailingStatementIsReportedAndMovesNothing)
{
    errorReportsExpected = true;
    fill("A1");
    // With the last table missing, the earlier updates have already run when the error comes.
    // Finding the old ID in the other tables therefore proves that they were undone together.
    testsupport::execute(dbPath, "drop table tbl_StaffTraining");  // the last of the seven
    auto* l = select("A1");
    boxes.answerInput("A2");
    l->cmdUpdateID->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].title.startsWith("Error : "));
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmSelectEducator"));
    // The dropped table is left out, as a query on it would fail by itself.
    for (const QString& t : YearTables.mid(0, 5))
        EXPECT_EQ(ids(t), QStringList{"A1"}) << t.toStdString();
    EXPECT_EQ(rows("select * from tbl_staffdetail where IDnumber = 'A2'").size(), 0u);
    EXPECT_EQ(l->gridEducator->GetText(2, 1), "A1");
}

TEST_F(SelectEducatorTest, BackFromAStaffPageTheListIsReadAgainAndNothingIsSelected)
{
    add({.id = "A1", .surname = "ADAMS"});
    auto* l = select("A1");
    l->cmdSpecialisation->click();
    auto* page = forms::form<personnel::frmLecQualifications1>("frmLecQualifications1");
    // Added while the staff page is open, so B2 can appear only if the list is read again on the
    // return.
    add({.id = "B2", .surname = "BAKER"});
    page->cmdMenu->click();  // Staff List
    EXPECT_FALSE(loaded("frmLecQualifications1"));
    EXPECT_EQ(l->txtNumber->text(), "2");
    EXPECT_EQ(l->gridEducator->GetText(2, 2), "B2");
    EXPECT_EQ(l->SelectedStaffId(), "");
}

TEST_F(SelectEducatorTest, TheStaffListPrintsOnTheSheetsItIsCountedForWithTheHeadingOnTheFirst)
{
    addNumbered(120);
    auto* l = open();
    print::printer().setOrientation(print::Landscape);  // as a landscape page print leaves it
    l->cmdPrint->click();
    ASSERT_EQ(printed->jobs.size(), 1u);
    const auto& job = printed->jobs[0];
    EXPECT_EQ(job.orientation, print::Portrait);
    // An A4 sheet is 16840 twips high; the list is drawn from 800 down to
    // 1000 above the foot, under its heading row, 255 twips a row: 57 staff
    // members a sheet, so 120 take three sheets and the third holds six.
    const struct {
        const char* first;
        const char* last;
    } sheets[] = {{"ID000", "ID056"}, {"ID057", "ID113"}, {"ID114", "ID119"}};
    ASSERT_EQ(job.sheets.size(), std::size(sheets));
    for (std::size_t s = 0; s < job.sheets.size(); ++s) {
        QStringList lines, ids;
        int grids = 0;
        for (const auto& it : job.sheets[s].items) {
            if (it.kind == print::RecordingBackend::Item::Text) {
                lines << it.run.text;
                continue;
            }
            ++grids;
            EXPECT_EQ(it.page, int(s) + 1);
            EXPECT_DOUBLE_EQ(it.rect.left(), 300);
            EXPECT_DOUBLE_EQ(it.rect.top(), 800);
            ids += it.texts.filter(QRegularExpression("^ID\\d{3}$"));
        }
        EXPECT_EQ(grids, 1);
        EXPECT_EQ(lines.contains("Educator List "), s == 0) << "sheet " << s + 1;
        ASSERT_FALSE(ids.isEmpty()) << "sheet " << s + 1 << " lists nobody";
        EXPECT_EQ(ids.front(), sheets[s].first) << "sheet " << s + 1;
        EXPECT_EQ(ids.back(), sheets[s].last) << "sheet " << s + 1;
    }
}

TEST_F(SelectEducatorTest, CancelInThePrinterDialogPrintsNeitherPrint)
{
    errorReportsExpected = true;
    add({.id = "A1", .surname = "ADAMS"});
    auto* l = select("A1");
    // Both the tick and a selection are set so that the checks for their clearing at the end mean
    // something.
    l->chAll->setChecked(true);
    // The order matters: with nobody selected and the box unticked the survey button asks for a
    // selection, so reaching the printer dialog shows that the cancelled list print did not clear
    // both.
    for (QPushButton* b : {l->cmdPrint, l->cmdPrintSurvey}) {
        boxes.shown.clear();
        print::PrinterDialog::script(false);
        b->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Error : 32755");
        EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmSelectEducator"));
        EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
    }
    EXPECT_TRUE(printed->jobs.empty());
    EXPECT_FALSE(l->chAll->isChecked());
    EXPECT_EQ(l->SelectedStaffId(), "");
}

TEST_F(SelectEducatorTest, TheStaffSurveyOfEveryoneIsOneJobOfEachStaffMembersSheetsInListOrder)
{
    ORV_REQUIRE_TOOL("pdftotext");
    add({.id = "B2", .surname = "BAKER"});
    add({.id = "A1", .surname = "ADAMS"});
    testsupport::execute(dbPath, "insert into tbl_StaffQualificationType values (?, ?, 2013, 'B2', 39, 'Boilermaker', '', 2)",
                         {College, Campus});
    QTemporaryDir out;
    const QString pdf = out.path() + "/survey.pdf";
    print::printer().setBackend(print::makePdfBackend(pdf));
    print::printer().setOrientation(print::Landscape);
    auto* l = select("B2");
    l->chAll->setChecked(true);
    l->cmdPrintSurvey->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(testsupport::pdfJobs(pdf).size(), 1u) << "one print job";
    const auto [sheets, text] = testsupport::readPdf(pdf);
    const int each = SheetsPerStaffMember;
    EXPECT_EQ(sheets, 2 * each) << "no empty sheet between or after the staff members";
    const QSizeF size = testsupport::pdfPageSize(pdf);
    EXPECT_LT(size.width(), size.height()) << "portrait";
    const QStringList sheet = text.split('\f');
    ASSERT_GE(sheet.size(), 2 * each);
    EXPECT_TRUE(sheet[0].contains("Staff ID: A1")) << "list order";
    EXPECT_TRUE(sheet[each].contains("Staff ID: B2"));
    EXPECT_TRUE(sheet[1].contains("School leaving certificate"));
    EXPECT_TRUE(sheet[each + 2].contains("Boilermaker"));
    EXPECT_FALSE(sheet[2].contains("Boilermaker")) << "no answer of one staff member on another's sheets";
    EXPECT_FALSE(l->chAll->isChecked());
    EXPECT_EQ(l->SelectedStaffId(), "");
}

TEST_F(SelectEducatorTest, AStaffPageThatCannotLoadSaysSoItselfAndTheSurveyPrintsOnWithoutItsSheets)
{
    add({.id = "A1", .surname = "ADAMS"});
    testsupport::execute(dbPath, "drop table tbl_StaffQualificationType");  // the two checklist pages
    auto* l = select("A1");
    boxes.answer(msg::IdOk);
    boxes.answer(msg::IdOk);
    l->cmdPrintSurvey->click();
    ASSERT_EQ(boxes.shown.size(), 2u) << "each checklist page tells its own load error, as when it is opened";
    for (const auto& b : boxes.shown)
        EXPECT_TRUE(b.text.contains("tbl_StaffQualificationType")) << b.text.toStdString();
    ASSERT_EQ(printed->jobs.size(), 1u) << "the run goes on to its end";
    EXPECT_EQ(printed->jobs[0].sheets.size(), 4u) << "the five sheets less the checklist's own";
    EXPECT_EQ(printed->abortedJobs, 0);
    EXPECT_EQ(l->SelectedStaffId(), "");
}

TEST_F(SelectEducatorTest, TheSurveyOfOneStaffMemberLeavesAPageOpenOnTheScreenAsItIs)
{
    add({.id = "A1", .surname = "ADAMS"});
    add({.id = "B2", .surname = "BAKER"});
    auto* open = forms::form<personnel::frmEducatorData>("frmEducatorData");
    open->setEducatorId("B2");
    open->setFormMode("Edit");
    open->Show();
    ASSERT_TRUE(open->gridgeneral->typeText(4, 3, "ZZ"));
    auto* l = select("A1");
    l->cmdPrintSurvey->click();
    ASSERT_EQ(printed->jobs.size(), 1u);
    EXPECT_EQ(int(printed->jobs[0].sheets.size()), SheetsPerStaffMember);
    EXPECT_EQ(printed->jobs[0].orientation, print::Portrait);
    QStringList lines;
    for (const auto& s : printed->jobs[0].sheets)
        for (const auto& it : s.items)
            if (it.kind == print::RecordingBackend::Item::Text)
                lines << it.run.text;
    EXPECT_TRUE(lines.contains(" EMIS NUMBER: 200000002 Staff ID: A1")) << lines.join('|').toStdString();
    EXPECT_EQ(forms::Registry::instance().loaded("frmEducatorData"), open);
    EXPECT_EQ(open->EducatorId(), "B2");
    EXPECT_EQ(open->gridgeneral->GetText(4, 3), "ZZ");
    EXPECT_TRUE(open->isUnsaved());
}

class LeaveList : public SelectEducatorTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(LeaveList, ShowsItsTargetAndUnloadsTheListWithoutAQuestion)
{
    auto* l = open();
    core::ctx().EditMode = "Add";
    (l->*GetParam().button)->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(loaded("frmSelectEducator"));
    EXPECT_TRUE(loaded(GetParam().window));
    if (QString(GetParam().window) == "frmMainMenu")
        EXPECT_EQ(core::ctx().EditMode, "Edit");
}

INSTANTIATE_TEST_SUITE_P(List, LeaveList,
                         ::testing::Values(ButtonCase{"MainMenu", &frmSelectEducator::cmdMenu, "frmMainMenu"},
                                           ButtonCase{"PreviousSection", &frmSelectEducator::cmdPrevious, "frmAnnexure4"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SelectEducatorTest, TheMainMenusIndividualStaffDataOpensTheListOfTheSite)
{
    add({.id = "A1", .surname = "ADAMS"});
    core::ctx().EditMode = "Edit";
    auto* menu = forms::form<shell::frmMainMenu>("frmMainMenu");
    menu->Show();
    menu->cmdStaff->click();
    EXPECT_FALSE(loaded("frmMainMenu"));
    auto* l = dynamic_cast<frmSelectEducator*>(forms::Registry::instance().loaded("frmSelectEducator"));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->txtNumber->text(), "1");
    EXPECT_EQ(l->gridEducator->GetText(2, 1), "A1");
}

TEST_F(SelectEducatorTest, TheWindowKeepsItsDesignAndNamesItsControls)
{
    auto* l = open();
    testsupport::expectFitsDesign(l, {l->gridEducator}, 11580, 9075);
    // A text box has no caption of its own, so assistive software relies on this name to say what
    // the number counts.
    EXPECT_EQ(l->txtNumber->accessibleName(), "Number of Staff members:");
    EXPECT_EQ(l->cmdSpecialisation->toolTip(), "Subject Majors");
    EXPECT_EQ(l->chAll->text(), "Print for all staff");
    pagetest::expectLabel(l->Label3, "CLICK on a name to select the Staff Member", true, false);
    pagetest::expectLabel(l->Label2,
                          "Please add any missing staff members or remove staff that are no longer at your campus. A "
                          "staff member's details can be updated by selecting the staff member and clicking on "
                          "View/Update General Details. Please update each lecturer's teaching details for 2013. ",
                          true, true);
}

} // namespace
