#pragma once
// A page's tables against their grids, as one suite of cases: every open
// cell to its codes and back, 0 and empty cells, a statement failing mid
// save, a save killed part way, other sites and years, the design state
// for another site, and what the cells refuse. A test program instantiates
// it with a row per grid:
//   INSTANTIATE_TEST_SUITE_P(Section2, PageTable, ::testing::ValuesIn(cases()), ...);
// Include it in one file of a test program, or in several under names of
// their own (#define ORV_PAGE_TABLE OccupationalPageTable first), as the
// page conventions allow.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "core/CaptureContext.h"
#include "survey/GridTable.h"
#include "survey/SurveyPage.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QThread>
#include <csignal>
#include <functional>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace pagetest {

using Codes = std::vector<int>;

struct TableCase {
    const char* label;
    const char* form;
    grid::SurveyGrid* (*grid)(forms::Form*);
    const char* table;
    QStringList codeColumns;   // stored with each row, in the order codes() gives them
    std::vector<survey::Cell> open;    // the cells a user types into
    std::vector<survey::Cell> mapped;  // the cells a stored row can fill
    std::function<Codes(survey::Cell)> codes;  // the codes of a cell, as the questionnaire gives them
    // The limits of the open cells: taken at the edge, refused one past it.
    const char* min;
    const char* max;
    const char* belowMin;
    const char* aboveMax;
    // Every table the page saves in one go (default: the case's table alone).
    QStringList pageTables = {};
    // For a table shared with other pages: whether a row's codes are this
    // page's (the others' rows must stay as they are).
    std::function<bool(const Codes&)> owns = {};
    // Whether a typed 0 is stored (false: only counts that are not 0).
    bool storesZero = true;
    // A number with more decimals than the open cells take.
    const char* tooFine = "1.5";
    // The procedure text of the page's save errors.
    const char* saveProcedure = "SavePage Routine";
};

inline void PrintTo(const TableCase& c, std::ostream* os) { *os << c.label; }

