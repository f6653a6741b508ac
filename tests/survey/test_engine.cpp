// The page engine on pages of the tests' own: each declared departure
// (buttons, targets and whether leaving asks, the first cell, a control
// total, a record mapping, a print that reaches its caller, a staff key)
// working as declared, and pages printed without being shown.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "core/CaptureContext.h"
#include "survey/FormGrid.h"
#include "survey/PrintUnseen.h"
#include "survey/StaffPage.h"
#include "survey/SurveyPage.h"

#include <QLineEdit>
#include <QTest>

namespace {

using pagetest::field;
using survey::Cell;

// A grid of two counts, their total in column 3.
grid::GridLayout countsLayout()
{
    // Three columns by one row. A range reads first column, first row, last column, last row, so
    // {1, 1, 3, 1} also makes column 3 a number cell; locking it leaves its value to the formula.
    // With 3 and 4 in the first two cells it shows 7.
    grid::GridLayoutBuilder b(3, 1);
    b.hideHeaders().number({1, 1, 3, 1}, 0, 9999).lock({3, 1, 3, 1}).formula(3, 1, "SUM(C1R1:C2R1)");
    return b.build();
}

// A form grid: a name, a coded answer and a street in two cells.
grid::GridLayout detailLayout()
{
    // Labels go in column 1 and answers in column 2. The street takes rows 3 and 4, a single word
    // and then free text, which the page's mapping joins into one table column.
    return survey::formgrid::build(2, 4, {{1, 1, "Name"}, {1, 2, "Answer"}, {1, 3, "Number"}, {1, 4, "Street"}},
                                   {{2, 1, 2, grid::CellType::text(40)},
                                    {2, 2, 2, grid::CellType::number(1, 2)},
                                    {2, 3, 2, grid::CellType::word(10)},
                                    {2, 4, 2, grid::CellType::text(40)}},
                                   {}, {})
        .build();
}

// Read through a lambda when the page asks for it, not copied at construction. A test therefore
// sets it before showing the page, and SetUp puts it back to 0 so that no test inherits another's
// total.
double ownTotal = 0;  // the control total the test page compares with

// Its answers reach the database by two paths: the counts through a grid table that the base class
// loads and saves, and the detail grid through a record mapping that the two overrides below
// handle themselves.
class frmTestPage : public survey::SurveyPage {
public:
    frmTestPage()
        : SurveyPage({.name = "frmTestPage",
                      .designCaption = "Test page",
                      .pageTitle = "Test",
                      .buttons = {.previous = "Back", .menu = {}},
                      .loadProcedure = "Load Routine",
                      .saveProcedure = "Store Routine"}),
          detail_("tbl_TestDetail", survey::siteColumns(false))
    {
        // The grid comes first because the control total, the first cell, the table, the print and
        // the enter callback are all given this pointer.
        counts = addGrid(countsLayout());
        // Compares ownTotal with cell (3, 1), the sum. The comparison shows as the colour of that
        // cell.
        total = addControlTotal({"Control Total: test", [] { return ownTotal; }, counts, {{3, 1}}});
        detail = addGrid(detailLayout());
        setFirstCell(counts, 2, 1);
        setNext({"frmTestNext"});
        // The false makes Back leave without asking about unsaved answers. Next is declared
        // without it and does ask.
        setPrevious({"frmTestBack", false});
        // The code of a cell is its column, so (1, 1) is stored with KindCD 1 and (2, 1) with
        // KindCD 2. Column 3 is not listed, so the sum is computed and never stored.
        addTable(survey::GridTable("tbl_TestCounts", {"KindCD"})
                     .cells(counts, {{1, 1}, {2, 1}}, [](int c, int) -> survey::GridTable::Codes { return {c}; }));
        // The year is a column the insert adds, not a field taken from a cell. The joined field
        // turns "12A" and "Main Road" into "12A Main Road" on saving and fills the two cells again
        // on loading.
        detail_.insertAlso({survey::YearColumn})
            .field("Name", detail, 2, 1)
            .field("AnswerCD", detail, 2, 2, survey::RecordMapping::Kind::Code)
            .joined("Street", detail, 2, 3, 2, 4);
        setPrint({.title = " Test Print", .grids = {{counts, 300, 1200}}, .orientation = print::Landscape,
                  .errorsReachCaller = true});
        // The lambda holds the page's own pointer and appends to its list, so a test can compare
        // the whole sequence of moves, repeats included.
        onUserCellEnter(counts, [this](int c, int r) { entered.push_back({c, r}); });
    }
    using SurveyPage::placeCursor;
    // Stays empty as long as only the program moves the cursor.
    std::vector<Cell> entered;  // the cells the user entered
    // Null until the constructor body assigns them. The page is the one to ask for its grids, so
    // these pointers are of no use once it has been unloaded.
    grid::SurveyGrid* counts = nullptr;
    grid::SurveyGrid* detail = nullptr;
    survey::ControlTotal* total = nullptr;

protected:
    void GetPage() override
    {
        // The base loads the tables added with addTable. Without this call the counts grid would
        // stay empty, since the mapping fills the detail grid alone.
        SurveyPage::GetPage();
        detail_.load(core::SurveyConnection(), keys());
    }
    void SavePage() override
    {
        // The counts are written before the detail row. A failure in the second step thus comes
        // after the first has already written, which is what lets a test see that both belong to
        // one transaction.
        SurveyPage::SavePage();
        detail_.insertOrUpdate(core::SurveyConnection(), keys());
    }

private:
    survey::RecordMapping detail_;
};

// A staff page: training lines packed from the top, keyed by the staff member.
class frmTestStaff : public survey::StaffPage {
public:
    frmTestStaff()
        : StaffPage({.name = "frmTestStaff", .designCaption = "Test staff", .pageTitle = "Staff Details",
                     .buttons = staffButtons()})
    {
        // Two columns by three rows: a course text of up to 40 characters and hours from 0 to 999.
        // Three is also the most stored lines the page can show.
        grid::GridLayoutBuilder b(2, 3);
        b.hideHeaders().textCell({1, 1, 1, 3}, 40).number({2, 1, 2, 3}, 0, 999);
        lines = addGrid(b.build());
        // No code column is named, because a packed line is not tied to a fixed row. The predicate
        // gets the texts of a row in column order, so t[0] is the course, and a row with hours but
        // no course is not stored.
        addTable(survey::GridTable("tbl_TestLines")
                     .packedRows(lines, {1, 2, 3},
                                 {{1, {"Course", survey::GridTable::Kind::Text}},
                                  {2, {"Hours", survey::GridTable::Kind::NumberOrZero}}},
                                 [](const QStringList& t) { return !t[0].isEmpty(); }));
    }
    void printStaffSurvey() override
    {
        // Draws into whatever job the global printer has open, so the caller has to start one
        // first and end it afterwards. The page itself neither opens nor closes a job.
        auto& p = print::printer();
        p.CurrentX = 140;
        p.Print(" Staff Details:  " + EducatorId());
        drawGrid(lines, 300, 1000);
        // Leaves the printer ready for a following page. When the job ends right here, the break
        // adds no empty sheet.
        p.NewPage();
    }
    grid::SurveyGrid* lines = nullptr;
};

// The unseen prints are given nothing but a form name, so both pages must be registered to be
// found and built.
ORV_REGISTER_FORM(frmTestPage)
ORV_REGISTER_FORM(frmTestStaff)

class EngineTest : public pagetest::SiteTest {
protected:
    EngineTest() : SiteTest(900000001, 900000002) {}
    void SetUp() override
    {
        // The base fixture goes first, since the steps below use the test database behind dbPath.
        SiteTest::SetUp();
        for (const char* n : {"frmTestNext", "frmTestBack"})
            pagetest::standIn(n);
        // The tables must exist before a page is shown, because activation already loads from
        // them. The columns declare no type, so a value keeps the type it was bound with.
        for (const char* sql :
             {"create table tbl_TestCounts (CollegeEmisNumber, CampusEmisNumber, SurveyYear, KindCD, Quantity)",
              "create table tbl_TestDetail (CollegeEmisNumber, CampusEmisNumber, SurveyYear, Name, AnswerCD, Street)",
              "create table tbl_TestLines (CollegeEmisNumber, CampusEmisNumber, SurveyYear, IDnumber, Course, Hours)"})
            testsupport::execute(dbPath, sql);
        core::OpenDatabaseConnection();
        ownTotal = 0;
    }
    frmTestPage* show()
    {
        // Asked for by name through the registry. After the page has been left or unloaded this
        // builds a new one, so a pointer from an earlier call must not be used again.
        auto* p = forms::form<frmTestPage>("frmTestPage");
        p->Show();
        return p;
    }
    bool loaded(const char* name) const { return forms::Registry::instance().isLoaded(name); }
};

TEST_F(EngineTest, ButtonsTargetsAndTheFirstCellAreAsDeclared)
{
    // The declared first cell is (2, 1), not the grid's top left, so the two cursor checks below
    // would fail if the declaration were ignored.
    auto* p = show();
    EXPECT_EQ(p->cmdPrevious->text(), "Back");
    EXPECT_EQ(p->cmdNext->text(), "Next Page");
    EXPECT_EQ(p->cmdMenu, nullptr) << "no Menu button was declared";
    EXPECT_EQ(p->counts->ActiveCol(), 2);
    EXPECT_EQ(p->counts->ActiveRow(), 1);

    // Back leaves without asking; Next asks.
    ASSERT_TRUE(p->counts->typeText(1, 1, "4"));
    // The typed 4 leaves the page unsaved, so the absence of a box comes from the declaration of
    // Back and not from there being nothing to lose.
    p->cmdPrevious->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(loaded("frmTestPage"));
    EXPECT_TRUE(loaded("frmTestBack"));

    // Back has unloaded the page, so this is a new object and the 4 has to be typed again to make
    // it unsaved.
    p = show();
    ASSERT_TRUE(p->counts->typeText(1, 1, "4"));
    // The answer is set before the click because the box opens and closes inside it. No means
    // stay, so the page is still loaded afterwards.
    boxes.answer(msg::IdNo);
    p->cmdNext->click();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(loaded("frmTestPage"));
}

TEST_F(EngineTest, OnlyTheUsersMovesEnterACell)
{
    auto* p = show();
    EXPECT_TRUE(p->entered.empty()) << "the activation's first cell is no user's move";
    // Moves the cursor to (1, 1) by program. This also fixes where the key press below starts
    // from.
    p->placeCursor(p->counts, 1, 1);
    EXPECT_TRUE(p->entered.empty());

    p->activateWindow();
    // Key events depend on focus, which needs an active window; the test stops here when the
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    p->counts->setFocus();
    // Right goes from (1, 1) to (2, 1), and the click then returns to (1, 1). Model indexes count
    // from 0, so index (0, 0) is the cell the page calls (1, 1).
    QTest::keyClick(p->counts, Qt::Key_Right);
    QTest::mouseClick(p->counts->viewport(), Qt::LeftButton, {},
                      p->counts->visualRect(p->counts->model()->index(0, 0)).center());
    EXPECT_EQ(p->entered, (std::vector<Cell>{{2, 1}, {1, 1}}));

    // Loaded for another site, the design state moves no cursor of the user's.
    p->entered.clear();
    // Changing the campus in the shared context makes the next activation load another site. That
    // puts the cursor back on the first cell, a move that must not be recorded.
    core::ctx().CampusEmis = Campus + 1;
    p->Form_Activate();
    EXPECT_TRUE(p->entered.empty());
}

TEST_F(EngineTest, TheControlTotalIsColouredAfterActivationAndSaveButNotWhileTyping)
{
    ownTotal = 7;
    // Two rows of the same site, 3 and 4, so the sum is 7 and equals ownTotal: the cell starts
    // green.
    testsupport::execute(dbPath, "insert into tbl_TestCounts values (?, ?, 2013, 1, 3), (?, ?, 2013, 2, 4)",
                         {College, Campus, College, Campus});
    auto* p = show();
    EXPECT_EQ(p->total->box()->text(), "7");
    EXPECT_EQ(p->total->label()->text(), "Control Total: test");
    EXPECT_TRUE(p->total->box()->isReadOnly());
    ASSERT_NE(p->lblLegend, nullptr);
    EXPECT_EQ(p->lblLegend->text(), survey::ControlTotalLegend);
    EXPECT_EQ(p->counts->cellBackColor(3, 1), Colours::Green);

    ASSERT_TRUE(p->counts->typeText(1, 1, "5"));
    // 5 + 4 = 9 no longer matches 7. The formula follows the typing at once, while the colour
    // waits for the save.
    EXPECT_EQ(p->counts->GetText(3, 1), "9");
    EXPECT_EQ(p->counts->cellBackColor(3, 1), Colours::Green) << "typing does not recolour";

    // A red total never stops the save.
    p->cmdSave->click();
    EXPECT_EQ(p->counts->cellBackColor(3, 1), Colours::Red);
    EXPECT_FALSE(p->isUnsaved());
    EXPECT_EQ(rows("select * from tbl_TestCounts where Quantity = 5").size(), 1u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EngineTest, TheRecordMappingInsertsThenUpdatesOneRowAndReadsItBack)
{
    auto* p = show();
    // The apostrophe has to survive the save. Row 2, the coded answer, is left empty on purpose.
    ASSERT_TRUE(p->detail->typeText(2, 1, "St Mary's"));
    ASSERT_TRUE(p->detail->typeText(2, 3, "12A"));
    ASSERT_TRUE(p->detail->typeText(2, 4, "Main Road"));
    p->cmdSave->click();
    auto r = rows("select * from tbl_TestDetail");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(field(r[0], "Name").toString(), "St Mary's");
    EXPECT_EQ(field(r[0], "AnswerCD").toInt(), 0) << "an empty coded answer is stored as 0";
    EXPECT_EQ(field(r[0], "Street").toString(), "12A Main Road");
    EXPECT_EQ(field(r[0], "SurveyYear").toInt(), 2013) << "the insert writes the year";

    ASSERT_TRUE(p->detail->typeText(2, 2, "2"));
    p->cmdSave->click();
    r = rows("select * from tbl_TestDetail");
    ASSERT_EQ(r.size(), 1u) << "the second save updates the row";
    EXPECT_EQ(field(r[0], "AnswerCD").toInt(), 2);

    // Replaces the stored 2 behind the page's back, so that the reload below meets a 0 in the
    // coded column.
    testsupport::execute(dbPath, "update tbl_TestDetail set AnswerCD = 0");
    // Without unloading, show would return the page that still holds the typed texts, and the
    // checks would say nothing about reading the row back.
    forms::Registry::instance().unload("frmTestPage");
    p = show();
    EXPECT_EQ(p->detail->GetText(2, 1), "St Mary's");
    EXPECT_EQ(p->detail->GetText(2, 2), "") << "a stored 0 is no answer";
    EXPECT_EQ(p->detail->GetText(2, 3), "12A");
    EXPECT_EQ(p->detail->GetText(2, 4), "Main Road");
}

TEST_F(EngineTest, AFailedSaveIsReportedWithTheDeclaredProcedureAndKeepsTheMark)
{
    errorReportsExpected = true;
    auto* p = show();
    ASSERT_TRUE(p->counts->typeText(1, 1, "5"));
    // Dropped after the page has loaded, so that loading succeeds and the save alone fails, at the
    // detail row and after the counts have been written.
    testsupport::execute(dbPath, "drop table tbl_TestDetail");
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmTestPage"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Store Routine"));
    // The answers are not in the database, so the page must still count as unsaved and ask before
    // they are lost.
    EXPECT_TRUE(p->isUnsaved());
    EXPECT_TRUE(rows("select * from tbl_TestCounts").empty()) << "the save is one transaction";
}

