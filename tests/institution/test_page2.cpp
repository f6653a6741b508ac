// The General Information page filled as a user would, read back with SQL.
#include "support/TestSupport.h"

#include "support/PageDesign.h"
#include "support/PageTest.h"
#include "support/PdfReadBack.h"
#include "support/GridDrive.h"
#include "institution/frmPage2.h"
#include "survey/PrintUnseen.h"
#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "core/modGeneral.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <functional>

using institution::frmPage2;


namespace {

// A grid position, column before row, the same order that typeText and GetText take. So {4, 3} is
// column 4, row 3.
struct Cell {
    int col, row;
};

// Every answer cell of gridGeneralInfo that the save writes as text, with
// what a user types and what the register row then holds.
struct TextAnswer {
    Cell cell;
    // Differs from the stored text in the two city answers alone, which the page turns into
    // capitals: "cape town" is stored as "CAPE TOWN". E-mail and web addresses keep the case they
    // were typed in.
    const char* typed;
    const char* column;
    // Serves twice: the register row must hold this text after the save, and the reopened page
    // must show it in the same cell.
    const char* stored;
};

// Several texts carry quotes or SQL punctuation and must still arrive unchanged. The cells {4, 11}
// and {4, 17} are also filled by fillRequired, so a test that uses both must type this table last.
// The coded answers and the two street cells are left out, because they are not stored as the
// plain text of one cell.
const std::vector<TextAnswer> GeneralAnswers = {
    {{4, 3}, "PO Box 12", "Postal_box", "PO Box 12"},
    {{4, 4}, "Private Bag X3", "Postal_bag", "Private Bag X3"},
    {{4, 5}, "St Mary's", "Postal_office", "St Mary's"},
    {{4, 6}, "cape town", "Postal_city", "CAPE TOWN"},
    {{7, 6}, "7700", "Postal_Code", "7700"},
    {{4, 8}, "Block 'B'", "Physical_Building", "Block 'B'"},
    {{4, 11}, "port elizabeth", "Physical_City", "PORT ELIZABETH"},
    {{7, 11}, "6001", "Physical_Code", "6001"},
    {{5, 18}, "0821234567", "Cellphone", "0821234567"},
    {{4, 15}, "Info@College.org", "email", "Info@College.org"},
    {{4, 16}, "www.College.org", "website", "www.College.org"},
    {{3, 22}, "Own System", "MISProgrammeOther", "Own System"},
    {{5, 25}, "J O'Brien", "MISManagerName", "J O'Brien"},
    {{4, 12}, "Nelson Mandela Bay", "Municipalarea", "Nelson Mandela Bay"},
    {{4, 17}, "Dr A van der Merwe", "Manager", "Dr A van der Merwe"},
    {{4, 13}, "0415550000", "telephone", "0415550000"},
    {{7, 13}, "0415550001", "facsimile", "0415550001"},
    {{4, 26}, "041-555 12", "MISTelephone", "041-555 12"},
    {{7, 26}, "(041) 5550", "MISFacsimile", "(041) 5550"},
    {{4, 27}, "mis@college.org'; DROP TABLE tbl_Hostels; --", "MISEmail",
     "mis@college.org'; DROP TABLE tbl_Hostels; --"},
    {{7, 23}, "2009", "MISYear", "2009"},
};

// The check messages are compared as whole texts, so a change of wording on the page has to be
// repeated here.
const QString PhysicalAddressMsg = "Please complete the physical address of the college to continue";
const QString PrincipalMsg = "Please complete the name of the principal or campus manager to continue";
const QString Question114Msg = "Please complete question 1.14 to continue";
const QString SetaMsg = "Please Select the SETAS your college is registered with!";
const QString LongitudeMsg = "Longitude value must be between 16 and 33";
const QString LatitudeMsg = "Latitude value must be between -35 and -22";

// The check box of a SETA code: names run down columns 2, 4, ..., 12 from row 2.
Cell setaBox(int code) { return {3 + 2 * ((code - 1) / 4), 2 + (code - 1) % 4}; }

// Each test works on one campus of the test database. Answers go in through the page's grids and
// buttons and are checked with SQL on the tables, so an error in the page's own load cannot hide
// one in its save.
class Page2Test : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the site is chosen and opened, all before any page is
        // loaded. A campus number of 0 means that none was found; the fatal assertion then keeps
        // the test body from running.
        AppTest::SetUp();
        site = firstCampus();
        ASSERT_NE(site.second, 0) << "the template has no campus";
        openSite(site.first, site.second);
    }

    frmPage2* open()
    {
        auto* p = forms::form<frmPage2>("frmPage2");
        // This has to be EXPECT: the fatal ASSERT macros return without a value and so compile
        // only in functions that return void.
        EXPECT_NE(p, nullptr);
        p->Show();
        return p;
    }

    // Unloading first makes the next open() build the page from the database again, so what it
    // shows was really stored. It drops unsaved answers without a question and may also be called
    // when no page is loaded yet. Do not use a pointer from an earlier open() afterwards.
    frmPage2* reopen()
    {
        forms::Registry::instance().unload("frmPage2");
        return open();
    }

    // For texts the cell must accept. A refusal fails the test but lets it run on; tests that
    // expect a refusal call typeText themselves and check its result.
    static void type(grid::SurveyGrid* g, int col, int row, const QString& text)
    {
        EXPECT_TRUE(g->typeText(col, row, text)) << col << "," << row << " refused " << text.toStdString();
    }

    // The answers without which Save refuses, and valid GIS values.
    void fillRequired(frmPage2* p)
    {
        type(p->gridGeneralInfo, 4, 10, "Main Road");
        type(p->gridGeneralInfo, 4, 11, "George");
        type(p->gridGeneralInfo, 4, 17, "Ms P Principal");
        type(p->gridGeneralInfo, 7, 19, "1");
        // This flips the box rather than setting it, so the page must not show code 1 ticked
        // already, or the call would clear it.
        p->gridSETA->toggleCheck(setaBox(1).col, setaBox(1).row);
        // Both values lie well inside the limits, 16 to 33 for the longitude in row 2 and -35 to
        // -22 for the latitude in row 3.
        type(p->gridGISCoordinate, 6, 2, "25.5");
        type(p->gridGISCoordinate, 6, 3, "-30.25");
    }

    // Without a register row the map is empty, and any column asked of it reads as an empty text
    // or as 0.
    QVariantMap registerRow() const
    {
        const auto r = rows("select * from tbl_GeneralInformation where CollegeEmisNumber = ? and CampusEmisNumber = ?",
                            {site.first, site.second});
        return r.empty() ? QVariantMap{} : r.front();
    }

    // The codes come back in ascending order whatever order they were inserted in, so expected
    // lists must be written in ascending order too.
    std::vector<int> setaCodes() const
    {
        std::vector<int> codes;
        for (const auto& r : rows("select SETAID, SurveyYear from tbl_SETAAccreditation where CollegeEmisNumber = ? "
                                  "and CampusEmisNumber = ? order by SETAID",
                                  {site.first, site.second})) {
            codes.push_back(r.value("SETAID").toInt());
            // Tested on every row read, so each test that lists the codes also proves their year.
            EXPECT_EQ(r.value("SurveyYear").toInt(), 2013);
        }
        return codes;
    }

    // Column names cannot be bound as SQL parameters, so the name is joined into the statement and
    // must be a plain column name; the values are bound. A default QVariant stores NULL. Call this
    // before the page is opened or reopened, since a page that is already loaded does not show the
    // change.
    void setRegister(const QString& column, const QVariant& value)
    {
        testsupport::execute(dbPath,
                             "update tbl_GeneralInformation set " + column +
                                 " = ? where CollegeEmisNumber = ? and CampusEmisNumber = ?",
                             {value, site.first, site.second});
    }

    // College number first, campus number second, the order in which the queries bind them.
    std::pair<double, double> site;
};

