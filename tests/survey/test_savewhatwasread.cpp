// A page saves only over the answers it read: after an activation whose
// load failed its Save stores nothing and says so, until an activation reads
// everything again; a failing control total leaves the loaded answers on
// screen and savable; and a save over rows another program has saved since
// the page read them asks first. On a grid page (tables 3.11 to 3.13), a
// record page (General Information) and a staff page (personal data and
// training), read back from the survey file with plain SQL.
#include "personnel/PersonnelTest.h"
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "core/CaptureContext.h"
#include "institution/frmHostels.h"
#include "institution/frmPage2.h"
#include "institution/frmPage3.h"
#include "learners_programme/frmOtherProgrammes.h"
#include "personnel/frmEducatorData.h"
#include "survey/StaffPage.h"
#include "survey/StoredRows.h"
#include "survey/SurveyPage.h"

#include <map>

namespace {

using pagetest::field;
using pagetest::snapshot;

constexpr double College = personneltest::College, Campus = personneltest::Campus;
const QString Staff = QStringLiteral("8001015009087");
const QString NotRead = QStringLiteral("The answers stored for this page could not all be read");
// The rows of the site being captured.
const QString Site = QStringLiteral("CollegeEmisNumber = ? and CampusEmisNumber = ?");
const db::Params Here{College, Campus};

survey::SurveyPage* surveyPage(forms::Form* f) { return dynamic_cast<survey::SurveyPage*>(f); }

// ---- the three pages, as their cases need them ---------------------------------

// Tables 3.11 to 3.13: NSC and AET counts stored; the user types an AET count.
void seedOtherProgrammes(const QString& db)
{
    for (const auto& [grade, pg, gender, n] : std::vector<std::tuple<int, int, int, int>>{{10, 1, 1, 31}, {12, 4, 2, 32}})
        testsupport::execute(db,
                             "insert into tbl_StudentPopulationGroupNSC (CollegeEmisNumber, CampusEmisNumber, Grade, "
                             "PopulationGroupCD, GenderCD, SurveyYear, Quantity) values (?, ?, ?, ?, ?, 2013, ?)",
                             {College, Campus, grade, pg, gender, n});
    testsupport::execute(db,
                         "insert into tbl_StudentPopulationGroupAET (CollegeEmisNumber, CampusEmisNumber, AETLevel, "
                         "PopulationGroupCD, GenderCD, SurveyYear, Quantity) values (?, ?, 11, 2, 2, 2013, 41)",
                         {College, Campus});
}
void typeAet(forms::Form* f)
{
    // AET Level 1, Black African, Male.
    EXPECT_TRUE(static_cast<learners_programme::frmOtherProgrammes*>(f)->gridAET->typeText(4, 4, "7"));
}
void checkOtherProgrammes(const QString& db)
{
    const auto nsc = testsupport::query(db, "select Quantity from tbl_StudentPopulationGroupNSC where " + Site, Here);
    ASSERT_EQ(nsc.size(), 2u) << "the NSC counts the page read are stored again";
    const auto aet = testsupport::query(db, "select AETLevel, Quantity from tbl_StudentPopulationGroupAET where " +
                                                Site + " order by Quantity",
                                        Here);
    ASSERT_EQ(aet.size(), 2u);
    EXPECT_EQ(field(aet[0], "Quantity").toInt(), 7);
    EXPECT_EQ(field(aet[0], "AETLevel").toInt(), 10);
    EXPECT_EQ(field(aet[1], "Quantity").toInt(), 41);
}

// General Information: the site's register row with every answer Save
// needs, and two SETAs; the user names a new principal.
void seedGeneralInformation(const QString& db)
{
    testsupport::execute(db,
                         "insert into tbl_GeneralInformation (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                         "Postal_box, Physical_street, Physical_City, Manager, MISSystem, GISLongitude, GISLatitude) "
                         "values (?, ?, '2013', 'PO Box 7', '12 Main Road', 'George', 'Mr Old', 1, '25.5', '-30.25')",
                         {College, Campus});
    for (int seta : {1, 5})
        testsupport::execute(db,
                             "insert into tbl_SETAAccreditation (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                             "SETAID) values (?, ?, 2013, ?)",
                             {College, Campus, seta});
}
void namePrincipal(forms::Form* f)
{
    auto* p = static_cast<institution::frmPage2*>(f);
    // What Save asks for, as a user fills it in on a page that shows nothing.
    for (const auto& [col, row, text] : std::vector<std::tuple<int, int, QString>>{
             {4, 10, "Main Road"}, {4, 11, "George"}, {4, 17, "Ms New"}, {7, 19, "1"}})
        EXPECT_TRUE(p->gridGeneralInfo->typeText(col, row, text));
    if (p->gridSETA->GetText(3, 3) != "1")
        p->gridSETA->toggleCheck(3, 3);  // SETA 2
    for (const auto& [row, text] : std::vector<std::pair<int, QString>>{{2, "25.5"}, {3, "-30.25"}})
        EXPECT_TRUE(p->gridGISCoordinate->typeText(6, row, text));
}
void checkGeneralInformation(const QString& db)
{
    const auto r = testsupport::query(db, "select * from tbl_GeneralInformation where " + Site, Here);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(field(r[0], "Manager").toString(), "Ms New");
    EXPECT_EQ(field(r[0], "Postal_box").toString(), "PO Box 7") << "an answer the page read is kept";
    QStringList setas;
    for (const auto& s :
         testsupport::query(db, "select SETAID from tbl_SETAAccreditation where " + Site + " order by SETAID", Here))
        setas << field(s, "SETAID").toString();
    EXPECT_EQ(setas, (QStringList{"1", "2", "5"}));
}

