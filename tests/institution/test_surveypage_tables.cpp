// The five control tables of section 2, each against its page: every cell
// to its codes and back, 0 and empty cells, failures mid-save, a killed
// save, other sites and years, a site change, and what the cells refuse.
#include "support/TestSupport.h"
#include "survey/GridTable.h"
#include "institution/frmPage3.h"
#include "institution/frmPage4.h"
#include "institution/frmStudentTotal.h"
#include "shell/CaptureContext.h"
#include "institution/test_surveypage_support.h"

#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <functional>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using survey::Cell;
using pagetest::field;
using pagetest::snapshot;

namespace {

using Codes = std::vector<int>;

// One control table together with the grid that fills it. The tests below know nothing of the
// single tables and take everything from here, so the cell-to-code rules are written down a second
// time, apart from the pages, and a mistake in either place shows up as a difference.
struct TableCase {
    const char* label;
    const char* form;
    grid::SurveyGrid* (*grid)(forms::Form*);
    const char* table;
    // The order of these names must match the order in which codes returns its values, because
    // rows are written and read by pairing the two lists position by position.
    QStringList codeColumns;
    std::vector<Cell> open;    // the cells a user types into
    // Differs from open in table 2.5 only: 28 rows by 7 columns give 196 mapped cells, of which
    // 112 can be typed into. The other 84 are locked, yet a stored row can still fill them.
    std::vector<Cell> mapped;  // the cells a stored row can fill
    std::function<Codes(Cell)> codes;  // the codes of a cell, as the questionnaire gives them
    // The limits of the open cells: taken at the edge, refused one past it.
    const char* min;
    const char* max;
    const char* belowMin;
    const char* aboveMax;
};

// Names the case by its label in GoogleTest's messages; the form name would not do, since two
// tables can share one form.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.label; }

// The cells of a block, row by row.
std::vector<Cell> block(int c, int r, int c2, int r2) { return survey::rowsThenColumns(c, r, c2, r2); }

std::vector<Cell> join(std::initializer_list<std::vector<Cell>> parts)
{
    // The blocks are appended in the order given and nothing is sorted or removed. The order
    // matters because typeAll gives each cell a value by its position, and a cell listed in two
    // blocks would be typed into twice.
    std::vector<Cell> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Table 2.5: the registration type of each row pair, gender by the row,
// duration by the column.
const int RegistrationTypes[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};

// Table 2.1: (StaffCategoryCD, GenderCD) of rows 4..9 and (RemunerationCD,
// DurationCD, AppointmentnatureCD) of columns 4..11.
const int StaffRows[6][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
// Indexed by column - 4, with the last code changing fastest: column 6 is entry 2 and gives {1, 2,
// 1}.
const int StaffCols[8][3] = {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2},
                             {2, 1, 1}, {2, 1, 2}, {2, 2, 1}, {2, 2, 2}};
// Table 2.2: (RemunerationCD, GenderCD) of columns 3..6.
const int LectureCols[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
// Tables 2.3 and 2.4: ProgrammeTypeCD of columns 3.. (pairs).
const int EnrolmentTypes[10] = {1, 1, 2, 2, 4, 4, 3, 3, 5, 5};
// Not the order of table 2.3: type 3 stands in columns 7 and 8 here but in columns 9 and 10 there,
// and type 4 does not occur at all. The two arrays must therefore not be merged.
const int AgreementTypes[8] = {1, 1, 2, 2, 3, 3, 5, 5};

grid::SurveyGrid* page3Grid(forms::Form* f) { return static_cast<institution::frmPage3*>(f)->gridEnrolment; }
// frmPage4 and frmStudentTotal hold two grids each, so each of them appears in two cases with a
// different function.
grid::SurveyGrid* staffGrid(forms::Form* f) { return static_cast<institution::frmPage4*>(f)->gridPage4_2; }
grid::SurveyGrid* lectureGrid(forms::Form* f) { return static_cast<institution::frmPage4*>(f)->gridLectureStaff; }
grid::SurveyGrid* enrolGrid(forms::Form* f) { return static_cast<institution::frmStudentTotal*>(f)->gridEnrolment; }
grid::SurveyGrid* agreeGrid(forms::Form* f) { return static_cast<institution::frmStudentTotal*>(f)->gridAgreements; }

const std::vector<TableCase>& cases()
{
    // In table 2.5 two rows share a type, so cell (4, 16) gives index (16 - 3) / 2 = 6, which is
    // type 9, with duration 1 and gender 2 because the row is even. Tables 2.3 and 2.4 take gender
    // from the column instead, odd for 1 and even for 2. Only table 2.3 allows numbers below zero.
    static const std::vector<TableCase> list{
        {"Table25", "frmPage3", page3Grid, "tbl_StudentRegistration",
         {"ProgrammeRegistrationTypeCD", "ProgrammeDurationTypeCD", "GenderCD"},
         join({block(7, 3, 10, 8), block(5, 9, 10, 14), block(4, 15, 4, 24), block(4, 25, 10, 30)}),
         block(4, 3, 10, 30),
         [](Cell c) -> Codes { return {RegistrationTypes[(c.row - 3) / 2], c.col - 3, c.row % 2 == 1 ? 1 : 2}; },
         "0", "99999", "-1", "100000"},
        {"Table21", "frmPage4", staffGrid, "tbl_StaffCount",
         {"StaffCategoryCD", "GenderCD", "RemunerationCD", "DurationCD", "AppointmentnatureCD"},
         block(4, 4, 11, 9), block(4, 4, 11, 9),
         [](Cell c) -> Codes {
             // The row gives the first two codes and the column the other three. Cell (6, 7) takes
             // {2, 2} from entry 3 and {1, 2, 1} from entry 2, so its codes are 2, 2, 1, 2, 1.
             const auto& r = StaffRows[c.row - 4];
             const auto& k = StaffCols[c.col - 4];
             return {r[0], r[1], k[0], k[1], k[2]};
         },
         "0", "9999", "-1", "10000"},
        {"Table22", "frmPage4", lectureGrid, "tbl_LectureStaff", {"RemunerationCD", "GenderCD", "DegreetypeCD"},
         block(3, 3, 6, 6), block(3, 3, 6, 6),
         [](Cell c) -> Codes { return {LectureCols[c.col - 3][0], LectureCols[c.col - 3][1], c.row - 2}; },
         "0", "9999", "-1", "10000"},
        {"Table23", "frmStudentTotal", enrolGrid, "tbl_StudentEnrolment",
         {"ProgrammeTypeCD", "GenderCD", "SACitizenOrForeignNational"}, block(3, 4, 12, 5), block(3, 4, 12, 5),
         [](Cell c) -> Codes { return {EnrolmentTypes[c.col - 3], c.col % 2 == 1 ? 1 : 2, c.row - 3}; },
         "-99999999", "99999999", "-100000000", "100000000"},
        {"Table24", "frmStudentTotal", agreeGrid, "tbl_StudentAgreements",
         {"ProgrammeTypeCD", "AgreementTypeCD", "GenderCD"}, block(3, 4, 10, 6), block(3, 4, 10, 6),
         [](Cell c) -> Codes { return {AgreementTypes[c.col - 3], c.row - 3, c.col % 2 == 1 ? 1 : 2}; },
         "0", "99999", "-1", "100000"},
    };
    return list;
}

// The failure tests compare all five tables and not just the one under test, since a page with two
// grids could otherwise damage its second table unnoticed.
const QStringList AllTables{"tbl_StudentRegistration", "tbl_StaffCount", "tbl_LectureStaff", "tbl_StudentEnrolment",
                            "tbl_StudentAgreements"};

// Runs every test once per control table. Test rows are put in and read back with direct SQL, so
// the page's own loading and saving are checked against something independent of them.
class PageTable : public pagetest::SiteTest, public ::testing::WithParamInterface<TableCase> {
protected:
    PageTable() : SiteTest(100000001, 100000101) {}

    forms::Form* showPage()
    {
        auto* f = forms::form(GetParam().form);
        EXPECT_NE(f, nullptr);
        f->Show();
        return f;
    }
    // The cast is unchecked, so each form named in cases() has to be a SurveyPage.
    survey::SurveyPage* page(forms::Form* f) { return static_cast<survey::SurveyPage*>(f); }

    // The site's rows of the case's table in year, codes -> Quantity.
    std::map<Codes, double> stored() { return stored(College, Campus, 2013); }
    // Returns the rows keyed by their codes, so the order in which the database hands them out
    // does not matter. The map could hide a duplicate by overwriting it, which is why a second row
    // with the same codes is reported as a failure.
    std::map<Codes, double> stored(double college, double campus, int year = 2013)
    {
        std::map<Codes, double> out;
        // A table name cannot be bound to a question mark, so it is put into the text; the site
        // and the year are bound as values.
        const auto rs = rows(QString("select * from %1 where CollegeEmisNumber = ? and CampusEmisNumber = ? and "
                                     "SurveyYear = ?")
                                 .arg(GetParam().table),
                             {college, campus, year});
        for (const QVariantMap& r : rs) {
            Codes k;
            for (const QString& c : GetParam().codeColumns)
                k.push_back(field(r, c).toInt());
            EXPECT_FALSE(out.count(k)) << "two rows with the same codes";
            out[k] = field(r, "Quantity").toDouble();
        }
        return out;
    }

    void insertRow(const Codes& codes, double quantity) { insertRow(codes, quantity, College, Campus); }
    // Writes one row past the page, as if it had been stored earlier. Other sites and years can be
    // given to set up rows the page must leave alone.
    void insertRow(const Codes& codes, double quantity, double college, double campus, int year = 2013)
    {
        const auto& tc = GetParam();
        QStringList marks;
        // The values must stand in the order of the columns named in the statement: the four fixed
        // ones first, then one per code. A table with three codes thus gets seven question marks
        // and seven values.
        db::Params p{college, campus, year, quantity};
        for (int v : codes) {
            marks << "?";
            p << v;
        }
        testsupport::execute(dbPath,
                             QString("insert into %1 (CollegeEmisNumber, CampusEmisNumber, SurveyYear, Quantity, %2) "
                                     "values (?, ?, ?, ?, %3)")
                                 .arg(tc.table, tc.codeColumns.join(','), marks.join(',')),
                             p);
    }

    std::map<QString, QStringList> snapshotAll()
    {
        std::map<QString, QStringList> s;
        for (const QString& t : AllTables)
            s[t] = snapshot(dbPath, t);
        return s;
    }

    // Types i + 1 into the i-th open cell.
    void typeAll(grid::SurveyGrid* g, int offset = 1)
    {
        const auto& open = GetParam().open;
        // Every cell gets a different number, so two swapped cells cannot go unnoticed. An offset
        // of 1001 gives a second set that shares no value with the first: at most 112 cells means
        // 1 to 112 against 1001 to 1112, all within the limits of the cells. A failed ASSERT
        // leaves this helper only, not the test that called it.
        for (std::size_t i = 0; i < open.size(); ++i)
            ASSERT_TRUE(g->typeText(open[i].col, open[i].row, QString::number(int(i) + offset)))
                << "cell " << open[i].col << "," << open[i].row;
    }
};

TEST_P(PageTable, EveryTypedCellIsStoredWithItsCodesAndComesBack)
{
    const auto& tc = GetParam();
    auto* f = showPage();
    auto* g = tc.grid(f);
    typeAll(g);
    EXPECT_TRUE(page(f)->isUnsaved());
    page(f)->cmdSave->click();
    EXPECT_FALSE(page(f)->isUnsaved());

    const auto got = stored();
    // With as many rows as cells, and each cell's codes found with that cell's own number, no row
    // can be missing, extra or stored under another cell's codes.
    ASSERT_EQ(got.size(), tc.open.size());
    for (std::size_t i = 0; i < tc.open.size(); ++i) {
        const Codes k = tc.codes(tc.open[i]);
        ASSERT_TRUE(got.count(k)) << "no row for cell " << tc.open[i].col << "," << tc.open[i].row;
        EXPECT_EQ(got.at(k), double(i + 1)) << "cell " << tc.open[i].col << "," << tc.open[i].row;
    }

    // A new showing loads them back into the same cells, unmarked.
    forms::Registry::instance().unload(tc.form);
    f = showPage();
    g = tc.grid(f);
    for (std::size_t i = 0; i < tc.open.size(); ++i)
        EXPECT_EQ(g->GetText(tc.open[i].col, tc.open[i].row), QString::number(i + 1))
            << "cell " << tc.open[i].col << "," << tc.open[i].row;
    EXPECT_FALSE(page(f)->isUnsaved());
}

TEST_P(PageTable, EveryStoredRowFillsItsCellAndRowsOfNoCellAreDropped)
{
    const auto& tc = GetParam();
    for (std::size_t i = 0; i < tc.mapped.size(); ++i)
        insertRow(tc.codes(tc.mapped[i]), double(i + 1));
    // Codes this page never writes: a first code of 0, and every code 99.
    Codes stray = tc.codes(tc.mapped.front());
    // Both stray rows carry codes that belong to no cell. Their quantities, 555 and 556, are
    // larger than the 196 reached by the mapped cells, so they can be recognised if they turn up
    // anywhere in the grid.
    stray.front() = 0;
    insertRow(stray, 555);
    insertRow(Codes(std::size_t(tc.codeColumns.size()), 99), 556);

    auto* f = showPage();
    auto* g = tc.grid(f);
    for (std::size_t i = 0; i < tc.mapped.size(); ++i)
        EXPECT_EQ(g->GetText(tc.mapped[i].col, tc.mapped[i].row), QString::number(i + 1))
            << "cell " << tc.mapped[i].col << "," << tc.mapped[i].row;
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c = 1; c <= g->MaxCols(); ++c)
            EXPECT_FALSE(g->GetText(c, r) == "555" || g->GetText(c, r) == "556") << c << "," << r;
    EXPECT_FALSE(page(f)->isUnsaved()) << "loading sets no mark";

    // Saving unchanged stores every mapped cell again (locked ones too) and
    // drops the rows that stood for no cell.
    page(f)->cmdSave->click();
    const auto got = stored();
    // The sizes catch both strays: if either row had survived the save, there would be one more
    // row than there are mapped cells.
    EXPECT_EQ(got.size(), tc.mapped.size());
    EXPECT_FALSE(got.count(stray));
}

TEST_P(PageTable, ZeroIsStoredAndEmptiedCellsLoseTheirRow)
{
    const auto& tc = GetParam();
    // The first cell starts without a row and is given 0, while the last starts with a stored 12
    // and is emptied. One save therefore has to add a row and remove another.
    const Cell zero = tc.open.front(), emptied = tc.open.back();
    insertRow(tc.codes(emptied), 12);
    auto* f = showPage();
    auto* g = tc.grid(f);
    ASSERT_EQ(g->GetText(emptied.col, emptied.row), "12");
    ASSERT_TRUE(g->typeText(zero.col, zero.row, "0"));
    ASSERT_TRUE(g->typeText(emptied.col, emptied.row, ""));
    page(f)->cmdSave->click();
    const auto got = stored();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.at(tc.codes(zero)), 0.0);

    forms::Registry::instance().unload(tc.form);
    g = tc.grid(showPage());
    // A zero is an answer and an empty cell is none, so the difference has to survive storing and
    // loading again.
    EXPECT_EQ(g->GetText(zero.col, zero.row), "0");
    EXPECT_EQ(g->GetText(emptied.col, emptied.row), "");
}

TEST_P(PageTable, AStatementFailingMidSaveLeavesEveryTableAsItWas)
{
    errorReportsExpected = true;
    const auto& tc = GetParam();
    insertRow(tc.codes(tc.open.front()), 40);
    insertRow(tc.codes(tc.open.back()), 41);
    auto* f = showPage();
    typeAll(tc.grid(f));  // the 7th cell holds 7
    // Taken after typing and before the save, so it holds the stored 40 and 41. Restoring just the
    // table's size would not be enough to pass.
    const auto before = snapshotAll();
    // Only the row with quantity 7 is refused, so the save breaks off at one row among many. In
    // SQLite ABORT undoes the failing statement alone and leaves the transaction open; rows
    // already removed or written by this save come back only if the save rolls back as a whole.
    testsupport::execute(dbPath, QString("CREATE TRIGGER boom BEFORE INSERT ON %1 WHEN NEW.Quantity = 7 "
                                         "BEGIN SELECT RAISE(ABORT, 'boom'); END")
                                     .arg(tc.table));
    page(f)->cmdSave->click();

    EXPECT_EQ(snapshotAll(), before);
    EXPECT_TRUE(page(f)->isUnsaved()) << "the mark stays until a save went through";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].title.startsWith("Error : ")) << boxes.shown[0].title.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("boom"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Location: ") + tc.form));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: SavePage Routine"));

    // Once the cause is gone the same page saves.
    testsupport::execute(dbPath, "DROP TRIGGER boom");
    // The page was not reloaded, so the typed values must still be in the grid and the failed
    // attempt must not have left a transaction open that blocks this one.
    page(f)->cmdSave->click();
    EXPECT_FALSE(page(f)->isUnsaved());
    EXPECT_EQ(stored().size(), tc.open.size());
}

