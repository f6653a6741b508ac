// The personal data and training page: New and Edit, what its cells take,
// the checks in their order with the cells they highlight, the one row of
// tbl_staffdetail it inserts or updates, the training lines, its two ways
// out and its print.
#include "PersonnelTest.h"

#include "support/PageDesign.h"

#include "personnel/frmEducatorData.h"
#include "personnel/frmLecQualifications1.h"
#include "personnel/frmSelectEducator.h"
#include "core/CaptureContext.h"

namespace {

using personnel::frmEducatorData;
using pagetest::field;
using namespace personneltest;

const QString Key = "8001015009087";
// The space at the end is part of the message, which is compared whole.
const QString Highlighted = "Please complete the highlighted fields to continue ";

// Every answer of the page as typed, where it is stored, and how the page
// shows it (as stored unless said).
struct Answer {
    // Column and row count from 1, as the grid's own calls do.
    int col, row;
    const char* typed;
    const char* column;
    QVariant stored;
    // Null means that the cell shows the stored value's text. It is set where the two differ, as
    // for the date of birth.
    const char* shown = nullptr;
    QString shownText() const { return shown ? QString(shown) : stored.toString(); }
};
// The cells change some answers on entry: "mr" is kept as "MR", and "21/03/1975" is stored as
// 1975-03-21 and shown as 1975/03/21. The surname has an apostrophe so that quoting is tested too.
// The key cells of row 7 are absent because they take no typing.
const std::vector<Answer> Answers = {
    {7, 1, "2", "SiteType", 2},
    {7, 2, "1", "StaffCategoryCD", 1},
    {2, 3, "mr", "Title", "MR"},
    {4, 3, "ab", "Initials", "AB"},
    {6, 3, "o'neil", "Surname", "O'NEIL"},
    {2, 4, "12345678", "PersalNo", "12345678"},
    {6, 4, "E-77/1", "employeenumber", "E-77/1"},
    {2, 5, "998877", "sacenumber", "998877"},
    {7, 5, "2", "GenderCD", 2},
    {4, 6, "1", "citizenstatusCD", 1},
    {5, 8, "Lesotho", "Nationality", "Lesotho"},
    {2, 9, "21/03/1975", "dateofbirth", "1975-03-21", "1975/03/21"},
    {7, 9, "3", "PopulationGroupCD", 3},
    {2, 10, "0821234567", "Cellphone", "0821234567"},
    {6, 10, "0211234567", "hometelephone", "0211234567"},
    {7, 11, "10", "homelanguagecd", 10},
    {7, 12, "6", "DisabilityCD", 6},
    {2, 13, "Partial sight", "disabilityother", "Partial sight"},
    {7, 15, "4", "personnelcategorycd", 4},
    {7, 16, "2", "AppointmentnatureCD", 2},
    {7, 17, "2", "DurationCD", 2},
    {7, 18, "1", "RemunerationCD", 1},
};

// The answers a save needs, in the order they are checked.
const std::vector<survey::Cell> Required = {{4, 3}, {6, 3}, {2, 3}, {4, 6}, {7, 1},
                                            {7, 2}, {2, 9}, {7, 5}, {7, 18}, {7, 12}};

// The helpers read the tables directly, so a test can tell what is stored from what the page
// shows.
class EducatorDataTest : public pagetest::SiteTest {
protected:
    EducatorDataTest() : SiteTest(personneltest::College, personneltest::Campus) {}
    // The key and the mode are set before Show, because they decide what the page loads and
    // displays.
    frmEducatorData* open(const QString& key, const char* mode)
    {
        auto* p = forms::form<frmEducatorData>("frmEducatorData");
        EXPECT_NE(p, nullptr);
        EXPECT_TRUE(p->setEducatorId(key));
        p->setFormMode(mode);
        p->Show();
        return p;
    }
    // typeText reports whether the cell took the text, so a refused answer fails here under its
    // column name and not later at the save.
    static void typeAll(frmEducatorData* p)
    {
        for (const Answer& a : Answers)
            EXPECT_TRUE(p->gridgeneral->typeText(a.col, a.row, a.typed)) << a.column;
    }
    // Looks across all sites and years. The oldest row comes first, which the tests rely on when
    // they index the result.
    std::vector<QVariantMap> detail(const QString& key = Key)
    {
        return rows("select * from tbl_staffdetail where IDnumber = ? order by rowid", {key});
    }
    // Filters by year but not by site, so lines of the same key at another campus are counted as
    // well.
    std::vector<QVariantMap> training(const QString& key = Key, int year = 2013)
    {
        return rows("select * from tbl_StaffTraining where IDnumber = ? and SurveyYear = ? order by rowid", {key, year});
    }
    // The page is unloaded first so that a new one reads the database; otherwise the typed answers
    // could still be on the old one. Pointers to the former page are no longer valid.
    void reopen(const QString& key = Key)
    {
        forms::Registry::instance().unload("frmEducatorData");
        page = open(key, "Edit");
    }
    frmEducatorData* page = nullptr;
};

TEST_F(EducatorDataTest, ANewKeyShowsInBothIdCellsAndTheFrameCaption)
{
    page = open(Key, "New");
    EXPECT_EQ(page->windowTitle(), " ORV ANNUAL Survey -  Emis Number : 200000002-  ID number: " + Key);
    // With citizenship not yet answered the key stands in both the ID and the passport cell. The
    // pointers belong to temporaries that live until the end of this statement, so they cannot be
    // kept for later.
    pagetest::expectTexts(page->gridgeneral, {{2, 7, Key.toUtf8().constData()}, {6, 7, Key.toUtf8().constData()}});
    EXPECT_EQ(page->Frame1->title(), Key);
    EXPECT_TRUE(page->Frame1->font().bold());
    EXPECT_EQ(page->gridgeneral->ActiveCol(), 7);
    EXPECT_EQ(page->gridgeneral->ActiveRow(), 1);
    // Both key cells refuse typing, whatever the text.
    EXPECT_FALSE(page->gridgeneral->typeText(2, 7, "1")) << "the key is set from the personnel list only";
    EXPECT_FALSE(page->gridgeneral->typeText(6, 7, "X"));
    for (const auto& [b, caption] : std::vector<std::pair<QPushButton*, const char*>>{
             {page->cmdSave, "Save"}, {page->cmdNext, "Next"}, {page->cmdPrevious, "Staff List"},
             {page->cmdPrintPage, "Print Page"}})
        EXPECT_EQ(b->text(), caption);
    EXPECT_EQ(page->Label2->text(), "ID or Passport number can only be updated from the staff list page");
    EXPECT_EQ(page->Label1->text(), "Please complete this information for every staff member at the college or campus");
    testsupport::expectFitsDesign(page, {page->gridgeneral, page->gridTraining}, 11580, 9075);
}

TEST_F(EducatorDataTest, EachCellTakesWhatItsQuestionAllows)
{
    page = open(Key, "New");
    // The cases run in order on one page, and the last field is what the cell holds after the
    // attempt. A refused text leaves the former content: language 13 is taken, 14 is refused and
    // 13 stays. A telephone number of 11 digits is refused, one of 10 is taken.
    const struct {
        int col, row;
        const char* typed;
        bool taken;
        const char* shown;
    } cases[] = {
        {2, 3, "dr", true, "DR"},          {6, 3, "van der merwe", true, "VAN DER MERWE"},
        {2, 4, "12a", false, ""},          {2, 5, "1234567890123456", false, ""},
        {2, 10, "08212345678", false, ""}, {2, 10, "0821234567", true, "0821234567"},
        {7, 1, "3", false, ""},            {7, 1, "1.5", false, ""},
        {7, 11, "13", true, "13"},         {7, 11, "14", false, "13"},
        {7, 12, "0", false, ""},           {2, 9, "1899/12/31", false, ""},
        {2, 9, "2100-12-31", true, "2100/12/31"}, {2, 9, "17/05/1970", true, "1970/05/17"},
        {2, 13, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false, ""},  // 31 characters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page->gridgeneral->typeText(c.col, c.row, c.typed), c.taken) << c.col << "," << c.row << " " << c.typed;
        EXPECT_EQ(page->gridgeneral->GetText(c.col, c.row), c.shown) << c.col << "," << c.row;
    }
    // Hours go up to 9999. Row 2 is the first training line.
    EXPECT_FALSE(page->gridTraining->typeText(3, 2, "10000"));
    EXPECT_TRUE(page->gridTraining->typeText(3, 2, "9999"));
}

TEST_F(EducatorDataTest, SaveInsertsOneRowOfEveryAnswerAndEditReadsItBack)
{
    page = open(Key, "New");
    typeAll(page);
    EXPECT_TRUE(page->isUnsaved());
    page->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(page->isUnsaved());
    // The first save turns New into Edit, since the staff member now has a row.
    EXPECT_EQ(page->FormMode(), "Edit");
    auto r = detail();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(field(r[0], "CollegeEmisNumber").toDouble(), College);
    EXPECT_EQ(field(r[0], "CampusEmisNumber").toDouble(), Campus);
    EXPECT_EQ(field(r[0], "SurveyYear").toInt(), 2013);
    // Both sides are compared as text, so it does not matter which number type the database
    // returns.
    for (const Answer& a : Answers)
        EXPECT_EQ(field(r[0], a.column).toString(), a.stored.toString()) << a.column;
    // The typeof function of SQLite tells how the value is stored; reading it as a string would
    // hide a date kept as a number.
    EXPECT_EQ(rows("select typeof(dateofbirth) as t from tbl_staffdetail")[0].value("t").toString(), "text");

    // A newly loaded page shows what was stored and not what was typed, so "mr" has to come back
    // as "MR".
    reopen();
    for (const Answer& a : Answers)
        EXPECT_EQ(page->gridgeneral->GetText(a.col, a.row), a.shownText()) << a.column;
    pagetest::expectTexts(page->gridgeneral, {{2, 7, Key.toUtf8().constData()}});
    EXPECT_EQ(page->Frame1->title(), "") << "Edit shows no key in the frame";
    EXPECT_FALSE(page->isUnsaved());
}

TEST_F(EducatorDataTest, TheDateOfBirthShowsTheCenturyFirstWithSlashesAndIsStoredAsTheDateTyped)
{
    // Fields not named here keep the defaults of Staff; the date of birth is fixed in the insert
    // statement.
    addStaff(dbPath, {.id = Key, .surname = "ONEIL"});  // born 1970-05-17
    page = open(Key, "Edit");
    EXPECT_EQ(page->gridgeneral->GetText(2, 9), "1970/05/17");

    // Year first or day first is taken, with slashes or hyphens in the year-first form. Month 13
    // is refused, and so is 30 February, as 1980 had 29 days in that month. Full stops are not
    // taken as separators.
    const struct {
        const char* typed;
        bool taken;
    } typed[] = {{"1980/03/25", true}, {"1980-03-25", true}, {"25/03/1980", true},
                 {"1980/13/25", false}, {"1980/02/30", false}, {"1980.03.25", false}};
    for (const auto& t : typed) {
        // Puts a known other date in the cell before each attempt. A refusal then shows as
        // 1971/01/01, and an accepted text cannot pass by leaving the former result in place.
        ASSERT_TRUE(page->gridgeneral->typeText(2, 9, "1971/01/01"));
        EXPECT_EQ(page->gridgeneral->typeText(2, 9, t.typed), t.taken) << t.typed;
        EXPECT_EQ(page->gridgeneral->GetText(2, 9), t.taken ? "1980/03/25" : "1971/01/01") << t.typed;
    }

    // The last attempt was refused and left 1971/01/01, so the date to be saved is typed again.
    ASSERT_TRUE(page->gridgeneral->typeText(2, 9, "1980/03/25"));
    page->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty()) << "ten characters, as the save asks";
    const auto r = rows("select dateofbirth, typeof(dateofbirth) as t from tbl_staffdetail");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(field(r[0], "dateofbirth").toString(), "1980-03-25");
    EXPECT_EQ(field(r[0], "t").toString(), "text");
    reopen();
    EXPECT_EQ(page->gridgeneral->GetText(2, 9), "1980/03/25");
}