// Personal data and training: a complete staff member with three training
// lines; the user adds a course on the first free line.
void seedStaffMember(const QString& db)
{
    personneltest::addStaff(db, {.id = Staff, .surname = "ADAMS"});
    for (const char* course : {"First aid", "Welding", "Safety"})
        testsupport::execute(db,
                             "insert into tbl_StaffTraining (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                             "IDnumber, CourseName, CourseHours, Serviceprovider) values (?, ?, 2013, ?, ?, 8, 'SETA')",
                             {College, Campus, Staff, QString::fromLatin1(course)});
}
void addCourse(forms::Form* f)
{
    auto* g = static_cast<personnel::frmEducatorData*>(f)->gridTraining;
    int row = 2;
    while (!g->GetText(2, row).isEmpty())
        ++row;
    EXPECT_TRUE(g->typeText(2, row, "Rigging"));
}
void checkStaffMember(const QString& db)
{
    QStringList courses;
    for (const auto& r :
         testsupport::query(db, "select CourseName from tbl_StaffTraining where " + Site + " order by CourseName", Here))
        courses << field(r, "CourseName").toString();
    EXPECT_EQ(courses, (QStringList{"First aid", "Rigging", "Safety", "Welding"}));
}

forms::Form* loadPage(const char* name)
{
    forms::Form* f = forms::form(QString::fromLatin1(name));
    if (auto* staff = dynamic_cast<personnel::frmEducatorData*>(f)) {
        staff->setFormMode("Edit");
        staff->setEducatorId(Staff);
    }
    return f;
}

struct PageCase;
void PrintTo(const PageCase& c, std::ostream* os);
struct PageCase {
    const char* form;
    const char* kind;          // "grid", "record", "staff"
    const char* brokenTable;   // a table its load reads
    QStringList tables;        // every table its save writes
    void (*seed)(const QString& db);
    void (*change)(forms::Form*);
    void (*check)(const QString& db);
    const char* theirSave;     // another program's save over rows the page read
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.form; }

const std::vector<PageCase>& pages()
{
    static const std::vector<PageCase> list{
        {"frmOtherProgrammes", "grid", "tbl_StudentPopulationGroupNSC",
         {"tbl_Level5Programmes", "tbl_StudentPopulationGroupNSC", "tbl_StudentPopulationGroupAET"},
         seedOtherProgrammes, typeAet, checkOtherProgrammes,
         "update tbl_StudentPopulationGroupAET set Quantity = 42"},
        {"frmPage2", "record", "tbl_GeneralInformation", {"tbl_GeneralInformation", "tbl_SETAAccreditation"},
         seedGeneralInformation, namePrincipal, checkGeneralInformation,
         "update tbl_GeneralInformation set Manager = 'Mr Theirs'"},
        {"frmEducatorData", "staff", "tbl_StaffTraining", {"tbl_staffdetail", "tbl_StaffTraining"}, seedStaffMember,
         addCourse, checkStaffMember, "update tbl_staffdetail set Surname = 'THEIRS'"},
    };
    return list;
}

