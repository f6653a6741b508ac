// The hostel page: one hostel at a time, filled as a user would and read
// back with SQL, beside another site that holds a hostel of the same name.
#include "support/TestSupport.h"

#include "support/PageDesign.h"
#include "support/PageTest.h"
#include "support/PdfReadBack.h"
#include "institution/frmHostels.h"
#include "survey/PrintUnseen.h"
#include "platform/forms/Form.h"
#include "core/CaptureContext.h"

#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

using institution::frmHostels;


namespace {

const QString MissingNameMsg = "You must enter the name of the hostel to save data";
// Both ends of a range are accepted. The case table of MissingNameAndGisLimitsStopTheSave saves 16
// with -35 and 33 with -22, and refuses 15.999999 and 33.000001. An empty longitude, or a word
// such as "east", gets this same text.
const QString LongitudeMsg = "Longitude value must be between 16 and 33";
const QString LatitudeMsg = "Latitude value must be between -35 and -22";

// Two sites share the table in these tests. The page is opened on site; other is the neighbour
// whose one row must come through saves and deletes unchanged. Tests put rows in with SQL, drive
// the page through its grids and buttons, and read the table back with hostels().
class HostelsTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        // The override hides the base version, so the base set-up has to be called here, before
        // the database is read or written.
        AppTest::SetUp();
        site = firstCampus();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // site that does not exist.
        ASSERT_NE(site.second, 0) << "the template has no campus";
        openSite(site.first, site.second);
        // The neighbour has the same college number and differs by one in the campus number. A
        // statement that matched on the college alone would hit both sites.
        other = {site.first, site.second + 1};
        // This is the name most tests use on their own site too, so an update or delete that went
        // by name alone would change this row and fail expectOtherSiteUntouched.
        addHostel(other, "St Mary's", "Other Building");
    }

    // Stores a row behind the page's back. The count is '9' and the two GIS columns are not
    // filled, so a hostel stored this way, once loaded, is refused on save until a longitude and a
    // latitude are typed.
    void addHostel(std::pair<double, double> at, const QString& name, const QString& building = {},
                   const QString& street = {})
    {
        testsupport::execute(dbPath,
                             "insert into tbl_Hostels(CollegeEmisNumber,CampusEmisNumber,SurveyYear,hostelname,"
                             "Num_Of_Hostels,Physical_Building,Physical_street) values (?,?,2013,?,'9',?,?)",
                             {at.first, at.second, name, building, street});
    }

    // Showing the page makes it read its list, so rows added before this call are listed. The form
    // is kept in the registry under its name; a test that wants a fresh page unloads "frmHostels"
    // there first.
    frmHostels* open()
    {
        auto* p = forms::form<frmHostels>("frmHostels");
        EXPECT_NE(p, nullptr);
        p->Show();
        return p;
    }

public:
    // What a user does on the page, for the case tables too.
    static void type(grid::SurveyGrid* g, int col, int row, const QString& text)
    {
        // Grid positions are given as column, then row, both counted from 1. typeText returns
        // false when the cell refuses the text, which fails the test at the cell concerned instead
        // of later at the save.
        EXPECT_TRUE(g->typeText(col, row, text)) << col << "," << row << " refused " << text.toStdString();
    }

    // A click on a row of the list, as the user makes it.
    static void clickName(frmHostels* p, int row)
    {
        grid::SurveyGrid* g = p->gridhostels;
        // The grid counts rows from 1 and the Qt model from 0, so row 1 of the list is model row
        // 0. The cell is scrolled into view first, because visualRect gives a point that can be
        // clicked only for a cell inside the viewport. The check of ActiveRow proves that the
        // click landed on the row meant.
        const QModelIndex cell = g->model()->index(row - 1, 0);
        g->scrollTo(cell);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
        EXPECT_EQ(g->ActiveRow(), row);
    }

    // Fills the least that a save accepts: a name in row 6, a longitude from 16 to 33 in row 13
    // and a latitude from -35 to -22 in row 14. The other cells keep what they had, which several
    // tests rely on.
    static void fillHostel(frmHostels* p, const QString& name)
    {
        type(p->gridGeneralInfo, 4, 6, name);
        type(p->gridGeneralInfo, 4, 13, "25.5");
        type(p->gridGeneralInfo, 4, 14, "-30.5");
    }

protected:

    // The typeof column tells an empty text from a null or a number, which look alike or nearly so
    // once read as a string. Ordering by name makes the positions fixed: "Annex" comes before "St
    // Mary's" whichever was stored first.
    std::vector<QVariantMap> hostels(std::pair<double, double> at) const
    {
        return rows("select *, typeof(Num_Of_Hostels) as CountType from tbl_Hostels where CollegeEmisNumber = ? "
                    "and CampusEmisNumber = ? order by hostelname",
                    {at.first, at.second});
    }

    void expectOtherSiteUntouched() const
    {
        const auto r = hostels(other);
        // The size is asserted, not just expected, because r[0] must not be read from an empty
        // result.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].value("hostelname").toString(), "St Mary's");
        EXPECT_EQ(r[0].value("Physical_Building").toString(), "Other Building");
        EXPECT_EQ(r[0].value("Num_Of_Hostels").toString(), "9");
    }

    // Each pair is the college number, then the campus number, in the order the SQL parameters are
    // bound.
    std::pair<double, double> site, other;
};

