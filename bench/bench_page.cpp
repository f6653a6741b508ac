// Saving a full table 2.5 through frmPage3's Save, beside the same rows
// inserted with the bare SQLCipher C API in one transaction; and the same
// save when another program has saved elsewhere in the file just before.
#include "BenchFolder.h"
#include "institution/frmPage3.h"
#include "platform/messages/MessageBox.h"
#include "core/CaptureContext.h"

#include <QFile>
#include <functional>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

namespace {

// Times two ways of storing the same 112 counts for one site: a click on the page's Save, and a
// delete and insert written by hand. Both work on the one survey file of this process with the
// same site and year, and both walk OpenBlocks in the same order, so a cell gets the same number
// in each. The page is filled before its loop, so typing is not timed; the raw version prepares
// its statements inside the loop.
constexpr double College = 700000001, Campus = 700000002;

// A tool folder with a fresh survey, made once per process.
BenchFolder& survey()
{
    static BenchFolder f;
    return f;
}

// The open cells of table 2.5: the columns each row pair takes.
struct Block { int col, col2, row, row2; };
// Each entry is first column, last column, first row, last row, both ends included: 4 x 6 + 6 x 6
// + 1 x 10 + 7 x 6 = 112 cells.
constexpr Block OpenBlocks[] = {{7, 10, 3, 8}, {5, 10, 9, 14}, {4, 4, 15, 24}, {4, 10, 25, 30}};

// Saves table 2.5, shown as a page is before the user saves it (its
// activation reads what each save compares with the file) with every open
// cell typed, once per iteration; before each one, outside the time
// measured, `before` runs when given.
void saveTable25(benchmark::State& state, const std::function<void()>& before = {})
{
    msg::ScriptedBackend boxes;
    msg::setBackend(&boxes);
    survey().captureSite(College, Campus);
    auto* page = forms::form<institution::frmPage3>("frmPage3");
    page->Show();
    int n = 0;
    for (const Block& b : OpenBlocks)
        for (int r = b.row; r <= b.row2; ++r)
            for (int col = b.col; col <= b.col2; ++col)
                page->gridEnrolment->typeText(col, r, QString::number(++n));
    for (auto _ : state) {
        if (before) {
            state.PauseTiming();
            before();
            state.ResumeTiming();
        }
        page->cmdSave->click();
    }
    if (!boxes.shown.empty())
        state.SkipWithError(boxes.shown.front().text.toStdString().c_str());
    state.counters["rows"] = n;
    forms::Registry::instance().unloadAll();
    msg::setBackend(nullptr);
}

void BM_SavePage_Table25(benchmark::State& state) { saveTable25(state); }
BENCHMARK(BM_SavePage_Table25)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same save when another program has committed to the file before each
// one: the save reads the page's rows once more to compare them with what
// the page read.
void BM_SavePage_Table25_AfterAnotherSave(benchmark::State& state)
{
    db::Connection other;
    other.Open(survey().survey, survey().password);
    int elsewhere = 0;
    saveTable25(state, [&] {
        other.Execute("INSERT INTO tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, hostelname) VALUES (1, 1, ?)",
                      {QString::number(++elsewhere)});
    });
}
BENCHMARK(BM_SavePage_Table25_AfterAnotherSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawInsert_Table25(benchmark::State& state)
{
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(survey().survey);
    const QByteArray key = survey().password.toUtf8();
    // The key has to be given straight after opening, before anything reads the file.
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK) {
        state.SkipWithError("open failed");
        return;
    }
    auto exec = [&](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    // SQLCipher derives the key at the first read, not in sqlite3_key, so without this query the
    // first iteration would carry that cost.
    exec("select count(*) from sqlite_master");  // proves the key outside the timed loop
    int n = 0;
    for (auto _ : state) {
        exec("BEGIN");
        sqlite3_stmt* del = nullptr;
        // Removing the site's rows first leaves 112 of them after each iteration, however many
        // iterations or page saves came before.
        sqlite3_prepare_v2(db,
                           "DELETE FROM tbl_StudentRegistration WHERE CollegeEmisNumber = ? AND "
                           "CampusEmisNumber = ? AND SurveyYear = ?",
                           -1, &del, nullptr);
        sqlite3_bind_int64(del, 1, sqlite3_int64(College));
        sqlite3_bind_int64(del, 2, sqlite3_int64(Campus));
        sqlite3_bind_int(del, 3, 2013);
        sqlite3_step(del);
        sqlite3_finalize(del);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO tbl_StudentRegistration (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                           "ProgrammeRegistrationTypeCD, ProgrammeDurationTypeCD, GenderCD, Quantity) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)",
                           -1, &ins, nullptr);
        n = 0;
        for (const Block& b : OpenBlocks)
            for (int r = b.row; r <= b.row2; ++r)
                for (int col = b.col; col <= b.col2; ++col) {
                    sqlite3_bind_int64(ins, 1, sqlite3_int64(College));
                    sqlite3_bind_int64(ins, 2, sqlite3_int64(Campus));
                    sqlite3_bind_int(ins, 3, 2013);
                    sqlite3_bind_int(ins, 4, institution::frmPage3::registrationTypeOfRow(r));
                    // Grid column 4 is stored as 1 and column 10 as 7; on the next line odd rows
                    // become 1 and even rows 2.
                    sqlite3_bind_int(ins, 5, col - 3);
                    sqlite3_bind_int(ins, 6, r % 2 == 1 ? 1 : 2);
                    sqlite3_bind_int(ins, 7, ++n);
                    sqlite3_step(ins);
                    // Reset makes the statement ready to run again; all seven parameters are bound
                    // anew, so no old value remains.
                    sqlite3_reset(ins);
                }
        sqlite3_finalize(ins);
        if (!exec("COMMIT"))
            state.SkipWithError(sqlite3_errmsg(db));
    }
    state.counters["rows"] = n;
    sqlite3_close(db);
}
BENCHMARK(BM_RawInsert_Table25)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