// How a load fails: one of its tables cannot be read (gone from the file
// while the page activates), or a statement fails because another program
// holds the whole file.
enum class Fault { TableUnreadable, FileLocked };

struct FaultCase {
    PageCase page;
    Fault fault;
};
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.page.form << (c.fault == Fault::TableUnreadable ? " table unreadable" : " file locked");
}

class ReadFirst : public pagetest::SiteTest {
protected:
    ReadFirst() : SiteTest(personneltest::College, personneltest::Campus) {}
    void SetUp() override
    {
        // A locked file fails a statement after a short wait, not five seconds.
        db::Connection::setBusyTimeout(100);
        SiteTest::SetUp();
    }
    void TearDown() override
    {
        SiteTest::TearDown();
        db::Connection::setBusyTimeout(db::Connection::DefaultBusyTimeout);
    }
    std::map<QString, QStringList> stored(const QStringList& tables) const
    {
        std::map<QString, QStringList> out;
        for (const QString& t : tables)
            out[t] = snapshot(dbPath, t);
        return out;
    }
    void whileFaulty(Fault fault, const QString& table, const std::function<void()>& body)
    {
        if (fault == Fault::TableUnreadable) {
            testsupport::execute(dbPath, "alter table " + table + " rename to tbl_Away");
            body();
            testsupport::execute(dbPath, "alter table tbl_Away rename to " + table);
            return;
        }
        db::Connection other;
        other.Open(dbPath, testsupport::password());
        other.Execute("BEGIN EXCLUSIVE");
        body();
        other.Execute("ROLLBACK");
    }
};

class FailedLoad : public ReadFirst, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FailedLoad, SaveStoresNothingAndSaysSoUntilALaterActivationReadsEverything)
{
    errorReportsExpected = true;
    const PageCase& c = GetParam().page;
    c.seed(dbPath);
    const auto before = stored(c.tables);
    forms::Form* f = loadPage(c.form);
    auto* p = surveyPage(f);
    ASSERT_NE(p, nullptr);