// Goes round once in full: type, save, read with SQL, clear, load from the list, compare. A second
// hostel with nothing but the required cells then shows how empty answers are stored.
TEST_F(HostelsTest, InsertStoresEveryAnswerAsTyped)
{
    auto* p = open();
    EXPECT_EQ(p->windowTitle(), "Hostel Accommodation");
    EXPECT_EQ(p->cmdSaveHostel->text(), "Save Hostel Information");
    type(p->gridNumHostels, 3, 1, "3");
    EXPECT_TRUE(p->cmdSaveHostel->isYellow()) << "1.17.1 marks the page like every answer";
    p->clearUnsaved();  // so that the details below are seen to mark it too
    // typed and stored differ where the page changes the text: the town is turned into capitals,
    // and 18.860000 becomes 18.86. Rows 8 and 9 are not in the table because the two cells share
    // one column.
    const struct {
        int row;
        const char* typed;
        const char* column;
        const char* stored;
    } answers[] = {
        {3, "0215550000", "telephone", "0215550000"},
        {4, "0215550001", "facsimile", "0215550001"},
        {6, "St Mary's", "hostelname", "St Mary's"},
        {7, "J O'Brien House", "Physical_Building", "J O'Brien House"},
        {10, "stellenbosch", "Physical_City", "STELLENBOSCH"},
        {11, "7600", "Physical_Code", "7600"},
        {13, "18.860000", "GISLong", "18.86"},
        {14, "-33.93", "GISLat", "-33.93"},
    };
    for (const auto& a : answers)
        type(p->gridGeneralInfo, 4, a.row, a.typed);
    // The number and the street name are joined with a space in Physical_street, so "14" and "Dorp
    // Street" are read back as "14 Dorp Street".
    type(p->gridGeneralInfo, 4, 8, "14");
    type(p->gridGeneralInfo, 4, 9, "Dorp Street");
    EXPECT_TRUE(p->cmdSaveHostel->isYellow());
    p->cmdSaveHostel->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(p->cmdSaveHostel->isYellow());

    const auto r = hostels(site);
    ASSERT_EQ(r.size(), 1u);
    // First each column is held against what its cell shows after the save, then five of them
    // against the fixed text. The fax number, the postal code and the longitude meet their fixed
    // text further down, after the reload.
    for (const auto& a : answers)
        EXPECT_EQ(r[0].value(a.column).toString(), p->gridGeneralInfo->GetText(4, a.row)) << a.column;
    for (const auto& a : {answers[0], answers[2], answers[3], answers[4], answers[7]})
        EXPECT_EQ(r[0].value(a.column).toString(), QString(a.stored)) << a.column;
    EXPECT_EQ(r[0].value("Physical_street").toString(), "14 Dorp Street");
    EXPECT_EQ(r[0].value("Num_Of_Hostels").toString(), "3");
    // The count is kept as the text "3", not as the integer 3; toString alone would not show the
    // difference.
    EXPECT_EQ(r[0].value("CountType").toString(), "text");
    EXPECT_EQ(r[0].value("SurveyYear").toInt(), 2013);
    expectOtherSiteUntouched();

    // The save itself refreshes the list: the new name is there without the page being activated
    // again.
    EXPECT_EQ(p->gridhostels->GetText(1, 1), "St Mary's");

    // Cleared and chosen again from the list, every cell shows what was typed.
    p->cmdAdd->click();
    // Add has emptied the cells, so what they show after this click can come only from the stored
    // row. No answer is queued for a question, since the save took the mark away.
    clickName(p, 1);
    for (const auto& a : answers)
        EXPECT_EQ(p->gridGeneralInfo->GetText(4, a.row), QString(a.stored)) << a.column;
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 8), "14");
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 9), "Dorp Street");
    EXPECT_EQ(p->gridNumHostels->GetText(3, 1), "3");
    EXPECT_FALSE(p->cmdSaveHostel->isYellow());

    // 1.17.1 left empty is stored as an empty text, not as 0.
    p->cmdAdd->click();
    // The count cell is still empty from the click on Add, and fillHostel does not touch it.
    fillHostel(p, "Annex");
    p->cmdSaveHostel->click();
    const auto both = hostels(site);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].value("hostelname").toString(), "Annex");
    EXPECT_EQ(both[0].value("Num_Of_Hostels").toString(), "");
    // The joining space is stored even when both parts are empty: "" and " " and "" give a single
    // space.
    EXPECT_EQ(both[0].value("Physical_street").toString(), " ");
}