TEST_F(EngineTest, APagePrintedUnseenLeavesTheShownOneAsItIsAndIsDropped)
{
    testsupport::execute(dbPath, "insert into tbl_TestCounts values (?, ?, 2013, 1, 31)", {College, Campus});
    auto* shown = show();
    ASSERT_TRUE(shown->counts->typeText(2, 1, "8"));
    // The page is built again from the database, while the registry goes on returning the shown
    // one for the same name.
    ASSERT_TRUE(survey::printUnseen("frmTestPage"));
    EXPECT_EQ(forms::Registry::instance().loaded("frmTestPage"), shown);
    EXPECT_EQ(shown->counts->GetText(2, 1), "8");
    EXPECT_TRUE(shown->isUnsaved());
    ASSERT_EQ(printed->jobs.size(), 1u);
    EXPECT_EQ(printed->jobs[0].orientation, print::Landscape);
    QStringList texts;
    // A grid item carries the texts of its cells and the other items a single run. The list is
    // searched for whole texts, so "8" would not be found inside a longer number.
    for (const auto& it : printed->jobs[0].sheets[0].items)
        texts += it.kind == print::RecordingBackend::Item::Grid ? it.texts : QStringList{it.run.text};
    EXPECT_TRUE(texts.contains("31")) << "the stored answers, not the shown ones";
    EXPECT_FALSE(texts.contains("8"));
    // An unknown name gives false.
    EXPECT_FALSE(survey::printUnseen("frmNoSuchPage"));
}