TEST_F(EducatorDataTest, ACourseWithoutAServiceProviderStoresAnEmptyText)
{
    page = open(Key, "New");
    typeAll(page);
    // Column 4, the service provider, is left untouched.
    pagetest::typeInto(page->gridTraining, {{2, 2, "Welding"}, {3, 2, "40"}});
    page->cmdSave->click();
    const auto r = rows("select Serviceprovider, typeof(Serviceprovider) as t from tbl_StaffTraining");
    ASSERT_EQ(r.size(), 1u);
    // A NULL would also read back as an empty string, so the comparison of the text alone could
    // not tell the two apart. The stored type does.
    EXPECT_EQ(field(r[0], "t").toString(), "text") << "not NULL";
    EXPECT_EQ(field(r[0], "Serviceprovider").toString(), "");
    reopen();
    pagetest::expectTexts(page->gridTraining, {{2, 2, "Welding"}, {4, 2, ""}});
}

TEST_F(EducatorDataTest, APassportHoldersKeyIsReadIntoThePassportCell)
{
    // Citizenship 2 goes with a passport. The key holds a space and an apostrophe, so each
    // statement that looks it up has to cope with both.
    addStaff(dbPath, {.id = "P123 O'Hara", .surname = "OHARA", .citizen = 2});
    page = open("P123 O'Hara", "Edit");
    pagetest::expectTexts(page->gridgeneral, {{2, 7, "P123 O'Hara"}, {6, 7, "P123 O'Hara"}, {4, 6, "2"}});
    // Nothing was changed, yet the save has to find the row by its key and update it; a failed
    // match would leave two rows.
    page->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(detail("P123 O'Hara").size(), 1u);
}