    boxes.answer(msg::IdOk);  // the page's report of its load
    whileFaulty(GetParam().fault, c.brokenTable, [&] { f->Show(); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Location: ") + c.form)) << boxes.shown[0].text.toStdString();

    // The user fills in what the page shows and saves.
    c.change(f);
    ASSERT_TRUE(p->isUnsaved());
    boxes.answer(msg::IdOk);
    p->cmdSave->click();
    EXPECT_EQ(stored(c.tables), before) << "every stored row as it was";
    ASSERT_EQ(boxes.shown.size(), 2u);
    const QString said = boxes.shown[1].text;
    EXPECT_TRUE(said.startsWith(NotRead)) << said.toStdString();
    EXPECT_TRUE(said.contains(GetParam().fault == Fault::TableUnreadable ? QString("no such table") : QString("locked")))
        << "what could not be read: " << said.toStdString();
    EXPECT_TRUE(said.contains("the stored answers are kept")) << said.toStdString();
    EXPECT_TRUE(said.contains("Close the page and open it again")) << said.toStdString();
    EXPECT_TRUE(p->isUnsaved()) << "the mark stays, so leaving still asks";
    EXPECT_FALSE(p->answersRead());

    // Activated again with the file readable, the page saves as usual.
    p->Form_Activate();
    EXPECT_TRUE(p->answersRead());
    c.change(f);
    p->cmdSave->click();
    EXPECT_EQ(boxes.shown.size(), 2u) << boxes.shown.back().text.toStdString();
    EXPECT_FALSE(p->isUnsaved());
    c.check(dbPath);
}

std::vector<FaultCase> faultCases()
{
    std::vector<FaultCase> out;
    for (const PageCase& p : pages())
        for (Fault f : {Fault::TableUnreadable, Fault::FileLocked})
            out.push_back({p, f});
    return out;
}
INSTANTIATE_TEST_SUITE_P(Pages, FailedLoad, ::testing::ValuesIn(faultCases()),
                         [](const auto& info) {
                             return std::string(info.param.page.kind) +
                                    (info.param.fault == Fault::TableUnreadable ? "TableUnreadable" : "FileLocked");
                         });

// ---- another program's save ------------------------------------------------------

class AnotherSave : public ReadFirst, public ::testing::WithParamInterface<PageCase> {
protected:
    // The case's page shown over its stored answers.
    forms::Form* showSeeded()
    {
        GetParam().seed(dbPath);
        forms::Form* f = loadPage(GetParam().form);
        f->Show();
        EXPECT_TRUE(boxes.shown.empty());
        return f;
    }
};

TEST_P(AnotherSave, SinceTheLoadIsAskedAboutAndNoKeepsItsRows)
{
    const PageCase& c = GetParam();
    forms::Form* f = showSeeded();
    auto* p = surveyPage(f);

    // Another program saves over rows the page read.
    testsupport::execute(dbPath, QString::fromLatin1(c.theirSave));
    const auto theirs = stored(c.tables);

    c.change(f);
    boxes.answer(msg::IdNo);
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "User Question?");
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        "Another user has saved answers on this page since you opened it. Do you want to replace their answers with "
        "yours?"));
    EXPECT_EQ(stored(c.tables), theirs) << "No stores nothing";
    EXPECT_TRUE(p->isUnsaved());

    boxes.answer(msg::IdYes);
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 2u) << "asked again: their rows are still there";
    EXPECT_FALSE(p->isUnsaved());
    c.check(dbPath);

    // What this save stored is what the next one compares with.
    c.change(f);
    p->cmdSave->click();
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_P(AnotherSave, ElsewhereInTheFileIsNotAskedAbout)
{
    const PageCase& c = GetParam();
    forms::Form* f = showSeeded();
    auto* p = surveyPage(f);
    // Rows of another site in the page's own tables, and another table.
    for (const QString& t : c.tables)
        testsupport::execute(dbPath, "insert into " + t + " (CollegeEmisNumber, CampusEmisNumber, SurveyYear) "
                                     "values (?, ?, 2013)",
                             {College + 1, Campus + 1});
    testsupport::execute(dbPath, "insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, hostelname) "
                                 "values (?, ?, 'Elsewhere')",
                         {College, Campus});
    c.change(f);
    p->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(p->isUnsaved());
    c.check(dbPath);
}

INSTANTIATE_TEST_SUITE_P(Pages, AnotherSave, ::testing::ValuesIn(pages()),
                         [](const auto& info) { return std::string(info.param.kind); });

// Two windows saving one staff member's personal data and training in
// turn: two copies of the tool, each with a connection of its own, or two
// windows of this one on the connection they share (a staff page works on
// the personnel list's). Either way the second save asks.
class SaveInTurn : public ReadFirst, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveInTurn, TheSecondSaveAsksAndNoLeavesTheFirstOnesRows)
{
    const bool ownConnection = GetParam();
    auto& ctx = core::ctx();
    seedStaffMember(dbPath);
    forms::Form* mine = loadPage("frmEducatorData");
    mine->Show();
    addCourse(mine);

    // The other window, and its own connection when it is another copy.
    std::unique_ptr<db::Connection> aside;
    if (ownConnection) {
        std::swap(ctx.SurveyConnection, aside);  // this copy's connection, kept
        core::OpenDatabaseConnection();
    }
    db::Connection* used = ctx.SurveyConnection.get();
    std::unique_ptr<forms::Form> other = forms::Registry::instance().create("frmEducatorData");
    auto* theirs = static_cast<personnel::frmEducatorData*>(other.get());
    theirs->setFormMode("Edit");
    theirs->setEducatorId(Staff);
    theirs->Form_Activate();
    ASSERT_TRUE(theirs->gridTraining->typeText(2, 5, "Crane"));
    theirs->cmdSave->click();
    ASSERT_TRUE(boxes.shown.empty()) << "the first save asks nothing";
    if (ownConnection)
        std::swap(ctx.SurveyConnection, aside);
    ASSERT_EQ(ownConnection, used != ctx.SurveyConnection.get());

