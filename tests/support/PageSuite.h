#pragma once
// The conventions every questionnaire page follows, as one suite of cases:
// a test program instantiates it with a row per page, e.g.
//   INSTANTIATE_TEST_SUITE_P(Section2, PageConventions, ::testing::ValuesIn(pages()), ...);
// Include it in one file of a test program, or, where files of one program
// are written apart, in each of them under a suite name of the file's own:
//   #define ORV_PAGE_CONVENTIONS OccupationalPageConventions
//   #include "support/PageSuite.h"
//   INSTANTIATE_TEST_SUITE_P(Occupational, OccupationalPageConventions, ...);
#include "support/PageTest.h"
#include "support/PdfReadBack.h"
#include "support/TestSupport.h"

#include "core/CaptureContext.h"
#include "core/modGeneral.h"
#include "survey/PrintUnseen.h"
#include "survey/SurveyPage.h"

#include <QApplication>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>

namespace pagetest {

// A questionnaire page as its conventions check it: where its buttons
// lead, its print (title line, where each grid is drawn, texts the PDF
// shows), an open cell of its first grid and the table that cell is
// stored in.
struct PageCase {
    const char* form;
    const char* next;
    const char* previous;
    const char* title;  // the print's title line
    std::vector<QRectF> grids;  // where the page's grids are drawn (left, top)
    survey::Cell typed;         // an open cell of the first grid
    grid::SurveyGrid* (*firstGrid)(forms::Form*);
    QStringList printedTexts;   // texts of each grid that its print shows
    const char* storedTable;    // where the typed cell's Quantity is stored
    bool opensConnection = true;
    print::Orientation orientation = print::Portrait;
    const char* emisLabel = " Campus EMIS NUMBER: ";
    const char* previousCaption = "Previous Page";
    const char* menuCaption = "Menu";
    const char* loadProcedure = "GetPage Routine";
    const char* saveProcedure = "SavePage Routine";
    // The window's title once shown: nullptr for the PageCaption of the site.
    const char* caption = nullptr;
    // Whether Print Page asks for the printer first.
    bool printerDialog = true;
    // The column the typed cell's value is stored in.
    const char* storedColumn = "Quantity";
    // Rows the survey holds before the page is first shown: for a page
    // whose typed cell is stored only beside a line the survey already
    // holds (a qualification placed on line 1).
    void (*seed)(const QString& dbPath, double college, double campus) = nullptr;
    // Which of the printed grids is the first grid, the one typed into.
    std::size_t typedGridPrinted = 0;
};

inline void PrintTo(const PageCase& c, std::ostream* os) { *os << c.form; }

class PageConventionsFixture : public pagetest::SiteTest, public ::testing::WithParamInterface<PageCase> {
protected:
    PageConventionsFixture() : SiteTest(100000002, 123456789) {}
    void SetUp() override
    {
        SiteTest::SetUp();
        if (GetParam().seed)
            GetParam().seed(dbPath, College, Campus);
    }
    survey::SurveyPage* show()
    {
        auto* p = forms::form<survey::SurveyPage>(GetParam().form);
        EXPECT_NE(p, nullptr);
        p->Show();
        return p;
    }
    bool loaded(const QString& name) const { return forms::Registry::instance().isLoaded(name); }
    QString storedTable() const { return QString::fromLatin1(GetParam().storedTable); }
    QString storedColumn() const { return QString::fromLatin1(GetParam().storedColumn); }
};

#ifndef ORV_PAGE_CONVENTIONS
#define ORV_PAGE_CONVENTIONS PageConventions
#endif
class ORV_PAGE_CONVENTIONS : public PageConventionsFixture {};

TEST_P(ORV_PAGE_CONVENTIONS, FrameCaptionAndConnectionAtLoad)
{
    core::CloseDatabaseConnection();
    auto* p = show();
    EXPECT_EQ(p->windowTitle(),
              GetParam().caption ? GetParam().caption : " ORV ANNUAL Survey -  Emis Number : 123456789");
    const std::vector<std::pair<forms::CommandButton*, const char*>> buttons{
        {p->cmdSave, "Save"}, {p->cmdNext, "Next Page"}, {p->cmdPrevious, GetParam().previousCaption},
        {p->cmdMenu, GetParam().menuCaption}, {p->cmdPrintPage, "Print Page"}};
    for (const auto& [b, caption] : buttons) {
        ASSERT_NE(b, nullptr) << caption;
        EXPECT_EQ(b->text(), caption);
    }
    EXPECT_EQ(p->lblTab->text(), "TAB button to move between controls");
    EXPECT_EQ(p->lblEnter->text(), "ENTER to move between cells on grids");
    EXPECT_EQ(p->cmdSave->BackColor(), Colours::ButtonFace);
    // A page that works on the connection the window before it opened
    // reports its load without one.
    if (!GetParam().opensConnection) {
        errorReportsExpected = true;
        EXPECT_THROW(core::SurveyConnection(), db::DbError);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains(QString("Procedure: ") + GetParam().loadProcedure));
    } else {
        EXPECT_TRUE(core::SurveyConnection().isOpen());
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_P(ORV_PAGE_CONVENTIONS, TypingMarksUnsavedAndLeavingAsksWithBothAnswers)
{
    for (const bool menu : {false, true}) {
        for (const bool next : {true, false}) {
            if (menu && (!next || !GetParam().menuCaption[0]))
                continue;
            const QString target = menu ? "frmMainMenu" : (next ? GetParam().next : GetParam().previous);
            forms::Registry::instance().unload(target);
            auto* p = show();
            auto* g = GetParam().firstGrid(p);
            ASSERT_TRUE(g->typeText(GetParam().typed.col, GetParam().typed.row, "5"));
            EXPECT_EQ(p->cmdSave->BackColor(), Colours::Yellow);
            forms::CommandButton* button = menu ? p->cmdMenu : (next ? p->cmdNext : p->cmdPrevious);

            boxes.answer(msg::IdNo);
            core::ctx().EditMode = "Add";
            button->click();
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown.back().title, "Data has NOT been Saved");
            EXPECT_EQ(boxes.shown.back().text,
                      "You have NOT saved your data. Are you sure you want to continue without saving?");
            ASSERT_TRUE(loaded(GetParam().form)) << "No keeps the page";
            EXPECT_EQ(g->GetText(GetParam().typed.col, GetParam().typed.row), "5");
            EXPECT_TRUE(p->isUnsaved());
            EXPECT_EQ(core::ctx().EditMode, "Add");
            EXPECT_FALSE(loaded(target));

            boxes.answer(msg::IdYes);
            button->click();
            EXPECT_FALSE(loaded(GetParam().form)) << "Yes leaves: " << target.toStdString();
            EXPECT_TRUE(loaded(target));
            if (menu) {
                EXPECT_EQ(core::ctx().EditMode, "Edit");
            }
            boxes.shown.clear();
            forms::Registry::instance().unload(target);
        }
    }
}

TEST_P(ORV_PAGE_CONVENTIONS, ClosingTheWindowFrameAsksBeforeUnsavedAnswersGo)
{
    auto* p = show();
    auto* g = GetParam().firstGrid(p);
    ASSERT_TRUE(g->typeText(GetParam().typed.col, GetParam().typed.row, "6"));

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
    EXPECT_TRUE(p->close());
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_P(ORV_PAGE_CONVENTIONS, AnEditStillOpenInItsCellIsStoredBySave)
{
    auto* p = show();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    auto* g = GetParam().firstGrid(p);
    g->setFocus();
    g->SetActiveCell(GetParam().typed.col, GetParam().typed.row);
    QTest::keyClicks(g, "8");  // opens the cell's editor; no Enter
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, g) << "typing opened an editor";
    QTest::keyClicks(editor, "3");
    QTest::mouseClick(p->cmdSave, Qt::LeftButton);
    EXPECT_EQ(g->GetText(GetParam().typed.col, GetParam().typed.row), "83");
    EXPECT_FALSE(p->isUnsaved());
    const auto stored =
        rows("select " + storedColumn() + " from " + storedTable() + " where " + storedColumn() + " = 83");
    EXPECT_EQ(stored.size(), 1u) << "the edit reached the survey file";
}

TEST_P(ORV_PAGE_CONVENTIONS, TypingRightAfterTheFirstClickOnAFreshPageKeepsEveryDigit)
{
    auto* p = show();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    auto* g = GetParam().firstGrid(p);
    const Cell c = GetParam().typed;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(c.row - 1, c.col - 1)).center());
    // The click lands on the cell the activation made current; the keys
    // follow at once, as a quick typist's do.
    for (const Qt::Key k : {Qt::Key_5, Qt::Key_7, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), k);
    EXPECT_EQ(g->GetText(c.col, c.row), "57");
    EXPECT_TRUE(p->isUnsaved());
}