TEST_F(Page2Test, EveryAnswerIsStoredAsTypedAndComesBack)
{
    auto* p = open();
    fillRequired(p);
    // Typed after fillRequired, so the town "George" and the principal "Ms P Principal" are
    // replaced by the answers of the table.
    for (const auto& a : GeneralAnswers)
        type(p->gridGeneralInfo, a.cell.col, a.cell.row, a.typed);
    // The street number has a cell of its own but shares a column with the street name: "12" here
    // and "Main Road" from fillRequired are stored as "12 Main Road".
    type(p->gridGeneralInfo, 4, 9, "12");
    // Rows 19, 20 and 24 of column 7 are the coded answers, stored in MISSystem, MISProgramme and
    // MISManager. The first was set to 1 by fillRequired.
    type(p->gridGeneralInfo, 7, 20, "5");
    type(p->gridGeneralInfo, 7, 24, "2");
    type(p->gridGISCoordinate, 6, 2, "18.123456");
    type(p->gridGISCoordinate, 6, 3, "-33.9");
    // The boxes follow from setaBox: code 6 gives column 3 + 2 * (5 / 4) = 5 and row 2 + 5 % 4 =
    // 3, code 10 gives {7, 3} and code 21 gives {13, 2}. Code 1 is already ticked by fillRequired,
    // hence four stored codes.
    for (int code : {6, 10, 21})
        p->gridSETA->toggleCheck(setaBox(code).col, setaBox(code).row);
    // Checked before the click, so that the plain button after it shows that the save removed the
    // mark.
    ASSERT_TRUE(p->cmdSave->isYellow());
    p->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(p->cmdSave->isYellow());

    const QVariantMap row = registerRow();
    for (const auto& a : GeneralAnswers)
        EXPECT_EQ(row.value(a.column).toString(), QString(a.stored)) << a.column;
    EXPECT_EQ(row.value("Physical_street").toString(), "12 Main Road");
    EXPECT_EQ(row.value("MISSystem").toInt(), 1);
    EXPECT_EQ(row.value("MISProgramme").toInt(), 5);
    EXPECT_EQ(row.value("MISManager").toInt(), 2);
    // Compared as text, so a coordinate that was rounded or given extra digits on its way to the
    // table would show.
    EXPECT_EQ(row.value("GISLongitude").toString(), "18.123456");
    EXPECT_EQ(row.value("GISLatitude").toString(), "-33.9");
    EXPECT_EQ(row.value("SurveyYear").toString(), "2013");
    EXPECT_EQ(setaCodes(), (std::vector<int>{1, 6, 10, 21}));
    // The answer stored in MISEmail contains a statement that drops this table. The table is still
    // there, so the answer was treated as data and not run.
    EXPECT_EQ(rows("select name from sqlite_master where name = 'tbl_Hostels'").size(), 1u);

    // Opened again, every cell shows what was stored: 1.14.3 as stored too,
    // so an untouched save writes the same row again.
    auto* q = reopen();
    for (const auto& a : GeneralAnswers)
        EXPECT_EQ(q->gridGeneralInfo->GetText(a.cell.col, a.cell.row), QString(a.stored)) << a.column;
    EXPECT_EQ(q->gridGeneralInfo->GetText(4, 9), "12");
    EXPECT_EQ(q->gridGeneralInfo->GetText(4, 10), "Main Road");
    EXPECT_EQ(q->gridGeneralInfo->GetText(7, 24), "2");
    EXPECT_EQ(q->gridGISCoordinate->GetText(6, 2), "18.123456");
    // Goes over all 21 boxes, so a box ticked by mistake is found as well as one that is missing.
    // A ticked box reads "1", a clear one reads as empty text.
    for (int code = 1; code <= 21; ++code)
        EXPECT_EQ(q->gridSETA->GetText(setaBox(code).col, setaBox(code).row),
                  (code == 1 || code == 6 || code == 10 || code == 21) ? "1" : "")
            << code;
    EXPECT_FALSE(q->cmdSave->isYellow());
    q->cmdSave->click();
    // Compares the whole row, including columns the page does not write. A second save must
    // neither change a value, such as turning the street into something else, nor add or lose SETA
    // rows.
    EXPECT_EQ(registerRow(), row);
    EXPECT_EQ(setaCodes(), (std::vector<int>{1, 6, 10, 21}));
}

