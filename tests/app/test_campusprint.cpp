// Printing the campus survey from the main menu: one printer dialog, then
// every page of the campus print loaded unseen for the site in the menu's
// boxes and printed as a job of its own, in questionnaire order. A page
// that cannot load reports it itself and the run goes on; Cancel or an
// error no page handles ends the run with the menu's report.
#include "support/TestSupport.h"

#include "platform/Error.h"
#include "core/CaptureContext.h"
#include "shell/frmMainMenu.h"

namespace {

class CampusPrint : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        std::tie(College, Campus) = firstCampus();
        openSite(College, Campus);
    }
    double College = 0, Campus = 0;
    shell::frmMainMenu* menu()
    {
        core::ctx().EditMode = "Edit";
        auto* m = forms::form<shell::frmMainMenu>("frmMainMenu");
        m->Show();
        return m;
    }
    // The sixteen pages of the campus print, in the order they print.
    static std::vector<QString> campusPages()
    {
        return {"frmPage2",    "frmHostels",  "frmPage4",   "frmStudentTotal", "frmPage3",     "frmPage5",
                "frmPage6_1",  "frmPage8",    "frmPage9",   "frmPage9_1",      "frmPage12_1",  "frmPage12_2",
                "frmPage9_10", "frmPage9_10_1", "frmPage14", "frmPage13"};
    }
    static QStringList lines(const print::RecordingBackend::JobRecord& job)
    {
        QStringList out;
        for (const auto& sheet : job.sheets)
            for (const auto& it : sheet.items)
                if (it.kind == print::RecordingBackend::Item::Text)
                    out << it.run.text;
        return out;
    }
};

TEST_F(CampusPrint, EveryPageIsAJobOfItsOwnInOrderForTheSiteInTheMenu)
{
    testsupport::execute(dbPath,
                         "insert into tbl_StudentRegistration (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                         "ProgrammeRegistrationTypeCD, ProgrammeDurationTypeCD, GenderCD, Quantity) "
                         "values (?, ?, 2013, 4, 2, 1, 4711)",
                         {College, Campus});
    auto* m = menu();
    ASSERT_EQ(m->txtCamEmis->text(), core::emisText(Campus));
    core::ctx().CampusEmis = 1;  // the boxes name the site, not what the context last held
    m->cmdPrintSurvey->click();
    EXPECT_EQ(print::PrinterDialog::timesShown(), 1);
    const std::vector<QString> pages = campusPages();
    ASSERT_EQ(printed->jobs.size(), pages.size());
    bool registrations = false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QStringList l = lines(printed->jobs[i]);
        ASSERT_FALSE(l.isEmpty()) << pages[i].toStdString();
        EXPECT_TRUE(l.first().endsWith(core::emisText(Campus))) << pages[i].toStdString();
        for (const auto& sheet : printed->jobs[i].sheets)
            for (const auto& it : sheet.items)
                registrations = registrations || (pages[i] == "frmPage3" && it.texts.contains("4711"));
        EXPECT_FALSE(forms::Registry::instance().isLoaded(pages[i])) << "printed pages are dropped";
    }
    EXPECT_TRUE(registrations) << "table 2.5 printed its stored answers";
    EXPECT_TRUE(forms::Registry::instance().isLoaded("frmMainMenu"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CampusPrint, CancelInThePrinterDialogIsReportedAndPrintsNothing)
{
    errorReportsExpected = true;
    auto* m = menu();
    print::PrinterDialog::script(false);
    m->cmdPrintSurvey->click();
    EXPECT_TRUE(printed->jobs.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Error : 32755");
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmMainMenu"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
}

TEST_F(CampusPrint, APageThatCannotLoadReportsUnderItsOwnNameAndTheOtherPagesPrint)
{
    errorReportsExpected = true;
    testsupport::execute(dbPath, "alter table tbl_LectureStaff rename to tbl_Gone");  // table 2.2 of frmPage4
    auto* m = menu();
    m->cmdPrintSurvey->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmPage4")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: GetPage Routine"));
    EXPECT_TRUE(boxes.shown[0].text.contains("tbl_LectureStaff"));
    const std::vector<QString> pages = campusPages();
    ASSERT_EQ(printed->jobs.size(), pages.size() - 1) << "every other page prints its job";
    for (const auto& job : printed->jobs)
        EXPECT_FALSE(lines(job).contains(" Staff Count Information ")) << "no sheet of the page that could not load";
    EXPECT_TRUE(lines(printed->jobs[2]).contains(" Student Enrolment Information ")) << "the run went on after it";
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmPage4"));
}

// A printer that fails when its n-th job begins.
class FailingPrinter : public print::RecordingBackend {
public:
    explicit FailingPrinter(int failAt) : failAt_(failAt) {}
    void beginJob(print::Orientation o) override
    {
        if (++begun_ == failAt_)
            throw platform::Error("The printer is out of paper.", 482);
        RecordingBackend::beginJob(o);
    }

private:
    int failAt_, begun_ = 0;
};

TEST_F(CampusPrint, AnErrorNoPageHandlesEndsTheRunWithTheMenusReport)
{
    errorReportsExpected = true;
    // The hostel page, second in the run, lets the errors of its print reach the caller.
    auto failing = std::make_unique<FailingPrinter>(2);
    FailingPrinter* p = failing.get();
    print::printer().setBackend(std::move(failing));
    auto* m = menu();
    m->cmdPrintSurvey->click();
    ASSERT_EQ(p->jobs.size(), 1u) << "General Information printed before the failing page";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmMainMenu"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
    EXPECT_TRUE(boxes.shown[0].text.contains("out of paper"));
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmHostels"));
}

} // namespace