TEST_F(EducatorDataTest, AChangedCitizenshipLeavesNoKeyAndTheSaveIsRefused)
{
    addStaff(dbPath, {.id = Key, .surname = "ONEIL", .citizen = 1});
    const QStringList before = pagetest::snapshot(dbPath, "tbl_staffdetail");
    page = open(Key, "Edit");
    // The key was stored with citizenship 1. Changing that answer to 2 is enough to leave the page
    // without a key, and the user cannot type one, as the key cells are locked.
    ASSERT_TRUE(page->gridgeneral->typeText(4, 6, "2"));
    boxes.answer(msg::IdOk);
    page->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u) << "the first check stops the others";
    EXPECT_EQ(boxes.shown[0].text, "You must complete the ID number or Passport number to save");
    // The whole table is compared with its state before, so a write to any row would show.
    EXPECT_EQ(pagetest::snapshot(dbPath, "tbl_staffdetail"), before);
    EXPECT_TRUE(page->isUnsaved());
}

// A required answer left out, and what is left in its cell.
struct Missing {
    // Left is the text typed over the good answer. It is usually empty, but three blanks for the
    // initials must count as missing too.
    survey::Cell cell;
    const char* left;
};
// GoogleTest finds this function by its name and the argument's type, and uses it to print the
// parameter. Without it a failure would show the raw bytes.
void PrintTo(const Missing& m, std::ostream* os) { *os << m.cell.col << "," << m.cell.row; }

