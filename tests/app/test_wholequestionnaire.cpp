// The whole questionnaire end to end: a site filled in through every page
// of the campus print as a user fills it, the campus survey printed to PDF
// and read back (sixteen jobs, each with its heading and the answer typed on
// its page), the same pages then empty for a second site; and a walk by
// Next from General Information to the personnel list and back by Previous,
// every page's caption checked on the way.
#include "support/PdfReadBack.h"
#include "support/TestSupport.h"
#include "support/UiDrive.h"

#include "institution/frmHostels.h"
#include "institution/frmPage2.h"
#include "institution/frmPage3.h"
#include "institution/frmPage4.h"
#include "institution/frmStudentTotal.h"
#include "learners_detail/frmPage12_1.h"
#include "learners_detail/frmPage12_2.h"
#include "learners_detail/frmPage13.h"
#include "learners_detail/frmPage14.h"
#include "learners_detail/frmPage9_10.h"
#include "learners_detail/frmPage9_10_1.h"
#include "learners_programme/NcvProgrammePage.h"
#include "learners_programme/frmPage5.h"
#include "learners_programme/frmPage6_1.h"
#include "core/CaptureContext.h"
#include "shell/frmMainMenu.h"
#include "survey/Questionnaire.h"
#include "survey/SurveyPage.h"

#include <QTemporaryDir>