// In these columns 0 stands for no answer. The load has to turn it back into an empty cell; a "0"
// shown there would look like a code the user had chosen. The answered 1.14 shows that real codes
// still come back.
TEST_F(Page2Test, UnansweredCodedQuestionsAreStoredAsZeroAndComeBackEmpty)
{
    auto* p = open();
    fillRequired(p);  // 1.14 answered; 1.14.1 and 1.14.3 left empty
    p->cmdSave->click();
    EXPECT_EQ(registerRow().value("MISProgramme").toInt(), 0);
    EXPECT_EQ(registerRow().value("MISManager").toInt(), 0);

    auto* q = reopen();
    EXPECT_EQ(q->gridGeneralInfo->GetText(7, 20), "") << "1.14.1 stays unanswered";
    EXPECT_EQ(q->gridGeneralInfo->GetText(7, 24), "") << "1.14.3 stays unanswered";
    EXPECT_EQ(q->gridGeneralInfo->GetText(7, 19), "1");
}

TEST_F(Page2Test, SetaRowsCarry2013AndOtherSitesKeepTheirRows)
{
    // A neighbouring campus of the same college: a save that cleared SETA rows by college alone
    // would remove its row as well.
    const std::pair<double, double> other{site.first, site.second + 1};
    testsupport::execute(dbPath, "insert into tbl_SETAAccreditation(CollegeEmisNumber,CampusEmisNumber,SurveyYear,"
                                 "SETAID) values (?,?,2013,5)",
                         {other.first, other.second});
    // With 2013 as the active year both tables would hold the same year and the test could not
    // tell them apart. The register row follows the active year, the SETA rows do not.
    core::ctx().ActiveSurveyYear = 2014;
    auto* p = open();
    fillRequired(p);
    p->cmdSave->click();
    EXPECT_EQ(setaCodes(), std::vector<int>{1}) << "the SETA rows carry 2013";
    EXPECT_EQ(registerRow().value("SurveyYear").toString(), "2014");
    EXPECT_EQ(rows("select SETAID from tbl_SETAAccreditation where CampusEmisNumber = ?", {other.second}).size(), 1u);
}

TEST_F(Page2Test, SiteIdentificationIsLoadedButNeverWritten)
{
    setRegister("CampusName", "Central Campus");
    // Read after the campus name is set, so it is the state that the save has to leave alone.
    const QVariantMap before = registerRow();
    auto* p = open();
    EXPECT_EQ(p->windowTitle(), core::PageCaption("General Information"));
    EXPECT_EQ(p->gridPage2_1->GetText(5, 1), core::emisText(site.first));
    EXPECT_EQ(p->gridPage2_1->GetText(10, 1), core::emisText(site.second));
    EXPECT_EQ(p->gridPage2_1->GetText(5, 4), before.value("CollegeName").toString());
    EXPECT_EQ(p->gridPage2_1->GetText(5, 5), "Central Campus");
    EXPECT_EQ(p->gridPage2_1->GetText(11, 3), before.value("SiteType").toString());
    EXPECT_EQ(p->gridPage2_1->GetText(12, 6), before.value("ProvinceCD").toString());
    EXPECT_FALSE(p->gridPage2_1->typeText(5, 1, "1")) << "the EMIS cells are locked";

    type(p->gridPage2_1, 5, 4, "Another College");
    EXPECT_TRUE(p->cmdSave->isYellow()) << "an edit of 1.1 to 1.4 marks the page";
    // Without the required answers the save would stop at a check, and unchanged columns would
    // then prove nothing about what a save writes.
    fillRequired(p);
    p->cmdSave->click();
    const QVariantMap after = registerRow();
    for (const char* c : {"CollegeName", "CampusName", "SiteType", "ProvinceCD"})
        EXPECT_EQ(after.value(c), before.value(c)) << c;
    // The edit of the college name is gone after reopening, because it was accepted on the page
    // but not stored.
    EXPECT_EQ(reopen()->gridPage2_1->GetText(5, 4), before.value("CollegeName").toString());
}

TEST_F(Page2Test, EmptyCampusNameShowsTheChosenDatabaseName)
{
    // The chosen database name stands in when the register has no campus name. A stored name is
    // shown instead of it, as the test before this one checks.
    setRegister("CampusName", QVariant());
    core::ctx().ChosenDatabaseName = "Boland Survey";
    EXPECT_EQ(open()->gridPage2_1->GetText(5, 5), "Boland Survey");
}

TEST_F(Page2Test, StoredStreetIsSplitAtItsFirstBlank)
{
    // The text before the first blank is the number, all the rest is the name. "12 A Main Road"
    // gives "12" and "A Main Road"; a leading blank gives an empty number. Without a blank, or
    // with NULL, both cells stay empty.
    const struct {
        QVariant stored;
        QString number, name;
    } cases[] = {
        {"12 Main Road", "12", "Main Road"},
        {" Main Road", "", "Main Road"},
        {"12 A Main Road", "12", "A Main Road"},
        {"NoBlank", "", ""},
        {QVariant(), "", ""},
    };
    for (const auto& c : cases) {
        setRegister("Physical_street", c.stored);
        auto* p = reopen();
        EXPECT_EQ(p->gridGeneralInfo->GetText(4, 9), c.number) << c.stored.toString().toStdString();
        EXPECT_EQ(p->gridGeneralInfo->GetText(4, 10), c.name) << c.stored.toString().toStdString();
    }
}

