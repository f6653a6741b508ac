// What the start-up window's check of a chosen file costs: the engine's
// quick check of every page, on survey files of growing size.
#include "BenchFolder.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// Arg: the sites of the file, each with its General Information and 112 rows
// of table 2.5.
BenchFolder& surveyOf(int sites)
{
    static std::map<int, std::unique_ptr<BenchFolder>> made;
    auto& f = made[sites];
    if (!f) {
        f = std::make_unique<BenchFolder>();
        f->fillSites(sites, 112);
    }
    return *f;
}

void BM_QuickCheck(benchmark::State& state)
{
    BenchFolder& folder = surveyOf(int(state.range(0)));
    db::Connection c;
    c.Open(folder.survey, folder.password);
    QString verdict;
    for (auto _ : state)
        verdict = c.QuickCheck();
    if (verdict != "ok")
        state.SkipWithError(qPrintable(verdict));
    state.counters["MB"] = double(QFileInfo(folder.survey).size()) / (1 << 20);
}
BENCHMARK(BM_QuickCheck)->Arg(10)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
