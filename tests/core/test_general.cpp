// The general routines: quoting, the caption, numbers of texts, and the two
// control totals.
#include "support/CoreTest.h"

#include "core/modGeneral.h"

using testsupport::CoreTest;

namespace {

TEST(EscapeQuotes, DoublesEverySingleQuote)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Quotes that are already doubled are doubled again, two becoming four, so a text must pass
    // through once and no more. Double quotes and the empty text come back unchanged.
    for (const Case& c : {Case{"O'Brien", "O''Brien"}, Case{"plain text", "plain text"}, Case{"''", "''''"},
                          Case{"", ""}, Case{"'quoted'", "''quoted''"}, Case{"D'Almeida's", "D''Almeida''s"},
                          Case{"\"double\"", "\"double\""}})
        EXPECT_EQ(core::EscapeQuotes(c.in).toStdString(), c.out);
}

TEST(NumberOfText, IsTheNumberATextBeginsWith)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks are dropped wherever they stand, so " 1 2 " is 12 and "- 3" is -3. Reading then stops
    // at the first character that cannot continue the number: "1,5" gives 1, and "2e" gives 2
    // because no digits follow the e. A text with no number in front gives 0, not an error.
    for (const Case& c : {Case{"12", 12}, Case{" 1 2 ", 12}, Case{"3.5kg", 3.5}, Case{"abc", 0}, Case{"", 0},
                          Case{"-4", -4}, Case{"+7", 7}, Case{"1e3", 1000}, Case{"2e", 2}, Case{".", 0},
                          Case{".25", 0.25}, Case{"0.125", 0.125}, Case{"12abc34", 12}, Case{"1,5", 1},
                          Case{"- 3", -3}, Case{"99999999", 99999999}, Case{"\t42\n", 42}})
        EXPECT_DOUBLE_EQ(core::numberOfText(c.text), c.value) << c.text;
}

TEST(PlainNumber, HasNoExponentGroupingOrComma)
{
    struct Case {
        double value;
        const char* text;
    };
    // 1e15 is written out in full and 0.1 without the tail of its binary value. Negative zero
    // loses its sign, so a page cannot show "-0".
    for (const Case& c : {Case{123456789, "123456789"}, Case{0.5, "0.5"}, Case{2.375, "2.375"}, Case{-3, "-3"},
                          Case{1e15, "1000000000000000"}, Case{0.1, "0.1"}, Case{-0.0, "0"}, Case{0, "0"},
                          Case{1234567.125, "1234567.125"}, Case{0.001, "0.001"}})
        EXPECT_EQ(core::plainNumber(c.value).toStdString(), c.text);
}

TEST_F(CoreTest, PageCaptionShowsTheCampusEmisNumber)
{
    core::ctx().CampusEmis = 710100003;
    // Three different titles, one caption: the title passed in has no effect on the result.
    for (const char* title : {"STUDENT ENROLMENT", "General Information", ""})
        EXPECT_EQ(core::PageCaption(title), " ORV ANNUAL Survey -  Emis Number : 710100003");
}

// Opens a survey for one site and adds rows straight to the tables, so the totals are checked
// against known quantities.
class Totals : public CoreTest {
protected:
    // Both campuses belong to the same college, so a total that filtered by college alone would
    // take in the other site's rows.
    static constexpr double College = 710100000, Campus = 710100001, OtherCampus = 710100002;

    void SetUp() override
    {
        // The override replaces the base class's SetUp, so it is called by hand, and before the
        // survey is opened.
        CoreTest::SetUp();
        openSurvey(College, Campus);
    }

    void registration(double campus, int type, int duration, int gender, int year, int quantity)
    {
        // Values are bound by position: the list must keep the order of the columns. The college
        // is the same for all rows.
        core::SurveyConnection().Execute(
            "insert into tbl_StudentRegistration (CollegeEmisNumber, CampusEmisNumber, ProgrammeRegistrationTypeCD,"
            " ProgrammeDurationTypeCD, GenderCD, SurveyYear, Quantity) values (?, ?, ?, ?, ?, ?, ?)",
            {College, campus, type, duration, gender, year, quantity});
    }

    void enrolment(double campus, int programme, int gender, int year, int quantity)
    {
        // SACitizenOrForeignNational is fixed at 1 in the statement, which leaves six markers for
        // the six values in the list.
        core::SurveyConnection().Execute(
            "insert into tbl_StudentEnrolment (CollegeEmisNumber, CampusEmisNumber, ProgrammeTypeCD, GenderCD,"
            " SurveyYear, SACitizenOrForeignNational, Quantity) values (?, ?, ?, ?, ?, 1, ?)",
            {College, campus, programme, gender, year, quantity});
    }
};

TEST_F(Totals, RegistrationTotalSumsTheSitesRowsOfOneTypeAndYear)
{
    // SQL's sum over no rows is null; the routine must turn that into 0.
    EXPECT_EQ(core::GetRegistrationTotal(4), 0);
    registration(Campus, 4, 1, 1, 2013, 10);
    registration(Campus, 4, 2, 2, 2013, 15);
    registration(Campus, 4, 3, 1, 2013, 0);
    // The rows to be left out have quantities of different sizes, so a wrong total tells which
    // filter failed: 125 for the type, 1025 for the site, 10025 for the year.
    registration(Campus, 5, 1, 1, 2013, 100);       // another type
    registration(OtherCampus, 4, 1, 1, 2013, 1000);  // another site
    registration(Campus, 4, 1, 1, 2012, 10000);      // another year
    EXPECT_EQ(core::GetRegistrationTotal(4), 25);
    EXPECT_EQ(core::GetRegistrationTotal(5), 100);
    EXPECT_EQ(core::GetRegistrationTotal(6), 0);
    // The year is taken from the context at the time of the call, so the same type now finds the
    // 2012 row.
    core::ctx().ActiveSurveyYear = 2012;
    EXPECT_EQ(core::GetRegistrationTotal(4), 10000);
    // The routine closes its recordset but leaves the connection open for its caller.
    EXPECT_FALSE(core::ctx().TotalsRecordset.isOpen());
    EXPECT_TRUE(core::SurveyConnection().isOpen());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Totals, EnrolmentTotalSumsTheSitesRowsOfTheYear)
{
    EXPECT_EQ(core::GetEnrolmentTotal(), 0);
    enrolment(Campus, 1, 1, 2013, 40);
    enrolment(Campus, 2, 2, 2013, 2);
    enrolment(OtherCampus, 1, 1, 2013, 500);
    enrolment(Campus, 1, 1, 2014, 7000);
    // 40 and 2 are added although programme and gender differ. A row of the other site would make
    // it 542, one of the other year 7042.
    EXPECT_EQ(core::GetEnrolmentTotal(), 42);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Totals, ANewConnectionThatFailsRaisesIntoTheCaller)
{
    errorReportsExpected = true;
    // The survey from SetUp is still open here. Both totals fail all the same, so each opens a
    // connection from the current path and does not reuse the one at hand.
    core::ctx().DatabasePath = tool->dataFolder() + "/Missing.mdb";
    EXPECT_THROW(core::GetRegistrationTotal(4), db::DbError);
    EXPECT_THROW(core::GetEnrolmentTotal(), db::DbError);
    ASSERT_EQ(boxes.shown.size(), 2u) << "each open reports once";
    EXPECT_EQ(boxes.shown[0].title, "Error : 14");
}

} // namespace