TEST_F(HostelsTest, SavingAKnownNameUpdatesOnlyThisSitesRow)
{
    // The stored street is a single text that the page splits at the first space on loading: "1
    // Long Street" is shown as "1" in row 8 and "Long Street" in row 9. The save further down must
    // put the same text together again.
    addHostel(site, "St Mary's", "Old Building", "1 Long Street");
    auto* p = open();
    ASSERT_EQ(p->gridhostels->GetText(1, 1), "St Mary's");
    clickName(p, 1);
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 7), "Old Building");
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 8), "1");
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 9), "Long Street");
    EXPECT_EQ(p->gridNumHostels->GetText(3, 1), "9");
    EXPECT_FALSE(p->cmdSaveHostel->isYellow()) << "a load sets no mark";

    type(p->gridGeneralInfo, 4, 7, "New Building");
    // addHostel stored no position, so without these two values the save would stop at the
    // longitude.
    type(p->gridGeneralInfo, 4, 13, "20");
    type(p->gridGeneralInfo, 4, 14, "-25");
    // An empty QVariant clears the cell. The stored '9' must then give way to an empty text; the
    // check of CountType below would read "null" if the column had been set to null.
    p->gridNumHostels->SetText(3, 1, QVariant());
    p->cmdSaveHostel->click();
    const auto r = hostels(site);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value("Physical_Building").toString(), "New Building");
    EXPECT_EQ(r[0].value("Physical_street").toString(), "1 Long Street");
    EXPECT_EQ(r[0].value("Num_Of_Hostels").toString(), "");
    EXPECT_EQ(r[0].value("CountType").toString(), "text");
    EXPECT_EQ(r[0].value("GISLong").toString(), "20");
    EXPECT_EQ(r[0].value("GISLat").toString(), "-25");
    expectOtherSiteUntouched();

    // A changed name is another hostel: the first stays until deleted.
    type(p->gridGeneralInfo, 4, 6, "Annex");
    // Within a site a hostel is known by its name, so a save under a new name adds a row and
    // leaves the old one. No question comes up, as no "Annex" is stored yet.
    p->cmdSaveHostel->click();
    EXPECT_EQ(hostels(site).size(), 2u);
}

// A stored hostel that the page does not show as it is stored: the save
// asks before its details are replaced, naming it. Each case puts the page
// in that state and types the details to save; the stored hostel has a
// street, a town and a telephone number the page may not show.
struct UnshownCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits, without
    // spaces.
    const char* label;
    // Runs on a page that is already open. It must leave the probe stored once, its name in the
    // name cell and a valid position on the page, so that the save gets past its checks and
    // reaches the question.
    std::function<void(frmHostels*, const QString& dbPath, std::pair<double, double> site)> reach;
};
// GoogleTest finds this by its name and argument types and prints the label for a case; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const UnshownCase& c, std::ostream* os) { *os << c.label; }

const QString Probe = "Probe Hostel";

// The position stored here lies inside the limits, so a case that loads the probe by a click can
// save it without typing one. The street, town and telephone are there to be lost or kept, which
// is what the test looks at.
void storeProbe(const QString& dbPath, std::pair<double, double> at, const QString& phone = "0215551234")
{
    testsupport::execute(dbPath,
                         "insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, SurveyYear, hostelname, "
                         "Num_Of_Hostels, Physical_Building, Physical_street, Physical_City, telephone, GISLat, "
                         "GISLong) values (?, ?, 2013, ?, '2', 'Block A', '7 Kerk Street', 'GEORGE', ?, '-33.9', "
                         "'22.4')",
                         {at.first, at.second, Probe, phone});
}

class UnshownHostel : public HostelsTest, public ::testing::WithParamInterface<UnshownCase> {};

// Saves three times in each case: No must change nothing, Yes must replace the row with what the
// page shows, and the save after that must go through without a question. The boxes shown add up
// over the test, hence the counts 1, 2 and again 2.
TEST_P(UnshownHostel, IsReplacedOnlyWhenTheUserSaysSo)
{
    auto* p = open();
    GetParam().reach(p, dbPath, site);
    // Marks the page and gives the save a building that differs from the stored 'Block A', so a
    // replaced row can be told from a kept one.
    type(p->gridGeneralInfo, 4, 7, "New Block");
    ASSERT_TRUE(p->cmdSaveHostel->isYellow());
    // The snapshot covers the table as a whole, so that after No a single changed column, in any
    // row, is noticed. The filter makes sure that the case really left one probe to be replaced.
    const QStringList before = pagetest::snapshot(dbPath, "tbl_Hostels");
    ASSERT_EQ(before.filter("hostelname=Probe Hostel").size(), 1);

    boxes.answer(msg::IdNo);
    p->cmdSaveHostel->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "User Question?");
    EXPECT_EQ(boxes.shown[0].text,
              "The stored details of the hostel Probe Hostel are not the ones shown on this page: they were not "
              "loaded here, or they have been saved since they were loaded. Do you want to replace them with the "
              "details shown?\r\n\r\nNo saves nothing and keeps the stored details.");
    EXPECT_EQ(pagetest::snapshot(dbPath, "tbl_Hostels"), before) << "No leaves every stored column as it was";
    EXPECT_TRUE(p->cmdSaveHostel->isYellow());

    boxes.answer(msg::IdYes);
    p->cmdSaveHostel->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(p->cmdSaveHostel->isYellow());
    const auto r = hostels(site);
    // The row is looked up by name because one case has a second hostel, "Annex", on the site.
    const auto probe = std::find_if(r.begin(), r.end(), [](const QVariantMap& h) { return h.value("hostelname") == Probe; });
    ASSERT_NE(probe, r.end());
    const auto shown = [&](int row) { return p->gridGeneralInfo->GetText(4, row); };
    EXPECT_EQ(probe->value("Physical_Building").toString(), "New Block");
    // The expected values are taken from the cells, since they differ by case. Where the name was
    // typed by hand, rows 8 and 9 are empty and '7 Kerk Street' is replaced by a single space;
    // where the probe was clicked, the street is written back as it was.
    EXPECT_EQ(probe->value("Physical_street").toString(), shown(8) + " " + shown(9));
    EXPECT_EQ(probe->value("Physical_City").toString(), shown(10));
    EXPECT_EQ(probe->value("telephone").toString(), shown(3));
    EXPECT_EQ(probe->value("GISLong").toString(), shown(13));
    EXPECT_EQ(hostels(site).size(), r.size());
    expectOtherSiteUntouched();

    // What it stored is what it shows: the next save asks nothing.
    type(p->gridGeneralInfo, 4, 7, "Newer Block");
    p->cmdSaveHostel->click();
    EXPECT_EQ(boxes.shown.size(), 2u);
}

