// The grid's costs: one user edit in the largest formula grid (the age table
// of NC(V) Level 2: 22 x 29, 494 input cells, 46 formulas).
#include "platform/grid/SurveyGrid.h"

#include <benchmark/benchmark.h>

namespace {

// Times two uses of the survey grid: typing into a large table whose totals are formulas, and
// drawing a long list page by page. The age table is built locked, then its input block is
// reopened; each row and column of that block has its own sum, with a grand total over the column
// totals. Typing walks through the block cell by cell, while the list run asks for the page count
// before it draws.
grid::GridLayout ageTableLayout()
{
    grid::GridLayoutBuilder b(22, 29);
    b.hideHeaders().lockAll().rowHeight(1, 14).rowHeight(2, 74.9);
    b.text(1, 1, "3.16").text(2, 1, "Age analysis for NC(V) Level 2").merge(2, 1, 20, 1);
    b.text(1, 2, "Year of Birth").text(21, 2, "TOTAL").text(22, 2, "Age in years");
    for (int c = 2; c <= 20; ++c)
        b.text(c, 2, QStringLiteral("Programme %1").arg(c - 1));
    for (int r = 3; r <= 28; ++r) {
        b.text(1, r, QString::number(1999 - r)).text(22, r, QString::number(r + 13));
        b.formula(21, r, QStringLiteral("SUM(C2R%1:C20R%1)").arg(r));
    }
    b.number({2, 3, 20, 28}, 0, 9999999.99, 0).unlock({2, 3, 20, 28});
    b.text(1, 29, "TOTALS").text(22, 29, "TOTALS");
    for (int c = 2; c <= 20; ++c)
        b.formula(c, 29, QStringLiteral("SUM(C%1R3:C%1R28)").arg(c));
    b.formula(21, 29, "SUM(C2R29:C20R29)");
    return b.build();
}

void BM_GridTypeOneCell(benchmark::State& state)
{
    grid::SurveyGrid g(ageTableLayout());
    g.resize(1200, 800);
    g.show();
    int n = 0;
    for (auto _ : state) {
        // Walks the 19 columns, then the 26 rows: n = 0 is column 2 row 3, n = 19 is column 2 row
        // 4, and n = 494 starts over. The first cell then gets 495 in place of 1, so a second
        // visit still changes the value.
        const int col = 2 + n % 19, row = 3 + (n / 19) % 26;
        if (!g.typeText(col, row, QString::number(n % 1000 + 1)))
            state.SkipWithError("edit refused");
        ++n;
    }
    benchmark::DoNotOptimize(g.GetText(21, 29));
}
BENCHMARK(BM_GridTypeOneCell);

} // namespace

namespace {

// A list grid of 200 rows, 4 text columns, headers shown, drawn page by
// page into the recording back end.
void BM_PrintListGrid(benchmark::State& state)
{
    grid::GridLayoutBuilder b(4, 200);
    b.showHeaders().lockAll();
    const QStringList heads{"ID Number", "Surname", "Initials", "Post"};
    for (int c = 1; c <= 4; ++c)
        b.text(c, 0, heads[c - 1]).colWidth(c, c == 2 ? 25 : 14);
    grid::SurveyGrid g(b.build());
    for (int r = 1; r <= 200; ++r) {
        g.SetText(1, r, QStringLiteral("800101%1").arg(r, 7, 10, QLatin1Char('0')));
        g.SetText(2, r, QStringLiteral("Surname %1").arg(r));
        g.SetText(3, r, QStringLiteral("AB"));
        g.SetText(4, r, QStringLiteral("Lecturer"));
    }
    auto& p = print::printer();
    p.setBackend(std::make_unique<print::RecordingBackend>());
    int pages = 0;
    for (auto _ : state) {
        const double right = p.Width() - 600, bottom = p.Height() - 600;
        pages = g.OwnerPrintPageCount(p, 600, 600, right, bottom);
        for (int page = 1; page <= pages; ++page) {
            // NewPage comes only between pages and EndDoc closes the job, so each iteration prints
            // a separate document.
            if (page > 1)
                p.NewPage();
            g.OwnerPrintDraw(p, 600, 600, right, bottom, page);
        }
        p.EndDoc();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintListGrid);

} // namespace
