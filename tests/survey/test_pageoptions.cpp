// Declared options of a page, on a page of the tests' own: a leave that
// asks its own question and a load error told in a plain box; and the
// stored row a narrower load prefers.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "core/CaptureContext.h"
#include "survey/RecordMapping.h"
#include "survey/SurveyPage.h"

namespace {

// The page and its test share this constant, so the check compares the whole text, line break
// included.
const QString OwnQuestion = "Leave these answers?\nThey are not saved.";

// A page with one row of two counts, kept in a table that only these tests create. It sets
// plainLoadErrors and gives its way back a question, the two options the first two tests exercise.
class frmOptionsPage : public survey::SurveyPage {
public:
    frmOptionsPage()
        : SurveyPage({.name = "frmOptionsPage",
                      .designCaption = "Options",
                      .pageTitle = "Options",
                      .buttons = {.previous = "Back", .menu = {}},
                      .plainLoadErrors = true})
    {
        grid::GridLayoutBuilder b(2, 1);
        b.hideHeaders().number({1, 1, 2, 1}, 0, 99);
        counts = addGrid(b.build());
        // The lambda passes on its first argument alone as the KindCD, which is what tells the two
        // cells' stored rows apart.
        addTable(survey::GridTable("tbl_OptCounts", {"KindCD"})
                     .cells(counts, {{1, 1}, {2, 1}}, [](int c, int) -> survey::GridTable::Codes { return {c}; }));
        setNext({"frmOptionsNext"});
        setPrevious({.target = "frmOptionsBack", .question = OwnQuestion});
    }
    grid::SurveyGrid* counts = nullptr;
};

// Lets show() find the page by its name.
ORV_REGISTER_FORM(frmOptionsPage)

class PageOptionsTest : public pagetest::SiteTest {
protected:
    PageOptionsTest() : SiteTest(900000021, 900000022) {}
    void SetUp() override
    {
        SiteTest::SetUp();
        // Both ways off the page need a form of that name to go to; the first test checks that the
        // back one gets loaded.
        for (const char* n : {"frmOptionsNext", "frmOptionsBack"})
            pagetest::standIn(n);
        // Must exist before a page is shown, because showing it reads the table.
        testsupport::execute(dbPath, "create table tbl_OptCounts (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                                     "KindCD, Quantity)");
    }
    frmOptionsPage* show()
    {
        auto* p = forms::form<frmOptionsPage>("frmOptionsPage");
        p->Show();
        return p;
    }
    bool loaded(const QString& name) const { return forms::Registry::instance().isLoaded(name); }
};

TEST_F(PageOptionsTest, ALeaveWithAQuestionOfItsOwnAsksThatOne)
{
    auto* p = show();
    p->cmdPrevious->click();
    EXPECT_TRUE(boxes.shown.empty()) << "nothing unsaved, nothing asked";
    EXPECT_TRUE(loaded("frmOptionsBack"));

    // A leave that goes through unloads the page, so the old pointer is not used again.
    p = show();
    ASSERT_TRUE(p->counts->typeText(1, 1, "4"));
    // Queued before the click, since the question is asked while the click is being handled.
    boxes.answer(msg::IdNo);
    p->cmdPrevious->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, OwnQuestion);
    EXPECT_EQ(boxes.shown[0].title, "User Question?");
    // Stops the test here if No had still let the page go, as the next line reads through p.
    ASSERT_TRUE(loaded("frmOptionsPage"));
    EXPECT_EQ(p->counts->GetText(1, 1), "4");

    boxes.answer(msg::IdYes);
    p->cmdPrevious->click();
    EXPECT_FALSE(loaded("frmOptionsPage"));
}

TEST_F(PageOptionsTest, ALoadErrorCanBeToldInAPlainBox)
{
    // SetUp made the table, so dropping it before show() makes the page's first read fail.
    testsupport::execute(dbPath, "drop table tbl_OptCounts");
    boxes.answer(msg::IdOk);
    auto* p = show();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, msg::Icon::None);
    EXPECT_FALSE(boxes.shown[0].title.startsWith("Error : "));
    EXPECT_TRUE(boxes.shown[0].text.contains("tbl_OptCounts", Qt::CaseInsensitive)) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(boxes.shown[0].text.contains("Procedure:"));
    EXPECT_TRUE(p->isVisible()) << "the page carries on";
}

TEST_F(PageOptionsTest, ANarrowerLoadReadsThePreferredRowOfSeveral)
{
    testsupport::execute(dbPath, "create table tbl_OptPeople (CollegeEmisNumber, CampusEmisNumber, IDnumber, Name)");
    // All three rows are for K1, and the best match goes in last: a load that simply took the
    // first row inserted would give "elsewhere".
    for (const auto& [college, campus, name] : std::vector<std::tuple<double, double, const char*>>{
             {College + 1, 5, "elsewhere"}, {0, Campus, "removed here"}, {College, Campus, "here"}})
        testsupport::execute(dbPath, "insert into tbl_OptPeople values (?, ?, 'K1', ?)", {college, campus, name});
    grid::GridLayoutBuilder b(1, 1);
    grid::SurveyGrid g(b.build());
    survey::RecordMapping person("tbl_OptPeople", {survey::CollegeColumn, survey::StaffColumn});
    // Loading by the staff column alone lets rows of other sites match; the preference then ranks
    // them. "here" agrees on college and campus, "removed here" on campus only (its college is 0),
    // and "elsewhere" on neither.
    person.loadBy({survey::StaffColumn})
        .loadPreferring({survey::CollegeColumn, survey::CampusColumn})
        .field("Name", &g, 1, 1);
    const survey::Keys k = survey::Keys::current().with(survey::StaffColumn, "K1");
    ASSERT_TRUE(person.load(core::SurveyConnection(), k));
    EXPECT_EQ(g.GetText(1, 1), "here");
    // Each delete takes away the current best row, so the same keys must fall back to the next
    // one.
    testsupport::execute(dbPath, "delete from tbl_OptPeople where Name = 'here'");
    ASSERT_TRUE(person.load(core::SurveyConnection(), k));
    EXPECT_EQ(g.GetText(1, 1), "removed here") << "this campus before another site";
    testsupport::execute(dbPath, "delete from tbl_OptPeople where Name = 'removed here'");
    ASSERT_TRUE(person.load(core::SurveyConnection(), k));
    // The preference ranks but does not filter: a row agreeing on neither column is still loaded
    // when it is the only one left.
    EXPECT_EQ(g.GetText(1, 1), "elsewhere");
}

} // namespace
