// What the three teaching pages share: the caption with the staff key, the
// buttons in their order and where they lead (Next asks, Previous and Staff
// List do not), the design state for another staff member, the page print
// and the staff survey's part, errors reported with their procedures, a
// save that is one transaction, and labels that fit their cells.
#include "TeachingTest.h"

#include "support/PageDesign.h"
#include "support/PdfReadBack.h"

#include "personnel/frmEducatorTeaching.h"
#include "personnel/frmEducatorTeaching1.h"
#include "personnel/frmEducatorTeaching2.h"
#include "survey/PrintUnseen.h"

#include <QScrollBar>
#include <QTemporaryDir>

namespace {

using teachingtest::field;
using teachingtest::Staff;

// One entry per page, holding everything in which the three pages differ, so that the tests below
// need no branches by page name. A new page joins every test by getting an entry in cases().
struct PageCase {
    // The name in the registry. It also appears after "Location:" in error reports and becomes the
    // last part of the test's name.
    const char* form;
    const char* next;      // "" when the page has no Next
    const char* previous;
    const char* table;     // where the answers fill() gives are stored
    // Answers that mark the page and store one row: a subject with a figure,
    // or a marked field with its hours.
    void (*fill)(forms::Form*);
    std::vector<grid::SurveyGrid*> (*grids)(forms::Form*);  // in the order printed
    const char* title;
    // One point for each grid, in the order of grids(); the tests compare the two counts before
    // they compare the points.
    std::vector<QPointF> printed;  // where Print Page draws the grids
    std::vector<QPointF> survey;   // where the staff survey draws them
    // True when text printed after the page's part must land on a new sheet.
    bool surveyBreaksPage;
    // The two names expected after "Procedure:" in the reports of a failed load and a failed save.
    const char* loadProcedure;
    const char* saveProcedure;
    QSize twips;                   // the window's designed size
    QStringList onPaper;           // texts of the grids a PDF of the page shows
    bool printFaultsReported;      // a fault inside Print Page: reported, or the print ends quietly
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PageCase. Without
// it a failing case would be described by the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.form; }

// Gives null for a window of another class. Callers use the result directly, so the functions in
// an entry of cases() must belong to the form it names.
template <class T> T* as(forms::Form* f) { return dynamic_cast<T*>(f); }

void fillSubject(forms::Form* f, int figureColumn)
{
    auto* p = as<personnel::TeachingPage>(f);
    // Set before the search starts, so that the text is looked up as a code.
    p->picker->optCode->setChecked(true);
    p->picker->txtsearch->setText("11000005");
    p->picker->cmdGo->click();
    ASSERT_TRUE(p->picker->lines().grid()->typeText(figureColumn, 2, "7"));
}

const std::vector<PageCase>& cases()
{
    // Built once, at the first call, and shared by reference after that.
    static const std::vector<PageCase> list{
        {"frmEducatorTeaching1", "frmEducatorTeaching", "frmLecQualifications2", "tbl_LecturerQualificationSubject",
         [](forms::Form* f) { fillSubject(f, 3); },
         [](forms::Form* f) { return std::vector{as<personnel::frmEducatorTeaching1>(f)->gridSubjects}; },
         " Lecturer Teaching Details", {{300, 1200}}, {{300, 7500}}, true, "Load Routine", "Save Routine",
         {12900, 9600}, {"4.28.15", "11000005 Mathematics N1 Report 191"}, true},
        {"frmEducatorTeaching", "frmEducatorTeaching2", "frmEducatorTeaching1", "tbl_LecturerTeachingSubject",
         [](forms::Form* f) { fillSubject(f, 4); },
         [](forms::Form* f) {
             auto* p = as<personnel::frmEducatorTeaching>(f);
             // In printing order, matching the two points of this entry. The subject grid has to
             // be last, because the test with another staff member takes back() to be the grid
             // that fill() changed.
             return std::vector{p->gridmonths, p->gridSubjects};
         },
         " Lecturer Teaching Details", {{300, 1200}, {300, 3000}}, {{300, 1200}, {300, 3000}}, true, "Load Routine",
         "Save Routine", {13800, 10500}, {"March", "Dec", "4.30.15", "11000005 Mathematics N1 Report 191"}, true},
        {"frmEducatorTeaching2", "", "frmEducatorTeaching", "tbl_LecturerTeachingFields",
         [](forms::Form* f) {
             auto* g = as<personnel::frmEducatorTeaching2>(f)->gridFields;
             // The mark and the hours go into the same row, so the page has one row to store.
             ASSERT_TRUE(g->toggleCheck(4, 3));
             ASSERT_TRUE(g->typeText(6, 3, "7"));
         },
         [](forms::Form* f) { return std::vector{as<personnel::frmEducatorTeaching2>(f)->gridFields}; },
         "  Lecturer Teaching Information", {{300, 1200}}, {{300, 1200}}, false, "GetPage Routine",
         "SavePage Routine", {13200, 9000}, {"Culture and Arts", "4.32", "Signature of Staff Member"}, false},
    };
    return list;
}

// Runs each test once for each entry of cases(). Pages are handled through their common base
// TeachingPage, and GetParam() supplies what is particular to one of them.
class TeachingPages : public teachingtest::TeachingTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override
    {
        TeachingTest::SetUp();
        // Every case opens the page: one that is not registered fails each
        // case by its name instead of stopping the program.
        ASSERT_TRUE(forms::Registry::instance().has(QString::fromLatin1(GetParam().form)))
            << GetParam().form << " is not a registered window of this program";
    }
    personnel::TeachingPage* show(const QString& key = Staff)
    {
        return open<personnel::TeachingPage>(GetParam().form, key);
    }
    // Filters by staff member only, so a row stored under a wrong campus or year is counted too.
    // The table name is put into the text because SQL takes no placeholder there; the key is
    // bound.
    std::vector<QVariantMap> storedRows(const QString& key = Staff) const
    {
        return rows(QString("select * from %1 where IDnumber = ?").arg(GetParam().table), {key});
    }
    // The grids and heading lines of one sheet of a job.
    static std::vector<print::RecordingBackend::Item> items(const print::RecordingBackend::JobRecord& job,
                                                            std::size_t sheet,
                                                            print::RecordingBackend::Item::Kind kind)
    {
        // Copies the matching items in the order they were drawn. at() throws for a sheet that
        // does not exist, so a job with too few sheets fails the test instead of reading past the
        // end.
        std::vector<print::RecordingBackend::Item> out;
        for (const auto& it : job.sheets.at(sheet).items)
            if (it.kind == kind)
                out.push_back(it);
        return out;
    }
};

TEST_P(TeachingPages, TheCaptionNamesTheStaffMemberAndTheButtonsStandInTheirOrder)
{
    auto* p = show();
    EXPECT_EQ(p->windowTitle(), " ORV ANNUAL Survey -  Emis Number : 100000101-  ID number: 8001015009087");
    QStringList captions;
    // findChildren() searches all levels, so the parent is compared with that of Save to leave out
    // buttons standing elsewhere, such as those of the subject picker.
    for (auto* b : p->findChildren<forms::CommandButton*>())
        if (b->parentWidget() == p->cmdSave->parentWidget())
            captions << b->text();
    QStringList expected{"Save", "Next", "Previous", "Staff List", "Print Page"};
    // An empty name means the first character is the terminating zero; the same test is used
    // wherever Next is concerned.
    if (!*GetParam().next)
        expected.removeAll("Next");
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(p->lblTab->text(), "TAB button to move between controls");
    EXPECT_EQ(p->lblEnter->text(), "ENTER to move between cells on grids");
    EXPECT_EQ(p->cmdSave->BackColor(), Colours::ButtonFace);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_P(TeachingPages, EveryWayOutAsksBeforeUnsavedAnswersGo)
{
    // A page is opened for each way out, since answering Yes unloads it. Within a round the same
    // page is first kept with No and then left with Yes.
    for (const bool staffList : {false, true}) {
        auto* p = show();
        GetParam().fill(p);
        ASSERT_TRUE(p->isUnsaved());
        boxes.answer(msg::IdNo);
        (staffList ? p->cmdMenu : p->cmdPrevious)->click();
        ASSERT_EQ(boxes.shown.size(), 1u) << "unsaved answers never go without a question";
        EXPECT_TRUE(loaded(GetParam().form)) << "No keeps the page";
        // Emptied so that the count after the second click covers that click alone.
        boxes.shown.clear();
        boxes.answer(msg::IdYes);
        (staffList ? p->cmdMenu : p->cmdPrevious)->click();
        EXPECT_EQ(boxes.shown.size(), 1u);
        boxes.shown.clear();
        EXPECT_FALSE(loaded(GetParam().form));
        const char* target = staffList ? "frmSelectEducator" : GetParam().previous;
        forms::Form* t = forms::Registry::instance().loaded(target);
        ASSERT_NE(t, nullptr) << target;
        EXPECT_TRUE(t->isVisible());
        // The staff list need not be a page for one staff member; the key is compared only where
        // the window has one.
        if (auto* staff = dynamic_cast<survey::StaffPage*>(t)) {
            EXPECT_EQ(staff->EducatorId(), Staff) << "the key goes with Previous";
        }
        // Dropped so that a window left from this round cannot pass for one opened later.
        forms::Registry::instance().unload(target);
    }
    // Leaving with Yes gives the answers up; it must not save them on the way.
    EXPECT_TRUE(storedRows().empty());
    if (!*GetParam().next)
        return;

    // Next is tried on a new page, because both rounds above ended with the page unloaded.
    auto* p = show();
    GetParam().fill(p);
    boxes.answer(msg::IdNo);
    p->cmdNext->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "You have NOT saved your data. Are you sure you want to continue without saving?");
    ASSERT_TRUE(loaded(GetParam().form)) << "No keeps the page and its answers";
    EXPECT_TRUE(p->isUnsaved());
    boxes.answer(msg::IdYes);
    p->cmdNext->click();
    EXPECT_FALSE(loaded(GetParam().form));
    auto* next = forms::Registry::instance().loaded(GetParam().next);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(as<survey::StaffPage>(next)->EducatorId(), Staff) << "the next page is for the same staff member";
}

TEST_P(TeachingPages, AfterSaveTheRowsAreStoredAndNextAsksNothing)
{
    auto* p = show();
    GetParam().fill(p);
    p->cmdSave->click();
    EXPECT_FALSE(p->isUnsaved());
    EXPECT_EQ(storedRows().size(), 1u);
    // The last page has no Next, so for it the test ends with the stored row.
    if (*GetParam().next) {
        p->cmdNext->click();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(loaded(GetParam().next));
    }
}

TEST_P(TeachingPages, AnotherStaffMemberStartsFromTheDesignStateAndKeepsTheFirstOnesRows)
{
    // Reads every cell, row by row, into one list, so two grids of the same layout can be compared
    // as a whole.
    const auto cells = [](const grid::SurveyGrid* g) {
        QStringList out;
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c = 1; c <= g->MaxCols(); ++c)
                out << g->GetText(c, r);
        return out;
    };
    // Builds an untouched grid from the same layout as the measure, so the expected state follows
    // the design without being written out here. The temporary grid lives until cells() has copied
    // its texts.
    const auto design = [&](const grid::SurveyGrid* g) { return cells(std::make_unique<grid::SurveyGrid>(g->gridLayout()).get()); };
    auto* p = show();
    GetParam().fill(p);
    p->cmdSave->click();
    forms::Registry::instance().unload(GetParam().form);