// Runs body in a child process and returns how it ended.
int inChild(const std::function<void()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // Ends the child at once. A normal return would let it carry on with the remaining tests
        // as a second copy of the runner, and exit() would run the cleanup that belongs to the
        // parent.
        _exit(0);
    }
    int status = 0;
    // Waits for the child to end, so the file is not looked at while the child is still writing.
    // The status tells a kill from a normal exit.
    waitpid(pid, &status, 0);
    return status;
}

TEST_P(PageTable, ASaveKilledPartWayLeavesTheOldRowsAndAFileThatOpens)
{
    const auto& tc = GetParam();
    insertRow(tc.codes(tc.open.front()), 40);
    insertRow(tc.codes(tc.open.back()), 41);
    auto* f = showPage();
    typeAll(tc.grid(f));
    const auto before = snapshotAll();
    const int cells = int(tc.open.size());

    // Kills at the first insert, halfway and at the last one; table 2.2 with its 16 cells uses 1,
    // 8 and 16. The last is the sharpest case, as every new row has been reached but the save is
    // not complete.
    for (int killAt : {1, cells / 2, cells}) {
        const int status = inChild([&] {
            shell::OpenDatabaseConnection();  // a connection of the child's own
            // The hook is set inside the child and so exists only in its copy of the memory. The
            // parent's save at the end of the test runs without it.
            survey::GridTable::setInsertHook([killAt](int n) {
                if (n == killAt)
                    raise(SIGKILL);
            });
            page(f)->cmdSave->click();
        });
        // If the child ended in any other way, the hook never reached the wanted insert and the
        // comparison below would prove nothing about an interrupted save.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill at " << killAt;
        // SQLite undoes an unfinished transaction when the file is next read, so this look at the
        // tables also shows that the recovery works.
        EXPECT_EQ(snapshotAll(), before) << "kill at " << killAt;
        const auto check = rows("PRAGMA integrity_check");
        ASSERT_EQ(check.size(), 1u);
        EXPECT_EQ(check[0].first().toString(), "ok");
    }
    // The page's own connection goes on working on the recovered file.
    page(f)->cmdSave->click();
    EXPECT_FALSE(page(f)->isUnsaved());
    EXPECT_EQ(stored().size(), tc.open.size());
}