namespace {

// Gives null when the window is of another class. The callers use the result directly, so a window
// name must be paired with the class that implements it.
template <class T> T* as(forms::Form* f) { return dynamic_cast<T*>(f); }

// A page of the campus print, the answer typed on it and where it shows.
struct Answered {
    const char* form;
    const char* title;  // the print's title line, blanks trimmed
    // Finds the grid in a window that is already open. The entry cannot hold the grid itself,
    // because the list is built without any window; f must be the window named by form.
    grid::SurveyGrid* (*grid)(forms::Form*);
    int col, row;
    // Both typed into the cell and searched for in the PDF text, so it has to be written exactly
    // as the page prints it.
    const char* value;
    // The user's other steps before Save (answers the page requires, a
    // qualification placed on its line).
    void (*prepare)(forms::Form*) = nullptr;
};

// The message does not name the page; the SCOPED_TRACE set by the calling test adds that to a
// failure.
void type(grid::SurveyGrid* g, int col, int row, const QString& text)
{
    EXPECT_TRUE(g->typeText(col, row, text)) << col << "," << row << " refused " << text.toStdString();
}

// Fills the cells around the listed answer. The principal's name at column 4, row 17 is left out
// here because the test types it after this step.
void generalInformation(forms::Form* f)
{
    auto* p = as<institution::frmPage2>(f);
    type(p->gridGeneralInfo, 4, 10, "Main Road");
    type(p->gridGeneralInfo, 4, 11, "George");
    type(p->gridGeneralInfo, 7, 19, "1");
    p->gridSETA->toggleCheck(3, 2);
    type(p->gridGISCoordinate, 6, 2, "25.5");
    type(p->gridGISCoordinate, 6, 3, "-30.25");
}

// Gives only the two coordinates; the hostel's name at column 4, row 6 is the listed answer and is
// typed afterwards.
void hostel(forms::Form* f)
{
    auto* p = as<institution::frmHostels>(f);
    type(p->gridGeneralInfo, 4, 13, "25.5");
    type(p->gridGeneralInfo, 4, 14, "-30.5");
}

void qualification(forms::Form* f)
{
    auto* p = as<learners_detail::frmPage12_1>(f);
    // The qualification is found by its stored number, then turned into its text because choose
    // works by text. If no item carried the number, findData would give -1 and itemText an empty
    // string.
    testsupport::choose(p->cboSelect, p->cboSelect->itemText(p->cboSelect->findData(48174)));
    // OK puts the chosen qualification on its line, so it has to come before the answer is typed
    // at column 8, row 3.
    p->cmdOK->click();
}

// The order of the entries matters: the first test compares it with the campus print and then
// matches PDF job i to entry i.
const std::vector<Answered>& answered()
{
    using namespace institution;
    using namespace learners_programme;
    using namespace learners_detail;
    // Several pages share the title "Student Information", and frmPage8, frmPage9 and frmPage9_1
    // even share a class and a cell. Their differing values, 7306, 7307 and 7308, are what show
    // that each job printed its own page.
    static const std::vector<Answered> list{
        {"frmPage2", "General Information", [](forms::Form* f) { return as<frmPage2>(f)->gridGeneralInfo; }, 4, 17,
         "Ms P Principal", generalInformation},
        {"frmHostels", "Hostel and SETA Information", [](forms::Form* f) { return as<frmHostels>(f)->gridGeneralInfo; },
         4, 6, "Riverside Lodge", hostel},
        {"frmPage4", "Staff Count Information", [](forms::Form* f) { return as<frmPage4>(f)->gridPage4_2; }, 4, 4,
         "7301"},
        {"frmStudentTotal", "Student Enrolment Information",
         [](forms::Form* f) { return as<frmStudentTotal>(f)->gridEnrolment; }, 3, 4, "7302"},
        {"frmPage3", "Student Registration", [](forms::Form* f) { return as<frmPage3>(f)->gridEnrolment; }, 7, 3,
         "7303"},
        {"frmPage5", "Student Information", [](forms::Form* f) { return as<frmPage5>(f)->gridFTE[1]; }, 4, 3,
         "7304.125"},
        {"frmPage6_1", "Student Information", [](forms::Form* f) { return as<frmPage6_1>(f)->gridOfType(4); }, 4, 4,
         "7305"},
        {"frmPage8", "Student Information", [](forms::Form* f) { return as<NcvProgrammePage>(f)->gridNCV; }, 4, 4,
         "7306"},
        {"frmPage9", "Student Information", [](forms::Form* f) { return as<NcvProgrammePage>(f)->gridNCV; }, 4, 4,
         "7307"},
        {"frmPage9_1", "Student Information", [](forms::Form* f) { return as<NcvProgrammePage>(f)->gridNCV; }, 4, 4,
         "7308"},
        {"frmPage12_1", "Student Enrolment Information",
         [](forms::Form* f) { return as<frmPage12_1>(f)->gridPage12_2; }, 8, 3, "7309", qualification},
        {"frmPage12_2", "Student Enrolment Information",
         [](forms::Form* f) { return as<frmPage12_2>(f)->gridPage12_1; }, 4, 4, "7310"},
        {"frmPage9_10", "Student Information", [](forms::Form* f) { return as<frmPage9_10>(f)->gridPage9_1; }, 2, 3,
         "7311"},
        {"frmPage9_10_1", "Student Information", [](forms::Form* f) { return as<frmPage9_10_1>(f)->gridPage9_1; }, 2,
         4, "7312"},
        {"frmPage14", "Student SNE Information", [](forms::Form* f) { return as<frmPage14>(f)->gridPage9_1; }, 2, 4,
         "7313"},
        {"frmPage13", "Student Boarder Information", [](forms::Form* f) { return as<frmPage13>(f)->gridPage13_1; }, 5,
         3, "7314"},
    };
    return list;
}

class WholeQuestionnaire : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        std::tie(College, Campus) = firstCampus();
        openSite(College, Campus);
    }
    // ASSERT cannot be used in a function that returns a value, so a missing window is recorded
    // here and null is handed back; callers that go on to use the window assert it themselves.
    forms::Form* show(const QString& form)
    {
        forms::Form* f = forms::form(form);
        EXPECT_NE(f, nullptr) << form.toStdString();
        if (f)
            f->Show();
        return f;
    }
    double College = 0, Campus = 0;
};

