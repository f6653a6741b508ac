// The conventions every questionnaire page shares, on the three pages of
// section 2: the frame, caption and connection at load, the unsaved mark
// and the question on leaving, the print heading and grids, Cancel in the
// printer dialog, and the control-total colour check.
#include "support/TestSupport.h"
#include "survey/SurveyPage.h"
#include "institution/frmPage3.h"
#include "institution/frmPage4.h"
#include "institution/frmStudentTotal.h"
#include "shell/CaptureContext.h"
#include "shell/frmMainMenu.h"
#include "survey/Questionnaire.h"
#include "shell/modGeneral.h"
#include "institution/test_surveypage_support.h"

#include <QProcess>
#include <QTest>
#include <QTemporaryDir>

namespace {

using survey::Cell;

// What the tests of the Page fixture need to know about one page. Each test runs once for every
// entry of pages(), so a page is added by adding an entry, not by writing new tests.
struct PageCase {
    const char* form;
    const char* next;
    const char* previous;
    const char* title;  // the print's title line
    // Only the left and top edges are compared, so the cases leave width and height at 0. The
    // number of entries is also the number of grids the print must contain.
    std::vector<QRectF> grids;  // where the page's grids are drawn (left, top)
    Cell typed;                 // an open cell of the first grid
    // Each page class keeps its grid in a member of its own, so the case brings a function that
    // casts the form and picks the member out.
    grid::SurveyGrid* (*firstGrid)(forms::Form*);
    QStringList printedTexts;   // texts of each grid that its print shows
};

// GoogleTest finds this overload by the argument's type and uses it to name the case in its
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.form; }

// The cast is not checked at run time, so each of these functions may only be paired with the form
// name it belongs to in pages().
grid::SurveyGrid* page3Grid(forms::Form* f) { return static_cast<institution::frmPage3*>(f)->gridEnrolment; }
grid::SurveyGrid* page4Grid(forms::Form* f) { return static_cast<institution::frmPage4*>(f)->gridPage4_2; }
grid::SurveyGrid* totalsGrid(forms::Form* f) { return static_cast<institution::frmStudentTotal*>(f)->gridEnrolment; }

const std::vector<PageCase>& pages()
{
    // The entries do not stand in the order a user walks through them. Following next and previous
    // gives frmHostels, frmPage4, frmStudentTotal, frmPage3, frmPage5, and the entries must agree
    // with each other: frmStudentTotal names frmPage4 as previous, and frmPage4 names
    // frmStudentTotal as next.
    static const std::vector<PageCase> list{
        {"frmPage3", "frmPage5", "frmStudentTotal", " Student Registration", {QRectF(300, 1200, 0, 0)}, {7, 3},
         page3Grid, {"Semester 1", "Trimester 3", "2.5.14"}},
        {"frmPage4", "frmStudentTotal", "frmHostels", " Staff Count Information ",
         {QRectF(300, 3000, 0, 0), QRectF(300, 8000, 0, 0)}, {4, 4}, page4Grid,
         {"2.1 ALL STAFF MEMBERS", "Support staff", "Doctoral or higher Degree"}},
        {"frmStudentTotal", "frmPage3", "frmPage4", " Student Enrolment Information ",
         {QRectF(300, 1200, 0, 0), QRectF(300, 5000, 0, 0)}, {3, 4}, totalsGrid,
         {"2.3.2", "Students registered in artisan training"}},
    };
    return list;
}

// Shared base of the page tests. The second number given to SiteTest is the one the window caption
// and the print heading are expected to show.
class Page : public pagetest::SiteTest, public ::testing::WithParamInterface<PageCase> {
protected:
    Page() : SiteTest(100000002, 123456789) {}
    survey::SurveyPage* show()
    {
        // The form is looked up by name, so after an unload this yields a newly built page. The
        // check is an EXPECT because the ASSERT macros return without a value and cannot be used
        // in a function that returns a pointer.
        auto* p = forms::form<survey::SurveyPage>(GetParam().form);
        EXPECT_NE(p, nullptr);
        p->Show();
        return p;
    }
    bool loaded(const QString& name) const { return forms::Registry::instance().isLoaded(name); }
    // The table the first grid of the page is stored in.
    QString storedTable() const
    {
        // Any form that is not one of the first two falls through to tbl_StudentEnrolment, so a
        // further page in pages() needs a branch here.
        const QString f = GetParam().form;
        return f == "frmPage3" ? "tbl_StudentRegistration" : f == "frmPage4" ? "tbl_StaffCount" : "tbl_StudentEnrolment";
    }
};