TEST_P(PageTable, AProcessKilledWhileSavingLeavesOldOrNewRowsNeverAMix)
{
    const auto& tc = GetParam();
    auto* f = showPage();
    auto* g = tc.grid(f);
    // The two complete sets, 1 upwards and 1001 upwards, are saved once each to record what the
    // tables look like after a whole save. Any other content found later must come from a save
    // that was cut in two.
    typeAll(g, 1);
    page(f)->cmdSave->click();
    const auto first = snapshotAll();
    typeAll(g, 1001);
    page(f)->cmdSave->click();
    const auto second = snapshotAll();
    ASSERT_NE(first, second);

    int saves = 0;  // saves the children finished before they were killed
    // Here the kill comes by the clock instead of at a chosen insert, so it can also fall into the
    // commit or between two saves. Four delays spread the moments.
    for (int delayMs : {20, 45, 70, 95}) {
        // The child sends one byte through this pipe after every finished save, which lets the
        // parent count them after the child is gone.
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(done[0]);
            shell::OpenDatabaseConnection();
            // Has no end of its own: the child saves until it is killed, or leaves if the pipe
            // cannot be written to. The two sets take turns, so each save replaces all the values
            // of the one before.
            for (int round = 0;; ++round) {
                typeAll(g, round % 2 ? 1001 : 1);
                page(f)->cmdSave->click();
                if (write(done[1], "s", 1) != 1)
                    _exit(1);
            }
        }
        // The parent must close its own copy of the writing end. Otherwise the reading loop below
        // would wait for ever, since the end of a pipe is reported only when no writer is left.
        close(done[1]);
        QThread::msleep(delayMs);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        char buf[256];
        for (ssize_t n; (n = read(done[0], buf, sizeof buf)) > 0;)
            saves += int(n);
        close(done[0]);
        const auto now = snapshotAll();
        // Either set is accepted, as the kill may come before or after a commit. What must never
        // appear is some cells from 1 upwards next to others from 1001 upwards.
        EXPECT_TRUE(now == first || now == second) << "a mix after a kill at " << delayMs << " ms";
    }
    EXPECT_GT(saves, 0) << "no kill fell after a finished save, so none could fall inside one";
}