// Joins the page's fixture with a parameter, so the helpers above serve these tests as well.
class RequiredAnswer : public EducatorDataTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(RequiredAnswer, MissingItIsRefusedWithItsCellHighlighted)
{
    const auto [missing, left] = GetParam();
    page = open(Key, "New");
    // Everything is answered first and then one cell is emptied, so that a single reason for the
    // refusal remains.
    typeAll(page);
    ASSERT_TRUE(page->gridgeneral->typeText(missing.col, missing.row, left));
    // A training line is typed too, to show that the refusal holds back the personal data but not
    // the training.
    ASSERT_TRUE(page->gridTraining->typeText(2, 2, "Welding"));
    boxes.answer(msg::IdOk);
    page->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, Highlighted);
    EXPECT_EQ(boxes.shown[0].icon, msg::Icon::None) << "a plain box";
    // Checks all required cells, not just the missing one: the others must stay white.
    for (const survey::Cell& c : Required)
        EXPECT_EQ(page->gridgeneral->cellBackColor(c.col, c.row), c == missing ? Colours::Yellow : Colours::White)
            << c.col << "," << c.row;
    EXPECT_TRUE(detail().empty()) << "no personal data are stored";
    EXPECT_EQ(training().size(), 1u) << "the training lines are";
    EXPECT_TRUE(page->isUnsaved()) << "the refusal keeps the mark";
    // The mode is Edit although no personal row exists yet. The mode therefore cannot tell the
    // next save whether to insert or to update, and the completed save below still has to insert
    // one row.
    EXPECT_EQ(page->FormMode(), "Edit");

    // Completed, the same page saves and the highlight goes.
    boxes.shown.clear();
    // Looks up the good answer for the missing cell. Each cell of Required also stands in Answers,
    // so the search finds one; a new required cell has to be entered in both.
    const auto answer = std::find_if(Answers.begin(), Answers.end(),
                                     [&](const Answer& a) { return a.col == missing.col && a.row == missing.row; });
    ASSERT_TRUE(page->gridgeneral->typeText(missing.col, missing.row, answer->typed));
    page->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(detail().size(), 1u);
    EXPECT_EQ(page->gridgeneral->cellBackColor(missing.col, missing.row), Colours::White);
    EXPECT_FALSE(page->isUnsaved());
}

