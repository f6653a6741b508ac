// Table 3.19 on frmPage13: the province rows and the typed country rows
// both ways, what is stored and what is dropped, country names with
// quotes, the compacting of country rows, more stored countries than the
// grid holds, and a save that fails half way.
#include "support/PageDesign.h"
#include "support/PageTest.h"

#include "learners_detail/frmPage13.h"

namespace pagetest {
namespace {

using learners_detail::frmPage13;

// The fixture opens the page on an empty site before a test body runs, so a test that needs stored
// rows calls insertRow first and then reopen, which loads them. Cells are addressed column first,
// then row: provinces stand in rows 3 to 11, typed countries in rows 13 to 22, totals in row 23.
class Page13 : public ShownPage<frmPage13> {
protected:
    // The second number is the campus that insertRow repeats as its default; the two must stay
    // equal, or inserted rows belong to another site than the one the page shows.
    Page13() : ShownPage("frmPage13", 500000011, 500000012) {}
    void SetUp() override
    {
        // The base SetUp has to come first, since the grid is read through page right after it.
        ShownPage::SetUp();
        g = page->gridPage13_1;
    }
    // A stored row of the site; a null province or country is not written.
    void insertRow(const QVariant& province, const QVariant& country, int male, int female, int year = 2013,
                   double campus = 500000012)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_StudentBoarders (CollegeEmisNumber, CampusEmisNumber, ProvinceCD, "
                             "Country, MaleEnrolment, FemaleEnrolment, SurveyYear) values (?, ?, ?, ?, ?, ?, ?)",
                             {College, campus, province, country, male, female, year});
    }
    // The site's rows of 2013 in the order stored: "province|country|male|female".
    QStringList stored(int year = 2013)
    {
        // A null column turns into empty text, so "2||0|7" is province 2 without a country, and
        // "|Kenya|6|6" is a country without a province. Ordering by rowid lets the tests check the
        // order in which a save writes its rows.
        QStringList out;
        for (const auto& r : rows("select ProvinceCD, Country, MaleEnrolment, FemaleEnrolment from "
                                  "tbl_StudentBoarders where CollegeEmisNumber = ? and CampusEmisNumber = ? and "
                                  "SurveyYear = ? order by rowid",
                                  {College, Campus, year}))
            out << QStringList{field(r, "ProvinceCD").toString(), field(r, "Country").toString(),
                               field(r, "MaleEnrolment").toString(), field(r, "FemaleEnrolment").toString()}
                       .join('|');
        return out;
    }
    void reopen()
    {
        // Unloading first makes the registry build a new form that reads the database, instead of
        // handing back the one with the typed texts. Both page and g must be taken again, because
        // the old pointers belong to the unloaded form.
        forms::Registry::instance().unload("frmPage13");
        page = forms::form<frmPage13>("frmPage13");
        page->Show();
        g = page->gridPage13_1;
    }
    grid::SurveyGrid* g = nullptr;
};

TEST_F(Page13, ShowsTheProvincesAndHeadingsAsDesigned)
{
    // The last list holds ranges as left column, top row, right column, bottom row. Long runs are
    // sampled at their ends: rows 3 and 11 for the provinces, 13 and 22 for the countries.
    expectGrid(g, 7, 23,
               {{1, 1, "3.19"},
                {2, 1, "RESIDENT BOARDERS"},
                {1, 2,
                 "Specify the number of resident students per province and other countries in boarding at your ORV "
                 "college's hostels this year. No Students should be double-counted"},
                {5, 2, "Male"},
                {6, 2, "Female"},
                {7, 2, "TOTAL"},
                {1, 3, "1. Western Cape"},
                {1, 4, "2. Eastern Cape"},
                {1, 5, "3. Northern Cape"},
                {1, 6, "4. Free State"},
                {1, 7, "5. KwaZulu Natal"},
                {1, 8, "6. North West"},
                {1, 9, "7.Gauteng"},
                {1, 10, "8. Mpumalanga"},
                {1, 11, "9. Limpopo"},
                {1, 12, "Other countries: Specify"},
                {1, 23, "TOTAL"}},
               {{2, 1, 7, 1}, {1, 2, 4, 2}, {1, 3, 4, 3}, {1, 11, 4, 11}, {1, 12, 7, 12}, {1, 13, 4, 13},
                {1, 22, 4, 22}, {1, 23, 4, 23}});
    // The cursor starts on the first cell that takes a count, Male of the first province.
    EXPECT_EQ(g->ActiveCol(), 5);
    EXPECT_EQ(g->ActiveRow(), 3);
    // What a user can type into: counts of both kinds of row and the names.
    EXPECT_FALSE(g->typeText(1, 3, "x")) << "a province label";
    EXPECT_FALSE(g->typeText(7, 3, "1")) << "a row total";
    EXPECT_FALSE(g->typeText(5, 23, "1")) << "the grand total";
    EXPECT_TRUE(g->typeText(1, 13, QString(60, 'a')));
    EXPECT_FALSE(g->typeText(1, 13, QString(61, 'a'))) << "a name of at most 60 characters";
    EXPECT_TRUE(g->typeText(6, 22, "99999"));
    EXPECT_FALSE(g->typeText(6, 22, "100000"));
    EXPECT_FALSE(g->typeText(5, 3, "-1"));
    testsupport::expectFitsDesign(page, {g}, 11535, 9045);
}

// Row 22 has a count but no name and is still totalled, although a save would drop it. Male is 4 +
// 10 + 20 = 34, female 5 + 30 = 35, together 69.
TEST_F(Page13, TheTotalsFollowEachCountOverProvincesAndCountries)
{
    typeInto(g, {{5, 3, "4"}, {6, 3, "5"}, {5, 11, "10"}, {1, 13, "Lesotho"}, {5, 13, "20"}, {6, 22, "30"}});
    expectTexts(g, {{7, 3, "9"}, {7, 11, "10"}, {7, 13, "20"}, {7, 22, "30"},
                    {5, 23, "34"}, {6, 23, "35"}, {7, 23, "69"}});
}

TEST_F(Page13, EveryProvinceIsStoredUnderItsCodeAndComesBack)
{
    // Male gets the row number and female 100 more, so a swapped column or a shifted row shows up.
    // The stored code is the row less 2: row 3 becomes "1||3|103", row 11 becomes "9||11|111".
    for (int r = 3; r <= 11; ++r)
        typeInto(g, {{5, r, qPrintable(QString::number(r))}, {6, r, qPrintable(QString::number(100 + r))}});
    page->cmdSave->click();
    QStringList expected;
    for (int r = 3; r <= 11; ++r)
        expected << QString("%1||%2|%3").arg(r - 2).arg(r).arg(100 + r);
    EXPECT_EQ(stored(), expected);

    reopen();
    for (int r = 3; r <= 11; ++r) {
        EXPECT_EQ(g->GetText(5, r), QString::number(r));
        EXPECT_EQ(g->GetText(6, r), QString::number(100 + r));
    }
    // Filling the grid from the database must not count as an edit.
    EXPECT_FALSE(page->isUnsaved());
}

// A province row is stored when at least one count is above zero. A typed 0 that stands alone or
// beside another 0 is therefore lost and comes back as an empty cell, while the 0 beside the 7 is
// kept.
TEST_F(Page13, AProvinceWithNoCountIsNotStoredAndOneCountStoresTheOtherAsZero)
{
    typeInto(g, {{5, 3, "0"}, {6, 3, "0"},  // both 0
                 {6, 4, "7"},               // female only
                 {5, 5, "0"}});             // male 0, female empty
    page->cmdSave->click();
    EXPECT_EQ(stored(), QStringList{"2||0|7"});
    reopen();
    expectTexts(g, {{5, 3, ""}, {6, 3, ""}, {5, 4, "0"}, {6, 4, "7"}, {5, 5, ""}});
}

// The second name holds a single quote, a doubled quote and a closing bracket with a statement
// after it. The doubled quote must come back doubled, and the first row must still be there after
// the save.
TEST_F(Page13, ACountryNameWithQuotesIsStoredAndReadBackAsTyped)
{
    typeInto(g, {{1, 13, "Cote d'Ivoire"}, {5, 13, "2"}, {6, 13, "3"},
                 {1, 14, "O'Hara's ''Land'); DELETE FROM tbl_StudentBoarders; --"}});
    page->cmdSave->click();
    EXPECT_EQ(stored(), (QStringList{"|Cote d'Ivoire|2|3",
                                     "|O'Hara's ''Land'); DELETE FROM tbl_StudentBoarders; --|0|0"}));
    reopen();
    expectTexts(g, {{1, 13, "Cote d'Ivoire"}, {5, 13, "2"}, {6, 13, "3"},
                    {1, 14, "O'Hara's ''Land'); DELETE FROM tbl_StudentBoarders; --"}, {5, 14, "0"}, {6, 14, "0"}});
}

// For countries the name decides, not the counts: a name alone is stored with 0 and 0, and counts
// alone are dropped. Position is not stored, so rows 13, 15 and 20 return in rows 13, 14 and 15.
TEST_F(Page13, CountsWithoutANameAreDroppedAndNamedRowsComeBackFromTheTopInTheirOrder)
{
    typeInto(g, {{1, 13, "Namibia"}, {5, 13, "1"},
                 {5, 14, "50"}, {6, 14, "60"},       // no name
                 {1, 15, "Zimbabwe"}, {6, 15, "2"},
                 {1, 20, "Malawi"}});                // no counts
    page->cmdSave->click();
    EXPECT_EQ(stored(), (QStringList{"|Namibia|1|0", "|Zimbabwe|0|2", "|Malawi|0|0"}));
    reopen();
    expectTexts(g, {{1, 13, "Namibia"}, {5, 13, "1"}, {1, 14, "Zimbabwe"}, {6, 14, "2"}, {1, 15, "Malawi"},
                    {5, 15, "0"}, {1, 16, ""}, {1, 20, ""}, {5, 20, ""}});
}

TEST_F(Page13, MoreStoredCountriesThanRowsAreSaidAndKeptNeverWrittenOverAnother)
{
    for (int i = 1; i <= 12; ++i)
        insertRow({}, QString("Country %1").arg(i), i, 0);
    insertRow(4, {}, 8, 9);
    // The answer is set before reopening, because the message comes up while the page loads.
    boxes.answer(msg::IdOk);
    reopen();
    ASSERT_EQ(boxes.shown.size(), 1u) << "the page says what it cannot show";
    EXPECT_TRUE(boxes.shown[0].text.contains("10 of the 12")) << boxes.shown[0].text.toStdString();
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(g->GetText(1, 12 + i), QString("Country %1").arg(i));
    // Rows 13 to 22 hold ten countries; a load that ran on into the last row would show 11 or 12
    // here.
    EXPECT_EQ(g->GetText(5, 22), "10") << "the last row shows its own country";
    expectTexts(g, {{5, 6, "8"}, {6, 6, "9"}});

    ASSERT_TRUE(g->typeText(5, 13, "100"));
    page->cmdSave->click();
    // A save writes the provinces first, then the countries in the grid, then those kept aside.
    // The province was inserted last, yet it now stands first, so the rows have been written anew.
    QStringList expected{"4||8|9", "|Country 1|100|0"};
    for (int i = 2; i <= 12; ++i)
        expected << QString("|Country %1|%1|0").arg(i);
    EXPECT_EQ(stored(), expected) << "the two the grid cannot show are stored again unchanged";
}

// A stored country row that also carries a province, kept aside because the
// country rows are full: its province part stands in the province's row,
// which the save stores; the row kept aside goes back as a country only,
// so the province is never counted twice.
TEST_F(Page13, ACountryKeptAsideWithAProvinceIsStoredAgainOnlyAsACountry)
{
    for (int i = 1; i <= 10; ++i)
        insertRow({}, QString("Country %1").arg(i), i, 0);
    insertRow(4, "Lesotho", 3, 5);
    boxes.answer(msg::IdOk);
    reopen();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("10 of the 11")) << boxes.shown[0].text.toStdString();
    // The eleventh row gives its counts to province 4 in row 6, while row 22 keeps the tenth
    // country.
    expectTexts(g, {{5, 6, "3"}, {6, 6, "5"}, {1, 22, "Country 10"}});

