// The cost of a connection: the tool opens a new one at every page load,
// totals query and subject search. BM_OpenDatabaseConnection is the tool's
// path (derived key, cached per password and file); BM_OpenWithPassphrase
// is SQLCipher keyed with the passphrase, stretching the key every time.
#include "BenchFolder.h"
#include "core/CaptureContext.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenDatabaseConnection(benchmark::State& state)
{
    BenchFolder folder;
    core::resetContext();
    core::ctx().DatabasePath = folder.survey;
    core::OpenDatabaseConnection();  // the first open of the process derives the key
    if (!core::SurveyConnection().isOpen()) {
        state.SkipWithError("the survey did not open");
        return;
    }
    for (auto _ : state) {
        core::OpenDatabaseConnection();
        core::CloseDatabaseConnection();
    }
    core::resetContext();
}
BENCHMARK(BM_OpenDatabaseConnection)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenWithPassphrase(benchmark::State& state)
{
    BenchFolder folder;
    for (auto _ : state) {
        db::Connection conn;
        try {
            conn.OpenWithPassphrase(folder.survey, folder.password);
        } catch (const db::DbError& e) {
            state.SkipWithError(qPrintable(e.description()));
            return;
        }
        conn.Close();
    }
}
BENCHMARK(BM_OpenWithPassphrase)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