TEST_F(EngineTest, AnUnseenPageReportsItsOwnLoadErrorAndPrintsNothingHalfLoaded)
{
    errorReportsExpected = true;
    testsupport::execute(dbPath, "drop table tbl_TestCounts");
    // True even though loading fails: the result does not tell whether a sheet was printed, so the
    // job list is checked separately.
    EXPECT_TRUE(survey::printUnseen("frmTestPage"));
    ASSERT_EQ(boxes.shown.size(), 1u) << "the page reports, as when it is opened";
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmTestPage"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Load Routine"));
    EXPECT_TRUE(printed->jobs.empty()) << "a page that could not load prints no sheet";
    EXPECT_FALSE(loaded("frmTestPage"));
}

class StaffEngineTest : public EngineTest {
protected:
    // The key is set before Show, because showing activates the page and loads the lines stored
    // under that key.
    frmTestStaff* staff(const QString& id)
    {
        auto* p = forms::form<frmTestStaff>("frmTestStaff");
        EXPECT_TRUE(p->setEducatorId(id));
        p->Show();
        return p;
    }
    std::vector<QVariantMap> lines(const QString& id)
    {
        // Row order is the order of insertion, so a test can compare the sequence in which a save
        // wrote the lines.
        return rows("select Course, Hours from tbl_TestLines where IDnumber = ? order by rowid", {id});
    }
};

