// The grid-against-table engine on a table of its own: keys and extra
// conditions, write order, codes that match no cell, row-shaped records,
// values bound with their types, and texts that look like SQL.
#include "support/TestSupport.h"
#include "survey/GridTable.h"
#include "core/CaptureContext.h"
#include "support/PageTest.h"

using survey::Cell;
using survey::GridTable;
using survey::Keys;
using survey::SiteKey;
using pagetest::field;

namespace {

// Each test gets a new grid and an empty table. The GridTable objects are made inside the tests,
// and the grid's contents are checked against the rows in the database.
class GridTableTest : public testsupport::AppTest {
protected:
    // Held as double, yet whole numbers reach the database as integers, which the typeof checks in
    // the first test confirm.
    static constexpr double College = 300000001, Campus = 300000002;
    const Keys site = Keys(SiteKey{College, Campus, 2013});

    void SetUp() override
    {
        AppTest::SetUp();
        // The site opened here has the same numbers as the keys above, so rows written by insert
        // and rows written by save belong together.
        openSite(College, Campus);
        // Columns without a declared type keep the type each value is bound with.
        testsupport::execute(dbPath, "create table tbl_TestNotes (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                                     "KindCD, LineNo, Note, Hours, Quantity)");
        // Column 1 holds text of up to 60 characters, columns 2 and 3 numbers from -9999 to 9999
        // with two decimals, over six rows.
        grid::GridLayoutBuilder b(3, 6);
        b.textCell({1, 1, 1, 6}, 60).number({2, 1, 3, 6}, -9999, 9999, 2);
        g = std::make_unique<grid::SurveyGrid>(b.build());
    }
    db::Connection& conn() { return core::SurveyConnection(); }
    // Writes around the engine, so a test can place rows of other sites, years or unmatched codes.
    // Hours is not listed and stays NULL.
    void insert(int kind, int line, const QVariant& note, double quantity, double campus = Campus, int year = 2013)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_TestNotes (CollegeEmisNumber, CampusEmisNumber, SurveyYear, KindCD, "
                             "LineNo, Note, Quantity) values (?, ?, ?, ?, ?, ?, ?)",
                             {College, campus, year, kind, line, note, quantity});
    }
    // Number cells of column 2, rows 1..6: KindCD 1 for rows 1-3, 2 for 4-6; LineNo the row.
    GridTable numbers() const
    {
        GridTable t("tbl_TestNotes", {"KindCD", "LineNo"});
        // The cell list fixes the write order and the lambda the codes: cell (2, 5) gives {2, 5},
        // that is KindCD 2 and LineNo 5. The same pair leads a stored row back to its cell on
        // loading.
        t.cells(g.get(), survey::columnsThenRows(2, 1, 2, 6),
                [](int, int r) -> GridTable::Codes { return {r <= 3 ? 1 : 2, r}; });
        return t;
    }
    // The tables get the bare pointer, so the grid must outlive them. As a member of the fixture
    // it does, since they are locals of a test.
    std::unique_ptr<grid::SurveyGrid> g;
};

TEST_F(GridTableTest, WritesInTheGivenOrderAndBindsNumbersAsNumbers)
{
    GridTable t("tbl_TestNotes", {"KindCD", "LineNo"});
    // The cells are listed neither by row nor by column, so the order of the stored rows can come
    // from nothing but the list.
    t.cells(g.get(), {{2, 5}, {2, 2}, {3, 1}}, [](int c, int r) -> GridTable::Codes { return {c, r}; });
    g->SetText(2, 5, "5");
    g->SetText(2, 2, "2.25");
    g->SetText(3, 1, "-1");
    t.save(conn(), site);
    // Sorting by rowid gives the order of insertion. SQLite's typeof tells how a value was stored,
    // which a comparison of numbers would hide.
    const auto rs = rows("select typeof(CollegeEmisNumber) as te, typeof(SurveyYear) as ty, typeof(KindCD) as tk, "
                         "typeof(Quantity) as tq, LineNo, Quantity from tbl_TestNotes order by rowid");
    ASSERT_EQ(rs.size(), 3u);
    const std::vector<std::pair<int, double>> expected{{5, 5}, {2, 2.25}, {1, -1}};
    for (std::size_t i = 0; i < rs.size(); ++i) {
        EXPECT_EQ(field(rs[i], "LineNo").toInt(), expected[i].first);
        EXPECT_DOUBLE_EQ(field(rs[i], "Quantity").toDouble(), expected[i].second);
        EXPECT_EQ(field(rs[i], "te").toString(), "integer");
        EXPECT_EQ(field(rs[i], "ty").toString(), "integer");
        EXPECT_EQ(field(rs[i], "tk").toString(), "integer");
    }
    // The cells were set as the texts "5" and "2.25"; the first comes out as an integer and the
    // second as a real, neither as text.
    EXPECT_EQ(field(rs[0], "tq").toString(), "integer");
    EXPECT_EQ(field(rs[1], "tq").toString(), "real");
}