TEST_P(Page, FrameCaptionAndConnectionAtLoad)
{
    // With the connection closed beforehand, an open one after show() can only have been opened by
    // the page's own load.
    shell::CloseDatabaseConnection();
    auto* p = show();
    EXPECT_EQ(p->windowTitle(), " ORV ANNUAL Survey -  Emis Number : 123456789");
    const std::vector<std::pair<forms::CommandButton*, const char*>> buttons{
        {p->cmdSave, "Save"}, {p->cmdNext, "Next Page"}, {p->cmdPrevious, "Previous Page"},
        {p->cmdMenu, "Menu"}, {p->cmdPrintPage, "Print Page"}};
    for (const auto& [b, caption] : buttons) {
        // A button the page never created must end the test here, before its text is read through
        // the pointer.
        ASSERT_NE(b, nullptr) << caption;
        EXPECT_EQ(b->text(), caption);
    }
    EXPECT_EQ(p->lblTab->text(), "TAB button to move between controls");
    EXPECT_EQ(p->lblEnter->text(), "ENTER to move between cells on grids");
    EXPECT_EQ(p->cmdSave->BackColor(), Colours::ButtonFace);
    // frmStudentTotal works on the connection the window before it opened;
    // without one its load is reported.
    if (QString(GetParam().form) == "frmStudentTotal") {
        // Set before the checks because this load is meant to produce an error box.
        // SurveyConnection() throws when no connection is open, which shows that the page did not
        // open one by itself.
        errorReportsExpected = true;
        EXPECT_THROW(shell::SurveyConnection(), db::DbError);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: GetPage Routine"));
    } else {
        EXPECT_TRUE(shell::SurveyConnection().isOpen());
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_P(Page, TypingMarksUnsavedAndLeavingAsksWithBothAnswers)
{
    // The two loops give three ways out: Next, Previous and Menu. Menu with next false would only
    // repeat the Menu round, so it is skipped.
    for (const bool menu : {false, true}) {
        for (const bool next : {true, false}) {
            if (menu && !next)
                continue;
            const QString target = menu ? "frmMainMenu" : (next ? GetParam().next : GetParam().previous);
            // The target must not be loaded beforehand, or the check after No that it was not
            // opened would mean nothing.
            forms::Registry::instance().unload(target);
            auto* p = show();
            auto* g = GetParam().firstGrid(p);
            ASSERT_TRUE(g->typeText(GetParam().typed.col, GetParam().typed.row, "5"));
            EXPECT_EQ(p->cmdSave->BackColor(), Colours::Yellow);
            forms::CommandButton* button = menu ? p->cmdMenu : (next ? p->cmdNext : p->cmdPrevious);

            // The answer is set before the click, since the box is answered while click() is still
            // running. EditMode starts as "Add" so that both outcomes show: No must leave it
            // alone, and leaving by Menu must turn it into "Edit".
            boxes.answer(msg::IdNo);
            shell::ctx().EditMode = "Add";
            button->click();
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown.back().title, "Data has NOT been Saved");
            EXPECT_EQ(boxes.shown.back().text,
                      "You have NOT saved your data. Are you sure you want to continue without saving?");
            // This has to be an ASSERT: the lines after it use the page and its grid, and those
            // pointers are of no use once the page has been unloaded.
            ASSERT_TRUE(loaded(GetParam().form)) << "No keeps the page";
            EXPECT_EQ(g->GetText(GetParam().typed.col, GetParam().typed.row), "5");
            EXPECT_TRUE(p->isUnsaved());
            EXPECT_EQ(shell::ctx().EditMode, "Add");
            EXPECT_FALSE(loaded(target));

            // The same button is pressed again on the page that No kept open, so the question must
            // come a second time and not be taken as settled.
            boxes.answer(msg::IdYes);
            button->click();
            EXPECT_FALSE(loaded(GetParam().form)) << "Yes leaves: " << target.toStdString();
            EXPECT_TRUE(loaded(target));
            if (menu) {
                EXPECT_EQ(shell::ctx().EditMode, "Edit");
            }
            // Each round expects exactly one box after its first click, so the boxes of this round
            // are cleared before the next one starts.
            boxes.shown.clear();
            forms::Registry::instance().unload(target);
        }
    }
}

TEST_P(Page, ClosingTheWindowFrameAsksBeforeUnsavedAnswersGo)
{
    auto* p = show();
    auto* g = GetParam().firstGrid(p);
    ASSERT_TRUE(g->typeText(GetParam().typed.col, GetParam().typed.row, "6"));

    // QWidget::close() returns false when the window turns the close down. That tells the test
    // that the question is asked while closing and that No really stops it, just as it stops the
    // buttons.
    boxes.answer(msg::IdNo);
    EXPECT_FALSE(p->close()) << "No keeps the page open";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.back().title, "Data has NOT been Saved");
    ASSERT_TRUE(loaded(GetParam().form));
    EXPECT_EQ(g->GetText(GetParam().typed.col, GetParam().typed.row), "6");

    boxes.answer(msg::IdYes);
    EXPECT_TRUE(p->close());
    EXPECT_FALSE(loaded(GetParam().form));

    // A page without unsaved answers closes without a question.
    p = show();
    // The count stays at 2, one box for the No and one for the Yes above, so this third close
    // added none.
    EXPECT_TRUE(p->close());
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_P(Page, AnEditStillOpenInItsCellIsStoredBySave)
{
    auto* p = show();
    // Keyboard focus belongs to the active window. Without this wait QApplication::focusWidget()
    // could be null and the keys would have nowhere to go.
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    auto* g = GetParam().firstGrid(p);
    g->setFocus();
    g->SetActiveCell(GetParam().typed.col, GetParam().typed.row);
    QTest::keyClicks(g, "8");  // opens the cell's editor; no Enter
    // Taken only after the first key, because that key is what creates the editor. If the focus
    // were still on the grid, the next digit would not be testing an open edit.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, g) << "typing opened an editor";
    QTest::keyClicks(editor, "3");
    // A real mouse press instead of click(), because click() sends no mouse events and does not
    // move the focus. The edit is still open at this moment, so the cell must receive 83 before
    // the page is stored; a save that read the grid too early would miss it.
    QTest::mouseClick(p->cmdSave, Qt::LeftButton);
    EXPECT_EQ(g->GetText(GetParam().typed.col, GetParam().typed.row), "83");
    EXPECT_FALSE(p->isUnsaved());
    // Reading the table shows that the value was in the grid before the rows were written, and not
    // just afterwards on the screen.
    const auto stored = rows("select Quantity from " + storedTable() + " where Quantity = 83");
    EXPECT_EQ(stored.size(), 1u) << "the edit reached the survey file";
}

TEST_P(Page, TypingRightAfterTheFirstClickOnAFreshPageKeepsEveryDigit)
{
    auto* p = show();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    auto* g = GetParam().firstGrid(p);
    const Cell c = GetParam().typed;
    // The model counts from 0 and cells count from 1, so cell (7, 3) is index(2, 6). The keys
    // below look up the focus widget anew each time: the first digit goes to whatever has the
    // focus after the click, and the later keys go to the editor that digit may have opened.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(c.row - 1, c.col - 1)).center());
    // The click lands on the cell the activation made current; the keys
    // follow at once, as a quick typist's do.
    for (const Qt::Key k : {Qt::Key_5, Qt::Key_7, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), k);
    // Both digits must be there. If opening the editor swallowed the first key, or the second
    // replaced it, the cell would hold a single digit.
    EXPECT_EQ(g->GetText(c.col, c.row), "57");
    EXPECT_TRUE(p->isUnsaved());
}

TEST_P(Page, AfterSaveLeavingAsksNothing)
{
    auto* p = show();
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "5"));
    // Saving must clear the unsaved state as well as the yellow button, since that state decides
    // whether Next asks its question.
    p->cmdSave->click();
    EXPECT_EQ(p->cmdSave->BackColor(), Colours::ButtonFace);
    p->cmdNext->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(loaded(GetParam().form));
    EXPECT_TRUE(loaded(GetParam().next));
}