// The same ten cells as in Required, one test for each. A cell added there needs a line here as
// well.
INSTANTIATE_TEST_SUITE_P(EducatorData, RequiredAnswer,
                         ::testing::Values(Missing{{4, 3}, "   "}, Missing{{6, 3}, ""}, Missing{{2, 3}, ""},
                                           Missing{{4, 6}, ""}, Missing{{7, 1}, ""}, Missing{{7, 2}, ""},
                                           Missing{{2, 9}, ""}, Missing{{7, 5}, ""}, Missing{{7, 18}, ""},
                                           Missing{{7, 12}, ""}),
                         [](const auto& info) {
                             // Gives names such as Cell4_3; an underscore parts the numbers
                             // because a test name cannot hold a comma.
                             return "Cell" + std::to_string(info.param.cell.col) + "_" +
                                    std::to_string(info.param.cell.row);
                         });

TEST_F(EducatorDataTest, TheRowOfThisCollegeIsUpdatedAndAnotherCollegesIsLeftAlone)
{
    // Stored at another campus of this college: the update moves it here.
    addStaff(dbPath, {.id = Key, .surname = "ONEIL", .campus = Campus + 1});
    // The stored campus is one higher than this site's. The save still finds the row, because it
    // goes by key and college, and writes this site's campus into it.
    page = open(Key, "Edit");
    ASSERT_TRUE(page->gridgeneral->typeText(6, 3, "ONEILL"));
    page->cmdSave->click();
    page->cmdSave->click();
    auto r = detail();
    ASSERT_EQ(r.size(), 1u) << "saving twice updates the one row";
    EXPECT_EQ(field(r[0], "CampusEmisNumber").toDouble(), Campus);
    EXPECT_EQ(field(r[0], "Surname").toString(), "ONEILL");

    // Stored at another college only: this site gets a row of its own.
    addStaff(dbPath, {.id = "P9", .surname = "FAR", .college = College + 1});
    // The page shows the row of the other college, as there is none here. Its values serve as a
    // start, but saving them must not change their source.
    reopen("P9");
    EXPECT_EQ(page->gridgeneral->GetText(6, 3), "FAR") << "the stored record is shown";
    ASSERT_TRUE(page->gridgeneral->typeText(6, 3, "NEAR"));
    // The first save inserts the row for this college and the second has to update it, so there
    // are two rows in all and not three.
    page->cmdSave->click();
    page->cmdSave->click();
    r = detail("P9");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(field(r[0], "CollegeEmisNumber").toDouble(), College + 1);
    EXPECT_EQ(field(r[0], "Surname").toString(), "FAR") << "the other college's row is untouched";
    EXPECT_EQ(field(r[1], "CollegeEmisNumber").toDouble(), College);
    EXPECT_EQ(field(r[1], "Surname").toString(), "NEAR");

    // From now on the page shows this site's row, not the other college's.
    reopen("P9");
    // Two rows now match the key, and the one of this college takes precedence over the older one.
    EXPECT_EQ(page->gridgeneral->GetText(6, 3), "NEAR");
}