// The cells of a block, row by row, and blocks joined.
inline std::vector<survey::Cell> block(int c, int r, int c2, int r2) { return survey::rowsThenColumns(c, r, c2, r2); }
inline std::vector<survey::Cell> join(std::initializer_list<std::vector<survey::Cell>> parts)
{
    std::vector<survey::Cell> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Runs body in a child process and returns how it ended.
inline int inChild(const std::function<void()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

class PageTableFixture : public pagetest::SiteTest, public ::testing::WithParamInterface<TableCase> {
protected:
    PageTableFixture() : SiteTest(100000001, 100000101) {}

    forms::Form* showPage()
    {
        auto* f = forms::form(GetParam().form);
        EXPECT_NE(f, nullptr);
        f->Show();
        return f;
    }
    survey::SurveyPage* page(forms::Form* f) { return dynamic_cast<survey::SurveyPage*>(f); }

    // The site's rows of the case's table in year, codes -> Quantity.
    std::map<Codes, double> stored() { return stored(College, Campus, 2013); }
    std::map<Codes, double> stored(double college, double campus, int year = 2013)
    {
        std::map<Codes, double> out;
        const auto rs = rows(QString("select * from %1 where CollegeEmisNumber = ? and CampusEmisNumber = ? and "
                                     "SurveyYear = ?")
                                 .arg(GetParam().table),
                             {college, campus, year});
        for (const QVariantMap& r : rs) {
            Codes k;
            for (const QString& c : GetParam().codeColumns)
                k.push_back(field(r, c).toInt());
            if (GetParam().owns && !GetParam().owns(k))
                continue;  // a row of another page that shares the table
            EXPECT_FALSE(out.count(k)) << "two rows with the same codes";
            out[k] = field(r, "Quantity").toDouble();
        }
        return out;
    }

    // The Quantity of every row of the site's table with these codes,
    // whichever page the codes belong to.
    std::vector<double> quantitiesOf(const Codes& codes)
    {
        QStringList where{"CollegeEmisNumber = ?", "CampusEmisNumber = ?", "SurveyYear = 2013"};
        db::Params p{College, Campus};
        for (std::size_t i = 0; i < codes.size(); ++i) {
            where << GetParam().codeColumns[int(i)] + " = ?";
            p << codes[i];
        }
        std::vector<double> out;
        const QString sql = QString("select Quantity from %1 where %2").arg(GetParam().table, where.join(" and "));
        for (const QVariantMap& r : rows(sql, p))
            out.push_back(field(r, "Quantity").toDouble());
        return out;
    }

    void insertRow(const Codes& codes, double quantity) { insertRow(codes, quantity, College, Campus); }
    void insertRow(const Codes& codes, double quantity, double college, double campus, int year = 2013)
    {
        const auto& tc = GetParam();
        QStringList marks;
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
        for (const QString& t : GetParam().pageTables.isEmpty() ? QStringList{GetParam().table} : GetParam().pageTables)
            s[t] = snapshot(dbPath, t);
        return s;
    }

    // Types i + 1 into the i-th open cell.
    void typeAll(grid::SurveyGrid* g, int offset = 1)
    {
        const auto& open = GetParam().open;
        for (std::size_t i = 0; i < open.size(); ++i)
            ASSERT_TRUE(g->typeText(open[i].col, open[i].row, QString::number(int(i) + offset)))
                << "cell " << open[i].col << "," << open[i].row;
    }
};

#ifndef ORV_PAGE_TABLE
#define ORV_PAGE_TABLE PageTable
#endif
class ORV_PAGE_TABLE : public PageTableFixture {};

TEST_P(ORV_PAGE_TABLE, EveryTypedCellIsStoredWithItsCodesAndComesBack)
{
    const auto& tc = GetParam();
    auto* f = showPage();
    auto* g = tc.grid(f);
    typeAll(g);
    EXPECT_TRUE(page(f)->isUnsaved());
    page(f)->cmdSave->click();
    EXPECT_FALSE(page(f)->isUnsaved());

    const auto got = stored();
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

TEST_P(ORV_PAGE_TABLE, EveryStoredRowFillsItsCellAndRowsOfNoCellAreDropped)
{
    const auto& tc = GetParam();
    std::set<Codes> cellCodes;
    for (std::size_t i = 0; i < tc.mapped.size(); ++i) {
        insertRow(tc.codes(tc.mapped[i]), double(i + 1));
        cellCodes.insert(tc.codes(tc.mapped[i]));
    }
    // Codes this page never writes: a first code of 0, every code 99, and
    // a last code of 99. On a shared table the last keeps the page's own
    // first code, so at least one stray row is the page's; those rows go
    // with the save, the other pages' rows stay.
    Codes firstZero = tc.codes(tc.mapped.front()), lastOff = firstZero;
    firstZero.front() = 0;
    lastOff.back() = 99;
    const std::vector<std::pair<Codes, double>> strays{
        {firstZero, 555}, {Codes(std::size_t(tc.codeColumns.size()), 99), 556}, {lastOff, 557}};
    const auto owned = [&](const Codes& k) { return !tc.owns || tc.owns(k); };
    ASSERT_TRUE(owned(lastOff)) << "no stray row of the page's own";
    ASSERT_TRUE(!tc.owns || !owned(firstZero) || !owned(strays[1].first)) << "no stray row of another page";
    for (const auto& [k, q] : strays) {
        ASSERT_FALSE(cellCodes.count(k)) << "a stray row that fills a cell";
        insertRow(k, q);
    }

    auto* f = showPage();
    auto* g = tc.grid(f);
    for (std::size_t i = 0; i < tc.mapped.size(); ++i)
        EXPECT_EQ(g->GetText(tc.mapped[i].col, tc.mapped[i].row), QString::number(i + 1))
            << "cell " << tc.mapped[i].col << "," << tc.mapped[i].row;
    // Totals are left out: a sum of the mapped values may come to the same.
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c = 1; c <= g->MaxCols(); ++c)
            if (!g->gridLayout().formulas.count({c, r})) {
                for (const auto& [k, q] : strays)
                    EXPECT_NE(g->GetText(c, r), QString::number(q)) << c << "," << r;
            }
    EXPECT_FALSE(page(f)->isUnsaved()) << "loading sets no mark";

    // Saving unchanged stores every mapped cell again (locked ones too) and
    // drops the rows that stood for no cell.
    page(f)->cmdSave->click();
    EXPECT_EQ(stored().size(), tc.mapped.size());
    for (const auto& [k, q] : strays) {
        if (owned(k))
            EXPECT_TRUE(quantitiesOf(k).empty()) << "the page's stray row " << q << " is kept";
        else
            EXPECT_EQ(quantitiesOf(k), std::vector<double>{q}) << "another page's row " << q << " is gone";
    }
}

TEST_P(ORV_PAGE_TABLE, ZeroIsStoredAndEmptiedCellsLoseTheirRow)
{
    const auto& tc = GetParam();
    const survey::Cell zero = tc.open.front(), emptied = tc.open.back();
    insertRow(tc.codes(emptied), 12);
    auto* f = showPage();
    auto* g = tc.grid(f);
    ASSERT_EQ(g->GetText(emptied.col, emptied.row), "12");
    ASSERT_TRUE(g->typeText(zero.col, zero.row, "0"));
    ASSERT_TRUE(g->typeText(emptied.col, emptied.row, ""));
    page(f)->cmdSave->click();
    const auto got = stored();
    if (tc.storesZero) {
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got.at(tc.codes(zero)), 0.0);
    } else {
        EXPECT_TRUE(got.empty()) << "a 0 is not stored";
    }

    forms::Registry::instance().unload(tc.form);
    g = tc.grid(showPage());
    EXPECT_EQ(g->GetText(zero.col, zero.row), tc.storesZero ? "0" : "");
    EXPECT_EQ(g->GetText(emptied.col, emptied.row), "");
}

TEST_P(ORV_PAGE_TABLE, AStatementFailingMidSaveLeavesEveryTableAsItWas)
{
    errorReportsExpected = true;
    const auto& tc = GetParam();
    insertRow(tc.codes(tc.open.front()), 40);
    insertRow(tc.codes(tc.open.back()), 41);
    auto* f = showPage();
    typeAll(tc.grid(f));  // the n-th cell holds n
    const auto before = snapshotAll();
    // The 7th cell's row fails, or the last one's in a smaller grid.
    const int failing = std::min(7, int(tc.open.size()));
    testsupport::execute(dbPath, QString("CREATE TRIGGER boom BEFORE INSERT ON %1 WHEN NEW.Quantity = %2 "
                                         "BEGIN SELECT RAISE(ABORT, 'boom'); END")
                                     .arg(tc.table)
                                     .arg(failing));
    page(f)->cmdSave->click();

    EXPECT_EQ(snapshotAll(), before);
    EXPECT_TRUE(page(f)->isUnsaved()) << "the mark stays until a save went through";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].title.startsWith("Error : ")) << boxes.shown[0].title.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("boom"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Location: ") + tc.form));
    EXPECT_TRUE(boxes.shown[0].text.contains(QString("Procedure: ") + tc.saveProcedure));

    // Once the cause is gone the same page saves.
    testsupport::execute(dbPath, "DROP TRIGGER boom");
    page(f)->cmdSave->click();
    EXPECT_FALSE(page(f)->isUnsaved());
    EXPECT_EQ(stored().size(), tc.open.size());
}

