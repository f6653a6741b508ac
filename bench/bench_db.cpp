// The cost of a connection: the tool opens a new one at every page load,
// totals query and subject search. BM_OpenDatabaseConnection is the tool's
// path (derived key, cached per password and file); BM_OpenWithPassphrase
// is SQLCipher keyed with the passphrase, stretching the key every time.
#include "shell/CaptureContext.h"
#include "shell/ToolFolder.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A tool folder with a copy of the built template as the survey in use.
struct BenchFolder {
    QTemporaryDir dir;
    QString survey;
    QString password;

    BenchFolder()
    {
        const QString bin = QStringLiteral(ORV_BIN_DIR);
        for (const char* f : {shell::TemplateFileName, shell::ConfigFileName})
            QFile::copy(bin + "/" + f, dir.path() + "/" + f);
        survey = dir.path() + "/Bench.mdb";
        QFile::copy(bin + "/" + shell::TemplateFileName, survey);
        QFile(survey).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        password = QSettings(dir.path() + "/" + shell::ConfigFileName, QSettings::IniFormat)
                       .value("Database/Password")
                       .toString();
        shell::setToolFolder(dir.path());
    }
};

void BM_OpenDatabaseConnection(benchmark::State& state)
{
    BenchFolder folder;
    shell::resetContext();
    shell::ctx().DatabasePath = folder.survey;
    shell::OpenDatabaseConnection();  // the first open of the process derives the key
    if (!shell::SurveyConnection().isOpen()) {
        state.SkipWithError("the survey did not open");
        return;
    }
    for (auto _ : state) {
        shell::OpenDatabaseConnection();
        shell::CloseDatabaseConnection();
    }
    shell::resetContext();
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