TEST_F(StaffEngineTest, EverySaveIsUnderTheKeyTheCaptionShows)
{
    auto* p = staff("8001015009087");
    EXPECT_EQ(p->windowTitle(), " ORV ANNUAL Survey -  Emis Number : 900000002-  ID number: 8001015009087");
    EXPECT_EQ(p->cmdNext->text(), "Next");
    EXPECT_EQ(p->cmdPrevious->text(), "Staff List");
    ASSERT_TRUE(p->lines->typeText(1, 1, "Welding"));
    p->cmdSave->click();
    ASSERT_EQ(lines("8001015009087").size(), 1u);
    EXPECT_EQ(field(lines("8001015009087")[0], "Hours").toInt(), 0) << "an empty count is stored as 0";

    // Another staff member: the page starts from its design state and is
    // activated for the new key, as the personnel list shows it.
    p->setEducatorId("O'Neil P123");
    p->Form_Activate();
    EXPECT_EQ(p->lines->GetText(1, 1), "");
    EXPECT_TRUE(p->windowTitle().endsWith("ID number: O'Neil P123"));
    ASSERT_TRUE(p->lines->typeText(1, 1, "Safety"));
    p->cmdSave->click();
    EXPECT_EQ(lines("O'Neil P123").size(), 1u);
    ASSERT_EQ(lines("8001015009087").size(), 1u) << "the first staff member's lines are untouched";
    EXPECT_EQ(field(lines("8001015009087")[0], "Course").toString(), "Welding");
}

