// The full staff survey of a site with 200 staff members, every staff
// table filled for each of them, printed to PDF through the personnel
// list's Print Full Staff Survey with "Print for all staff" ticked. The
// time reported is the run's time divided by the 200 staff members.
#include "BenchFolder.h"
#include "personnel/frmSelectEducator.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageBox.h"
#include "platform/print/Printer.h"
#include "core/CaptureContext.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr double College = 710000001, Campus = 710000002;
// Sets the rows filled, the number the list must show and the divisor of the time, so the three
// stay in step.
constexpr int Staff = 200;

// A survey whose site holds 200 staff members, each with every answer of
// every staff page, made once per process.
void fill(const BenchFolder& folder)
{
        // Each person gets 61 rows: 1 of details, 8 of training, 15 qualification types, 20 for
        // subjects, 12 months and 5 fields. All 12200 go into one transaction.
        db::Connection c;
        c.Open(folder.survey, folder.password);
        db::Transaction t(c);
        // The three leading values of the tables below. Their inserts name no columns, so the
        // order of the values must follow the order of the table's columns.
        const db::Params site{College, Campus, 2013};
        for (int i = 0; i < Staff; ++i) {
            // Differs for each person and is repeated in the other tables, which ties those rows
            // to the person: 801015009000 for the first, 801015009199 for the last.
            const QString id = QStringLiteral("80%1").arg(1015009000 + i);
            c.Execute("INSERT INTO tbl_staffdetail (CollegeEmisNumber, CampusEmisNumber, SiteType, StaffCategoryCD, "
                      "Title, Initials, Surname, IDnumber, citizenstatusCD, PersalNo, sacenumber, GenderCD, "
                      "dateofbirth, PopulationGroupCD, Cellphone, hometelephone, homelanguagecd, DisabilityCD, "
                      "disabilityother, personnelcategorycd, AppointmentnatureCD, RemunerationCD, DurationCD, "
                      "employeenumber, Nationality, SurveyYear) VALUES (?, ?, 2, 1, 'MR', 'AB', ?, ?, 1, '12345678', "
                      "'998877', 1, '1970-05-17', 1, '0821234567', '0211234567', 2, 7, '', 4, 1, 1, 1, 'E1234', "
                      "'South Africa', 2013)",
                      {College, Campus, QStringLiteral("SURNAME%1").arg(i, 3, 10, QLatin1Char('0')), id});
            for (int line = 1; line <= 8; ++line)
                c.Execute("INSERT INTO tbl_StaffTraining VALUES (?, ?, ?, ?, ?, ?, ?)",
                          site + db::Params{id, QStringLiteral("Course %1").arg(line), 10 * line,
                                            QStringLiteral("Provider %1").arg(line)});
            // The values vary with the code: 39 carries a text, codes up to 30 carry "0" in the
            // next column, and 38 to 40 end in 2 instead of 0. Code 3 thus ends in "0", 0.
            for (int code : {1, 3, 8, 14, 17, 22, 25, 30, 31, 33, 38, 39, 40, 44, 50})
                c.Execute("INSERT INTO tbl_StaffQualificationType VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                          site + db::Params{id, code, code == 39 ? QStringLiteral("Fitter and turner") : QString(""),
                                            code > 30 ? QString("") : QStringLiteral("0"),
                                            code >= 38 && code <= 40 ? 2 : 0});
            // The same ten codes, 11000001 to 11000010, go into both subject tables.
            for (int s = 1; s <= 10; ++s) {
                const QString subject = QString::number(11000000 + s);
                c.Execute("INSERT INTO tbl_LecturerQualificationSubject VALUES (?, ?, ?, ?, ?, 5, 3)",
                          site + db::Params{id, subject});
                c.Execute("INSERT INTO tbl_LecturerTeachingSubject VALUES (?, ?, ?, ?, ?, 2, 6, 5, 3)",
                          site + db::Params{id, subject});
            }
            for (int month = 1; month <= 12; ++month)
                c.Execute("INSERT INTO tbl_LecturerContactMonth VALUES (?, ?, ?, ?, ?)", site + db::Params{id, month});
            for (int field = 1; field <= 5; ++field)
                c.Execute("INSERT INTO tbl_LecturerTeachingFields VALUES (?, ?, ?, ?, ?, 4, 5, 3)",
                          site + db::Params{id, field});
        }
        t.Commit();
}

BenchFolder& staffSurvey()
{
    static BenchFolder f;
    // The comma expression calls fill and yields true, so the static runs it once, after f is
    // built. Later repetitions reuse the rows instead of inserting them again.
    static const bool filled = (fill(f), true);
    (void)filled;
    return f;
}

void BM_StaffSurvey_PerPerson(benchmark::State& state)
{
    msg::ScriptedBackend boxes;
    msg::setBackend(&boxes);
    staffSurvey().captureSite(College, Campus);
    QTemporaryDir out;
    // Set once before the loop, so making the backend is not timed.
    print::printer().setBackend(print::makePdfBackend(out.path() + "/staff.pdf"));
    print::PrinterDialog::script(true);

    auto* list = forms::form<personnel::frmSelectEducator>("frmSelectEducator");
    list->Show();
    // An error set before the loop keeps its body from running, so a short list is never timed as
    // if it were full.
    if (list->txtNumber->text() != QString::number(Staff))
        state.SkipWithError("the list does not hold the 200 staff members");
    for (auto _ : state) {
        // Ticked again for each run, before the clock starts.
        list->chAll->setChecked(true);
        const auto start = std::chrono::steady_clock::now();
        list->cmdPrintSurvey->click();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // The whole run shared out per person: a print of 10 seconds is reported as 50 ms.
        state.SetIterationTime(took.count() / Staff);
    }
    if (!boxes.shown.empty())
        state.SkipWithError(boxes.shown.front().text.toStdString().c_str());
    state.counters["staff"] = Staff;

    forms::Registry::instance().unloadAll();
    print::PrinterDialog::clearScript();
    // The backend writes into the temporary folder, which is removed when this function returns,
    // so the printer lets go of it first.
    print::printer().setBackend(nullptr);
    msg::setBackend(nullptr);
}
// The iteration count is fixed because the library would otherwise choose it from the reported
// time. That is a 200th of the real one, so it would repeat the full print far too often.
BENCHMARK(BM_StaffSurvey_PerPerson)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