using H = HostelsTest;
INSTANTIATE_TEST_SUITE_P(
    Hostels, UnshownHostel,
    ::testing::Values(
        UnshownCase{"TypedByNameWithoutAClick",
                    [](frmHostels* p, const QString& db, std::pair<double, double> at) {
                        // The page was open before the probe was stored, so it is activated again
                        // to read the list. The name is then listed, but its details have not been
                        // loaded.
                        storeProbe(db, at);
                        p->Form_Activate();
                        H::fillHostel(p, Probe);
                    }},
        UnshownCase{"TypedAfterAdd",
                    [](frmHostels* p, const QString& db, std::pair<double, double> at) {
                        storeProbe(db, at);
                        p->Form_Activate();
                        // The probe is loaded here, but Add empties the details again. Having been
                        // loaded earlier must not count once the cells no longer show it.
                        H::clickName(p, 1);
                        p->cmdAdd->click();
                        H::fillHostel(p, Probe);
                    }},
        UnshownCase{"AnotherHostelLoadedAndRenamedToIt",
                    [](frmHostels* p, const QString& db, std::pair<double, double> at) {
                        storeProbe(db, at);
                        // "Annex" gets a valid position of its own, so the changed name is the one
                        // thing that separates the page from a plain save of "Annex".
                        testsupport::execute(db,
                                             "insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, "
                                             "SurveyYear, hostelname, GISLat, GISLong) values (?, ?, 2013, "
                                             "'Annex', '-30', '25')",
                                             {at.first, at.second});
                        p->Form_Activate();
                        // The list is not in order of name: "Annex", stored second, is expected in
                        // row 2, and the click below depends on that.
                        ASSERT_EQ(p->gridhostels->GetText(1, 2), "Annex");
                        H::clickName(p, 2);
                        // The page now holds the details of "Annex" under the name of the probe.
                        // That some hostel was loaded is not enough; it has to be the one about to
                        // be replaced.
                        H::type(p->gridGeneralInfo, 4, 6, Probe);
                    }},
        // Two copies of the tool: the other saved it after this one loaded it...
        UnshownCase{"SavedByAnotherCopySinceItWasLoaded",
                    [](frmHostels* p, const QString& db, std::pair<double, double> at) {
                        storeProbe(db, at);
                        p->Form_Activate();
                        H::clickName(p, 1);
                        // A connection of its own plays the other copy. It changes the telephone
                        // after the click, so the page still shows 0215551234 while 0219999999 is
                        // stored, and a save without a question would silently undo the other
                        // copy's work.
                        db::Connection other;
                        other.Open(db, testsupport::password());
                        other.Execute("update tbl_Hostels set telephone = '0219999999' where hostelname = ?", {Probe});
                    }},
        // ... or stored it after this one listed the hostels.
        UnshownCase{"SavedByAnotherCopyAfterTheListWasRead",
                    [](frmHostels* p, const QString& db, std::pair<double, double> at) {
                        p->Form_Activate();
                        // The list was read while the site had no hostels, and the page is not
                        // activated again after the insert. The name is therefore missing from the
                        // list, and the question can come only from looking at the table at the
                        // time of the save.
                        ASSERT_EQ(p->gridhostels->GetText(1, 1), "");
                        db::Connection other;
                        other.Open(db, testsupport::password());
                        other.Execute("insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                                      "hostelname, Physical_street, Physical_City, telephone) values (?, ?, 2013, ?, "
                                      "'7 Kerk Street', 'GEORGE', '0215551234')",
                                      {at.first, at.second, Probe});
                        H::fillHostel(p, Probe);
                    }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(HostelsTest, DeleteAsksAndRemovesOnlyThisSitesHostel)
{
    addHostel(site, "St Mary's");
    addHostel(site, "Annex");
    auto* p = open();
    // The order of the list is not taken for granted here; the row is found by its name.
    int row = p->gridhostels->GetText(1, 1) == "St Mary's" ? 1 : 2;
    clickName(p, row);

    boxes.answer(msg::IdNo);
    p->cmdDelete->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "User Warning");
    EXPECT_EQ(boxes.shown[0].text,
              "You will not be able to reverse this action. Are you sure you want to delete St Mary's?");
    // After No both hostels are still stored.
    EXPECT_EQ(hostels(site).size(), 2u);

    boxes.answer(msg::IdYes);
    p->cmdDelete->click();
    const auto r = hostels(site);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value("hostelname").toString(), "Annex");
    expectOtherSiteUntouched();
    EXPECT_EQ(p->gridhostels->GetText(1, 1), "Annex");
    // The list is read again after the delete, and the second row, no longer needed, is blank.
    EXPECT_EQ(p->gridhostels->GetText(1, 2), "");
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 6), "St Mary's") << "the details stay on screen";
    // The deleted hostel had no stored position, so its cells are empty and a save would be
    // refused without these.
    type(p->gridGeneralInfo, 4, 13, "20");
    type(p->gridGeneralInfo, 4, 14, "-30");
    p->cmdSaveHostel->click();
    EXPECT_EQ(hostels(site).size(), 2u) << "saved again, the deleted hostel is back";
    expectOtherSiteUntouched();

    // With two hostels listed, row 3 is blank. Clicking it makes it the active row, and Delete
    // then has no name to work on. The count of 3 below is made up of two warnings and this
    // message, so the save above showed no box.
    clickName(p, 3);
    boxes.answer(msg::IdOk);
    p->cmdDelete->click();
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[2].text, "Please click on a hostel name to delete");
}