    page->cmdSave->click();
    QStringList expected{"4||3|5"};
    for (int i = 1; i <= 10; ++i)
        expected << QString("|Country %1|%1|0").arg(i);
    expected << "|Lesotho|3|5";
    EXPECT_EQ(stored(), expected);
    // Had the row kept aside gone back with its province, these sums would be 6 and 10.
    const auto province = rows("select sum(MaleEnrolment) as m, sum(FemaleEnrolment) as f from tbl_StudentBoarders "
                           "where CollegeEmisNumber = ? and CampusEmisNumber = ? and ProvinceCD = 4",
                           {College, Campus});
    ASSERT_EQ(province.size(), 1u);
    EXPECT_EQ(field(province[0], "m").toInt(), 3) << "the province's counts once";
    EXPECT_EQ(field(province[0], "f").toInt(), 5);
}

TEST_F(Page13, ARowWithAProvinceAndACountryFillsBothPlaces)
{
    insertRow(9, "Botswana", 3, 4);
    reopen();
    expectTexts(g, {{5, 11, "3"}, {6, 11, "4"}, {1, 13, "Botswana"}, {5, 13, "3"}, {6, 13, "4"}});
}

// The rows differ from the page's site in one key each, the year or the campus, so a load or
// delete that left out either condition would fail here.
TEST_F(Page13, RowsOfOtherYearsAndSitesAreNeitherShownNorTouched)
{
    insertRow(1, {}, 5, 5, 2012);
    insertRow({}, "Kenya", 6, 6, 2012);
    insertRow(1, {}, 7, 7, 2013, Campus + 1);
    reopen();
    expectTexts(g, {{5, 3, ""}, {1, 13, ""}});
    typeInto(g, {{5, 3, "1"}, {1, 13, "Ghana"}});
    page->cmdSave->click();
    EXPECT_EQ(stored(2012), (QStringList{"1||5|5", "|Kenya|6|6"}));
    EXPECT_EQ(rows("select * from tbl_StudentBoarders where CampusEmisNumber = ?", {Campus + 1}).size(), 1u);
    EXPECT_EQ(stored(), (QStringList{"1||1|0", "|Ghana|0|0"}));
}