TEST_F(GridTableTest, KeysScopeTheDeleteAndTheLoad)
{
    insert(1, 1, {}, 11);                 // this site and year
    insert(1, 1, {}, 12, Campus + 1);     // another campus
    insert(1, 1, {}, 13, Campus, 2012);   // another year
    insert(2, 4, {}, 14);                 // outside the extra condition
    GridTable t = numbers();
    // The condition narrows the delete as well as the load, so the row with KindCD 2 must outlast
    // the save below.
    t.where("KindCD = ?", {1});
    t.load(conn(), site);
    EXPECT_EQ(g->GetText(2, 1), "11");
    EXPECT_EQ(g->GetText(2, 4), "") << "a row outside the condition was loaded";
    // An empty cell stores nothing, so the 11 is deleted and not written again, while the 7 adds a
    // row.
    g->SetText(2, 1, QVariant());
    g->SetText(2, 2, "7");
    t.save(conn(), site);
    const auto rs = rows("select CampusEmisNumber, SurveyYear, KindCD, Quantity from tbl_TestNotes order by Quantity");
    ASSERT_EQ(rs.size(), 4u);
    std::vector<double> q;
    for (const auto& r : rs)
        q.push_back(field(r, "Quantity").toDouble());
    // Of 11, 12, 13 and 14 only the 11 was within the keys and the condition. With the new 7 that
    // leaves four rows.
    EXPECT_EQ(q, (std::vector<double>{7, 12, 13, 14}));

    // Without a year the site's rows of every year go.
    GridTable all = numbers();
    all.withoutYear();
    // With the grid empty the save inserts nothing, so what remains shows the reach of the delete
    // alone.
    g->ClearRange(1, 1, 3, 6);
    all.save(conn(), site);
    // This table has no extra condition either, so 7, 13 and 14 go, whatever their kind or year.
    // The other campus keeps its 12.
    EXPECT_EQ(rows("select * from tbl_TestNotes where CampusEmisNumber = ?", {Campus}).size(), 0u);
    EXPECT_EQ(rows("select * from tbl_TestNotes where CampusEmisNumber = ?", {Campus + 1}).size(), 1u);
}

TEST_F(GridTableTest, RowsWhoseCodesMatchNoCellAreLeftOutAndReadByNarrowsTheMatch)
{
    insert(1, 2, {}, 21);
    insert(1, 9, {}, 22);  // no row 9
    insert(2, 2, {}, 23);  // row 2 is kind 1
    // Both codes have to match: (1, 2) fits cell (2, 2), while (2, 2) has the right line under the
    // wrong kind and (1, 9) has no cell.
    numbers().load(conn(), site);
    EXPECT_EQ(g->GetText(2, 2), "21");
    // A row that matches no cell must not land in a neighbouring one either.
    for (int r = 1; r <= 6; ++r)
        if (r != 2) {
            EXPECT_EQ(g->GetText(2, r), "") << r;
        }

    // Matching on LineNo alone, the kind is not read back.
    g->ClearRange(1, 1, 3, 6);
    testsupport::execute(dbPath, "delete from tbl_TestNotes");
    // Kind 7 belongs to no cell, and row 5 would expect kind 2, so the value can arrive only if
    // the kind is ignored.
    insert(7, 5, {}, 31);
    GridTable byLine = numbers();
    byLine.readBy({"LineNo"});
    byLine.load(conn(), site);
    EXPECT_EQ(g->GetText(2, 5), "31");
}

