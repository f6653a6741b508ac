// The two qualification checklists: their rows and ranges, the rows of
// tbl_StaffQualificationType a save writes (found by key and year at any
// site), the yellow of a stored type, the trade and experience of type 39,
// their checks, their errors, their ways out and their prints.
#include "PersonnelTest.h"

#include "support/PageDesign.h"

#include "personnel/frmLecQualifications1.h"
#include "personnel/frmLecQualifications2.h"
#include "personnel/frmSelectEducator.h"
#include "core/CaptureContext.h"

#include <map>

namespace {

using personnel::frmLecQualifications1;
using personnel::frmLecQualifications2;
using personnel::QualificationChecklist;
using pagetest::field;
using namespace personneltest;

// The apostrophe would end a quoted SQL literal early if the key were pasted in unescaped, so
// tests that load or save with this key also cover its quoting. The space in it must survive too.
const QString Key = "O'Neil 7";
constexpr int TickCol = 3, TradeRow = frmLecQualifications2::TradeRow, ExperienceRow = frmLecQualifications2::ExperienceRow;

// Common ground for the tests below. Rows reach the table either through the page (open, tick,
// cmdSave) or directly through store(), and stored() reads them back past the page, so a load and
// a save can each be checked without relying on the other.
class QualificationsTest : public pagetest::SiteTest {
protected:
    QualificationsTest() : SiteTest(personneltest::College, personneltest::Campus) {}
    // The key is set before Show. The stored rows are read somewhere within this call, so whatever
    // a test wants to see loaded, or wants to fail on loading, must be arranged before it.
    QualificationChecklist* open(const QString& form, const QString& key = Key)
    {
        auto* p = forms::form<QualificationChecklist>(form);
        EXPECT_NE(p, nullptr);
        EXPECT_TRUE(p->setEducatorId(key));
        p->Show();
        return p;
    }
    // Unloading first makes the registry build the page anew, so what it then shows comes from the
    // database and not from the old grid. Pointers to the earlier page are stale afterwards;
    // callers assign the result over theirs.
    QualificationChecklist* reopen(const QString& form)
    {
        forms::Registry::instance().unload(form);
        return open(form);
    }
    // This toggles: on a code that is already ticked it removes the tick, which several tests use.
    // rowOfCode gives 0 for a code the page does not hold. The ASSERT macros need a void function
    // and leave only this helper, not the calling test.
    static void tick(QualificationChecklist* p, int code)
    {
        ASSERT_GT(p->rowOfCode(code), 0) << code;
        ASSERT_TRUE(p->gridQual->toggleCheck(TickCol, p->rowOfCode(code)));
    }
    // Writes one row directly, as the pages would. The values are bound by position with no column
    // list, so their order must stay that of the table. The seventh follows the page a code
    // belongs to: code 17 gets "0", code 33 gets "".
    void store(int code, double campus = personneltest::Campus, int year = 2013, const QString& key = Key,
               const QString& trade = "", int experience = 0)
    {
        testsupport::execute(dbPath, "insert into tbl_StaffQualificationType values (?, ?, ?, ?, ?, ?, ?, ?)",
                             {College, campus, year, key, code, trade, code > 30 ? "" : "0", experience});
    }
    // This staff member's rows of the year, by code.
    std::map<int, QVariantMap> stored(const QString& key = Key, int year = 2013)
    {
        std::map<int, QVariantMap> out;
        // The site is left out of the condition, so rows of another campus are found as well. The
        // map holds one row per code.
        for (const auto& r : rows("select * from tbl_StaffQualificationType where IDnumber = ? and SurveyYear = ?",
                                  {key, year}))
            out[field(r, "qualificationTypeCD").toInt()] = r;
        return out;
    }
    // A std::map runs in ascending order, so the lists compared with this result must be sorted,
    // such as {3, 33}.
    static std::vector<int> keys(const std::map<int, QVariantMap>& m)
    {
        std::vector<int> out;
        for (const auto& [k, v] : m)
            out.push_back(k);
        return out;
    }
};

// A checklist page as its tests see it.
struct Checklist {
    const char* form;
    int firstCode, lastCode;
    // Counts the heading rows and the top row along with the codes: on the first page 30 codes, 4
    // headings and row 1 make 35.
    int rows;
    int widthTwips;
    std::vector<std::pair<int, int>> codeRows;        // code -> grid row, spot checks
    std::vector<std::pair<int, const char*>> headings;  // row -> heading
    // Must be in ascending order, since it is compared with keys(), and must not contain
    // firstCode: a test ticks that one later as a type not yet stored, and a second toggle would
    // untick it instead.
    std::vector<int> ticked;                           // codes a test ticks
    const char* other;                                 // qualificationother of its rows
    std::vector<const char*> buttons;
};
// googletest finds this overload by argument-dependent lookup and names the page in its messages
// instead of dumping the bytes of the struct.
void PrintTo(const Checklist& c, std::ostream* os) { *os << c.form; }

// Each heading pushes the codes below it one row further down. Codes 1 and 2 stand in rows 3 and
// 4, the heading in row 5 moves code 3 to row 6, and those in rows 20 and 25 put code 17 in row 21
// and code 21 in row 26.
const Checklist Page1{"frmLecQualifications1",
                      1,
                      30,
                      35,
                      11625,
                      {{1, 3}, {2, 4}, {3, 6}, {16, 19}, {17, 21}, {20, 24}, {21, 26}, {30, 35}},
                      {{2, "Initial (first) qualifications"},
                       {5, "Initial professional teaching qualifications"},
                       {20, "First Academic or Occupational qualifications"},
                       {25, "Post Initial/Continuing professional development qualifications (Maximum of two types in "
                            "different fields provided one is an ACE)"}},
                      {3, 17},
                      "0",
                      {"Save", "Next", "Staff List", "Print Page"}};
// Code 35 stands in row 7 and, past the heading in row 8, code 36 in row 9. Code 50 in row 23
// leaves four further rows. The ticked codes avoid 39, whose save demands a trade and an
// experience, and 38 and 40, which can take the experience.
const Checklist Page2{"frmLecQualifications2",
                      31,
                      50,
                      27,
                      11550,
                      {{31, 3}, {35, 7}, {36, 9}, {38, 11}, {39, 12}, {50, 23}},
                      {{2, "Postgraduate qualifications (Maximum of two types in different appropriate fields at the "
                           "same NQF Level)"},
                       {8, "Other recognised qualifications"}},
                      {33, 45},
                      "",
                      {"Save", "Next", "Previous", "Staff List", "Print Page"}};

// Each TEST_P on this class runs once for each page, so its expectations must come from GetParam()
// or hold for both.
class EachChecklist : public QualificationsTest, public ::testing::WithParamInterface<Checklist> {};

TEST_P(EachChecklist, HoldsItsCodesUnderTheirHeadingsWithOnlyTheTicksOpen)
{
    const Checklist& c = GetParam();
    auto* p = open(c.form);
    EXPECT_EQ(p->windowTitle(), "Lecturer Qualifications  ID Number:  " + Key);
    grid::SurveyGrid* g = p->gridQual;
    pagetest::expectHeadersHidden(g);
    EXPECT_EQ(g->MaxRows(), c.rows);
    EXPECT_EQ(g->MaxCols(), 3);
    for (const auto& [code, row] : c.codeRows) {
        EXPECT_EQ(p->rowOfCode(code), row) << code;
        EXPECT_EQ(g->GetText(1, row), QString::number(code));
        EXPECT_FALSE(g->GetText(2, row).isEmpty());
    }
    // Codes just outside the range have no row here, even when the other page holds them: the
    // first page answers 0 for code 31, the second for code 30.
    EXPECT_EQ(p->rowOfCode(c.firstCode - 1), 0);
    EXPECT_EQ(p->rowOfCode(c.lastCode + 1), 0);
    for (const auto& [row, heading] : c.headings) {
        EXPECT_EQ(g->GetText(1, row), heading);
        pagetest::expectMerged(g, {{1, row, 3, row}});
    }
    // Every cell is locked but the ticks (and on the second page 4.26, 4.27).
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int col = 1; col <= 3; ++col) {
            // toInt() gives 0 for text that is not a number, which lies below firstCode on both
            // pages, so heading rows count as locked.
            const bool tick = col == TickCol && g->GetText(1, r).toInt() >= c.firstCode &&
                              g->GetText(1, r).toInt() <= c.lastCode && !g->GetText(1, r).isEmpty();
            // The trade row is open in columns 2 and 3, the experience row only in column 3.
            const bool answer = QString(c.form) == "frmLecQualifications2" &&
                                ((r == TradeRow && col >= 2) || (r == ExperienceRow && col == 3));
            EXPECT_EQ(g->cellLocked(col, r), !(tick || answer)) << col << "," << r;
        }
    std::vector<QString> captions;
    // A button the page does not have is null and is skipped, as cmdPrevious is on the first page.
    // The order here fixes the order of Checklist::buttons.
    for (forms::CommandButton* b : {p->cmdSave, p->cmdNext, p->cmdPrevious, p->cmdMenu, p->cmdPrintPage})
        if (b)
            captions.push_back(b->text());
    EXPECT_EQ(captions, std::vector<QString>(c.buttons.begin(), c.buttons.end()));
    EXPECT_EQ(p->lblTab->text(), "TAB button to move between controls");
    testsupport::expectFitsDesign(p, {g}, c.widthTwips, 8895);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_P(EachChecklist, StoresARowPerTickAndShowsAStoredTypeYellow)
{
    const Checklist& c = GetParam();
    auto* p = open(c.form);
    for (int r = 1; r <= p->gridQual->MaxRows(); ++r) {
        EXPECT_NE(p->gridQual->GetText(TickCol, r), "1") << "nothing ticked for a staff member without rows";
        EXPECT_NE(p->gridQual->cellBackColor(2, r), Colours::Yellow);
    }
    for (int code : c.ticked)
        tick(p, code);
    EXPECT_TRUE(p->isUnsaved());
    p->cmdSave->click();
    EXPECT_FALSE(p->isUnsaved());
    const auto s = stored();
    // The whole list is compared, so a row written for an unticked code fails as well as a missing
    // one.
    ASSERT_EQ(keys(s), c.ticked);
    for (const auto& [code, r] : s) {
        EXPECT_EQ(field(r, "CollegeEmisNumber").toDouble(), College);
        EXPECT_EQ(field(r, "CampusEmisNumber").toDouble(), Campus);
        EXPECT_EQ(field(r, "qualificationother").toString(), c.other);
        EXPECT_EQ(field(r, "TradeDescription").toString(), "");
        // A NULL also turns into "" through toString(), so only this check tells a stored empty
        // text from a NULL.
        EXPECT_FALSE(field(r, "TradeDescription").isNull());
        EXPECT_EQ(field(r, "workplaceexperience").toInt(), 0);
    }

    p = reopen(c.form);
    for (int r = 1; r <= p->gridQual->MaxRows(); ++r) {
        const int code = p->gridQual->GetText(1, r).toInt();
        const bool isStored = std::count(c.ticked.begin(), c.ticked.end(), code) > 0 && p->rowOfCode(code) == r;
        EXPECT_EQ(p->gridQual->GetText(TickCol, r) == "1", isStored) << r;
        EXPECT_EQ(p->gridQual->cellBackColor(2, r) == Colours::Yellow, isStored) << r;
    }
    // A tick of the user's own does not turn yellow: yellow means stored.
    tick(p, c.firstCode);
    EXPECT_NE(p->gridQual->cellBackColor(2, p->rowOfCode(c.firstCode)), Colours::Yellow);
}

TEST_P(EachChecklist, PrintPageIsTheStaffHeadingAndTheChecklistAsOneJob)
{
    const Checklist& c = GetParam();
    auto* p = open(c.form);
    tick(p, c.ticked[0]);
    p->cmdPrintPage->click();
    ASSERT_EQ(printed->jobs.size(), 1u);
    ASSERT_EQ(printed->jobs[0].sheets.size(), 1u);
    const auto [lines, grids] = split(printed->jobs[0].sheets[0]);
    ASSERT_FALSE(lines.empty());
    expectStaffHeading(lines[0], " Staff Details:  " + Key);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].rect.topLeft(), QPointF(300, 1200));
    // The last code among the printed texts shows that the grid was printed right down to its last
    // type.
    EXPECT_TRUE(grids[0].texts.contains(QString::number(c.lastCode)));

    errorReportsExpected = true;
    // The printer dialog is scripted to return false. The page then reports an error from its
    // print routine, and the job count stays at the one from the first click.
    print::PrinterDialog::script(false);
    p->cmdPrintPage->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Location: ") + c.form));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
    EXPECT_EQ(printed->jobs.size(), 1u);
}