TEST_P(Page, PrintIsOneJobWithTheHeadingAndTheGrids)
{
    auto* p = show();
    // 4321 is typed but not saved, so finding it in the print shows that the print takes what is
    // on the screen and not the stored rows.
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "4321"));
    // Sets the printer dialog's answer in advance, so no window has to be operated while the test
    // runs; false stands for Cancel in the test further down.
    print::PrinterDialog::script(true);
    p->cmdPrintPage->click();
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(printed->jobs.size(), 1u);
    const auto& job = printed->jobs[0];
    ASSERT_EQ(job.sheets.size(), 1u);
    std::vector<print::TextRun> lines;
    std::vector<print::RecordingBackend::Item> grids;
    // Sorts the items of the sheet into two lists and keeps their order. Whatever is not text is
    // counted as a grid, so a further kind of item would upset the grid count below.
    for (const auto& it : job.sheets[0].items)
        (it.kind == print::RecordingBackend::Item::Text ? (void)lines.push_back(it.run) : (void)grids.push_back(it));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, " Campus EMIS NUMBER: 123456789");
    EXPECT_DOUBLE_EQ(lines[0].x, 500);
    EXPECT_DOUBLE_EQ(lines[0].y, 130);
    const QString wanted = GetParam().title;
    // The title is searched for instead of being taken from a fixed place, because other lines may
    // stand between it and the EMIS number. It must lie further down the sheet, which is a larger
    // y.
    const auto title = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == wanted; });
    ASSERT_NE(title, lines.end());
    EXPECT_DOUBLE_EQ(title->x, 500);
    EXPECT_GT(title->y, lines[0].y);
    for (const auto* l : {&lines[0], &*title}) {
        EXPECT_EQ(l->font, "Times New Roman");
        EXPECT_DOUBLE_EQ(l->size, 12);
        EXPECT_TRUE(l->bold);
    }
    // The sizes must agree before the loop, which uses one index for both lists. Grids are
    // compared in drawing order: for frmPage4 the one at 3000 comes first, then the one at 8000.
    ASSERT_EQ(grids.size(), GetParam().grids.size());
    for (std::size_t i = 0; i < grids.size(); ++i) {
        EXPECT_DOUBLE_EQ(grids[i].rect.left(), GetParam().grids[i].left());
        EXPECT_DOUBLE_EQ(grids[i].rect.top(), GetParam().grids[i].top());
        EXPECT_EQ(grids[i].page, 1);
    }
    EXPECT_TRUE(grids[0].texts.join(' ').contains("4321")) << "the grid is printed as shown";
}