    p = show();  // loaded with the first staff member's answers
    // Guards the test itself: if the first answers had not been loaded, finding the design state
    // later would prove nothing.
    ASSERT_NE(cells(GetParam().grids(p).back()), design(GetParam().grids(p).back()));
    // As the personnel list does it: the list is the active window when it
    // gives the page another key, then it shows the page, which activates it.
    pagetest::showOtherWindow();
    // The apostrophe and the blank are deliberate. A key pasted into an SQL text would end at the
    // apostrophe, so loading and saving have to bind it.
    ASSERT_TRUE(p->setEducatorId("O'Neil P123"));
    p->Show();
    for (const grid::SurveyGrid* g : GetParam().grids(p))
        EXPECT_EQ(cells(g), design(g)) << "the first staff member's answers carried over";
    // Not every page has a subject picker; on one without it the pointer is null.
    if (p->picker) {
        EXPECT_EQ(p->picker->cboSubject->count(), 0);
        EXPECT_EQ(p->picker->txtsearch->text(), "");
    }
    EXPECT_TRUE(p->windowTitle().endsWith("ID number: O'Neil P123"));
    // Saving the empty page must neither store a row for the new key nor delete those of the first
    // staff member.
    p->cmdSave->click();
    EXPECT_TRUE(storedRows("O'Neil P123").empty());
    EXPECT_EQ(storedRows().size(), 1u);
}