TEST_P(EachChecklist, AFailedSaveIsReportedAndKeepsTheMark)
{
    errorReportsExpected = true;
    auto* p = open(GetParam().form);
    tick(p, GetParam().ticked[0]);
    // Dropped only after the page has opened, so the load succeeds and the save is the step that
    // fails.
    testsupport::execute(dbPath, "drop table tbl_StaffQualificationType");
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Location: ") + GetParam().form));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: SaveQualifications Routine"));
    // The ticks are still not in the database, so the mark has to stay for the page to ask before
    // they are lost.
    EXPECT_TRUE(p->isUnsaved());
}

TEST_P(EachChecklist, ALoadErrorIsToldInAPlainMessageBox)
{
    testsupport::execute(dbPath, "drop table tbl_StaffQualificationType");
    // The answer has to be queued before open(), because the box comes up while the page is
    // loading.
    boxes.answer(msg::IdOk);
    open(GetParam().form);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, msg::Icon::None);
    EXPECT_FALSE(boxes.shown[0].title.startsWith("Error"));
    EXPECT_TRUE(boxes.shown[0].text.contains("tbl_staffqualificationtype", Qt::CaseInsensitive))
        << boxes.shown[0].text.toStdString();
}

// The generated names become part of the test names, which must be unique and made of letters,
// digits and underscores; the form names meet this.
INSTANTIATE_TEST_SUITE_P(Qualifications, EachChecklist, ::testing::Values(Page1, Page2),
                         [](const auto& info) { return std::string(info.param.form); });