TEST_F(GridTableTest, ALoadTellsOfEveryCellAStoredRowFillsAndOfNoOther)
{
    insert(1, 1, {}, 11);
    insert(2, 5, {}, 25);
    insert(2, 9, {}, 29);  // no row 9
    GridTable t = numbers();
    std::vector<Cell> loaded;
    // Called once the cell has its value, so a callback may read the grid. It captures the list by
    // reference, which is why the load runs while the list is in scope.
    t.whenLoaded([&](grid::SurveyGrid* grid, const Cell& c) {
        EXPECT_EQ(grid, g.get());
        EXPECT_FALSE(grid->GetText(c.col, c.row).isEmpty()) << "told after the cell is filled";
        loaded.push_back(c);
    });
    t.load(conn(), site);
    EXPECT_EQ(loaded, (std::vector<Cell>{{2, 1}, {2, 5}}));
}

TEST_F(GridTableTest, AKeyWrittenOnlyByInsertsStampsTheYearAndPackedRowsComeBackInTheirOrder)
{
    insert(0, 9, "nine", 90, Campus, 2011);  // an earlier year: still the site's
    insert(0, 3, "three", 30);
    GridTable t("tbl_TestNotes");
    // Leaving the year out of the keys makes load and delete cover all years, while insertAlso
    // still writes the current one with each new row.
    t.withoutYear()
        .insertAlso({survey::YearColumn})
        .packedRows(g.get(), {1, 2, 3},
                    {{1, {"Note", GridTable::Kind::Text}}, {2, {"LineNo", GridTable::Kind::Number}}})
        .packedOrder("LineNo");
    // Stored as 9 then 3. The packed order sorts by LineNo, so "three" takes row 1 and "nine" row
    // 2.
    t.load(conn(), site);
    EXPECT_EQ(g->GetText(1, 1), "three") << "ordered by LineNo, not as stored";
    EXPECT_EQ(g->GetText(1, 2), "nine");

    g->SetText(1, 3, "five");
    g->SetText(2, 3, "5");
    // The row from 2011 was loaded, so it is deleted and written again with 2013, next to "three"
    // and the new "five".
    t.save(conn(), site);
    const auto rs = rows("select Note, SurveyYear from tbl_TestNotes order by LineNo");
    ASSERT_EQ(rs.size(), 3u) << "the delete took every year of the site";
    for (const auto& r : rs)
        EXPECT_EQ(field(r, "SurveyYear").toInt(), 2013) << field(r, "Note").toString().toStdString();
}

TEST_F(GridTableTest, RowRecordsStoreTheirCellsTogetherAndSkipEmptyRows)
{
    GridTable t("tbl_TestNotes", {"LineNo"});
    // One record per grid row, its code being the row number. The map ties grid columns to table
    // columns, so "Welding" and 3 in row 1 become a single record.
    t.rows(g.get(), {1, 2, 3},
           {{1, {"Note", GridTable::Kind::Text}}, {2, {"Quantity", GridTable::Kind::Number}},
            {3, {"Hours", GridTable::Kind::Number}}},
           [](int r) -> GridTable::Codes { return {r}; });
    g->SetText(1, 1, "Welding");
    g->SetText(2, 1, "3");
    g->SetText(2, 2, "0");  // a row of one zero is stored, its empty cells as NULL
    t.save(conn(), site);
    const auto rs = rows("select LineNo, Note, Quantity, Hours from tbl_TestNotes order by LineNo");
    // Row 3 has no value in any of its cells and leaves no record.
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(field(rs[0], "Note").toString(), "Welding");
    EXPECT_TRUE(field(rs[0], "Hours").isNull());
    EXPECT_TRUE(field(rs[1], "Note").isNull());
    EXPECT_EQ(field(rs[1], "Quantity").toInt(), 0);

    // A second grid of the same layout starts empty, so what it shows can come only from the
    // database.
    grid::SurveyGrid fresh(g->gridLayout());
    GridTable back("tbl_TestNotes", {"LineNo"});
    // Hours is left out here, which shows that a table may read back fewer columns than were
    // written.
    back.rows(&fresh, {1, 2, 3}, {{1, {"Note", GridTable::Kind::Text}}, {2, {"Quantity"}}},
              [](int r) -> GridTable::Codes { return {r}; });
    back.load(conn(), site);
    EXPECT_EQ(fresh.GetText(1, 1), "Welding");
    EXPECT_EQ(fresh.GetText(2, 1), "3");
    EXPECT_EQ(fresh.GetText(2, 2), "0");
    EXPECT_EQ(fresh.GetText(1, 3), "");
}