TEST_F(EducatorDataTest, TrainingLinesAreStoredFromTheTopAndTheOtherYearsAndSitesStay)
{
    // The values follow the table's column order: college, campus, year, key, course, hours,
    // provider. This line differs from the page's own in the year, the next one in the campus.
    testsupport::execute(dbPath, "insert into tbl_StaffTraining values (?, ?, 2012, ?, 'Old course', 5, 'Old')",
                         {College, Campus, Key});
    testsupport::execute(dbPath, "insert into tbl_StaffTraining values (?, ?, 2013, ?, 'Elsewhere', 5, 'Other')",
                         {College, Campus + 1, Key});
    page = open(Key, "New");
    typeAll(page);
    // Three kinds of line: row 2 is complete, row 3 has hours and a provider but no course name,
    // and row 4 has no hours.
    pagetest::typeInto(page->gridTraining, {{2, 2, "Welding"},    {3, 2, "40"},      {4, 2, "O'Brien Training"},
                                            {3, 3, "12"},         {4, 3, "Nobody"},  {2, 4, "First aid"},
                                            {4, 4, "Red Cross"}});
    page->cmdSave->click();
    // The campus is part of the condition, so the line stored for the other campus is not counted
    // among the two expected here.
    auto r = rows("select * from tbl_StaffTraining where IDnumber = ? and SurveyYear = 2013 and CampusEmisNumber = ? "
                  "order by rowid",
                  {Key, Campus});
    ASSERT_EQ(r.size(), 2u) << "a line without a course name is not stored";
    EXPECT_EQ(field(r[0], "CourseName").toString(), "Welding");
    EXPECT_EQ(field(r[0], "CourseHours").toInt(), 40);
    EXPECT_EQ(field(r[0], "Serviceprovider").toString(), "O'Brien Training");
    EXPECT_EQ(field(r[1], "CourseName").toString(), "First aid");
    EXPECT_EQ(field(r[1], "CourseHours").toInt(), 0) << "a course without hours has 0";
    EXPECT_EQ(training(Key, 2012).size(), 1u);
    EXPECT_EQ(rows("select * from tbl_StaffTraining where CampusEmisNumber = ?", {Campus + 1}).size(), 1u);

    // The save replaces this site's lines for the year instead of adding to them. Three remain:
    // the two of this campus and the one stored elsewhere.
    page->cmdSave->click();
    EXPECT_EQ(training().size(), 3u) << "a second save leaves the same lines (and the other site's)";
    reopen();
    // The gap left by the line without a course name closes: First aid was typed in row 4 and
    // comes back in row 3, with its stored 0 as hours. Row 4 is empty.
    pagetest::expectTexts(page->gridTraining, {{2, 2, "Welding"}, {3, 2, "40"}, {2, 3, "First aid"}, {3, 3, "0"},
                                               {4, 3, "Red Cross"}, {2, 4, ""}, {3, 4, ""}});
}