TEST_P(ORV_PAGE_CONVENTIONS, AfterSaveLeavingAsksNothing)
{
    auto* p = show();
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "5"));
    p->cmdSave->click();
    EXPECT_EQ(p->cmdSave->BackColor(), Colours::ButtonFace);
    p->cmdNext->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(loaded(GetParam().form));
    EXPECT_TRUE(loaded(GetParam().next));
}

TEST_P(ORV_PAGE_CONVENTIONS, PrintIsOneJobWithTheHeadingAndTheGrids)
{
    auto* p = show();
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "4321"));
    print::PrinterDialog::script(true);
    p->cmdPrintPage->click();
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(printed->jobs.size(), 1u);
    const auto& job = printed->jobs[0];
    ASSERT_EQ(job.sheets.size(), 1u);
    std::vector<print::TextRun> lines;
    std::vector<print::RecordingBackend::Item> grids;
    for (const auto& it : job.sheets[0].items)
        (it.kind == print::RecordingBackend::Item::Text ? (void)lines.push_back(it.run) : (void)grids.push_back(it));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, QString(GetParam().emisLabel) + "123456789");
    EXPECT_DOUBLE_EQ(lines[0].x, 500);
    EXPECT_DOUBLE_EQ(lines[0].y, 130);
    const QString wanted = GetParam().title;
    const auto title = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == wanted; });
    ASSERT_NE(title, lines.end());
    EXPECT_DOUBLE_EQ(title->x, 500);
    EXPECT_GT(title->y, lines[0].y);
    for (const auto* l : {&lines[0], &*title}) {
        EXPECT_EQ(l->font, "Times New Roman");
        EXPECT_DOUBLE_EQ(l->size, 12);
        EXPECT_TRUE(l->bold);
    }
    ASSERT_EQ(grids.size(), GetParam().grids.size());
    for (std::size_t i = 0; i < grids.size(); ++i) {
        EXPECT_DOUBLE_EQ(grids[i].rect.left(), GetParam().grids[i].left());
        EXPECT_DOUBLE_EQ(grids[i].rect.top(), GetParam().grids[i].top());
        EXPECT_EQ(grids[i].page, 1);
    }
    EXPECT_TRUE(grids.at(GetParam().typedGridPrinted).texts.join(' ').contains("4321"))
        << "the grid is printed as shown";
}

