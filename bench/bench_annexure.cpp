// Activating the last Annexure A page of a site that has all 184
// nationalities stored: its one load query, the enrolment total of table
// 2.3 and the site's total over the three pages with its colour check.
#include "BenchFolder.h"
#include "learners_detail/frmAnnexure.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageBox.h"
#include "core/CaptureContext.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double College = 700000011, Campus = 700000012;

BenchFolder& survey()
{
    static BenchFolder f;
    return f;
}

void BM_PageActivate_Annexure(benchmark::State& state)
{
    msg::ScriptedBackend boxes;
    msg::setBackend(&boxes);
    survey().captureSite(College, Campus);
    {
        db::Connection conn;
        conn.Open(survey().survey, survey().password);
        db::Transaction t(conn);
        conn.Execute("DELETE FROM tbl_AnnexureA");
        for (int code = 1; code <= 184; ++code)
            conn.Execute("INSERT INTO tbl_AnnexureA (CollegeEmisNumber, CampusEmisNumber, Nationality, gYear, "
                         "NumberOfStudents) VALUES (?, ?, ?, 2013, ?)",
                         {College, Campus, code, code});
        t.Commit();
    }
    core::OpenDatabaseConnection();
    auto* page = forms::form<learners_detail::frmAnnexure>("frmAnnexure4");
    for (auto _ : state)
        page->Form_Activate();
    if (!boxes.shown.empty())
        state.SkipWithError(boxes.shown.front().text.toStdString().c_str());
    else if (page->gridQual->GetText(5, 36) != "17020")
        state.SkipWithError("the total is not the sum of the 184 stored counts");
    forms::Registry::instance().unloadAll();
    msg::setBackend(nullptr);
}
BENCHMARK(BM_PageActivate_Annexure)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