TEST_F(EducatorDataTest, AFailedSaveIsReportedStoresNothingAndKeepsTheMark)
{
    // Tells the fixture that this test brings about an error report on purpose.
    errorReportsExpected = true;
    page = open(Key, "New");
    typeAll(page);
    // The table is dropped after the page has opened, so that the save fails and not the loading.
    testsupport::execute(dbPath, "drop table tbl_StaffTraining");
    page->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmEducatorData"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: SaveEducatorInformation Routine"));
    // Unlike a refusal for a missing answer, which stores the training lines, a database error
    // must leave no part behind.
    EXPECT_TRUE(detail().empty()) << "the personal data go with the training in one save";
    EXPECT_TRUE(page->isUnsaved());
}

TEST_F(EducatorDataTest, StaffListAsksItsOwnQuestionBeforeUnsavedAnswersGo)
{
    // The list is loaded before the page, so the return leads to this same list, whose pointer
    // stays in use below.
    auto* list = forms::form<personnel::frmSelectEducator>("frmSelectEducator");
    list->Show();
    page = open(Key, "New");
    ASSERT_TRUE(page->gridgeneral->typeText(6, 3, "ONEIL"));
    boxes.answer(msg::IdNo);
    page->cmdPrevious->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "You have not yet saved your data changes.\nAre you sure you want to continue "
                                   "without saving?");
    EXPECT_EQ(boxes.shown[0].title, "User Question?");
    ASSERT_TRUE(forms::Registry::instance().isLoaded("frmEducatorData"));
    EXPECT_EQ(page->gridgeneral->GetText(6, 3), "ONEIL");

    // A staff member is stored while the list is out of date, so the count changes only if the
    // list is read again. The expected count is 1, because ONEIL was typed but not saved.
    addStaff(dbPath, {.id = "A1", .surname = "ADAMS"});
    boxes.answer(msg::IdYes);
    page->cmdPrevious->click();
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmEducatorData"));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->txtNumber->text(), "1") << "the list is read again";
}