TEST_P(ORV_PAGE_CONVENTIONS, PrintsInItsOwnOrientationAfterAJobOfTheOther)
{
    auto* p = show();
    const print::Orientation own = GetParam().orientation;
    // As an earlier page of the other orientation leaves the printer.
    print::printer().setOrientation(own == print::Portrait ? print::Landscape : print::Portrait);
    p->cmdPrintPage->click();
    ASSERT_EQ(printed->jobs.size(), 1u);
    EXPECT_EQ(printed->jobs[0].orientation, own);
}

// Print Page asks for the printer where the page's design says so, and
// Cancel there is reported and prints nothing; a page without the dialog
// prints at once, a job each time.
TEST_P(ORV_PAGE_CONVENTIONS, PrintPageAsksForThePrinterWhereItsDesignSays)
{
    auto* p = show();
    print::PrinterDialog::script(false);  // a dialog shown is cancelled
    const int dialogs = print::PrinterDialog::timesShown();
    if (GetParam().printerDialog) {
        errorReportsExpected = true;
        p->cmdPrintPage->click();
        EXPECT_EQ(print::PrinterDialog::timesShown(), dialogs + 1);
        EXPECT_TRUE(printed->jobs.empty());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Error : 32755");
        EXPECT_TRUE(boxes.shown[0].text.contains(QString("Location: ") + GetParam().form));
        EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
    } else {
        p->cmdPrintPage->click();
        p->cmdPrintPage->click();
        EXPECT_EQ(print::PrinterDialog::timesShown(), dialogs);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(printed->jobs.size(), 2u);
    }
}