TEST_F(GridTableTest, AMarkDecidesWhichRowsAreStoredAndInsertOnlyKeysReadEverySite)
{
    // Column 1 a mark, 2 and 3 figures; rows keyed by the year alone, the
    // site written by each insert.
    grid::GridLayoutBuilder b(3, 3);
    b.check({1, 1, 1, 3}).number({2, 1, 3, 3}, 0, 9999);
    grid::SurveyGrid marks(b.build());
    // Built anew for the load and for the save, so nothing carries over between them but the grid
    // itself. The college and campus go to the inserts, which leaves the year to decide which rows
    // are read and replaced.
    const auto table = [&](grid::SurveyGrid* on) {
        GridTable t("tbl_TestNotes", {"LineNo"});
        t.insertAlso({survey::CollegeColumn, survey::CampusColumn})
            .rows(on, {1, 2, 3},
                  {{1, {QString(), GridTable::Kind::Text}}, {2, {"Quantity", GridTable::Kind::NumberOrZero}},
                   {3, {"Hours", GridTable::Kind::NumberOrZero}}},
                  [](int r) -> GridTable::Codes { return {r}; },
                  [](const QStringList& t) { return t[0] == "1"; });
        return t;
    };
    insert(9, 2, {}, 40, Campus + 1);        // stored by another campus: read and replaced
    insert(9, 3, {}, 50, Campus + 1, 2012);  // another year: never touched
    table(&marks).load(conn(), site);
    EXPECT_EQ(marks.GetText(1, 2), "1") << "a stored row ticks its mark";
    EXPECT_EQ(marks.GetText(2, 2), "40");
    EXPECT_EQ(marks.GetText(1, 3), "");

    marks.SetText(2, 1, "7");  // figures without the mark are not stored
    marks.SetText(1, 3, 1);    // a mark without figures stores zeros
    table(&marks).save(conn(), site);
    const auto rs = rows("select CollegeEmisNumber, CampusEmisNumber, SurveyYear, LineNo, Quantity, Hours "
                         "from tbl_TestNotes order by SurveyYear, LineNo");
    ASSERT_EQ(rs.size(), 3u);
    EXPECT_EQ(field(rs[0], "SurveyYear").toInt(), 2012);
    // Starts at 1 because the sort by year puts the untouched 2012 row, which belongs to the other
    // campus, at index 0.
    for (std::size_t i = 1; i < rs.size(); ++i) {
        EXPECT_EQ(field(rs[i], "CampusEmisNumber").toDouble(), Campus) << "written under the current site";
        EXPECT_EQ(field(rs[i], "CollegeEmisNumber").toDouble(), College);
    }
    EXPECT_EQ(field(rs[1], "LineNo").toInt(), 2);
    // The 40 came from the other campus's row. Loading ticked its mark, so the save wrote it
    // again, now under the current site.
    EXPECT_EQ(field(rs[1], "Quantity").toInt(), 40);
    EXPECT_EQ(field(rs[2], "LineNo").toInt(), 3);
    EXPECT_EQ(field(rs[2], "Quantity").toInt(), 0);
    EXPECT_EQ(field(rs[2], "Hours").toInt(), 0);
}

