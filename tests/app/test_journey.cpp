// A new user's first session, end to end: the start-up window creates a
// survey, the site list sends them to identify their campus, and they fill
// in, save and page through sections 1 and 2, then print a page to PDF.
#include "support/TestSupport.h"
#include "support/UiDrive.h"

#include "institution/frmHostels.h"
#include "institution/frmPage2.h"
#include "institution/frmPage3.h"
#include "institution/frmPage4.h"
#include "institution/frmStudentTotal.h"
#include "core/CaptureContext.h"
#include "shell/frmDatabase.h"
#include "shell/frmMainMenu.h"
#include "shell/frmSelectCollege.h"
#include "shell/frmSelectDatabase.h"

#include <QProcess>
#include <QStandardPaths>

using testsupport::choose;
using testsupport::shownForm;
using testsupport::whenShown;

namespace {

// A refused entry is recorded without ending the test, so the session goes on; the message gives
// the column, row and text because every call fails on this same line.
void type(grid::SurveyGrid* g, int col, int row, const QString& text)
{
    EXPECT_TRUE(g->typeText(col, row, text)) << col << "," << row << " refused " << text.toStdString();
}

} // namespace

class Journey : public testsupport::AppTest {};

// The steps form one chain: most windows are opened by a click in the window before, and the final
// queries read what all the saves left behind. Each window pointer is therefore checked with
// ASSERT before use, while value checks use EXPECT and let the session continue.
TEST_F(Journey, ANewSurveyFromStartUpToSectionTwoSavedAndPrinted)
{
    // Start-up: a new database named "Riverside".
    ASSERT_TRUE(forms::showForm("frmSelectDatabase"));
    auto* start = shownForm<shell::frmSelectDatabase>("frmSelectDatabase");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->windowTitle(), "ORV Annual Survey 2013 (Dept of Velkin)");
    start->chkNew->click();
    // The handler has to be in place before cmdContinue is clicked, because that click brings up
    // frmDatabase and the database file is expected to exist once it returns.
    whenShown("frmDatabase", [](forms::Form* f) {
        auto* d = static_cast<shell::frmDatabase*>(f);
        QTest::keyClicks(d->txtDatabaseName, "Riverside");
        d->cmdOK->click();
    });
    start->cmdContinue->click();
    // This test creates its database through the windows instead of calling openSite, so the
    // fixture's dbPath must be pointed at the new file by hand. The file name is the name typed
    // above plus ".mdb".
    dbPath = tool->dataFolder() + "/Riverside.mdb";
    ASSERT_TRUE(QFile::exists(dbPath));

    // The site list of a new survey is empty: add a site.
    auto* sites = shownForm<shell::frmSelectCollege>("frmSelectCollege");
    ASSERT_NE(sites, nullptr);
    EXPECT_TRUE(sites->cmdAdd->isYellow());
    sites->cmdAdd->click();

    // Identify the campus and take it into the survey.
    const testsupport::RegisterSite site = testsupport::registerSite(dbPath, 2);
    ASSERT_NE(site.campus, 0);
    auto* menu = shownForm<shell::frmMainMenu>("frmMainMenu");
    ASSERT_NE(menu, nullptr);
    menu->optCampus->click();
    choose(menu->cboProvince, site.province);
    choose(menu->cboCollege, site.collegeName);
    choose(menu->cboCampus, site.campusName);
    menu->cmdContinue->click();
    // Continue must carry the choice from the boxes into the capture context, which tells the
    // pages opened from here on which site and year they belong to.
    EXPECT_EQ(core::ctx().CampusEmis, site.campus);
    EXPECT_EQ(core::ctx().ActiveSurveyYear, 2013);

    // General Information.
    menu->cmdGeneral->click();
    auto* general = shownForm<institution::frmPage2>("frmPage2");
    ASSERT_NE(general, nullptr);
    type(general->gridGeneralInfo, 4, 10, "Church Street");
    // Typed in lower case on purpose: the file must hold "WORCESTER", while the manager's name
    // typed next must keep its mixed case.
    type(general->gridGeneralInfo, 4, 11, "worcester");
    // The apostrophe, like the one in "St Mary's" below, must survive the save and the query that
    // reads it back; it would end a quoted SQL string if the text were pasted into the statement.
    type(general->gridGeneralInfo, 4, 17, "Ms N O'Neill");
    type(general->gridGeneralInfo, 7, 19, "1");
    general->gridSETA->toggleCheck(3, 2);  // AGRISETA
    type(general->gridGISCoordinate, 6, 2, "19.45");
    type(general->gridGISCoordinate, 6, 3, "-33.64");
    general->cmdSave->click();
    EXPECT_FALSE(general->cmdSave->isYellow());
    general->cmdNext->click();

    // One hostel.
    auto* hostels = shownForm<institution::frmHostels>("frmHostels");
    ASSERT_NE(hostels, nullptr);
    type(hostels->gridGeneralInfo, 4, 6, "St Mary's");
    type(hostels->gridGeneralInfo, 4, 13, "19.5");
    type(hostels->gridGeneralInfo, 4, 14, "-33.6");
    hostels->cmdSaveHostel->click();
    // The saved hostel must appear in the first row of the list at once, without the page being
    // opened again.
    EXPECT_EQ(hostels->gridhostels->GetText(1, 1), "St Mary's");
    hostels->cmdNext->click();

    // Tables 2.1 and 2.2, 2.3 and 2.4, 2.5, each saved before moving on.
    auto* staff = shownForm<institution::frmPage4>("frmPage4");
    ASSERT_NE(staff, nullptr);
    // 12, 250 and 31 are three different quantities, so the counts at the end also show that each
    // number reached its own table.
    type(staff->gridPage4_2, 4, 4, "12");
    staff->cmdSave->click();
    staff->cmdNext->click();
    auto* totals = shownForm<institution::frmStudentTotal>("frmStudentTotal");
    ASSERT_NE(totals, nullptr);
    type(totals->gridEnrolment, 3, 4, "250");
    totals->cmdSave->click();
    totals->cmdNext->click();
    auto* registrations = shownForm<institution::frmPage3>("frmPage3");
    ASSERT_NE(registrations, nullptr);
    type(registrations->gridEnrolment, 7, 3, "31");
    registrations->cmdSave->click();

    // Print table 2.5 to a PDF file.
    const QString pdf = tool->path() + "/page3.pdf";
    // The backend has to be replaced before the print click, since that job is the one pdftotext
    // reads back below.
    print::printer().setBackend(print::makePdfBackend(pdf));
    registrations->cmdPrintPage->click();
    registrations->cmdMenu->click();
    EXPECT_NE(shownForm<shell::frmMainMenu>("frmMainMenu"), nullptr);
    EXPECT_EQ(core::ctx().EditMode, "Edit");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();

    // What the survey file holds now.
    const db::Params key{site.college, site.campus};
    const auto reg = rows("select * from tbl_GeneralInformation where CollegeEmisNumber = ? and CampusEmisNumber = ?", key);
    ASSERT_EQ(reg.size(), 1u);
    EXPECT_EQ(reg[0].value("SurveyYear").toString(), "2013");
    EXPECT_EQ(reg[0].value("Physical_City").toString(), "WORCESTER");
    EXPECT_EQ(reg[0].value("Manager").toString(), "Ms N O'Neill");
    EXPECT_EQ(rows("select SETAID from tbl_SETAAccreditation where CampusEmisNumber = ?", {site.campus}).size(), 1u);
    EXPECT_EQ(rows("select * from tbl_Hostels where hostelname = ? and CampusEmisNumber = ?", {"St Mary's", site.campus}).size(), 1u);
    // Gives the quantity only if the site has exactly one row for 2013. No row or several rows
    // give -1, so a save that stored 12 twice fails just as a save that stored nothing does.
    const auto count = [&](const QString& table) {
        const auto r = rows("select Quantity from " + table + " where CollegeEmisNumber = ? and CampusEmisNumber = ? and SurveyYear = 2013", key);
        return r.size() == 1 ? r[0].value("Quantity").toInt() : -1;
    };
    EXPECT_EQ(count("tbl_StaffCount"), 12);
    EXPECT_EQ(count("tbl_StudentEnrolment"), 250);
    EXPECT_EQ(count("tbl_StudentRegistration"), 31);

    // The printed page carries the heading and the number typed.
    ORV_REQUIRE_TOOL("pdftotext");
    QProcess p;
    // The final "-" sends the text to standard output, where it is read below, and -layout keeps
    // the words of a table row on one line.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Campus EMIS NUMBER: " + core::emisText(site.campus))) << text.toStdString();
    EXPECT_TRUE(text.contains("Student Registration"));
    EXPECT_TRUE(text.contains("31"));

    // Back on the site list, the new site is listed.
    menu = shownForm<shell::frmMainMenu>("frmMainMenu");
    // The menu and the site list were both left earlier, so the windows are looked up again
    // instead of relying on the old pointers.
    ASSERT_NE(menu, nullptr);
    menu->cmdList->click();
    sites = shownForm<shell::frmSelectCollege>("frmSelectCollege");
    ASSERT_NE(sites, nullptr);
    EXPECT_EQ(sites->gridcollege->GetText(4, 1), core::emisText(site.campus));
}