TEST_F(Page13, ASaveThatFailsOnACountryLeavesEveryRowAsItWasAndKeepsTheMark)
{
    errorReportsExpected = true;
    insertRow(2, {}, 1, 1);
    insertRow({}, "Angola", 2, 2);
    reopen();
    // The province is changed as well, so that the save has province work to undo when the country
    // in row 14 fails.
    typeInto(g, {{5, 4, "9"}, {1, 14, "boom"}});
    const QStringList before = stored();
    // The trigger refuses just the one name, so the statements before it succeed. In SQLite, ABORT
    // undoes the failing statement but leaves earlier ones of the transaction in place; restoring
    // them takes a rollback of the whole save.
    testsupport::execute(dbPath, "CREATE TRIGGER boom BEFORE INSERT ON tbl_StudentBoarders WHEN NEW.Country = 'boom' "
                                 "BEGIN SELECT RAISE(ABORT, 'boom'); END");
    page->cmdSave->click();
    EXPECT_EQ(stored(), before) << "the provinces' delete and inserts are undone with it";
    // The typed values are still not stored, so the page must go on saying so.
    EXPECT_TRUE(page->isUnsaved());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmPage13"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: SavePage Routine"));
}

// The province rows and the country rows are two mappings of one table:
// each compares only its own rows, so a save over both, after another
// program has saved elsewhere in the file, asks nothing.
TEST_F(Page13, ProvincesAndCountriesSaveAgainWithoutAQuestionAfterAnotherProgramsSave)
{
    typeInto(g, {{5, 3, "4"}, {1, 13, "Namibia"}, {5, 13, "1"}});
    page->cmdSave->click();
    // The insert changes the database file but none of this page's rows.
    testsupport::execute(dbPath, "insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, hostelname) "
                                 "values (1, 1, 'Elsewhere')");
    // Only a province changes between the two saves, so the country row must pass through the
    // second one as it was.
    typeInto(g, {{6, 3, "5"}});
    page->cmdSave->click();
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    EXPECT_FALSE(page->isUnsaved());
    EXPECT_EQ(stored(), (QStringList{"1||4|5", "|Namibia|1|0"}));
}

} // namespace
} // namespace pagetest