// Runs the fixture's SetUp for each text, so every case begins with an empty table.
class TextValue : public GridTableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TextValue, SurvivesSaveAndLoadUnchanged)
{
    const QString text = QString::fromUtf8(GetParam());
    GridTable t("tbl_TestNotes", {"KindCD"});
    // Names Note as the column for the cell's value; the tables above that do not call this store
    // theirs in Quantity. The fixed code 5 fits because there is a single cell.
    t.value("Note", GridTable::Kind::Text)
        .cells(g.get(), {{1, 2}}, [](int, int) -> GridTable::Codes { return {5}; });
    // Typed as a user would enter it; the assertion stops the case if the cell refuses the text.
    ASSERT_TRUE(g->typeText(1, 2, text));
    t.save(conn(), site);
    const auto rs = rows("select Note from tbl_TestNotes");
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(field(rs[0], "Note").toString(), text);

    // Read into an empty grid, so the text has made the whole way through the database.
    grid::SurveyGrid fresh(g->gridLayout());
    GridTable back("tbl_TestNotes", {"KindCD"});
    back.value("Note", GridTable::Kind::Text)
        .cells(&fresh, {{1, 2}}, [](int, int) -> GridTable::Codes { return {5}; });
    back.load(conn(), site);
    EXPECT_EQ(fresh.GetText(1, 2), text);
    // Nothing of the text ran as SQL: the table it names is still there.
    const auto tables = rows("select count(*) as n from sqlite_master where type = 'table' and name = 'tbl_StaffCount'");
    EXPECT_EQ(field(tables.at(0), "n").toInt(), 1);
    // A text with a DELETE in it must not have removed the row that holds it.
    EXPECT_EQ(rows("select * from tbl_TestNotes").size(), 1u);
}

// Quotes, statement fragments, placeholder marks, pattern characters and letters outside ASCII:
// texts that would change or break a statement if they were pasted into it and not bound as
// values.
INSTANTIATE_TEST_SUITE_P(Quotes, TextValue,
                         ::testing::Values("O'Brien", "''", "It's Mr O''Neil's", "'; DROP TABLE tbl_StaffCount; --",
                                           "x'); DELETE FROM tbl_TestNotes WHERE ('1'='1",
                                           "DELETE * FROM tbl_TestNotes", "#1/1/2013#", "a ? b ? c",
                                           "\"double\" and `back`", "100% _x_ \\n", "Ünïcødé ✓"));

// The population-group block: column -> (PopulationGroupCD, GenderCD) and back.
TEST(PopulationGroupBlock, ColumnsFourToThirteenAreTheFiveGroupsMaleThenFemale)
{
    const int expected[10][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}};
    namespace pg = survey::PopulationGroupBlock;
    // Column c is entry c - 4. Column 7 is entry 3, {2, 2}: group 2, gender 2. The last check goes
    // back from that pair to column 7.
    for (int c = pg::FirstCol; c <= pg::LastCol; ++c) {
        EXPECT_EQ(pg::populationGroup(c), expected[c - 4][0]) << c;
        EXPECT_EQ(pg::gender(c), expected[c - 4][1]) << c;
        EXPECT_EQ(pg::column(expected[c - 4][0], expected[c - 4][1]), c);
    }
    // Groups run from 1 to 5 and genders from 1 to 2. A pair just outside gives 0, which is no
    // grid column, as columns count from 1.
    for (auto [group, gender] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 3}})
        EXPECT_EQ(pg::column(group, gender), 0) << group << "," << gender;
}

TEST(CellOrders, RowByRowAndColumnByColumn)
{
    // A cell is written column first, so {2, 1} as the second entry means moving along row 1; in
    // the other order {1, 2} means moving down column 1.
    EXPECT_EQ(survey::rowsThenColumns(1, 1, 2, 2), (std::vector<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(survey::columnsThenRows(1, 1, 2, 2), (std::vector<Cell>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
}

} // namespace