// On a fresh page the active row is the first one. With an empty list Delete finds no name there
// and says so; with a hostel in it the warning names that hostel, although nobody clicked it.
TEST_F(HostelsTest, DeleteBeforeAnyClickActsOnTheFirstRow)
{
    auto* p = open();
    boxes.answer(msg::IdOk);
    p->cmdDelete->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please click on a hostel name to delete");

    addHostel(site, "Annex");
    // The page is dropped so that the next one reads the new hostel and starts without a click.
    forms::Registry::instance().unload("frmHostels");
    p = open();
    boxes.answer(msg::IdNo);
    p->cmdDelete->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "You will not be able to reverse this action. Are you sure you want to delete Annex?");
    EXPECT_EQ(hostels(site).size(), 1u);
}

TEST_F(HostelsTest, ListShowsEveryHostelOfTheSite)
{
    // Seven hostels are more than the five rows the list has room for on the page, so the grid has
    // to grow. The names are already in sorted order, because the names read back are sorted
    // before they are compared.
    const QStringList names = {"A", "B", "C", "D", "E", "F", "G"};
    for (const QString& n : names)
        addHostel(site, n);
    auto* p = open();
    EXPECT_GE(p->gridhostels->MaxRows(), 7);
    QStringList shown;
    for (int r = 1; r <= p->gridhostels->MaxRows(); ++r)
        if (!p->gridhostels->GetText(1, r).isEmpty())
            shown << p->gridhostels->GetText(1, r);
    shown.sort();
    EXPECT_EQ(shown, names);

    // The seventh can be loaded from the list like the first.
    for (int r = 1; r <= 7; ++r)
        if (p->gridhostels->GetText(1, r) == "G")
            clickName(p, r);
    // clickName scrolls to the row first, so a hostel below the visible part is reached as well.
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 6), "G");

    // Fewer hostels after a delete leave no stale names below.
    testsupport::execute(dbPath, "delete from tbl_Hostels where CampusEmisNumber = ? and hostelname > 'B'",
                         {site.second});
    // The comparison with 'B' removes C to G and keeps A and B. Rows 3 to 7 held names before, and
    // the first and last of them are checked to be blank now.
    p->Form_Activate();
    EXPECT_EQ(p->gridhostels->GetText(1, 3), "");
    EXPECT_EQ(p->gridhostels->GetText(1, 7), "");
}

