// The campus print of a site whose every page is filled in, to PDF; and a
// page's activation in a survey file of 300 such sites, beside
// BM_PageActivate_Table38 (one site) in the same run.
#include "BenchFolder.h"
#include "learners_detail/frmPage12_1.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageBox.h"
#include "core/CaptureContext.h"
#include "shell/frmMainMenu.h"
#include "survey/Questionnaire.h"
#include "survey/SurveyPage.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Whole numbers held as doubles, exact at this size. copySite adds multiples of 1000 to both, so
// this pair stays the source of each copy.
constexpr double College = 700000021, Campus = 700000022;

// Every open cell of every grid of a page gets an answer, as a user would
// type it: a tick, or a small number that fits every cell type in use.
void answerEverything(forms::Form* f)
{
    for (auto* g : f->findChildren<grid::SurveyGrid*>())
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c = 1; c <= g->MaxCols(); ++c) {
                if (g->cellLocked(c, r) || g->isRowHidden(r))
                    continue;
                if (g->gridLayout().typeAt(c, r).kind == grid::CellType::Check)
                    g->toggleCheck(c, r);
                else
                    g->typeText(c, r, QStringLiteral("1"));
            }
}

// A survey with one site filled in on every page of the campus print,
// through the pages' own Save.
struct FilledSite {
    BenchFolder folder;
    // A member, so that messages raised while the pages are filled can still be read after the
    // constructor is done; BM_CampusPrint checks them.
    msg::ScriptedBackend boxes;

    FilledSite()
    {
        msg::setBackend(&boxes);
        folder.captureSite(College, Campus);
        {
            // The block ends this connection before the first page is made. The year is stored as
            // text in this table.
            db::Connection conn;
            conn.Open(folder.survey, folder.password);
            conn.Execute("INSERT INTO tbl_GeneralInformation (CollegeEmisNumber, CampusEmisNumber, SurveyYear) "
                         "VALUES (?, ?, '2013')",
                         {College, Campus});
        }
        for (const QString& name : survey::questionnaire::campusPrint()) {
            auto* page = forms::form<survey::SurveyPage>(name);
            if (!page)
                continue;
            page->Show();
            // The choices of this page go through OK first, ten at most, so that answerEverything
            // types into the grids as they leave them.
            if (auto* occupational = dynamic_cast<learners_detail::frmPage12_1*>(page))
                for (int i = 0; i < 10 && i < occupational->cboSelect->count(); ++i) {
                    occupational->cboSelect->setCurrentIndex(i);
                    occupational->cmdOK->click();
                }
            answerEverything(page);
            // The GIS answers of the site and its hostel within their limits.
            for (auto* g : page->findChildren<grid::SurveyGrid*>())
                for (int r = 1; r <= g->MaxRows(); ++r)
                    for (int col = 1; col <= g->MaxCols(); ++col) {
                        // The 1 typed by answerEverything is below a minimum of 16 and above a
                        // maximum of -22. Cells with such limits are typed over here, found by
                        // their limits alone.
                        const grid::CellType t = g->gridLayout().typeAt(col, r);
                        if (t.kind == grid::CellType::Number && t.minimum >= 16)
                            g->typeText(col, r, QStringLiteral("25.5"));
                        else if (t.kind == grid::CellType::Number && t.maximum <= -22)
                            g->typeText(col, r, QStringLiteral("-30.5"));
                    }
            // Save has to come before Unload: copySite multiplies the rows stored in the file, not
            // what a page shows.
            page->cmdSave->click();
            page->Unload();
        }
        msg::setBackend(nullptr);
    }
};

FilledSite& site()
{
    static FilledSite s;
    return s;
}