    const auto first = snapshot(dbPath, "tbl_StaffTraining");
    boxes.answer(msg::IdNo);
    surveyPage(mine)->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u) << "the second save asks";
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Another user has saved answers on this page"));
    EXPECT_EQ(snapshot(dbPath, "tbl_StaffTraining"), first) << "No leaves the first one's rows";
    EXPECT_EQ(first.filter("coursename=Crane").size(), 1);
    EXPECT_EQ(first.filter("coursename=Rigging").size(), 0);
    EXPECT_TRUE(surveyPage(mine)->isUnsaved());

    // The first window's own next save is its own: no question.
    if (ownConnection)
        std::swap(ctx.SurveyConnection, aside);
    ASSERT_TRUE(theirs->gridTraining->typeText(3, 5, "4"));
    theirs->cmdSave->click();
    EXPECT_EQ(boxes.shown.size(), 1u);
    other.reset();
    if (ownConnection)
        std::swap(ctx.SurveyConnection, aside);
}

INSTANTIATE_TEST_SUITE_P(Windows, SaveInTurn, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TwoCopiesOfTheTool" : "TwoWindowsOfThisOne"; });

// Every staff page: what its save stored is what its next save compares
// with, whatever else another program saves meanwhile; a change of its own
// rows is asked about.
struct StaffPageCase {
    const char* form;
    const char* theirSave;  // over rows of the staff member the page shows
};
void PrintTo(const StaffPageCase& c, std::ostream* os) { *os << c.form; }

void seedStaffSurvey(const QString& db)
{
    seedStaffMember(db);
    const auto row = [&](const QString& table, const QString& columns, const db::Params& values) {
        QStringList marks;
        for (qsizetype i = 0; i < values.size(); ++i)
            marks << "?";
        testsupport::execute(db,
                             "insert into " + table + " (CollegeEmisNumber, CampusEmisNumber, SurveyYear, IDnumber, " +
                                 columns + ") values (?, ?, 2013, ?, " + marks.join(',') + ")",
                             db::Params{College, Campus, Staff} + values);
    };
    const QString checklist = "qualificationTypeCD, TradeDescription, qualificationother, workplaceexperience";
    row("tbl_StaffQualificationType", checklist, {4, "", "", 0});
    row("tbl_StaffQualificationType", checklist, {39, "Boilermaker", "", 2});
    row("tbl_LecturerQualificationSubject", "SubjectCode, TeachingExperience, TrainingYears", {"11000001", 3, 1});
    row("tbl_LecturerContactMonth", "MonthCD", {2});
    row("tbl_LecturerTeachingSubject", "SubjectCode, TeachingLevel, Teachinghours, TeachingExperience, TrainingYears",
        {"11000002", 1, 20, 4, 2});
    row("tbl_LecturerTeachingFields", "OrganisingFieldCD, Teachinghours, TeachingExperience, TrainingYears",
        {1, 10, 5, 3});
}

class EveryStaffPage : public ReadFirst, public ::testing::WithParamInterface<StaffPageCase> {};

TEST_P(EveryStaffPage, ComparesWhatItStoredAndAsksOnlyAboutItsOwnRowsChanging)
{
    seedStaffSurvey(dbPath);
    forms::Form* f = loadPage(GetParam().form);
    auto* p = dynamic_cast<survey::StaffPage*>(f);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->setEducatorId(Staff));
    f->Show();
    p->cmdSave->click();
    ASSERT_TRUE(boxes.shown.empty());
    ASSERT_FALSE(p->isUnsaved());

    testsupport::execute(dbPath, "insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, hostelname) "
                                 "values (?, ?, 'Elsewhere')",
                         {College, Campus});
    p->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty()) << "rows as the last save left them";

    testsupport::execute(dbPath, QString::fromLatin1(GetParam().theirSave));
    boxes.answer(msg::IdNo);
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Another user has saved answers on this page"));
}