TEST_F(WholeQuestionnaire, ASiteFilledInOnEveryPagePrintsItsCampusSurveyAndAnotherSiteStartsEmpty)
{
    ORV_REQUIRE_TOOL("pdftotext");
    // The campus print is exactly the pages filled in here, in this order.
    std::vector<QString> order;
    for (const Answered& a : answered())
        order.push_back(QString::fromLatin1(a.form));
    // A mismatch ends the test here, because the PDF checks below pair jobs and entries by
    // position alone.
    ASSERT_EQ(survey::questionnaire::campusPrint(), order);

    for (const Answered& a : answered()) {
        SCOPED_TRACE(a.form);
        forms::Form* f = show(a.form);
        ASSERT_NE(f, nullptr);
        if (a.prepare)
            a.prepare(f);
        type(a.grid(f), a.col, a.row, QString::fromLatin1(a.value));
        auto* page = as<survey::SurveyPage>(f);
        // Checked before Save as well as after: a page that never noticed the typing would
        // otherwise pass the second check without having saved anything.
        ASSERT_TRUE(page->isUnsaved());
        page->cmdSave->click();
        EXPECT_FALSE(page->isUnsaved()) << "the save went through";
        // Closing the page drops the typed state, so the campus print has to load the answer from
        // the survey file.
        f->Unload();
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();

    // The directory and the PDFs in it are deleted when this object goes out of scope, so it has
    // to outlive the reading below.
    QTemporaryDir out;
    const QString first = out.path() + "/campus.pdf";
    print::printer().setBackend(print::makePdfBackend(first));
    core::ctx().EditMode = "Edit";
    auto* menu = forms::form<shell::frmMainMenu>("frmMainMenu");
    menu->Show();
    menu->cmdPrintSurvey->click();
    EXPECT_TRUE(boxes.shown.empty());
    const QStringList jobs = testsupport::pdfJobs(first);
    // Fatal on a wrong count, because the loop uses the job's position as an index into
    // answered().
    ASSERT_EQ(jobs.size(), 16);
    for (int i = 0; i < jobs.size(); ++i) {
        const Answered& a = answered()[std::size_t(i)];
        SCOPED_TRACE(a.form);
        const auto [sheets, text] = testsupport::readPdf(jobs[i]);
        EXPECT_EQ(sheets, 1);
        EXPECT_TRUE(text.contains("EMIS NUMBER: " + core::emisText(Campus))) << text.left(200).toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(a.title)));
        EXPECT_TRUE(text.contains(QString::fromLatin1(a.value))) << "the typed answer is printed";
        const QSizeF size = testsupport::pdfPageSize(jobs[i]);
        // Checks both directions at once: frmPage9_10 must be wider than high, and every other
        // page must not be. A sheet of 842 by 595 points passes for frmPage9_10 and fails for the
        // rest.
        EXPECT_EQ(size.width() > size.height(), QString(a.form) == "frmPage9_10") << "only table 3.16 is landscape";
    }
    menu->Unload();

    // Another site: every page shows its design state, nothing of the first.
    core::ctx().CampusEmis = Campus + 1;
    for (const Answered& a : answered()) {
        SCOPED_TRACE(a.form);
        forms::Form* f = show(a.form);
        ASSERT_NE(f, nullptr);
        // The same cell that held the typed answer is read, without running prepare, so nothing
        // but the loaded state can fill it.
        EXPECT_EQ(a.grid(f)->GetText(a.col, a.row), "");
        f->Unload();
    }
}