TEST_P(Page, PrintsPortraitAfterALandscapeJob)
{
    auto* p = show();
    // The printer object is shared by successive jobs and keeps its orientation, so each page has
    // to set portrait itself before it prints.
    print::printer().setOrientation(print::Landscape);  // as an earlier landscape page leaves it
    p->cmdPrintPage->click();
    ASSERT_EQ(printed->jobs.size(), 1u);
    EXPECT_EQ(printed->jobs[0].orientation, print::Portrait);
}

TEST_P(Page, CancelInThePrinterDialogIsReportedAndPrintsNothing)
{
    errorReportsExpected = true;
    auto* p = show();
    // The dialog will answer Cancel. Cancelling is not silent here: it arrives as error 32755 and
    // is shown in the same kind of box as other failures, naming the form and the print routine,
    // and no job may be started.
    print::PrinterDialog::script(false);
    p->cmdPrintPage->click();
    EXPECT_TRUE(printed->jobs.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Error : 32755");
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Location: ") + GetParam().form));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
}

TEST_P(Page, PrintedWithoutBeingShownItPrintsTheStoredAnswers)
{
    auto* p = show();
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "987"));
    p->cmdSave->click();
    // Drops the page that was typed into, so the value found in the print below can only have come
    // from the survey file.
    forms::Registry::instance().unload(GetParam().form);

    auto* hidden = forms::form<survey::SurveyPage>(GetParam().form);
    // Called by hand because the page is never shown. The stored answers have to be in the grid
    // before Printpage() draws it, so the order of these two calls matters.
    hidden->Form_Activate();
    hidden->Printpage();
    ASSERT_EQ(printed->jobs.size(), 1u);
    bool found = false;
    QStringList lines;
    for (const auto& it : printed->jobs[0].sheets[0].items) {
        // QStringList::contains() compares whole entries, so a cell must read exactly 987; a
        // longer number with these digits in it would not count.
        found = found || (it.kind == print::RecordingBackend::Item::Grid && it.texts.contains("987"));
        if (it.kind == print::RecordingBackend::Item::Text)
            lines << it.run.text;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(lines.contains(" Campus EMIS NUMBER: 123456789")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(GetParam().title)) << lines.join('|').toStdString();
}

