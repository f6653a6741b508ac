// Activating the page of table 3.8 with every one of its 190 cells stored:
// the control total, the load into the grid and the colour check.
#include "BenchFolder.h"
#include "learners_programme/NcvProgrammePage.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageBox.h"
#include "core/CaptureContext.h"

#include <benchmark/benchmark.h>

namespace {

// The constants and the folder are local to this file, so other benchmarks may use the same
// numbers without sharing rows.
constexpr double College = 700000011, Campus = 700000012;
// The registration type written to both tables; it ties the 190 cells to their control total.
constexpr int Level2 = 9;

BenchFolder& survey()
{
    static BenchFolder f;
    return f;
}

void BM_PageActivate_Table38(benchmark::State& state)
{
    msg::ScriptedBackend boxes;
    msg::setBackend(&boxes);
    survey().captureSite(College, Campus);
    // Serves as running quantity and as cell count: the stored values are 1, 2, 3 and so on.
    int n = 0;
    {
        db::Connection conn;
        conn.Open(survey().survey, survey().password);
        db::Transaction t(conn);
        // The survey file outlives one run of this function, so the rows of an earlier repetition
        // must go first. A table name cannot be bound as a parameter, hence arg().
        for (const char* table : {"tbl_StudentPopulationGroupNCV", "tbl_StudentRegistration"})
            conn.Execute(QStringLiteral("DELETE FROM %1 WHERE CollegeEmisNumber = ? AND CampusEmisNumber = ?")
                             .arg(QLatin1String(table)),
                         {College, Campus});
        // 19 programmes by 5 groups by 2 genders makes 190 rows, the last with quantity 190.
        for (int programme = 1; programme <= 19; ++programme)
            for (int group = 1; group <= 5; ++group)
                for (int gender = 1; gender <= 2; ++gender)
                    conn.Execute("INSERT INTO tbl_StudentPopulationGroupNCV (CollegeEmisNumber, CampusEmisNumber, "
                                 "ProgrammeRegistrationTypeCD, ProgrammeNCVCD, PopulationGroupCD, GenderCD, "
                                 "SurveyYear, Quantity) VALUES (?, ?, ?, ?, ?, ?, 2013, ?)",
                                 {College, Campus, Level2, programme, group, gender, ++n});
        // The sum of 1 to n, which is 190 * 191 / 2 = 18145, so the registration total agrees with
        // the cells. It needs the final n and so follows the loops.
        conn.Execute("INSERT INTO tbl_StudentRegistration (CollegeEmisNumber, CampusEmisNumber, "
                     "ProgrammeRegistrationTypeCD, ProgrammeDurationTypeCD, GenderCD, SurveyYear, Quantity) "
                     "VALUES (?, ?, ?, 1, 1, 2013, ?)",
                     {College, Campus, Level2, n * (n + 1) / 2});
        t.Commit();
    }
    auto* page = forms::form<learners_programme::frmPage8>("frmPage8");
    for (auto _ : state)
        page->Form_Activate();
    // Checked once after the loop, on the state the last activation left, so the checks cost no
    // measured time.
    if (!boxes.shown.empty())
        state.SkipWithError(boxes.shown.front().text.toStdString().c_str());
    else if (page->gridNCV->GetText(14, 23) != page->txtL2->text())
        state.SkipWithError("the stored cells did not come back");
    state.counters["cells"] = n;
    forms::Registry::instance().unloadAll();
    msg::setBackend(nullptr);
}
BENCHMARK(BM_PageActivate_Table38)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