TEST_F(QualificationsTest, ASaveOfOnePageLeavesTheOtherPagesRowsAndOtherStaffAndYears)
{
    for (int code : {3, 17, 33})
        store(code);
    // Code 5 belongs to the first page and is not ticked there for Key in 2013. A save that
    // cleared codes 1 to 30 without regard to year or staff member would take these two rows
    // along.
    store(5, Campus, 2012);
    store(5, Campus, 2013, "SOMEONE ELSE");
    auto* p = open("frmLecQualifications1");
    tick(p, 17);  // unticks the stored type
    p->cmdSave->click();
    EXPECT_EQ(keys(stored()), (std::vector<int>{3, 33}));
    EXPECT_EQ(keys(stored(Key, 2012)), std::vector<int>{5});
    EXPECT_EQ(keys(stored("SOMEONE ELSE")), std::vector<int>{5});
}

// Loading goes by key and year, not by site. The save rewrites the codes of its own page with this
// campus, so type 5 moves here, while type 36 belongs to the other page and keeps its campus.
TEST_F(QualificationsTest, RowsStoredAtAnotherSiteShowAndASaveStoresThemHere)
{
    store(5, Campus + 1);
    store(36, Campus + 1);
    auto* p = open("frmLecQualifications1");
    EXPECT_EQ(p->gridQual->GetText(TickCol, p->rowOfCode(5)), "1");
    EXPECT_EQ(p->gridQual->GetText(TickCol, p->rowOfCode(36)), "") << "a row of the other page ticks nothing here";
    tick(p, 6);
    p->cmdSave->click();
    const auto s = stored();
    ASSERT_EQ(keys(s), (std::vector<int>{5, 6, 36}));
    EXPECT_EQ(field(s.at(5), "CampusEmisNumber").toDouble(), Campus) << "rewritten with this site's numbers";
    EXPECT_EQ(field(s.at(36), "CampusEmisNumber").toDouble(), Campus + 1);
}