TEST_F(Page2Test, ChecksRunInOrderAndStopTheSave)
{
    // Each case leaves out the answers named; the first failing check speaks.
    const struct {
        const char* what;
        // Cells of the required list below that this case leaves empty. The SETA box and the two
        // GIS cells have flags of their own, as they lie in other grids.
        std::vector<Cell> leftOut;
        bool noSeta, noGis;
        QString message;
    } cases[] = {
        {"nothing", {{4, 10}, {4, 11}, {4, 17}, {7, 19}}, true, true, PhysicalAddressMsg},
        {"street name", {{4, 10}}, false, false, PhysicalAddressMsg},
        {"town", {{4, 11}}, false, false, PhysicalAddressMsg},
        {"principal and 1.14", {{4, 17}, {7, 19}}, true, true, PrincipalMsg},
        {"1.14", {{7, 19}}, true, true, Question114Msg},
        {"SETA", {}, true, true, SetaMsg},
        {"GIS", {}, false, true, LongitudeMsg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The list of boxes grows from case to case, so it is emptied to make the count of one
        // below mean this case alone.
        boxes.shown.clear();
        // Each case starts from empty answers, which works because none of the refused saves
        // before it wrote anything.
        auto* p = reopen();
        const struct {
            Cell cell;
            const char* text;
        } required[] = {{{4, 10}, "Main Road"}, {{4, 11}, "George"}, {{4, 17}, "Ms P"}, {{7, 19}, "2"}};
        for (const auto& r : required) {
            bool skip = false;
            for (const Cell& l : c.leftOut)
                skip = skip || (l.col == r.cell.col && l.row == r.cell.row);
            if (!skip)
                type(p->gridGeneralInfo, r.cell.col, r.cell.row, r.text);
        }
        // Not a required answer. It is typed in every case so that the empty Postal_box below
        // proves that a refused save wrote nothing.
        type(p->gridGeneralInfo, 4, 3, "PO Box 1");
        if (!c.noSeta)
            p->gridSETA->toggleCheck(setaBox(4).col, setaBox(4).row);
        if (!c.noGis) {
            type(p->gridGISCoordinate, 6, 2, "20");
            type(p->gridGISCoordinate, 6, 3, "-30");
        }
        // The reply is set before the click, because the box opens and is answered while click()
        // is still running.
        boxes.answer(msg::IdOk);
        p->cmdSave->click();
        // Exactly one box: in the first case all the checks would fail, yet only the address check
        // may speak.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].title, "User Message");
        EXPECT_TRUE(p->cmdSave->isYellow());
        EXPECT_TRUE(registerRow().value("Postal_box").toString().isEmpty()) << "nothing is written";
        EXPECT_TRUE(setaCodes().empty());
    }
}

TEST_F(Page2Test, GisLimitsIncludeTheirBounds)
{
    // Values as a stored row brings them (the cells refuse such typing).
    const struct {
        // A coordinate that is missing or is no number is refused like one out of range: both NULL
        // and "east" as longitude bring the longitude message.
        QVariant longitude, latitude;
        QString message;  // empty: accepted
    } cases[] = {
        {"16", "-35", ""},
        {"33", "-22", ""},
        {"15.999999", "-30", LongitudeMsg},
        {"33.000001", "-30", LongitudeMsg},
        {"20", "-35.000001", LatitudeMsg},
        {"20", "-21.999999", LatitudeMsg},
        {QVariant(), "-30", LongitudeMsg},
        {"20", QVariant(), LatitudeMsg},
        {"east", "-30", LongitudeMsg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitude.toString().toStdString() + " " + c.latitude.toString().toStdString());
        boxes.shown.clear();
        setRegister("GISLongitude", c.longitude);
        setRegister("GISLatitude", c.latitude);
        // Clears what an accepted case stored, so that an empty Manager after a refusal really
        // means that nothing was written.
        setRegister("Manager", QVariant());
        // The first accepted case stores code 2. If that row stayed, the next page would load with
        // box 2 ticked and toggleCheck would clear it, so the save would stop at the SETA check
        // before it reached the coordinates.
        testsupport::execute(dbPath, "delete from tbl_SETAAccreditation");
        auto* p = reopen();
        type(p->gridGeneralInfo, 4, 10, "Main Road");
        type(p->gridGeneralInfo, 4, 11, "George");
        type(p->gridGeneralInfo, 4, 17, "Ms P");
        type(p->gridGeneralInfo, 7, 19, "1");
        p->gridSETA->toggleCheck(setaBox(2).col, setaBox(2).row);
        // Typing has marked the page. The mark is taken off so that a yellow button after the
        // click can come only from the refusal. The accepted cases also show that Save writes when
        // the page carries no mark.
        p->clearUnsaved();
        if (!c.message.isEmpty())
            boxes.answer(msg::IdOk);
        p->cmdSave->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_FALSE(p->cmdSave->isYellow());
            EXPECT_EQ(registerRow().value("GISLongitude").toString(), c.longitude.toString());
            EXPECT_EQ(registerRow().value("GISLatitude").toString(), c.latitude.toString());
            EXPECT_EQ(setaCodes(), std::vector<int>{2});
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_TRUE(p->cmdSave->isYellow()) << "a GIS refusal marks the page";
            EXPECT_TRUE(setaCodes().empty()) << "nothing is written";
            EXPECT_TRUE(registerRow().value("Manager").toString().isEmpty());
        }
    }
}