TEST_F(HostelsTest, MissingNameAndGisLimitsStopTheSave)
{
    // An empty message means that the save must succeed. marks tells whether the save button is
    // yellow after a refusal: a missing name leaves it as it was, a position outside the limits
    // turns it on. In the last case both values are wrong and only the longitude is reported, as
    // it is checked first.
    const struct {
        const char* name;
        const char* longitude;
        const char* latitude;
        QString message;
        bool marks;
    } cases[] = {
        {"", "20", "-30", MissingNameMsg, false},
        {"H", "", "-30", LongitudeMsg, true},
        {"H", "20", "", LatitudeMsg, true},
        {"H", "16", "-35", "", false},
        {"H", "33", "-22", "", false},
        {"H", "15.999999", "-30", LongitudeMsg, true},
        {"H", "33.000001", "-30", LongitudeMsg, true},
        {"H", "20", "-35.000001", LatitudeMsg, true},
        {"H", "20", "-21.999999", LatitudeMsg, true},
        {"H", "east", "-30", LongitudeMsg, true},
        {"H", "15", "-40", LongitudeMsg, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.longitude + " " + c.latitude);
        // Several cases use the name "H". A row left by an earlier case would be found by the next
        // save, and the tables of accepted and refused saves would no longer start from an empty
        // site.
        testsupport::execute(dbPath, "delete from tbl_Hostels where CampusEmisNumber = ?", {site.second});
        boxes.shown.clear();
        forms::Registry::instance().unload("frmHostels");
        auto* p = open();
        // SetText is used because typing would refuse some of these values before the save could
        // see them. It also sets no mark, so a yellow button afterwards is the work of the save.
        p->gridGeneralInfo->SetText(4, 6, c.name);
        p->gridGeneralInfo->SetText(4, 13, c.longitude);
        p->gridGeneralInfo->SetText(4, 14, c.latitude);
        if (!c.message.isEmpty())
            boxes.answer(msg::IdOk);
        p->cmdSaveHostel->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
            ASSERT_EQ(hostels(site).size(), 1u);
            EXPECT_EQ(hostels(site)[0].value("GISLong").toString(), c.longitude);
            EXPECT_EQ(hostels(site)[0].value("GISLat").toString(), c.latitude);
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(p->cmdSaveHostel->isYellow(), c.marks);
            EXPECT_TRUE(hostels(site).empty());
        }
    }
}

// A bad position can already be in the table, stored by other means than this page. Loading it
// works, and the limits are applied when it is saved.
TEST_F(HostelsTest, OutOfRangeStoredGisIsRefusedOnSave)
{
    testsupport::execute(dbPath,
                         "insert into tbl_Hostels(CollegeEmisNumber,CampusEmisNumber,SurveyYear,hostelname,GISLong,"
                         "GISLat) values (?,?,2013,'Far',?,?)",
                         {site.first, site.second, "33.000001", "-30"});
    auto* p = open();
    clickName(p, 1);
    boxes.answer(msg::IdOk);
    p->cmdSaveHostel->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, LongitudeMsg);
    // Nothing was typed and a load sets no mark, so the refused save itself has marked the page.
    EXPECT_TRUE(p->cmdSaveHostel->isYellow());
    // Typing is checked against the same limits as the save: the cell refuses 15.999999 as a
    // longitude and -21.999999 as a latitude.
    EXPECT_FALSE(p->gridGeneralInfo->typeText(4, 13, "15.999999"));
    EXPECT_FALSE(p->gridGeneralInfo->typeText(4, 14, "-21.999999"));
}

TEST_F(HostelsTest, AddEmptiesTheDetailsAndKeepsTheMark)
{
    addHostel(site, "St Mary's", "Old Building", "1 Long Street");
    auto* p = open();
    clickName(p, 1);
    type(p->gridGeneralInfo, 4, 7, "Changed");
    // Add is clicked on a marked page and shows no box: the count of 1 after the first click on
    // the name below leaves no room for one.
    ASSERT_TRUE(p->cmdSaveHostel->isYellow());
    p->cmdAdd->click();
    for (int r : {3, 4, 6, 7, 8, 9, 10, 11, 13, 14})
        EXPECT_EQ(p->gridGeneralInfo->GetText(4, r), "") << r;
    EXPECT_EQ(p->gridNumHostels->GetText(3, 1), "");
    EXPECT_TRUE(p->cmdSaveHostel->isYellow());
    EXPECT_EQ(p->gridhostels->GetText(1, 1), "St Mary's");

    // A click on a name asks before it replaces typed details: No keeps
    // them, Yes shows the stored hostel unmarked.
    type(p->gridGeneralInfo, 4, 6, "Typed");
    boxes.answer(msg::IdNo);
    clickName(p, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Data has NOT been Saved");
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 6), "Typed");
    EXPECT_TRUE(p->cmdSaveHostel->isYellow());
    boxes.answer(msg::IdYes);
    // The same row is clicked again, so the page must ask even when the active row does not
    // change.
    clickName(p, 1);
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 6), "St Mary's");
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 7), "Old Building");
    EXPECT_FALSE(p->cmdSaveHostel->isYellow());
}