// Each page is saved twice over a file that has changed in between: first while still open after
// its own save, then after being opened again. Any question would be recorded in boxes.shown,
// which is checked once at the end.
TEST_F(WholeQuestionnaire, EveryPageSavesAgainWithoutAQuestionAfterAnotherProgramsSaveElsewhere)
{
    // Another copy of the tool saving some other part of the survey file.
    int saves = 0;
    // Changes the file without touching the rows of the site being filled in. For frmHostels the
    // new row even lands in the table that page saves to. The counter rises before it is used,
    // giving "Elsewhere 1", "Elsewhere 2" and so on, so no name repeats.
    const auto saveElsewhere = [&] {
        testsupport::execute(dbPath, "insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, hostelname) "
                                     "values (1, 1, ?)",
                             {QString("Elsewhere %1").arg(++saves)});
    };
    for (const Answered& a : answered()) {
        SCOPED_TRACE(a.form);
        forms::Form* f = show(a.form);
        ASSERT_NE(f, nullptr);
        auto* page = as<survey::SurveyPage>(f);
        if (a.prepare)
            a.prepare(f);
        type(a.grid(f), a.col, a.row, QString::fromLatin1(a.value));
        page->cmdSave->click();
        saveElsewhere();
        // What the page stored is what the file holds: nothing to ask.
        type(a.grid(f), a.col, a.row, QString::fromLatin1(a.value));
        page->cmdSave->click();
        EXPECT_FALSE(page->isUnsaved());
        f->Unload();
        if (QString(a.form) == "frmHostels")
            continue;  // its details load from a click on the list
        // Opened again, what it read is what the file holds.
        f = show(a.form);
        // The earlier pointer belonged to the window that was just unloaded, so the page is looked
        // up again.
        page = as<survey::SurveyPage>(f);
        // The foreign save must fall between opening the page and saving it. Nothing is typed this
        // time, so the save rests on what the page read and not on what it stored itself.
        saveElsewhere();
        page->cmdSave->click();
        EXPECT_FALSE(page->isUnsaved());
        f->Unload();
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
}

TEST_F(WholeQuestionnaire, NextLeadsFromGeneralInformationToThePersonnelListAndPreviousLeadsBack)
{
    const QString caption = " ORV ANNUAL Survey -  Emis Number : " + core::emisText(Campus);
    // The hostel page and the three annexure pages have fixed captions; the others share the one
    // with the site's number. The return type is spelled out because some branches return a
    // literal and the last a QString.
    const auto captionOf = [&](const QString& form) -> QString {
        if (form == "frmHostels")
            return "Hostel Accommodation";
        if (form == "frmAnnexure2")
            return "Annexure A (AFG - GAB)";
        if (form == "frmAnnexure3")
            return "Annexure A continued (GBR - NIC)";
        if (form == "frmAnnexure4")
            return "Annexure A continued (NLD - ZZZ)";
        return caption;
    };
    const auto shownPage = [] {
        // Carries out pending deleteLater requests first, so that a page just left is gone before
        // the search and cannot be taken for the current one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Looks only among windows already loaded, so the search opens nothing itself. The first
        // visible one in questionnaire order is returned, or null if there is none.
        for (const auto& p : survey::questionnaire::pages())
            if (forms::Form* f = forms::Registry::instance().loaded(p.window); f && f->isVisible())
                return f;
        return static_cast<forms::Form*>(nullptr);
    };
    // Finds the button by its text, since the pages are of many classes and only the common Form
    // is known here. Hidden buttons with the same text are passed over.
    const auto click = [](forms::Form* f, const char* caption) {
        for (auto* b : f->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(caption) && b->isVisible()) {
                b->click();
                // Returns straight after the click, because the click may close the window whose
                // buttons are being looped over.
                return true;
            }
        ADD_FAILURE() << f->formName().toStdString() << " has no button " << caption;
        return false;
    };

    const auto& pages = survey::questionnaire::pages();
    // Only the first page is opened directly; from there each page must be reached by the Next
    // button of the one before.
    forms::Form* f = show(QString::fromLatin1(pages.front().window));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        ASSERT_NE(f, nullptr) << "no page shown after " << pages[i - 1].window;
        EXPECT_EQ(f->formName(), pages[i].window);
        EXPECT_EQ(f->windowTitle(), captionOf(f->formName())) << pages[i].window;
        // Stops on the last page without a click, leaving f on the personnel list, where the way
        // back begins.
        if (i + 1 == pages.size())
            break;
        ASSERT_TRUE(click(f, "Next Page"));
        f = shownPage();
    }
    // Back from the personnel list through each page's Previous. Annexure
    // A's first page leads to the main menu; the walk goes on from the page
    // before it, opened as the menu would.
    ASSERT_TRUE(click(f, "Previous Section"));
    // The index is tested and then lowered, so the unsigned value never wraps inside the body.
    // With 3 pages it starts at 2 and the body runs for 1 and then 0, leaving out the last page,
    // which was left by the click above.
    for (std::size_t i = pages.size() - 1; i-- > 0;) {
        f = shownPage();
        ASSERT_NE(f, nullptr) << "no page shown before " << pages[i + 1].window;
        EXPECT_EQ(f->formName(), pages[i].window);
        EXPECT_EQ(f->windowTitle(), captionOf(f->formName())) << pages[i].window;
        const bool first = i == 0, toMenu = f->formName() == "frmAnnexure2";
        // The first page has no page before it, so its way back is the button marked "Main Menu".
        ASSERT_TRUE(click(f, first ? "Main Menu" : "Previous Page"));
        if (first || toMenu) {
            EXPECT_NE(forms::Registry::instance().loaded("frmMainMenu"), nullptr) << pages[i].window;
            // The menu is closed again so that the next check for it can pass only if that later
            // click opened it.
            forms::Registry::instance().unload("frmMainMenu");
        }
        if (toMenu)
            show(QString::fromLatin1(pages[i - 1].window));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