TEST_F(Page2Test, GisValuesKeepTheirPointWhateverTheLocale)
{
    const QLocale before;
    // German writes the decimal sign as a comma, so a conversion that followed the default locale
    // would read or store the point wrongly.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* p = open();
    fillRequired(p);
    type(p->gridGISCoordinate, 6, 2, "28.123456");
    type(p->gridGISCoordinate, 6, 3, "-25.5");
    p->cmdSave->click();
    // The default locale holds for the whole process. It is put back before the checks, and no
    // fatal assertion stands between the change and this line that could leave it in place for
    // later tests.
    QLocale::setDefault(before);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(registerRow().value("GISLongitude").toString(), "28.123456");
    EXPECT_EQ(registerRow().value("GISLatitude").toString(), "-25.5");
}

TEST_F(Page2Test, GisCellsTakeTheRangeBoundsAndRefuseJustOutside)
{
    auto* p = open();
    // Row 2 takes the longitude and row 3 the latitude. The cells apply the same inclusive limits
    // as the save, down to the sixth decimal: 33 is taken and 33.000001 is refused.
    const struct {
        int row;
        const char* text;
        bool taken;
    } cases[] = {{2, "16", true},     {2, "33", true},         {2, "15.999999", false}, {2, "33.000001", false},
                 {3, "-35", true},    {3, "-22", true},        {3, "-35.000001", false}, {3, "-21.999999", false},
                 {2, "24.123456", true}};
    for (const auto& c : cases)
        EXPECT_EQ(p->gridGISCoordinate->typeText(6, c.row, c.text), c.taken) << c.text;
}

TEST_F(Page2Test, SiteWithoutRegisterRowIsReportedAndNothingIsStored)
{
    errorReportsExpected = true;
    // Code 3 shows whether the save touched the SETA rows: fillRequired ticks code 1, so a save
    // that wrote them would leave a 1 in the list.
    testsupport::execute(dbPath, "insert into tbl_SETAAccreditation(CollegeEmisNumber,CampusEmisNumber,SurveyYear,"
                                 "SETAID) values (?,?,2013,3)",
                         {site.first, site.second});
    testsupport::execute(dbPath, "delete from tbl_GeneralInformation where CampusEmisNumber = ?", {site.second});
    auto* p = open();
    // The campus number is shown even though there is no register row to read it from.
    EXPECT_EQ(p->gridPage2_1->GetText(10, 1), core::emisText(site.second));
    fillRequired(p);
    p->cmdSave->click();
    // An update that matches no row is no SQL error by itself. The page still has to report it, or
    // the user would take the answers for stored.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].title.startsWith("Error : "));
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmPage2"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: SavePage Routine"));
    EXPECT_TRUE(p->cmdSave->isYellow()) << "not shown as saved";
    EXPECT_EQ(setaCodes(), std::vector<int>{3}) << "the SETA rows are left as they were";
}

TEST_F(Page2Test, FailingUpdateLeavesTheSetaRowsAsTheyWere)
{
    errorReportsExpected = true;
    testsupport::execute(dbPath, "insert into tbl_SETAAccreditation(CollegeEmisNumber,CampusEmisNumber,SurveyYear,"
                                 "SETAID) values (?,?,2013,7)",
                         {site.first, site.second});
    // The table can still be read, so the page loads normally and the fault comes with the save.
    // In SQLite raise(abort) undoes just the failing statement, not earlier ones in the same
    // transaction, so the page itself must see to it that the SETA rows stay as they were.
    testsupport::execute(dbPath, "create trigger boom before update on tbl_GeneralInformation "
                                 "begin select raise(abort, 'boom'); end");
    auto* p = open();
    fillRequired(p);
    p->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("boom"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: SavePage Routine"));
    EXPECT_TRUE(p->cmdSave->isYellow());
    // Had the SETA rows been written, code 1 from fillRequired would be in the list.
    EXPECT_EQ(setaCodes(), std::vector<int>{7});
}

TEST_F(Page2Test, FailingLoadIsReportedAndTheActivationGoesOn)
{
    errorReportsExpected = true;
    setRegister("Manager", "Dr A van der Merwe");
    setRegister("CampusName", QVariant());
    core::ctx().ChosenDatabaseName = "Boland Survey";
    // Renaming the table makes the read of the SETA rows fail while the register can still be
    // read, so the load breaks off halfway.
    testsupport::execute(dbPath, "alter table tbl_SETAAccreditation rename to tbl_Gone");
    auto* p = open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmPage2"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: GetPage Routine"));
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 17), "Dr A van der Merwe") << "the register row came before the fault";
    // The campus name is NULL in the register, so this text shows that the steps after the failed
    // load were still carried out.
    EXPECT_EQ(p->gridPage2_1->GetText(5, 5), "Boland Survey");
    EXPECT_EQ(p->gridPage2_1->GetText(10, 1), core::emisText(site.second));
    EXPECT_FALSE(p->cmdSave->isYellow());
}

// A printer that fails when a grid is drawn on it.
class JammedPrinter : public print::RecordingBackend {
public:
    // Only the drawing of grids fails; the rest is the recording printer as it is, so its list of
    // jobs tells whether anything was finished.
    void draw(const print::Printable&, const QRectF&, int) override { throw platform::Error("Paper jam", 482); }
};

TEST_F(Page2Test, PrintFaultsEndQuietlyAndACancelledDialogIsReported)
{
    errorReportsExpected = true;
    auto* p = open();
    auto jammed = std::make_unique<JammedPrinter>();
    // Taken before the move: the printer then owns the backend, and this pointer is the way left
    // to look at its jobs.
    JammedPrinter* backend = jammed.get();
    print::printer().setBackend(std::move(jammed));
    print::PrinterDialog::script(true);
    p->cmdPrintPage->click();
    EXPECT_TRUE(boxes.shown.empty()) << "a fault inside the print ends it without a report";
    EXPECT_TRUE(backend->jobs.empty()) << "nothing half drawn is printed";

    // The same button with the dialog cancelled. Unlike the fault while drawing, this is reported,
    // under the page's print routine.
    print::PrinterDialog::script(false);
    p->cmdPrintPage->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmPage2"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
    EXPECT_TRUE(backend->jobs.empty());
}