TEST_F(HostelsTest, DatabaseErrorsAreReportedWithTheirProcedure)
{
    errorReportsExpected = true;
    // Each case breaks one statement. The triggers make SQLite abort the insert or the delete;
    // renaming the table makes the reads fail. The fault has to wait until the page is open,
    // because a missing table would already break the reading of the list there.
    const struct {
        const char* procedure;
        const char* fault;  // installed after the page is shown
        std::function<void(frmHostels*)> act;
    } cases[] = {
        {"SaveHostel Routine",
         "create trigger boom before insert on tbl_Hostels begin select raise(abort, 'boom'); end",
         [](frmHostels* p) {
             fillHostel(p, "New");
             p->cmdSaveHostel->click();
         }},
        {"Delete Routine",
         "create trigger boom before delete on tbl_Hostels begin select raise(abort, 'boom'); end",
         [](frmHostels* p) {
             clickName(p, 1);
             p->cmdDelete->click();
         }},
        {"LoadHostel Routine", "alter table tbl_Hostels rename to tbl_Gone", [](frmHostels* p) { clickName(p, 1); }},
        {"ListHostels Routine", "alter table tbl_Hostels rename to tbl_Gone",
         [](frmHostels* p) { p->Form_Activate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        // Each pass needs a database without the fault of the one before: the trigger name "boom"
        // is used twice, and addHostel needs the table under its proper name after it was renamed.
        openSite(site.first, site.second);
        addHostel(site, "Old");
        forms::Registry::instance().unload("frmHostels");
        auto* p = open();
        testsupport::execute(dbPath, c.fault);
        boxes.shown.clear();
        boxes.answer(msg::IdYes);  // the delete's warning
        c.act(p);
        // Only the delete asks a question first, so in the other cases the queued Yes is left over
        // and is cleared.
        boxes.answers.clear();
        ASSERT_FALSE(boxes.shown.empty());
        // The last box is the report. In the delete case the warning comes before it.
        const auto& report = boxes.shown.back();
        EXPECT_TRUE(report.title.startsWith("Error : ")) << report.title.toStdString();
        EXPECT_TRUE(report.text.contains("Location: frmHostels"));
        EXPECT_TRUE(report.text.contains(QString("Procedure: ") + c.procedure)) << report.text.toStdString();
    }
}

TEST_F(HostelsTest, FailedSaveKeepsTheMark)
{
    errorReportsExpected = true;
    auto* p = open();
    fillHostel(p, "New");
    // The trigger is installed once the page is filled, so the insert is the step that fails. The
    // typed details are still on the page and still marked, and the user can try again.
    testsupport::execute(dbPath, "create trigger boom before insert on tbl_Hostels begin select raise(abort, 'boom'); end");
    p->cmdSaveHostel->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(p->cmdSaveHostel->isYellow());
    EXPECT_TRUE(hostels(site).empty());
}

TEST_F(HostelsTest, AHiddenPageReportsItsOwnLoadErrorAndHasNothingToPrint)
{
    errorReportsExpected = true;
    // The table is gone before the page exists. The page is never shown here; activateUnseen does
    // the loading, and returns false when the list cannot be read.
    testsupport::execute(dbPath, "alter table tbl_Hostels rename to tbl_Gone");
    auto* p = forms::form<frmHostels>("frmHostels");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->activateUnseen());
    ASSERT_EQ(boxes.shown.size(), 1u) << "the page reports, as when it is opened";
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmHostels"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: ListHostels Routine"));
}

TEST_F(HostelsTest, EveryWayOutAsksBeforeUnsavedDetailsGo)
{
    const struct {
        const char* button;
        const char* target;
        bool asks;
    } cases[] = {{"next", "frmPage4", true}, {"previous", "frmPage2", true}, {"menu", "frmMainMenu", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        boxes.shown.clear();
        // Starts from "Add", so that the "Edit" found after the menu button proves that leaving
        // the page changed it.
        core::ctx().EditMode = "Add";
        // With frmPage2 unloaded beforehand, finding it loaded later shows that the previous
        // button brought it up.
        forms::Registry::instance().unload("frmPage2");
        auto* p = open();
        type(p->gridGeneralInfo, 4, 7, "x");
        forms::CommandButton* b = std::string(c.button) == "next"       ? p->cmdNext
                                  : std::string(c.button) == "previous" ? p->cmdPrevious
                                                                        : p->cmdMenu;
        if (c.asks)
            boxes.answer(msg::IdYes);
        b->click();
        EXPECT_EQ(boxes.shown.size(), c.asks ? 1u : 0u);
        EXPECT_FALSE(forms::Registry::instance().isLoaded("frmHostels"));
        if (std::string(c.target) == "frmPage2")
            EXPECT_TRUE(forms::Registry::instance().isLoaded("frmPage2"));
        if (std::string(c.target) == "frmMainMenu")
            EXPECT_EQ(core::ctx().EditMode, "Edit");
    }
    auto* p = open();
    type(p->gridGeneralInfo, 4, 7, "x");
    boxes.answer(msg::IdNo);
    p->cmdNext->click();
    EXPECT_TRUE(forms::Registry::instance().isLoaded("frmHostels")) << "No keeps the page";
}

TEST_F(HostelsTest, PrintShowsTheListUnderItsHeading)
{
    errorReportsExpected = true;
    addHostel(site, "St Mary's");
    auto* p = open();
    // Answers the printer dialog in advance: true accepts it, false cancels it. A cancelled dialog
    // is reported in an error box like a failed print, and the number of jobs stays at 1.
    print::PrinterDialog::script(true);
    p->cmdPrintPage->click();
    ASSERT_EQ(printed->jobs.size(), 1u);
    const auto& job = printed->jobs[0];
    EXPECT_EQ(job.orientation, print::Portrait);
    ASSERT_EQ(job.sheets.size(), 1u);
    QStringList lines;
    // Grids are kept apart from the lines of text, so that the printout can be checked to hold one
    // grid, at its place below the heading.
    std::vector<print::RecordingBackend::Item> grids;
    for (const auto& item : job.sheets[0].items) {
        if (item.kind == print::RecordingBackend::Item::Text)
            lines << item.run.text;
        else
            grids.push_back(item);
    }
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], " EMIS NUMBER: " + core::emisText(site.second));
    EXPECT_TRUE(lines.contains(" Hostel and SETA Information"));
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].rect.left(), 600);
    EXPECT_EQ(grids[0].rect.top(), 1400);
    EXPECT_TRUE(grids[0].texts.contains("St Mary's"));

    print::PrinterDialog::script(false);
    p->cmdPrintPage->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmHostels"));
    EXPECT_EQ(printed->jobs.size(), 1u);
}