TEST_P(TeachingPages, PrintPageIsOneJobUnderTheStaffHeading)
{
    auto* p = show();
    GetParam().fill(p);
    // Decides the answer of the printer dialog beforehand: true accepts it, false cancels it. It
    // must be set before the click that shows the dialog.
    print::PrinterDialog::script(true);
    p->cmdPrintPage->click();
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(printed->jobs.size(), 1u);
    ASSERT_EQ(printed->jobs[0].sheets.size(), 1u);
    const auto lines = items(printed->jobs[0], 0, print::RecordingBackend::Item::Text);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].run.text, " Campus EMIS NUMBER: 100000101 Staff ID: 8001015009087");
    EXPECT_DOUBLE_EQ(lines[0].run.x, 140);
    EXPECT_DOUBLE_EQ(lines[0].run.y, 130);
    EXPECT_EQ(lines[2].run.text, GetParam().title);
    EXPECT_DOUBLE_EQ(lines[2].run.x, 500);
    for (const auto* l : {&lines[0], &lines[2]}) {
        EXPECT_EQ(l->run.font, "Times New Roman");
        EXPECT_DOUBLE_EQ(l->run.size, 12);
        EXPECT_TRUE(l->run.bold);
    }
    const auto grids = items(printed->jobs[0], 0, print::RecordingBackend::Item::Grid);
    // Compared before the loop, which uses one index for both lists.
    ASSERT_EQ(grids.size(), GetParam().printed.size());
    for (std::size_t i = 0; i < grids.size(); ++i)
        EXPECT_EQ(grids[i].rect.topLeft(), GetParam().printed[i]);
    EXPECT_TRUE(teachingtest::TeachingTest::printedTexts(printed->jobs[0], 0).contains("7"))
        << "the page is printed as shown";
}