TEST_F(Page2Test, EveryAnswerSetsTheUnsavedMarkAndLeavingAsks)
{
    const struct {
        const char* what;
        // The edits drop the result of typeText; a refused edit would show as a missing mark in
        // the check that follows.
        std::function<void(frmPage2*)> edit;
    } cases[] = {
        {"site grid", [](frmPage2* p) { p->gridPage2_1->typeText(5, 4, "X"); }},
        {"general grid", [](frmPage2* p) { p->gridGeneralInfo->typeText(4, 3, "1"); }},
        {"SETA box", [](frmPage2* p) { p->gridSETA->toggleCheck(setaBox(5).col, setaBox(5).row); }},
        {"GIS cell", [](frmPage2* p) { p->gridGISCoordinate->typeText(6, 2, "20"); }},
    };
    for (const auto& c : cases) {
        // Discards the marked page of the case before. This raises no question, or the count of
        // boxes below would be more than one.
        auto* p = reopen();
        EXPECT_FALSE(p->cmdSave->isYellow()) << "the load sets no mark";
        c.edit(p);
        EXPECT_TRUE(p->cmdSave->isYellow()) << c.what;
        // The answer is not dropped without the question.
        boxes.answer(msg::IdNo);
        // The reply No keeps the user on the page, so the form must still be loaded afterwards.
        p->cmdNext->click();
        EXPECT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_TRUE(forms::Registry::instance().isLoaded("frmPage2")) << c.what;
        boxes.shown.clear();
    }
}

TEST_F(Page2Test, TheStreetNumberTakesNoBlankSoAStoredStreetSplitsBackAsTyped)
{
    auto* p = open();
    // Typed or pasted, a blank in the number is refused and the cell keeps its value.
    type(p->gridGeneralInfo, 4, 9, "12A");
    // If "12 A" were taken, the street would be stored as "12 A Main Road" and come back as number
    // "12" and name "A Main Road", because the split is made at the first blank.
    EXPECT_FALSE(p->gridGeneralInfo->typeText(4, 9, "12 A"));
    // Pasting is tried as well as typing, so that the rule cannot be passed by through the
    // clipboard; the result 0 means that no cell was filled.
    EXPECT_EQ(p->gridGeneralInfo->pasteText(4, 9, "12 B"), 0);
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 9), "12A");

    fillRequired(p);
    type(p->gridGeneralInfo, 4, 10, "Main Road");
    p->cmdSave->click();
    EXPECT_EQ(pagetest::field(registerRow(), "Physical_street").toString(), "12A Main Road");
    p = reopen();
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 9), "12A");
    EXPECT_EQ(p->gridGeneralInfo->GetText(4, 10), "Main Road");
}

// A paste is taken whole or refused whole: a text longer than the answer
// takes, pasted into the open editor or onto the closed cell, and a block
// of two cells pasted onto one merged answer. The answer keeps what was
// typed, the user is told why, and the save stores the typed answer.
TEST_F(Page2Test, APasteThatDoesNotFitTheAnswerIsRefusedWholeAndTheAnswerKept)
{
    auto* p = open();
    // The test sends real key presses and uses the clipboard shortcut, which need the window to be
    // active and the grid to have the focus.
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    grid::SurveyGrid* g = p->gridGeneralInfo;
    fillRequired(p);
    const struct {
        const char* what;
        Cell cell;
        const char* typed;
        const char* column;
        // The limit the cell names in its refusal, which differs between the two answers.
        int length;
    } answers[] = {
        {"Building", {4, 8}, "Block B", "Physical_Building", 50},
        {"E-mail", {4, 15}, "info@college.org", "email", 200},
    };
    const struct {
        const char* how;
        // A tab separates two copied cells, so "a\tb" is a block of two cells, while the long text
        // is a single one.
        QString clipboard;
        bool intoEditor;
    } pastes[] = {
        {"into the open editor", QString(10000, QLatin1Char('x')), true},
        {"onto the closed cell", QString(10000, QLatin1Char('x')), false},
        {"two cells onto one", QStringLiteral("a\tb"), false},
    };
    // Records each refusal; the argument at index 3 is the text told to the user.
    QSignalSpy refusals(g, &grid::SurveyGrid::InputRefused);
    for (const auto& a : answers) {
        type(g, a.cell.col, a.cell.row, a.typed);
        for (const auto& how : pastes) {
            SCOPED_TRACE(std::string(a.what) + " " + how.how);
            refusals.clear();
            g->setFocus();
            g->SetActiveCell(a.cell.col, a.cell.row);
            QApplication::clipboard()->setText(how.clipboard);
            if (how.intoEditor) {
                QTest::keyClick(g, Qt::Key_F2);
                QLineEdit* editor = testsupport::openEditor(*g);
                ASSERT_NE(editor, nullptr);
                QTest::keySequence(editor, QKeySequence::Paste);
                // The editor still holds the typed answer: the long text is not cut down to the
                // limit and put in.
                EXPECT_EQ(editor->text(), a.typed);
                // Return closes the editor and hands its text to the cell. The count of one
                // further down shows that this adds no second refusal.
                QTest::keyClick(editor, Qt::Key_Return);
            } else {
                QTest::keySequence(g, QKeySequence::Paste);
            }
            EXPECT_EQ(g->GetText(a.cell.col, a.cell.row), a.typed);
            ASSERT_EQ(refusals.count(), 1);
            const QString told = refusals[0][3].toString();
            // The two refusals have different reasons and so different texts: a block that does
            // not fit the cells, or a text over the cell's limit.
            if (how.clipboard.contains('\t'))
                EXPECT_EQ(told, "Nothing was pasted: the 2 copied cells do not fit the open cells here.");
            else
                EXPECT_EQ(told, QStringLiteral("This cell takes text, at most %1 characters.").arg(a.length));
        }
    }
    p->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    const QVariantMap row = registerRow();
    for (const auto& a : answers)
        EXPECT_EQ(row.value(a.column).toString(), QString(a.typed)) << a.column;
}