// A printer that fails when a grid is drawn on it.
class JammedPrinter : public print::RecordingBackend {
public:
    // Only the drawing of grids fails; the rest is inherited, so jobs can still be checked. The
    // number given here comes back in the title of the report, "Error : 482".
    void draw(const print::Printable&, const QRectF&, int) override { throw platform::Error("Paper jam", 482); }
};

// Printpage lets the error through, so that code which prints the page without showing it learns
// of the failure. The button is the outermost caller and turns the same error into a box.
TEST_F(HostelsTest, PrintErrorsReachTheCallerAndThePrintButtonReportsThem)
{
    errorReportsExpected = true;
    auto* p = forms::form<frmHostels>("frmHostels");
    ASSERT_NE(p, nullptr);
    auto jammed = std::make_unique<JammedPrinter>();
    // The printer takes ownership of the backend in the next line, so a plain pointer is kept to
    // look at its jobs.
    JammedPrinter* backend = jammed.get();
    print::printer().setBackend(std::move(jammed));
    EXPECT_THROW(p->Printpage(), platform::Error) << "a campus print driving the page hears of it";
    EXPECT_TRUE(backend->jobs.empty()) << "nothing half drawn is printed";

    p->Show();
    p->cmdPrintPage->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Error : 482");
    EXPECT_TRUE(boxes.shown[0].text.contains("Paper jam"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
}

TEST_F(HostelsTest, PrintToPdfFitsOneSheet)
{
    for (const QString& n : {"Alpha House", "Beta House", "Gamma House", "Delta House", "Epsilon House",
                             "Zeta House", "Omega House"})
        addHostel(site, n);
    auto* p = open();
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/hostels.pdf";
    // From here on the print goes into a file, which is read back for its page count and text. The
    // first and last of the seven hostels are looked for, so a list cut at its five visible rows
    // would be noticed.
    print::printer().setBackend(print::makePdfBackend(pdf));
    p->Printpage();

    const auto [pages, out] = testsupport::readPdf(pdf);
    EXPECT_EQ(pages, 1);
    const QSizeF sheet = testsupport::pdfPageSize(pdf);
    EXPECT_LT(sheet.width(), sheet.height()) << "portrait";
    for (const char* s : {"EMIS NUMBER:", "Hostel and SETA Information", "Name of Hostel", "Alpha House",
                          "Omega House"})
        EXPECT_TRUE(out.contains(s)) << s;
}

TEST_F(HostelsTest, EveryLabelFitsItsCellAndTheWindowItsDesign)
{
    auto* p = open();
    testsupport::expectFitsDesign(p, {p->gridHostelInfo, p->gridNumHostels, p->gridGeneralInfo, p->gridhostels},
                                        11535, 9045);
    // The details show whole, the list its five rows below its title.
    EXPECT_GE(p->gridGeneralInfo->viewport()->height(), p->gridGeneralInfo->verticalHeader()->length());
    // The viewport does not include the header, so five full rows must fit below the title.
    EXPECT_GE(p->gridhostels->viewport()->height(), 5 * p->gridhostels->rowHeight(0));

    // A town of a realistic length shows whole in its cell.
    type(p->gridGeneralInfo, 4, 10, "port elizabeth");
    const QFontMetrics fm(p->gridGeneralInfo->font());
    // The town is measured in capitals, as the cell turns it into capitals and these are wider. Qt
    // counts columns from 0, so columnWidth(3) is the width of the grid's column 4.
    EXPECT_LE(fm.horizontalAdvance("PORT ELIZABETH") + 6, p->gridGeneralInfo->columnWidth(3));
}

} // namespace

namespace {

// The page is not opened by the test: printUnseen has to create it, load its list, print it and
// unload it again. The neighbour's "St Mary's" is in the same table, so its absence shows that the
// list was read for the open site.
TEST_F(HostelsTest, PrintedUnseenItListsTheSitesHostelsAndIsDroppedAfterwards)
{
    addHostel(site, "Unseen Hall");
    ASSERT_TRUE(survey::printUnseen("frmHostels"));
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmHostels"));
    ASSERT_EQ(printed->jobs.size(), 1u);
    QStringList texts;
    for (const auto& it : printed->jobs[0].sheets[0].items)
        texts += it.kind == print::RecordingBackend::Item::Grid ? it.texts : QStringList{it.run.text};
    EXPECT_TRUE(texts.contains("Unseen Hall"));
    EXPECT_FALSE(texts.contains("St Mary's")) << "another site's hostel printed";
}

} // namespace