TEST_P(PageTable, RowsOfOtherSitesAndYearsAreNeverTouched)
{
    const auto& tc = GetParam();
    const Cell c = tc.open.front();
    insertRow(tc.codes(c), 71, College, Campus + 1);       // another campus
    insertRow(tc.codes(c), 72, College + 1, Campus);       // another college
    insertRow(tc.codes(c), 73, College, Campus, 2012);     // another year
    // Collects the three foreign sets again whenever it is called, so the same query serves before
    // and after the save.
    const auto other = [&] {
        return std::vector{stored(College, Campus + 1), stored(College + 1, Campus), stored(College, Campus, 2012)};
    };
    const auto before = other();

    auto* f = showPage();
    auto* g = tc.grid(f);
    // All three rows carry the codes of this cell. It stays empty only if the load filters by
    // college, campus and year together; leaving out one of them would show 71, 72 or 73.
    EXPECT_EQ(g->GetText(c.col, c.row), "") << "another site's or year's answer shown";
    typeAll(g);
    page(f)->cmdSave->click();
    EXPECT_EQ(other(), before);
    EXPECT_EQ(stored().size(), tc.open.size());
}

TEST_P(PageTable, APageLoadedAgainForAnotherSiteStartsFromItsDesignState)
{
    const auto& tc = GetParam();
    const Cell c = tc.open.front();
    insertRow(tc.codes(c), 81);

    // Loaded and activated without being shown, as the campus print does.
    auto* f = forms::form(tc.form);
    f->Form_Activate();
    ASSERT_EQ(tc.grid(f)->GetText(c.col, c.row), "81");

    // The site changes while the page is still loaded with the answer 81. Showing it again must
    // clear the grid before loading, because the new site has no row that would overwrite the old
    // text.
    shell::ctx().CampusEmis = Campus + 5;
    f->Show();
    EXPECT_EQ(tc.grid(f)->GetText(c.col, c.row), "") << "the first site's answer carried over";
    // The save now runs for the new site with an empty grid and so must store nothing. A
    // carried-over 81 would appear here as an answer that site never gave.
    page(f)->cmdSave->click();
    EXPECT_TRUE(stored(College, Campus + 5).empty());
    EXPECT_EQ(stored().size(), 1u) << "the first site's rows are kept";

    // And after leaving, the next showing is a new window as well.
    shell::ctx().CampusEmis = Campus;
    forms::Registry::instance().unload(tc.form);
    f = showPage();
    EXPECT_EQ(tc.grid(f)->GetText(c.col, c.row), "81");
}