// An answer is one line: tabs and line breaks pasted into the open editor
// of a text answer become blanks (CR LF is one line break, and the one a
// copied cell ends in is dropped), and a paste that is too long even on one
// line is refused whole with the cell's limits. What the file holds after
// Save is read back with SQL.
struct OneLinePaste {
    // Becomes the last part of the test name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    Cell cell;
    const char* column;
    QString clipboard;
    const char* stored;  // the typed answer "Old answer" when refused
    bool refused;
};

// GoogleTest finds this through the namespace of the argument, so it has to stay beside the
// struct. Without it a failure would print the raw bytes of the row instead of its name.
void PrintTo(const OneLinePaste& c, std::ostream* os) { *os << c.name; }

// The last row is just over the limit of 50: 48 letters, one blank for the line break and "yy"
// make 51 characters. If the break were dropped instead of becoming a blank, the text would be
// exactly 50 and would fit.
const OneLinePaste OneLinePastes[] = {
    {"a_tab_in_the_managers_name", {4, 17}, "Manager", "Mr X\tQ", "Mr X Q", false},
    {"a_line_break_in_the_building", {4, 8}, "Physical_Building", "Block B\nEast Wing", "Block B East Wing", false},
    {"a_tab_and_a_line_break", {4, 8}, "Physical_Building", "Block B\tEast\nWing", "Block B East Wing", false},
    {"cr_lf_is_one_line_break", {4, 8}, "Physical_Building", "Block B\r\nEast Wing", "Block B East Wing", false},
    {"the_line_break_a_copied_cell_ends_in", {4, 8}, "Physical_Building", "East Wing\r\n", "East Wing", false},
    {"too_long_on_one_line", {4, 8}, "Physical_Building", QString(48, QLatin1Char('x')) + "\r\nyy", "Old answer",
     true},
};

// Every row of the table runs as a test of its own with a fresh SetUp, so no paste sees what
// another one stored.
class Page2OneLinePaste : public Page2Test, public ::testing::WithParamInterface<OneLinePaste> {};

TEST_P(Page2OneLinePaste, TheAnswerStoredHoldsNoTabOrLineBreak)
{
    const OneLinePaste& c = GetParam();
    auto* p = open();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    grid::SurveyGrid* g = p->gridGeneralInfo;
    fillRequired(p);
    type(g, c.cell.col, c.cell.row, "Old answer");
    QSignalSpy refusals(g, &grid::SurveyGrid::InputRefused);
    g->setFocus();
    g->SetActiveCell(c.cell.col, c.cell.row);
    QApplication::clipboard()->setText(c.clipboard);
    QTest::keyClick(g, Qt::Key_F2);
    QLineEdit* editor = testsupport::openEditor(*g);
    ASSERT_NE(editor, nullptr);
    // An accepted paste replaces the old answer as a whole: none of the expected texts still
    // contains "Old answer" except that of the refused row.
    QTest::keySequence(editor, QKeySequence::Paste);
    EXPECT_EQ(editor->text(), c.stored) << "the editor shows the one line the answer takes";
    QTest::keyClick(editor, Qt::Key_Return);
    if (c.refused) {
        ASSERT_EQ(refusals.count(), 1);
        EXPECT_EQ(refusals[0][3].toString(), "This cell takes text, at most 50 characters.");
    } else {
        // Changing tabs and line breaks into blanks is done silently; the user is told something
        // only when the paste is refused.
        EXPECT_EQ(refusals.count(), 0);
    }
    p->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(registerRow().value(c.column).toString(), c.stored) << c.column;
}