TEST_P(ORV_PAGE_TABLE, ASaveKilledPartWayLeavesTheOldRowsAndAFileThatOpens)
{
    const auto& tc = GetParam();
    insertRow(tc.codes(tc.open.front()), 40);
    insertRow(tc.codes(tc.open.back()), 41);
    auto* f = showPage();
    typeAll(tc.grid(f));
    const auto before = snapshotAll();
    const int cells = int(tc.open.size());

    for (int killAt : {1, cells / 2, cells}) {
        const int status = inChild([&] {
            core::OpenDatabaseConnection();  // a connection of the child's own
            survey::GridTable::setInsertHook([killAt](int n) {
                if (n == killAt)
                    raise(SIGKILL);
            });
            page(f)->cmdSave->click();
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill at " << killAt;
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

TEST_P(ORV_PAGE_TABLE, AProcessKilledWhileSavingLeavesOldOrNewRowsNeverAMix)
{
    const auto& tc = GetParam();
    auto* f = showPage();
    auto* g = tc.grid(f);
    typeAll(g, 1);
    page(f)->cmdSave->click();
    const auto first = snapshotAll();
    QElapsedTimer round;
    round.start();
    typeAll(g, 1001);
    page(f)->cmdSave->click();
    // The kills fall at fixed times or, for a grid whose round of typing
    // and saving takes longer (a large grid, a busy machine), at times that
    // grow with one round, so that some fall after a finished save.
    const double scale = std::max(1.0, double(round.elapsed()) / 20.0);
    const auto second = snapshotAll();
    ASSERT_NE(first, second);

    int saves = 0;  // saves the children finished before they were killed
    // On a busy machine a child may not finish its first save by the last
    // kill: later kills wait longer until one has, a few seconds at most.
    std::vector<int> delays{20, 45, 70, 95};
    for (std::size_t k = 0; k < delays.size(); ++k) {
        const int delayMs = int(delays[k] * scale);
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(done[0]);
            core::OpenDatabaseConnection();
            for (int round = 0;; ++round) {
                typeAll(g, round % 2 ? 1001 : 1);
                page(f)->cmdSave->click();
                if (write(done[1], "s", 1) != 1)
                    _exit(1);
            }
        }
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
        EXPECT_TRUE(now == first || now == second) << "a mix after a kill at " << delayMs << " ms";
        if (k + 1 == delays.size() && saves == 0 && delays.back() < 3000)
            delays.push_back(delays.back() * 2);
    }
    EXPECT_GT(saves, 0) << "no kill fell after a finished save, so none could fall inside one";
}

TEST_P(ORV_PAGE_TABLE, ASaveOverRowsAnotherProgramChangedSinceAsksFirst)
{
    const auto& tc = GetParam();
    auto* f = showPage();
    auto* g = tc.grid(f);
    typeAll(g);
    page(f)->cmdSave->click();
    const Codes first = tc.codes(tc.open.front());

    // Another program saves the table for another site: this page's rows
    // are as its save left them, and the next save asks nothing.
    insertRow(first, 500, College + 1, Campus + 1);
    typeAll(g, 2);
    page(f)->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(stored().at(first), 2.0);

    // Another program changes one of this page's rows.
    testsupport::execute(dbPath,
                         QString("update %1 set Quantity = 999 where rowid = (select rowid from %1 where "
                                 "CollegeEmisNumber = ? and CampusEmisNumber = ? and SurveyYear = 2013 limit 1)")
                             .arg(tc.table),
                         {College, Campus});
    const auto theirs = stored();
    typeAll(g, 3);
    boxes.answer(msg::IdNo);
    page(f)->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Another user has saved answers on this page since you opened it."));
    EXPECT_EQ(stored(), theirs) << "No stores nothing";
    EXPECT_TRUE(page(f)->isUnsaved());

    boxes.answer(msg::IdYes);
    page(f)->cmdSave->click();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(page(f)->isUnsaved());
    EXPECT_EQ(stored().at(first), 3.0);
}

TEST_P(ORV_PAGE_TABLE, RowsOfOtherSitesAndYearsAreNeverTouched)
{
    const auto& tc = GetParam();
    const survey::Cell c = tc.open.front();
    insertRow(tc.codes(c), 71, College, Campus + 1);       // another campus
    insertRow(tc.codes(c), 72, College + 1, Campus);       // another college
    insertRow(tc.codes(c), 73, College, Campus, 2012);     // another year
    const auto other = [&] {
        return std::vector{stored(College, Campus + 1), stored(College + 1, Campus), stored(College, Campus, 2012)};
    };
    const auto before = other();

    auto* f = showPage();
    auto* g = tc.grid(f);
    EXPECT_EQ(g->GetText(c.col, c.row), "") << "another site's or year's answer shown";
    typeAll(g);
    page(f)->cmdSave->click();
    EXPECT_EQ(other(), before);
    EXPECT_EQ(stored().size(), tc.open.size());
}

TEST_P(ORV_PAGE_TABLE, APageLoadedAgainForAnotherSiteStartsFromItsDesignState)
{
    const auto& tc = GetParam();
    const survey::Cell c = tc.open.front();
    insertRow(tc.codes(c), 81);

    // Loaded and activated without being shown, as the campus print does.
    auto* f = forms::form(tc.form);
    f->Form_Activate();
    ASSERT_EQ(tc.grid(f)->GetText(c.col, c.row), "81");

    core::ctx().CampusEmis = Campus + 5;
    f->Show();
    EXPECT_EQ(tc.grid(f)->GetText(c.col, c.row), "") << "the first site's answer carried over";
    page(f)->cmdSave->click();
    EXPECT_TRUE(stored(College, Campus + 5).empty());
    EXPECT_EQ(stored().size(), 1u) << "the first site's rows are kept";

    // And after leaving, the next showing is a new window as well.
    core::ctx().CampusEmis = Campus;
    forms::Registry::instance().unload(tc.form);
    f = showPage();
    EXPECT_EQ(tc.grid(f)->GetText(c.col, c.row), "81");
}

TEST_P(ORV_PAGE_TABLE, CellsRefuseWhatTheirTypesRefuse)
{
    const auto& tc = GetParam();
    auto* g = tc.grid(showPage());
    std::set<std::pair<int, int>> open;
    for (const survey::Cell& c : tc.open)
        open.insert({c.col, c.row});
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c = 1; c <= g->MaxCols(); ++c)
            if (!open.count({c, r})) {
                EXPECT_FALSE(g->typeText(c, r, "1")) << "locked cell " << c << "," << r << " took input";
            }
    const survey::Cell c = tc.open.front();
    for (const char* good : {tc.min, tc.max}) {
        EXPECT_TRUE(g->typeText(c.col, c.row, good)) << good;
        EXPECT_EQ(g->GetText(c.col, c.row), good);
    }
    ASSERT_TRUE(g->typeText(c.col, c.row, ""));
    for (const char* bad : {tc.belowMin, tc.aboveMax, "abc", tc.tooFine, "'; DELETE FROM tbl_StaffCount; --"})
        EXPECT_FALSE(g->typeText(c.col, c.row, bad)) << bad;
    EXPECT_EQ(g->GetText(c.col, c.row), "");
}

} // namespace pagetest