INSTANTIATE_TEST_SUITE_P(
    Personnel, EveryStaffPage,
    ::testing::Values(StaffPageCase{"frmEducatorData", "update tbl_StaffTraining set CourseHours = 99"},
                      StaffPageCase{"frmLecQualifications1",
                                    "update tbl_StaffQualificationType set qualificationTypeCD = 5 "
                                    "where qualificationTypeCD = 4"},
                      StaffPageCase{"frmLecQualifications2",
                                    "delete from tbl_StaffQualificationType where qualificationTypeCD = 39"},
                      StaffPageCase{"frmEducatorTeaching1", "update tbl_LecturerQualificationSubject set TrainingYears = 9"},
                      StaffPageCase{"frmEducatorTeaching", "update tbl_LecturerTeachingSubject set Teachinghours = 9"},
                      StaffPageCase{"frmEducatorTeaching2", "update tbl_LecturerTeachingFields set Teachinghours = 9"}),
    [](const auto& info) { return std::string(info.param.form); });

// The hostel page reads a hostel's details when the user clicks its name:
// details that could not be read are not saved over.
TEST_F(ReadFirst, AHostelWhoseDetailsCouldNotBeReadIsNotSavedOverUntilTheyAre)
{
    errorReportsExpected = true;
    testsupport::execute(dbPath,
                         "insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, SurveyYear, hostelname, "
                         "Num_Of_Hostels, Physical_Building, GISLat, GISLong) "
                         "values (?, ?, 2013, 'Riverside', '2', 'Block A', '-30.5', '25.5')",
                         Here);
    auto* p = forms::form<institution::frmHostels>("frmHostels");
    p->Show();
    const auto before = snapshot(dbPath, "tbl_Hostels");

    boxes.answer(msg::IdOk);
    whileFaulty(Fault::FileLocked, {}, [&] { personneltest::clickCell(p->gridhostels, 1, 1); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: LoadHostel Routine"));
    for (const auto& [row, text] : std::vector<std::pair<int, QString>>{{6, "Riverside"}, {13, "25.5"}, {14, "-30.5"}})
        ASSERT_TRUE(p->gridGeneralInfo->typeText(4, row, text));
    boxes.answer(msg::IdOk);
    p->cmdSaveHostel->click();
    EXPECT_EQ(snapshot(dbPath, "tbl_Hostels"), before) << "the hostel's stored details as they were";
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.startsWith(NotRead + " (tbl_Hostels)")) << boxes.shown[1].text.toStdString();
    EXPECT_TRUE(p->cmdSaveHostel->isYellow());

    // Read by a click that goes through, the hostel saves.
    boxes.answer(msg::IdYes);  // the typed details may go
    personneltest::clickCell(p->gridhostels, 1, 1);
    ASSERT_EQ(p->gridGeneralInfo->GetText(4, 7), "Block A");
    ASSERT_TRUE(p->gridGeneralInfo->typeText(4, 7, "Block B"));
    p->cmdSaveHostel->click();
    EXPECT_EQ(boxes.shown.size(), 3u);
    EXPECT_FALSE(p->cmdSaveHostel->isYellow());
    const auto r = testsupport::query(dbPath, "select Physical_Building from tbl_Hostels where " + Site, Here);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(field(r[0], "Physical_Building").toString(), "Block B");
}

// ---- the control totals ----------------------------------------------------------

TEST_F(ReadFirst, AFailingControlTotalLeavesTheLoadedAnswersOnScreenAndSavable)
{
    errorReportsExpected = true;
    seedOtherProgrammes(dbPath);
    auto* p = forms::form<learners_programme::frmOtherProgrammes>("frmOtherProgrammes");
    // Table 2.5, the source of the control totals, cannot be read.
    testsupport::execute(dbPath, "alter table tbl_StudentRegistration rename to tbl_Away");
    boxes.answer(msg::IdOk);
    p->Show();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmOtherProgrammes"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Get Data Routine"));
    EXPECT_EQ(p->gridNSC->GetText(4, 4), "31") << "the counts loaded before the totals";
    EXPECT_EQ(p->gridAET->GetText(7, 5), "41");
    EXPECT_TRUE(p->answersRead());

    typeAet(p);
    p->cmdSave->click();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(p->isUnsaved());
    checkOtherProgrammes(dbPath);
}

} // namespace