TEST_F(StaffEngineTest, AnotherKeyAsksBeforeUnsavedAnswersGo)
{
    auto* p = staff("A1");
    ASSERT_TRUE(p->lines->typeText(1, 1, "Typed"));
    // With No the key, the typed text and the caption all stay as they were; a half-made change
    // would let the next save write A1's answers under B2.
    boxes.answer(msg::IdNo);
    EXPECT_FALSE(p->setEducatorId("B2"));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(p->EducatorId(), "A1");
    EXPECT_EQ(p->lines->GetText(1, 1), "Typed");
    EXPECT_TRUE(p->windowTitle().endsWith("ID number: A1"));

    boxes.answer(msg::IdYes);
    // Yes gives the answers up: the grid is emptied and the page no longer counts as unsaved,
    // though nothing was stored.
    EXPECT_TRUE(p->setEducatorId("B2"));
    EXPECT_EQ(p->lines->GetText(1, 1), "");
    EXPECT_FALSE(p->isUnsaved());
}

TEST_F(StaffEngineTest, PackedRowsComeBackFromTheTopOnceAndWhatDoesNotFitIsKept)
{
    for (const char* course : {"One", "Two", "Three", "Four"})
        testsupport::execute(dbPath, "insert into tbl_TestLines values (?, ?, 2013, 'K1', ?, 1)",
                             {College, Campus, course});
    // Set before the page is shown, since the box opens during that first activation.
    boxes.answer(msg::IdOk);
    auto* p = staff("K1");
    ASSERT_EQ(boxes.shown.size(), 1u) << "the page says what it cannot show";
    EXPECT_TRUE(boxes.shown[0].text.contains("3 of the 4"));
    EXPECT_EQ(p->lines->GetText(1, 1), "One");
    EXPECT_EQ(p->lines->GetText(1, 3), "Three");

    // A second activation shows each line once and says so again; the
    // fourth stays stored.
    boxes.answer(msg::IdOk);
    p->Form_Activate();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(p->lines->GetText(1, 2), "Two");
    ASSERT_TRUE(p->lines->typeText(1, 2, "Second"));
    p->cmdSave->click();
    QStringList courses;
    // Four lines went in and three fit. The save rewrites those three with the edited second one,
    // and "Four" still follows them.
    for (const auto& r : lines("K1"))
        courses << field(r, "Course").toString();
    EXPECT_EQ(courses, (QStringList{"One", "Second", "Three", "Four"}));
}