// A printer that fails on the first grid drawn.
class JammedPrinter : public print::RecordingBackend {
public:
    // Throws out of the drawing call, so the fault strikes inside the page's print routine, and no
    // job may be recorded for it.
    void draw(const print::Printable&, const QRectF&, int) override { throw platform::Error("Paper jam", 482); }
};

TEST_P(TeachingPages, APrintFaultAndACancelledDialogPrintNothingHalfDrawn)
{
    errorReportsExpected = true;
    auto* p = show();
    auto jammed = std::make_unique<JammedPrinter>();
    // Ownership moves to the printer, so a plain pointer is kept to look at the recorded jobs. It
    // is valid for as long as this backend stays in place.
    JammedPrinter* backend = jammed.get();
    print::printer().setBackend(std::move(jammed));
    print::PrinterDialog::script(true);
    p->cmdPrintPage->click();
    EXPECT_TRUE(backend->jobs.empty());
    // A page with printFaultsReported shows one box here; the other ends its print without one.
    ASSERT_EQ(boxes.shown.size(), GetParam().printFaultsReported ? 1u : 0u);
    print::PrinterDialog::script(false);
    p->cmdPrintPage->click();
    EXPECT_TRUE(backend->jobs.empty());
    for (const auto& box : boxes.shown) {
        EXPECT_TRUE(box.text.contains(QString("Location: ") + GetParam().form));
        EXPECT_TRUE(box.text.contains("Procedure: Print Routine"));
    }
    // The cancelled dialog is reported on every page. The total is therefore 1 + 1 = 2 where
    // faults are reported and 0 + 1 = 1 where they are not.
    ASSERT_EQ(boxes.shown.size(), GetParam().printFaultsReported ? 2u : 1u);
    EXPECT_TRUE(boxes.shown.back().text.contains("Cancel"));
    if (GetParam().printFaultsReported) {
        EXPECT_TRUE(boxes.shown.front().text.contains("Paper jam"));
    }
}