TEST_P(Page, WithoutAConnectionLoadAndSaveAreReported)
{
    errorReportsExpected = true;
    shell::CloseDatabaseConnection();
    // The path is set before the form is created, so a page that tries to open a connection at
    // load fails on the missing file, and one that relies on an earlier connection finds none.
    shell::ctx().DatabasePath = tool->path() + "/missing.mdb";
    auto* p = forms::form<survey::SurveyPage>(GetParam().form);
    boxes.shown.clear();  // the connection's own report at load, if any
    p->Show();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().text.contains("Procedure: GetPage Routine"));
    // The cells must still take input although nothing could be loaded. The failed save then has
    // to leave the page unsaved, so that leaving it would still ask and the typed answers are not
    // lost quietly.
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "5"));
    p->cmdSave->click();
    EXPECT_TRUE(boxes.shown.back().text.contains("Procedure: SavePage Routine"));
    EXPECT_TRUE(p->isUnsaved());
}

TEST_P(Page, PrintsToAPdfThatReadsBack)
{
    // QProcess::execute() returns a negative number when the program cannot be started or crashes,
    // so the test is skipped on a machine without the tool and does not fail there.
    if (QProcess::execute("pdftotext", {"-v"}) < 0)
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir out;
    const QString pdf = out.path() + "/page.pdf";
    // The print goes to a real PDF file here, so the text is checked after it has passed through
    // fonts and drawing, which the recorded items of the other tests do not cover.
    print::printer().setBackend(print::makePdfBackend(pdf));
    auto* p = show();
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "4242"));
    p->Printpage();
    QProcess conv;
    // The final "-" sends the text to standard output, where it is read below, and -layout keeps
    // the words of a line together in their printed positions.
    conv.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(conv.waitForFinished(20000));
    const QString text = QString::fromUtf8(conv.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Campus EMIS NUMBER: 123456789")) << text.toStdString();
    // The titles begin, and some also end, with a blank used for spacing. Such blanks need not
    // survive the conversion to text, so they are trimmed first.
    EXPECT_TRUE(text.contains(QString(GetParam().title).trimmed()));
    EXPECT_TRUE(text.contains("4242"));
    for (const QString& s : GetParam().printedTexts)
        EXPECT_TRUE(text.contains(s)) << s.toStdString();
}

// The form name becomes the last part of each test's name, so it must be unique among the cases
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Section2, Page, ::testing::ValuesIn(pages()),
                         [](const auto& info) { return std::string(info.param.form); });

// The control-total colour check.
struct TotalCase {
    // Both numbers are kept as text because that is how the check receives them here, including
    // empty cells and text that is not purely a number.
    QString total;     // the grand-total cell's text
    QString control;   // the control-total box's text
    Colours::Bgr expected;
};

// The quotes make an empty text visible in a failure message, where it would otherwise look as if
// something were missing.
void PrintTo(const TotalCase& c, std::ostream* os)
{
    *os << '"' << c.total.toStdString() << "\" vs \"" << c.control.toStdString() << '"';
}