// The names from the table replace the running numbers, so a failing row can be read from the test
// name.
INSTANTIATE_TEST_SUITE_P(Page2, Page2OneLinePaste, ::testing::ValuesIn(OneLinePastes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Page2Test, SetaCodesAndNames)
{
    EXPECT_EQ(frmPage2::GetSetaId("AGRISETA"), 1);
    EXPECT_EQ(frmPage2::GetSetaId("FP&M SETA"), 10);
    EXPECT_EQ(frmPage2::GetSetaId("W&R-SETA"), 21);
    // The name has to match in its case too. An unknown name gives 0, which is no valid code, as
    // codes run from 1 to 21.
    EXPECT_EQ(frmPage2::GetSetaId("agriseta"), 0);
    EXPECT_EQ(frmPage2::GetSetaName(19), "SERVICES SETA");
    EXPECT_EQ(frmPage2::GetSetaName(0), "");
    EXPECT_EQ(frmPage2::GetSetaName(22), "");
    auto* p = open();
    // The name stands one column left of its box. Code 19 has its box at {11, 4}, so its name is
    // read at column 10, row 4.
    for (int code = 1; code <= 21; ++code)
        EXPECT_EQ(p->gridSETA->GetText(setaBox(code).col - 1, setaBox(code).row), frmPage2::GetSetaName(code));
}

TEST_F(Page2Test, NavigationAsksOnlyWhenUnsaved)
{
    auto* p = open();
    EXPECT_EQ(p->cmdPrevious->text(), "Main Menu");
    // This page has no separate menu button; its Previous button leads to the main menu.
    EXPECT_EQ(p->cmdMenu, nullptr);
    type(p->gridGeneralInfo, 4, 3, "1");
    boxes.answer(msg::IdNo);
    p->cmdNext->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Data has NOT been Saved");
    EXPECT_TRUE(forms::Registry::instance().isLoaded("frmPage2"));

    // The same click with the reply Yes drops the unsaved answer, unloads the page and shows the
    // next one.
    boxes.answer(msg::IdYes);
    p->cmdNext->click();
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmPage2"));
    auto* hostels = forms::Registry::instance().loaded("frmHostels");
    ASSERT_NE(hostels, nullptr);
    EXPECT_TRUE(hostels->isVisible());

    core::ctx().EditMode = "Add";
    auto* q = open();
    q->cmdPrevious->click();
    // Still the two boxes from the first page, so leaving the unchanged page asked nothing.
    EXPECT_EQ(boxes.shown.size(), 2u) << "a page without changes leaves without asking";
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmPage2"));
    // Leaving by Previous also sets the mode back to "Edit", whatever was set before.
    EXPECT_EQ(core::ctx().EditMode, "Edit");
}

TEST_F(Page2Test, PrintDrawsHeadingAndFourGridsInPortrait)
{
    auto* p = open();
    print::PrinterDialog::script(true);
    p->cmdPrintPage->click();
    ASSERT_EQ(printed->jobs.size(), 1u);
    const auto& job = printed->jobs[0];
    EXPECT_EQ(job.orientation, print::Portrait);
    ASSERT_EQ(job.sheets.size(), 1u);
    std::vector<print::TextRun> lines;
    std::vector<QRectF> grids;
    // Sorts the drawn items into lines of text and grids, both kept in the order of drawing, which
    // the checks by index rely on.
    for (const auto& item : job.sheets[0].items) {
        if (item.kind == print::RecordingBackend::Item::Text)
            lines.push_back(item.run);
        else
            grids.push_back(item.rect);
    }
    // Fatal, like the count of grids below, because the lines after it read entries by index.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, " EMIS NUMBER: " + core::emisText(site.second));
    EXPECT_EQ(lines[0].x, 500);
    EXPECT_EQ(lines[0].y, 130);
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(lines[0].font, "Times New Roman");
    EXPECT_EQ(lines[0].size, 12);
    bool title = false;
    for (const auto& l : lines)
        title = title || (l.text == " General Information" && l.x == 500);
    EXPECT_TRUE(title);
    ASSERT_EQ(grids.size(), 4u);
    // The four grids share one left edge and follow each other down the sheet; these are their top
    // edges in the order of drawing.
    const double tops[] = {1200, 3500, 13950, 15250};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grids[i].left(), 600);
        EXPECT_EQ(grids[i].top(), tops[i]);
    }
}

TEST_F(Page2Test, PrintedUnseenItShowsTheStoredAnswersAndIsDroppedAfterwards)
{
    setRegister("Manager", "Unseen Principal");
    // No page is opened first: printing loads it from the database, so the name set above must
    // reach the sheet, and afterwards the page must be unloaded again.
    ASSERT_TRUE(survey::printUnseen("frmPage2"));
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmPage2"));
    ASSERT_EQ(printed->jobs.size(), 1u);
    QStringList texts;
    // A grid brings a list of cell texts and a line of text just one, so both are joined in one
    // list to search.
    for (const auto& it : printed->jobs[0].sheets[0].items)
        texts += it.kind == print::RecordingBackend::Item::Grid ? it.texts : QStringList{it.run.text};
    EXPECT_TRUE(texts.contains("Unseen Principal"));
    EXPECT_TRUE(texts.contains(" EMIS NUMBER: " + core::emisText(site.second)));
}

TEST_F(Page2Test, PrintToPdfFitsOneSheet)
{
    auto* p = open();
    // Nothing is saved in this test, yet "-30.25" and "J O'Brien" are expected in the file: the
    // print takes what the page shows, not what is stored.
    fillRequired(p);
    type(p->gridGeneralInfo, 5, 25, "J O'Brien");
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/page2.pdf";
    print::printer().setBackend(print::makePdfBackend(pdf));
    // Called directly rather than through the print button, so no printer dialog has to be
    // answered.
    p->Printpage();

    const auto [pages, out] = testsupport::readPdf(pdf);
    EXPECT_EQ(pages, 1);
    const QSizeF sheet = testsupport::pdfPageSize(pdf);
    EXPECT_LT(sheet.width(), sheet.height()) << "portrait";
    // Each on one line of the sheet: a name or label that wrapped in its
    // cell would be cut at the cell's bottom.
    for (const char* s : {"EMIS NUMBER:", "General Information", "GENERAL INFORMATION AND CONTACT DETAILS",
                          "J O'Brien", "SURVEY SIGNATURE PAGE", "College Principal", "W&R-SETA", "ETDP-SETA",
                          "FP&M SETA", "SERVICES SETA", "E-mail Address of ORV College/ Campus",
                          "(1=COLTECH, 2=DB2000; 3=ITS, 4=THUSANANG; 5 = Other). If other, specify the name of the "
                          "software product below",
                          "GIS Latitude", "-30.25"})
        EXPECT_TRUE(out.contains(s)) << s;
}

TEST_F(Page2Test, EveryLabelFitsItsCellAndTheWindowItsDesign)
{
    auto* p = open();
    testsupport::expectFitsDesign(p, {p->gridPage2_1, p->gridGeneralInfo, p->gridSETA, p->gridGISCoordinate},
                                        12765, 10950);
    // The GIS grid shows its three rows whole and nothing beyond them.
    EXPECT_GE(p->gridGISCoordinate->viewport()->height(), p->gridGISCoordinate->verticalHeader()->length());
    // The header length is the sum of the heights of the rows shown, so three times the first
    // row's height means exactly three rows of equal height.
    EXPECT_EQ(p->gridGISCoordinate->verticalHeader()->length(), 3 * p->gridGISCoordinate->rowHeight(0));
}

} // namespace