TEST_P(TeachingPages, TheStaffSurveyDrawsTheStoredAnswersIntoTheJobItIsGiven)
{
    auto* p = show();
    GetParam().fill(p);
    p->cmdSave->click();
    forms::Registry::instance().unload(GetParam().form);
    {
        // The job is opened here and not by the page. The two texts printed around the call show
        // that the page draws into this job: all of it must come out as a single job, starting
        // with " before".
        print::Job job;
        auto& printer = print::printer();
        printer.Print(" before");
        ASSERT_TRUE(survey::printStaffUnseen(GetParam().form, Staff));
        printer.Print(" after");
        job.EndDoc();
    }
    EXPECT_FALSE(loaded(GetParam().form)) << "the page printed unseen is dropped";
    ASSERT_EQ(printed->jobs.size(), 1u);
    const auto& job = printed->jobs[0];
    // Where the page ends with a break, " after" falls on a second sheet; otherwise everything
    // stays on one.
    ASSERT_EQ(job.sheets.size(), GetParam().surveyBreaksPage ? 2u : 1u);
    const auto lines = items(job, 0, print::RecordingBackend::Item::Text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].run.text, " before") << "no heading of the page's own";
    const auto grids = items(job, 0, print::RecordingBackend::Item::Grid);
    // The places can differ from those of Print Page: frmEducatorTeaching1 draws its grid at 7500
    // from the top here and at 1200 there.
    ASSERT_EQ(grids.size(), GetParam().survey.size());
    for (std::size_t i = 0; i < grids.size(); ++i)
        EXPECT_EQ(grids[i].rect.topLeft(), GetParam().survey[i]);
    EXPECT_TRUE(teachingtest::TeachingTest::printedTexts(job, 0).contains("7"));
}

TEST_P(TeachingPages, LoadAndSaveFailuresAreReportedWithTheirProcedures)
{
    errorReportsExpected = true;
    // The page opens no connection of its own: without the one the list
    // opened, its load and save fail into their reports.
    core::CloseDatabaseConnection();
    auto* p = show();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Location: ") + GetParam().form));
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Procedure: ") + GetParam().loadProcedure));
    GetParam().fill(p);  // a search opens a connection of its own
    // What could not be read is not saved over.
    boxes.answer(msg::IdOk);
    // On the pages with a picker the search has just opened a connection, so it is the failed load
    // that forbids this save, not a missing database.
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.startsWith("The answers stored for this page could not all be read"));
    EXPECT_TRUE(p->isUnsaved());
    // Read with the list's connection, the save then fails without it.
    core::OpenDatabaseConnection();
    // Called directly to make the open page read again, this time with success. The answers are
    // then filled in anew.
    p->Form_Activate();
    GetParam().fill(p);
    // Closed only after fill(), whose search would otherwise bring a connection back and let the
    // save succeed.
    core::CloseDatabaseConnection();
    p->cmdSave->click();
    // The boxes are not cleared in this test, so the count runs on: the load, the refused save,
    // and now the failed one.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(boxes.shown[2].text.contains(QString("Procedure: ") + GetParam().saveProcedure));
    EXPECT_TRUE(p->isUnsaved()) << "a failed save keeps the mark";
}