class ControlTotal : public testsupport::AppTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(ControlTotal, GreenWhenTheNumbersAgreeRedOtherwise)
{
    // A grid of two by two cells is enough: (2, 2) plays the total and (1, 1) is a bystander. It
    // is set to white so that colouring too many cells would be noticed.
    grid::GridLayoutBuilder b(2, 2);
    b.number({1, 1, 2, 2}, -99999, 99999, 2);
    grid::SurveyGrid g(b.build());
    g.SetText(2, 2, GetParam().total);
    g.setCellBackColor(1, 1, Colours::White);
    survey::CheckControlTotal(&g, 2, 2, GetParam().control);
    EXPECT_EQ(g.cellBackColor(2, 2), GetParam().expected);
    EXPECT_EQ(g.cellBackColor(1, 1), Colours::White) << "only the total cell is coloured";
}

// An empty text counts as 0, so "" balances with "0" and with "". From " 120 students" only the
// leading number is read. The large values guard the precision: in single precision 99999999 and
// 99999998 would both become 100000000 and wrongly turn green. The last pair differs by 0.25, so
// any tolerance must be smaller than that.
INSTANTIATE_TEST_SUITE_P(Cases, ControlTotal,
                         ::testing::Values(TotalCase{"120", "120", Colours::Green},
                                           TotalCase{"120", "121", Colours::Red},
                                           TotalCase{"", "0", Colours::Green},
                                           TotalCase{"", "", Colours::Green},
                                           TotalCase{"0", "5", Colours::Red},
                                           TotalCase{"12.5", "12.5", Colours::Green},
                                           TotalCase{"-3", "-3", Colours::Green},
                                           TotalCase{"120", " 120 students", Colours::Green},
                                           TotalCase{"2000000", "1999999", Colours::Red},
                                           TotalCase{"99999999", "99999998", Colours::Red},
                                           TotalCase{"1400000.5", "1400000.25", Colours::Red}));

// Uses the fixture without a parameter, so GetParam() must not be called in this test.
TEST_F(ControlTotal, DecimalTotalsThatSumAlikeBalance)
{
    // Cells 1 to 3 take numbers and cell 4 adds them up. With 0.1 and 0.2 typed and the third left
    // empty, the sum in binary floating point is 0.30000000000000004, not 0.3, so an exact
    // comparison would turn the cell red although the figures agree.
    grid::GridLayoutBuilder b(4, 1);
    b.number({1, 1, 3, 1}, 0, 99999, 2).formula(4, 1, "SUM(C1R1:C3R1)");
    grid::SurveyGrid g(b.build());
    for (int c : {1, 2})
        g.SetText(c, 1, c == 1 ? "0.1" : "0.2");
    survey::CheckControlTotal(&g, 4, 1, 0.3);
    EXPECT_EQ(g.cellBackColor(4, 1), Colours::Green);
}

} // namespace

namespace {

// The main menu's buttons of section 2 open these pages.
class MenuToPages : public pagetest::SiteTest {
protected:
    // Site numbers of this group's own, different from those of the page tests above.
    MenuToPages() : SiteTest(100000004, 100000005) {}
};

TEST_F(MenuToPages, EverySectionTwoButtonOpensItsPage)
{
    const auto& pages = shell::frmMainMenu::learnerPages();
    for (const QString form : {"frmPage4", "frmStudentTotal", "frmPage3"}) {
        // Every round starts from the same state, with the menu shown afresh, because opening a
        // page in the round before has unloaded the menu.
        shell::ctx().EditMode = "Edit";
        auto* menu = forms::form<shell::frmMainMenu>("frmMainMenu");
        ASSERT_NE(menu, nullptr);
        menu->Show();
        // The button is found through its caption, which windowOf() turns into a form name. The
        // buttons in cmdLearner stand in the same order as learnerPages(), so the position found
        // in the one is the index into the other; the two must be kept in step.
        const auto it = std::find_if(pages.begin(), pages.end(), [&](const auto& p) { return form == survey::questionnaire::windowOf(p.caption); });
        ASSERT_NE(it, pages.end()) << form.toStdString();
        menu->cmdLearner[std::size_t(it - pages.begin())]->click();
        EXPECT_TRUE(forms::Registry::instance().isLoaded(form)) << form.toStdString();
        EXPECT_FALSE(forms::Registry::instance().isLoaded("frmMainMenu"));
        // The page is dropped again so that the next round does not begin with it still loaded. No
        // box may appear in any round, since nothing was typed that could be lost.
        forms::Registry::instance().unload(form);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