TEST_P(ORV_PAGE_CONVENTIONS, PrintedWithoutBeingShownItPrintsTheStoredAnswers)
{
    auto* p = show();
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "987"));
    p->cmdSave->click();
    forms::Registry::instance().unload(GetParam().form);

    ASSERT_TRUE(survey::printUnseen(GetParam().form));
    EXPECT_FALSE(loaded(GetParam().form)) << "a page loaded to be printed is dropped afterwards";
    ASSERT_EQ(printed->jobs.size(), 1u);
    bool found = false;
    QStringList lines;
    for (const auto& it : printed->jobs[0].sheets[0].items) {
        found = found || (it.kind == print::RecordingBackend::Item::Grid && it.texts.contains("987"));
        if (it.kind == print::RecordingBackend::Item::Text)
            lines << it.run.text;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(lines.contains(QString(GetParam().emisLabel) + "123456789")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(GetParam().title)) << lines.join('|').toStdString();
}

TEST_P(ORV_PAGE_CONVENTIONS, WithoutAConnectionLoadAndSaveAreReported)
{
    errorReportsExpected = true;
    const QString missing = tool->path() + "/missing.mdb";
    core::CloseDatabaseConnection();
    core::ctx().DatabasePath = missing;
    auto* p = forms::form<survey::SurveyPage>(GetParam().form);
    boxes.shown.clear();  // the connection's own report at load, if any
    p->Show();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().text.contains(QString("Procedure: ") + GetParam().loadProcedure));
    const Cell c = GetParam().typed;
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(c.col, c.row, "5"));
    // A page that could not read its answers saves nothing over them.
    boxes.shown.clear();
    boxes.answer(msg::IdOk);
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("The answers stored for this page could not all be read"));
    EXPECT_TRUE(p->isUnsaved());

    // Read once more with the survey there, its save then fails without it.
    core::ctx().DatabasePath = dbPath;
    core::OpenDatabaseConnection();
    p->Form_Activate();
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(c.col, c.row, "5"));
    core::CloseDatabaseConnection();
    core::ctx().DatabasePath = missing;
    boxes.shown.clear();
    p->cmdSave->click();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().text.contains(QString("Procedure: ") + GetParam().saveProcedure));
    EXPECT_TRUE(p->isUnsaved());
}

TEST_P(ORV_PAGE_CONVENTIONS, PrintsToAPdfThatReadsBack)
{
    ORV_REQUIRE_TOOL("pdftotext");
    QTemporaryDir out;
    const QString pdf = out.path() + "/page.pdf";
    print::printer().setBackend(print::makePdfBackend(pdf));
    auto* p = show();
    ASSERT_TRUE(GetParam().firstGrid(p)->typeText(GetParam().typed.col, GetParam().typed.row, "4242"));
    p->Printpage();
    const auto [sheets, text] = testsupport::readPdf(pdf);
    EXPECT_EQ(sheets, 1);
    const QSizeF size = testsupport::pdfPageSize(pdf);
    EXPECT_EQ(size.width() > size.height(), GetParam().orientation == print::Landscape);
    EXPECT_TRUE(text.contains(QString(GetParam().emisLabel).trimmed() + " 123456789")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString(GetParam().title).trimmed()));
    EXPECT_TRUE(text.contains("4242"));
    for (const QString& s : GetParam().printedTexts)
        EXPECT_TRUE(text.contains(s)) << s.toStdString();
}

} // namespace pagetest