void BM_CampusPrint(benchmark::State& state)
{
    // Fetched before the local backend is set, because the first call runs the FilledSite
    // constructor, which ends with setBackend(nullptr). The filling also stays out of the time,
    // which starts with the loop.
    FilledSite& s = site();
    msg::ScriptedBackend boxes;
    msg::setBackend(&boxes);
    QTemporaryDir out;
    print::PrinterDialog::script(true);
    core::ctx().EditMode = QStringLiteral("Edit");
    auto* menu = forms::form<shell::frmMainMenu>("frmMainMenu");
    menu->txtColEmis->setText(core::emisText(College));
    menu->txtCamEmis->setText(core::emisText(Campus));
    for (auto _ : state) {
        // A new backend on the same path for each iteration; making it is part of the time
        // measured.
        print::printer().setBackend(print::makePdfBackend(out.path() + "/campus.pdf"));
        menu->PrintCampusSurvey();
    }
    // One box from either the filling or the printing is enough to fail the run, whatever it says.
    if (!s.boxes.shown.empty() || !boxes.shown.empty())
        state.SkipWithError("a page reported an error");
    // The length of the print list, not a count taken from the printer.
    state.counters["jobs"] = double(survey::questionnaire::campusPrint().size());
    forms::Registry::instance().unloadAll();
    print::PrinterDialog::clearScript();
    // The backend is a pointer to the local boxes, so it must be cleared before the function
    // returns.
    msg::setBackend(nullptr);
}
BENCHMARK(BM_CampusPrint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The filled site copied to 299 more, table by table.
void copySite(db::Connection& c, int sites)
{
    db::Recordset tables;
    // In LIKE the underscore stands for any one character, so this takes names that start with tbl
    // and have at least one character more.
    tables.Open("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'tbl_%'", c);
    QStringList names;
    for (; !tables.AtEOF(); tables.MoveNext())
        names << tables.Field("name").toString();
    tables.Close();
    // One transaction for all tables, so that the hundreds of inserts per table do not each commit
    // on their own.
    db::Transaction t(c);
    for (const QString& table : names) {
        db::Recordset cols;
        cols.Open("PRAGMA table_info(" + table + ")", c);
        QStringList columns, chosen;
        for (; !cols.AtEOF(); cols.MoveNext()) {
            const QString col = cols.Field("name").toString();
            columns << col;
            // Runs parallel to columns: a site number becomes a placeholder, any other column
            // selects itself. CollegeEmisNumber, CampusEmisNumber, Quantity gives "?, ?,
            // Quantity".
            chosen << (col.compare("CollegeEmisNumber", Qt::CaseInsensitive) == 0  ? QStringLiteral("?")
                       : col.compare("CampusEmisNumber", Qt::CaseInsensitive) == 0 ? QStringLiteral("?")
                                                                                   : col);
        }
        cols.Close();
        // A table without both site numbers has no rows that belong to a site, so it is left as it
        // is.
        if (!columns.contains("CollegeEmisNumber", Qt::CaseInsensitive) ||
            !columns.contains("CampusEmisNumber", Qt::CaseInsensitive))
            continue;
        const int college = int(columns.indexOf(QRegularExpression("CollegeEmisNumber", QRegularExpression::CaseInsensitiveOption)));
        const int campus = int(columns.indexOf(QRegularExpression("CampusEmisNumber", QRegularExpression::CaseInsensitiveOption)));
        // Starts at 1 because the original counts as the first site: 300 sites means 299 copies.
        for (int s = 1; s < sites; ++s) {
            db::Params p;
            // The new numbers are bound in column order, whichever of the two comes first; the
            // original pair follows for the WHERE. For s = 150 the new ones are 700150021 and
            // 700150022.
            for (int i = 0; i < columns.size(); ++i)
                if (i == college)
                    p << College + 1000 * s;
                else if (i == campus)
                    p << Campus + 1000 * s;
            c.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE CollegeEmisNumber = ? AND "
                                     "CampusEmisNumber = ?")
                          .arg(table, columns.join(','), chosen.join(',')),
                      p << College << Campus);
        }
    }
    t.Commit();
}

void BM_PageActivate_Scale(benchmark::State& state)
{
    FilledSite& s = site();
    // Repetitions enter this function again, but the static runs the copying once per process; a
    // second run would insert the same site numbers again.
    static const bool copied = [&] {
        db::Connection c;
        c.Open(s.folder.survey, s.folder.password);
        copySite(c, 300);
        return true;
    }();
    (void)copied;
    msg::ScriptedBackend boxes;
    msg::setBackend(&boxes);
    // Copy 150 of 299, from the middle of the collection. The step of 1000 must match the one in
    // copySite, or the page would find no site.
    s.folder.captureSite(College + 1000 * 150, Campus + 1000 * 150);
    auto* page = forms::form<survey::SurveyPage>("frmPage8");
    for (auto _ : state)
        page->Form_Activate();
    if (!boxes.shown.empty())
        state.SkipWithError(boxes.shown.front().text.toStdString().c_str());
    state.counters["sites"] = 300;
    forms::Registry::instance().unloadAll();
    msg::setBackend(nullptr);
}
BENCHMARK(BM_PageActivate_Scale)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