TEST_F(QualificationsTest, TheTradeGoesOntoType39AndTheExperienceOntoTypes38To40)
{
    store(40);
    auto* p = open("frmLecQualifications2");
    tick(p, 38);
    tick(p, 39);
    tick(p, 40);  // unticks it
    pagetest::typeInto(p->gridQual, {{2, TradeRow, "Fitter's mate"}, {3, ExperienceRow, "2"}});
    p->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    auto s = stored();
    ASSERT_EQ(keys(s), (std::vector<int>{38, 39}));
    // The experience goes onto each ticked type from 38 to 40, here 38 and 39, whereas the trade
    // goes onto 39 alone and leaves 38 with an empty text.
    EXPECT_EQ(field(s.at(38), "workplaceexperience").toInt(), 2);
    EXPECT_EQ(field(s.at(38), "TradeDescription").toString(), "");
    EXPECT_EQ(field(s.at(39), "workplaceexperience").toInt(), 2);
    EXPECT_EQ(field(s.at(39), "TradeDescription").toString(), "Fitter's mate");

    p = reopen("frmLecQualifications2");
    // Rows 11, 12 and 13 hold codes 38, 39 and 40. The last was stored before the test and
    // unticked, so it must come back empty.
    pagetest::expectTexts(p->gridQual, {{TickCol, 11, "1"}, {TickCol, 12, "1"}, {TickCol, 13, ""},
                                        {2, TradeRow, "Fitter's mate"}, {3, ExperienceRow, "2"}});
    EXPECT_EQ(p->gridQual->cellBackColor(2, 12), Colours::Yellow);

    // Without type 39 the two answers are neither checked nor stored.
    tick(p, 39);
    ASSERT_TRUE(p->gridQual->typeText(2, TradeRow, "Welder"));
    p->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    s = stored();
    ASSERT_EQ(keys(s), std::vector<int>{38});
    // Type 38 is still ticked and the experience cell was not cleared by the test, yet 0 is
    // stored: the experience is written only while type 39 is ticked.
    EXPECT_EQ(field(s.at(38), "workplaceexperience").toInt(), 0);
    EXPECT_EQ(field(s.at(38), "TradeDescription").toString(), "");
}