TEST_F(StaffEngineTest, TheStaffSurveyDrawsAFreshPageIntoTheCallersJob)
{
    testsupport::execute(dbPath, "insert into tbl_TestLines values (?, ?, 2013, 'P9', 'Stored', 2)", {College, Campus});
    // An open page under another key, with unsaved text, shows that the print neither borrows it
    // nor changes its key.
    auto* open = staff("Z0");
    ASSERT_TRUE(open->lines->typeText(1, 1, "Unsaved"));
    {
        // The job has to be open before the page draws and ended before the recorded jobs are
        // looked at.
        print::Job job;
        ASSERT_TRUE(survey::printStaffUnseen("frmTestStaff", "P9"));
        job.EndDoc();
    }
    EXPECT_EQ(open->EducatorId(), "Z0");
    EXPECT_EQ(open->lines->GetText(1, 1), "Unsaved") << "the open page is left as it was";
    ASSERT_EQ(printed->jobs.size(), 1u);
    ASSERT_EQ(printed->jobs[0].sheets.size(), 1u) << "a page break right before the end adds no sheet";
    QStringList texts;
    for (const auto& it : printed->jobs[0].sheets[0].items)
        texts += it.kind == print::RecordingBackend::Item::Grid ? it.texts : QStringList{it.run.text};
    EXPECT_TRUE(texts.contains(" Staff Details:  P9"));
    EXPECT_TRUE(texts.contains("Stored"));
}

} // namespace
