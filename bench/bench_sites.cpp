// The site list of a large collection: frmSelectCollege filled from a
// survey of 3000 sites, beside its query alone in the same run.
#include "BenchFolder.h"
#include "platform/messages/MessageBox.h"
#include "core/CaptureContext.h"
#include "shell/frmSelectCollege.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Sites = 3000;

BenchFolder& collection()
{
    static BenchFolder f = [] {
        BenchFolder b;
        b.fillSites(Sites, 0);
        return b;
    }();
    return f;
}

// The fill of a fresh window from a fresh connection, as its load runs it:
// the query, the grid grown to every site and filled, the connection
// closed. The window's making, its connection's opening (counted apart as
// open_ms) and its unmaking stay out of the time.
void BM_SiteList_3000(benchmark::State& state)
{
    msg::ScriptedBackend boxes;
    msg::setBackend(&boxes);
    core::ctx().DatabasePath = collection().survey;
    bool full = true;
    double opening = 0;
    for (auto _ : state) {
        auto list = std::make_unique<shell::frmSelectCollege>();
        QElapsedTimer clock;
        clock.start();
        core::OpenDatabaseConnection();
        const qint64 opened = clock.nsecsElapsed();
        list->GetCollegeList();
        state.SetIterationTime(double(clock.nsecsElapsed() - opened) / 1e9);
        opening += double(opened) / 1e6;
        full = full && !list->gridcollege->GetText(4, Sites).isEmpty();
        list.reset();
        QCoreApplication::processEvents();  // as the tool's event loop would between two windows
    }
    state.counters["open_ms"] = benchmark::Counter(opening, benchmark::Counter::kAvgIterations);
    if (!full)
        state.SkipWithError("the list is not full");
    if (!boxes.shown.empty())
        state.SkipWithError(boxes.shown.front().text.toStdString().c_str());
    msg::setBackend(nullptr);
}
BENCHMARK(BM_SiteList_3000)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same query and its rows, with no window.
void BM_SiteListQuery_3000(benchmark::State& state)
{
    db::Connection c;
    c.Open(collection().survey, collection().password);
    int rows = 0;
    for (auto _ : state) {
        db::Recordset rs;
        rs.Open("Select collegename, collegeemisnumber, CampusEMISnumber,CampusName,sitetype from "
                "tbl_Generalinformation where surveyyear = ?",
                c, {QStringLiteral("2013")});
        rows = rs.RecordCount();
    }
    if (rows != Sites)
        state.SkipWithError("not every site was read");
}
BENCHMARK(BM_SiteListQuery_3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