struct TradeCheck {
    const char* label;
    const char* trade;
    // A QVariant can stand for both an empty cell and a numeric 0, two cases that must lead to the
    // same message.
    QVariant experience;  // put into the cell as a load would
    const char* message;
};
void PrintTo(const TradeCheck& c, std::ostream* os) { *os << c.label; }

class Type39 : public QualificationsTest, public ::testing::WithParamInterface<TradeCheck> {};

TEST_P(Type39, NeedsBothAnswersAndARefusalChangesNothing)
{
    store(39);
    const QStringList before = pagetest::snapshot(dbPath, "tbl_StaffQualificationType");
    auto* p = open("frmLecQualifications2");
    // Loading alone must not mark the page; otherwise the mark checked after the refusal would
    // prove nothing.
    ASSERT_FALSE(p->isUnsaved());
    p->gridQual->SetText(2, TradeRow, GetParam().trade);
    p->gridQual->SetText(3, ExperienceRow, GetParam().experience);
    boxes.answer(msg::IdOk);
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, GetParam().message);
    EXPECT_EQ(boxes.shown[0].title, "User Message");
    // The checks have to run before the save deletes or writes a row: the stored row of type 39 is
    // still there, with its empty trade and its experience of 0.
    EXPECT_EQ(pagetest::snapshot(dbPath, "tbl_StaffQualificationType"), before);
    EXPECT_TRUE(p->isUnsaved()) << "the refused save leaves the page marked";
    if (GetParam().experience == QVariant(0))
        EXPECT_EQ(p->gridQual->GetText(3, ExperienceRow), "") << "a 0 is no answer";

    boxes.answer(msg::IdNo);
    p->cmdMenu->click();  // Staff List asks before the answers go
    // back() takes the latest box, since the refused save has already shown one.
    EXPECT_EQ(boxes.shown.back().title, "Data has NOT been Saved");
}

// Each case lacks just one answer and gives the other a valid value, so the message can be traced
// to that one check. The texts are compared word for word with what the page shows.
INSTANTIATE_TEST_SUITE_P(
    Qualifications, Type39,
    ::testing::Values(TradeCheck{"NoTrade", "", 2, "You need to enter a values for 4.26 and 4.26 if you have marked number 39"},
                      TradeCheck{"NoExperience", "Plumber", QVariant(), "You need to enter a value for 4.27"},
                      TradeCheck{"ZeroExperience", "Plumber", 0, "You need to enter a value for 4.27"}),
    [](const auto& info) { return std::string(info.param.label); });

struct Way {
    const char* label;
    const char* form;
    // A pointer to member lets the table name a button before any page exists; the test applies it
    // to the opened page with ->*. The button must be a member of SurveyPage for both forms to
    // share the table.
    forms::CommandButton* survey::SurveyPage::*button;
    const char* target;
};
void PrintTo(const Way& w, std::ostream* os) { *os << w.label; }