TEST_F(EducatorDataTest, NextAsksBeforeUnsavedAnswersGoAndOpensTheFirstChecklistOfTheSameStaffMember)
{
    // A key with an apostrophe and a space has to reach the next page unchanged.
    page = open("O'Neil 7", "New");
    ASSERT_TRUE(page->gridgeneral->typeText(6, 3, "ONEIL"));
    boxes.answer(msg::IdNo);
    page->cmdNext->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Data has NOT been Saved");
    ASSERT_TRUE(forms::Registry::instance().isLoaded("frmEducatorData")) << "No keeps the typed answers";
    EXPECT_EQ(page->gridgeneral->GetText(6, 3), "ONEIL");
    boxes.answer(msg::IdYes);
    page->cmdNext->click();
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmEducatorData"));
    // The registry hands out the base type. The cast gives null both when the window is not loaded
    // and when it is of another class, and the next line catches either.
    auto* next = dynamic_cast<personnel::frmLecQualifications1*>(
        forms::Registry::instance().loaded("frmLecQualifications1"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->EducatorId(), "O'Neil 7");
    EXPECT_EQ(next->windowTitle(), "Lecturer Qualifications  ID Number:  O'Neil 7");
}

TEST_F(EducatorDataTest, AnotherStaffMemberAddedFromTheListStartsFromTheDesignAfterTheQuestion)
{
    auto* list = forms::form<personnel::frmSelectEducator>("frmSelectEducator");
    list->Show();
    // Add New asks for the key through an input box, whose answer is queued before the click.
    boxes.answerInput(Key);
    list->cmdAddNew->click();
    // The list has already opened the page, so this fetches the loaded one to type into.
    page = forms::form<frmEducatorData>("frmEducatorData");
    typeAll(page);

    list->Show();  // the user goes back to the list
    boxes.answerInput("P9");
    // Two answers are queued: the new key for the input box and No for the question about unsaved
    // answers.
    boxes.answer(msg::IdNo);
    list->cmdAddNew->click();
    // Just the question is counted, so an input box does not appear in this record.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Data has NOT been Saved");
    EXPECT_EQ(page->EducatorId(), Key) << "No keeps the answers and their key";
    EXPECT_EQ(page->gridgeneral->GetText(6, 3), "O'NEIL");
    EXPECT_TRUE(page->isVisible());

    list->Show();
    boxes.answerInput("P9");
    boxes.answer(msg::IdYes);
    list->cmdAddNew->click();
    // The same pointer is used before and after the answer Yes: the page is emptied and given the
    // new key in place, without being unloaded. Any state added to the page must therefore be
    // reset along with its cells.
    EXPECT_EQ(page->EducatorId(), "P9");
    EXPECT_EQ(page->FormMode(), "New");
    EXPECT_EQ(page->gridgeneral->GetText(6, 3), "");
    pagetest::expectTexts(page->gridgeneral, {{2, 7, "P9"}, {6, 7, "P9"}});
    EXPECT_EQ(page->Frame1->title(), "P9");
    EXPECT_TRUE(page->windowTitle().endsWith("ID number: P9"));
    EXPECT_FALSE(page->isUnsaved());
}

TEST_F(EducatorDataTest, PrintPageIsOneJobOfTheStaffHeadingAndBothGrids)
{
    page = open(Key, "New");
    typeAll(page);
    ASSERT_TRUE(page->gridTraining->typeText(2, 2, "Welding"));
    page->cmdPrintPage->click();
    ASSERT_EQ(printed->jobs.size(), 1u);
    const auto& job = printed->jobs[0];
    EXPECT_EQ(job.orientation, print::Portrait);
    ASSERT_EQ(job.sheets.size(), 1u);
    // Separates the texts from the grids, so that both can be checked by their position in the
    // print.
    const auto [lines, grids] = split(job.sheets[0]);
    // Stops the test before the third line is read from a print that is too short.
    ASSERT_GE(lines.size(), 3u);
    expectStaffHeading(lines[0], " EMIS NUMBER: 200000002 Staff ID: " + Key);
    EXPECT_EQ(lines[2].text, " Personnel Details");
    ASSERT_EQ(grids.size(), 2u);
    // The positions are those of the page's print, left edge 300 for both grids, with the training
    // grid below the personal data.
    EXPECT_EQ(grids[0].rect.topLeft(), QPointF(300, 1200));
    EXPECT_EQ(grids[1].rect.topLeft(), QPointF(300, 8000));
    EXPECT_TRUE(grids[0].texts.contains("O'NEIL"));
    EXPECT_TRUE(grids[0].texts.contains("1975/03/21")) << "the date of birth prints as shown";
    EXPECT_TRUE(grids[1].texts.contains("Welding"));

    // In the staff survey the page ends with a page break and leaves the job open.
    {
        // The job is opened here and not by the page, as when several pages print into one survey.
        // PrintAll has to add to it without ending it.
        print::Job survey;
        page->PrintAll();
        // Printed straight after the page, this text shows where the next page would begin: it has
        // to be the first item of the second sheet.
        print::printer().Print("next page");
        survey.EndDoc();
    }
    // The count includes the job of the Print Page button above, so the survey is jobs[1]. Had
    // PrintAll ended the job itself, the text would have landed in a third one.
    ASSERT_EQ(printed->jobs.size(), 2u);
    ASSERT_EQ(printed->jobs[1].sheets.size(), 2u);
    EXPECT_EQ(printed->jobs[1].sheets[1].items.front().run.text, "next page");
}

} // namespace