TEST_P(TeachingPages, ASaveThatFailsPartWayStoresNothingAndLosesNothing)
{
    errorReportsExpected = true;
    // A row with nothing but its keys, there to be lost if the save deletes it and then fails. It
    // has to go in before the trigger exists, which would stop this insert too.
    testsupport::execute(dbPath,
                         QString("insert into %1 (CollegeEmisNumber, CampusEmisNumber, SurveyYear, IDnumber) "
                                 "values (?, ?, 2013, ?)")
                             .arg(GetParam().table),
                         {College, Campus, Staff});
    auto* p = show();
    GetParam().fill(p);
    const QStringList before = pagetest::snapshot(dbPath, GetParam().table);
    // The trigger aborts inserts but lets deletes through. A save that has already deleted the old
    // rows thus fails at its first new one, and only a rollback of the whole transaction can leave
    // the table equal to the snapshot.
    testsupport::execute(dbPath, QString("create trigger boom before insert on %1 begin select raise(abort, "
                                         "'boom'); end")
                                     .arg(GetParam().table));
    p->cmdSave->click();
    EXPECT_EQ(pagetest::snapshot(dbPath, GetParam().table), before);
    EXPECT_TRUE(p->isUnsaved());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("boom"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Procedure: ") + GetParam().saveProcedure));
}

TEST_P(TeachingPages, EveryLabelFitsItsCellAndTheWindowKeepsItsSize)
{
    auto* p = show();
    std::vector<const grid::SurveyGrid*> grids;
    for (auto* g : GetParam().grids(p))
        grids.push_back(g);
    for (const grid::SurveyGrid* g : grids) {
        const QStringList clipped = testsupport::clippedLabels(g);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
        // A scroll bar whose maximum is 0 has nothing to scroll to.
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << "the grid shows every column";
    }
    // If the contents needed more height than designed, the layout could not keep the window at
    // the size checked next.
    EXPECT_LE(p->minimumSizeHint().height(), forms::Form::twips(GetParam().twips.height()));
    EXPECT_EQ(p->size(), QSize(forms::Form::twips(GetParam().twips.width()), forms::Form::twips(GetParam().twips.height())));
}

TEST_P(TeachingPages, PrintsToAPdfThatReadsBack)
{
    // The PDF is read back with the external program pdftotext.
    ORV_REQUIRE_TOOL("pdftotext");
    // The directory and the PDF in it are deleted when this goes out of scope, so it must outlive
    // the reading.
    QTemporaryDir out;
    // Directs the printer to a file, so it has to come before the page prints.
    const QString pdf = testsupport::printToPdf(out.path());
    auto* p = show();
    GetParam().fill(p);
    // Called without the button, so no answer of the printer dialog has to be scripted.
    p->Printpage();
    const auto [sheets, text] = testsupport::readPdf(pdf);
    EXPECT_EQ(sheets, 1);
    const QSizeF size = testsupport::pdfPageSize(pdf);
    EXPECT_LT(size.width(), size.height()) << "portrait";
    // The titles begin with blanks that matter for the printed heading but not for this search,
    // hence trimmed(). Texts such as 4.28.15 come from a grid's last row and show that it was
    // printed to its end.
    for (const QString& s : QStringList{"Campus EMIS NUMBER: 100000101 Staff ID: 8001015009087",
                                        QString(GetParam().title).trimmed()} +
                                GetParam().onPaper)
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

// The form's name ends each test's name, as in
// Personnel/TeachingPages.PrintsToAPdfThatReadsBack/frmEducatorTeaching2. GoogleTest wants these
// endings unique and made of letters, digits and underscores, so no form may have two entries in
// cases().
INSTANTIATE_TEST_SUITE_P(Personnel, TeachingPages, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.form); });

} // namespace