class WaysOut : public QualificationsTest, public ::testing::WithParamInterface<Way> {};

// The same button is clicked twice. Answering No keeps the page loaded and marked; answering Yes
// unloads it, drops the ticks and shows the target.
TEST_P(WaysOut, AskBeforeUnsavedTicksGoAndHandTheKeyOn)
{
    const Way& w = GetParam();
    auto* p = open(w.form);
    // Row 3 holds the first code on both pages, 1 or 31, so the tick needs no column of its own in
    // the table.
    tick(p, p->gridQual->GetText(1, 3).toInt());
    boxes.answer(msg::IdNo);
    (p->*w.button)->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Data has NOT been Saved");
    // An ASSERT, because p may be read on the next line only if the page is still loaded.
    ASSERT_TRUE(forms::Registry::instance().isLoaded(w.form));
    EXPECT_TRUE(p->isUnsaved());

    boxes.answer(msg::IdYes);
    (p->*w.button)->click();
    // p must not be used from here on, so the page is looked up by its name.
    EXPECT_FALSE(forms::Registry::instance().isLoaded(w.form));
    forms::Form* target = forms::Registry::instance().loaded(w.target);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isVisible());
    // The key is compared only where the target is a StaffPage; for another kind of form it is
    // enough that it is loaded and visible.
    if (auto* staff = dynamic_cast<survey::StaffPage*>(target))
        EXPECT_EQ(staff->EducatorId(), Key);
}

INSTANTIATE_TEST_SUITE_P(
    Qualifications, WaysOut,
    ::testing::Values(Way{"FirstNext", "frmLecQualifications1", &survey::SurveyPage::cmdNext, "frmLecQualifications2"},
                      Way{"FirstStaffList", "frmLecQualifications1", &survey::SurveyPage::cmdMenu, "frmSelectEducator"},
                      Way{"SecondNext", "frmLecQualifications2", &survey::SurveyPage::cmdNext, "frmEducatorTeaching1"},
                      Way{"SecondPrevious", "frmLecQualifications2", &survey::SurveyPage::cmdPrevious,
                          "frmLecQualifications1"},
                      Way{"SecondStaffList", "frmLecQualifications2", &survey::SurveyPage::cmdMenu,
                          "frmSelectEducator"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(QualificationsTest, InTheStaffSurveyTheFirstStartsASheetAndTheSecondLeavesRoomBelowIt)
{
    auto* first = dynamic_cast<frmLecQualifications1*>(open("frmLecQualifications1"));
    auto* second = dynamic_cast<frmLecQualifications2*>(open("frmLecQualifications2"));
    {
        // Both pages draw into this one open job instead of starting their own. The two marker
        // lines go to whichever sheet is current when each routine returns, which shows where
        // sheets change.
        print::Job job;
        first->PrintAll1();
        print::printer().Print("after the first");
        second->PrintAll2();
        print::printer().Print("after the second");
        job.EndDoc();
    }
    ASSERT_EQ(printed->jobs.size(), 1u);
    const auto& sheets = printed->jobs[0].sheets;
    ASSERT_EQ(sheets.size(), 2u);
    std::vector<QString> onSecond;
    for (const auto& it : sheets[1].items) {
        if (it.kind == print::RecordingBackend::Item::Grid)
            EXPECT_EQ(it.rect.topLeft(), QPointF(300, 1200));
        else
            onSecond.push_back(it.run.text);
    }
    // "after the first" being here means the sheet had changed by the time PrintAll1 returned;
    // "after the second" beside it means PrintAll2 did not move on to another.
    EXPECT_EQ(onSecond, (std::vector<QString>{"after the first", "after the second"}))
        << "no heading, and what follows the second checklist stays on its sheet";
    // The subjects qualified to teach are drawn on the same sheet from 7500
    // twips down: the second checklist ends above them.
    double bottom = 1200;
    for (int r = 1; r <= second->gridQual->MaxRows(); ++r)
        bottom += grid::rowHeightTwips(second->gridQual->gridLayout().rowHeight(r));
    EXPECT_LT(bottom, 7500);
}

} // namespace
