// A name search of the subject list as a user types it: one key more, then
// Search, on the subjects-qualified-to-teach page. Each search opens its
// own connection, lists the subjects whose name holds the text and places
// the first of them (or says it is already on a line). Run on the
// template's list and on one grown by thousands of added subjects.
#include "BenchFolder.h"
#include "personnel/frmEducatorTeaching1.h"
#include "platform/db/Connection.h"
#include "platform/messages/MessageBox.h"
#include "core/CaptureContext.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr double College = 700000011, Campus = 700000012;

BenchFolder& survey()
{
    static BenchFolder f;
    return f;
}

// Grows the subject list to the template's subjects and `added` more.
int growSubjectList(int added)
{
    db::Connection c;
    c.Open(survey().survey, survey().password);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT count(*) AS n FROM lst_Subject WHERE subjectcode LIKE '9%'"), c);
    const int have = rs.Field(QStringLiteral("n")).toInt();
    rs.Close();
    db::Transaction t(c);
    static const char* const words[] = {"Applied", "Electrical", "Principles", "Practice", "Theory", "Studies",
                                        "Engineering", "Management", "Science", "Drawing"};
    for (int i = have; i < added; ++i)
        c.Execute(QStringLiteral("INSERT INTO lst_Subject (subjectcode, description, programme) VALUES (?, ?, ?)"),
                  {QStringLiteral("9%1").arg(i, 7, 10, QLatin1Char('0')),
                   QStringLiteral("%1 %2 %3 L%4")
                       .arg(QString::fromLatin1(words[i % 10]), QString::fromLatin1(words[(i / 10) % 10]),
                            QString::fromLatin1(words[(i / 100) % 10]))
                       .arg(i % 7),
                   QStringLiteral("Report 191")});
    t.Commit();
    rs.Open(QStringLiteral("SELECT count(*) AS n FROM lst_Subject"), c);
    const int total = rs.Field(QStringLiteral("n")).toInt();
    rs.Close();
    return total;
}

void BM_SubjectSearch(benchmark::State& state)
{
    msg::ScriptedBackend boxes;
    msg::setBackend(&boxes);
    const int subjects = growSubjectList(int(state.range(0)));
    survey().captureSite(College, Campus);
    core::OpenDatabaseConnection();
    auto* page = forms::form<personnel::frmEducatorTeaching1>("frmEducatorTeaching1");
    page->setEducatorId(QStringLiteral("BENCH 1"));
    page->Form_Activate();
    personnel::SubjectPicker* picker = page->picker;
    picker->optname->setChecked(true);

    // The name as typed, one key at a time, up to what the box takes.
    const QString name = QStringLiteral("Electrical Principles").left(picker->txtsearch->maxLength());
    int typed = 0;
    for (auto _ : state) {
        typed = typed % int(name.size()) + 1;
        picker->txtsearch->setText(name.left(typed));
        picker->cmdGo->click();
    }
    state.counters["subjects"] = subjects;
    state.SetItemsProcessed(state.iterations());  // keys
    if (std::any_of(boxes.shown.begin(), boxes.shown.end(),
                    [](const msg::Box& b) { return b.title.startsWith(QLatin1String("Error")); }))
        state.SkipWithError("a search failed");
    forms::Registry::instance().unloadAll();
    msg::setBackend(nullptr);
}
BENCHMARK(BM_SubjectSearch)
    ->Arg(0)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