TEST_P(PageTable, CellsRefuseWhatTheirTypesRefuse)
{
    const auto& tc = GetParam();
    auto* g = tc.grid(showPage());
    // A set of the open cells for quick lookup; everything else in the grid, headings and totals
    // included, must refuse typing.
    std::set<std::pair<int, int>> open;
    for (const Cell& c : tc.open)
        open.insert({c.col, c.row});
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c = 1; c <= g->MaxCols(); ++c)
            if (!open.count({c, r})) {
                EXPECT_FALSE(g->typeText(c, r, "1")) << "locked cell " << c << "," << r << " took input";
            }
    const Cell c = tc.open.front();
    // Takes both limits themselves, 0 and 99999 for table 2.5, while -1 and 100000 are refused
    // below. This pins the range exactly, where a value in the middle would not.
    for (const char* good : {tc.min, tc.max}) {
        EXPECT_TRUE(g->typeText(c.col, c.row, good)) << good;
        EXPECT_EQ(g->GetText(c.col, c.row), good);
    }
    // Emptied first so that the last check can tell whether a refused entry left anything behind.
    // The refused texts cover numbers out of range, letters, a fraction and a piece of SQL, which
    // is turned down like any other text that is not a whole number.
    ASSERT_TRUE(g->typeText(c.col, c.row, ""));
    for (const char* bad : {tc.belowMin, tc.aboveMax, "abc", "1.5", "'; DELETE FROM tbl_StaffCount; --"})
        EXPECT_FALSE(g->typeText(c.col, c.row, bad)) << bad;
    EXPECT_EQ(g->GetText(c.col, c.row), "");
}

// The label serves as the name because the form would occur twice for the pages with two tables,
// and the names within a group must be unique.
INSTANTIATE_TEST_SUITE_P(Section2, PageTable, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
