// Tables 3.16 and 3.17: the row highlight of the user's cell, never of the
// page's own cursor nor on paper; the landscape print of 3.16 read back from
// PDF, followed by a portrait print of 3.17; and the cells the questionnaire
// names, against their stored rows.
#include "support/PageTest.h"
#include "support/PdfReadBack.h"

#include "learners_detail/frmPage9_10.h"
#include "learners_detail/frmPage9_10_1.h"
#include "survey/PrintUnseen.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using learners_detail::AgeTablePage;
using learners_detail::frmPage9_10;
using learners_detail::frmPage9_10_1;
using pagetest::field;

// Drives two age-table pages with simulated clicks and keys and compares what shows on the screen,
// on paper and in the database. A case carries a form name and a function that casts the form to
// its class and returns its grid, so one test body serves both pages. Highlight checks collect the
// yellow cells of the whole grid and compare them with an expected list built in the same order.
// Storage checks type, save, unload the form and show it again, so the second reading does not
// come from the widgets that were typed into.
grid::SurveyGrid* grid316(forms::Form* f) { return static_cast<frmPage9_10*>(f)->gridPage9_1; }
grid::SurveyGrid* grid317(forms::Form* f) { return static_cast<frmPage9_10_1*>(f)->gridPage9_1; }

// Columns and rows count from 1. The test also moves on to rowB + 1 and clicks lastRow + 1, so
// rowB must be smaller than lastRow and the grid needs a row beneath its last data row. lastCol
// has to lie outside col to col2, or the first click could not tell a row highlight from a mark on
// the clicked cell.
struct HighlightCase {
    const char* form;
    grid::SurveyGrid* (*grid)(forms::Form*);
    int firstRow, lastRow;  // the data rows
    int col, col2;          // the highlighted columns
    int lastCol;            // the last column of the grid
    int rowA, rowB;         // entered one after the other
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// HighlightCase. A failure then names the form instead of dumping bytes.
void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.form; }

class AgeTables : public pagetest::SiteTest {
protected:
    // The second number is the campus; the print test looks for it on the sheet as "Campus EMIS
    // NUMBER: 100000101".
    AgeTables() : SiteTest(100000001, 100000101) {}
    // Returns the base class that both pages share; a page's own grid is reached through grid316
    // or grid317. A test that unloads the form has to take a new pointer from here.
    AgeTablePage* show(const char* form)
    {
        auto* p = forms::form<AgeTablePage>(form);
        p->Show();
        return p;
    }
    // The cells of the grid painted yellow, as (col, row).
    static std::vector<survey::Cell> yellow(const grid::SurveyGrid* g)
    {
        std::vector<survey::Cell> out;
        // Rows form the outer loop because the vectors are compared element by element, and
        // cellsOfRow lists a row's columns in ascending order. Headings and totals are scanned
        // too, so a stray yellow cell there also fails the comparison.
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c = 1; c <= g->MaxCols(); ++c)
                if (g->cellBackColor(c, r) == Colours::Yellow)
                    out.push_back({c, r});
        return out;
    }
    // Both column ends are included: (12, 2, 20) gives 19 cells, from column 2 to column 20 of row
    // 12. The row comes first in the arguments but second in each cell.
    static std::vector<survey::Cell> cellsOfRow(int row, int col, int col2)
    {
        std::vector<survey::Cell> out;
        for (int c = col; c <= col2; ++c)
            out.push_back({c, row});
        return out;
    }
    static void clickCell(grid::SurveyGrid* g, int col, int row)
    {
        // The grid counts from 1 and the Qt model from 0, so column 5, row 12 becomes model row
        // 11, column 4.
        const QModelIndex at = g->model()->index(row - 1, col - 1);
        // A cell scrolled out of sight has its rectangle outside the viewport, and a click at its
        // centre would miss. visualRect answers in viewport coordinates, which is why the viewport
        // gets the click.
        g->scrollTo(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
    }
};

class RowHighlight : public AgeTables, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(RowHighlight, OnlyTheRowTheUserEnteredIsYellowInItsHighlightedColumns)
{
    const HighlightCase& hc = GetParam();
    auto* p = show(hc.form);
    grid::SurveyGrid* g = hc.grid(p);
    EXPECT_TRUE(yellow(g).empty()) << "the activation's first cell highlights nothing";
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));

    // In table 3.16 this is column 22 of row 28. Columns 2 to 20 of that row must turn yellow
    // while the clicked cell itself does not.
    clickCell(g, hc.lastCol, hc.rowA);  // a locked cell of the row enters it too
    EXPECT_EQ(yellow(g), cellsOfRow(hc.rowA, hc.col, hc.col2));
    clickCell(g, hc.col, hc.rowB);
    EXPECT_EQ(yellow(g), cellsOfRow(hc.rowB, hc.col, hc.col2)) << "only the last row entered stays yellow";
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(yellow(g), cellsOfRow(hc.rowB + 1, hc.col, hc.col2)) << "the arrow keys enter rows too";

    // A heading or total row is no row of answers.
    clickCell(g, hc.col, hc.lastRow + 1);
    // The click went to row 29 of table 3.16 or row 31 of table 3.17, the TOTALS row in both, so
    // row 11 must still be the yellow one.
    EXPECT_EQ(yellow(g), cellsOfRow(hc.rowB + 1, hc.col, hc.col2));

    // Loaded again, the page shows no highlight; typing keeps the one it has.
    forms::Registry::instance().unload(hc.form);
    // g belongs to the unloaded form, so the grid is taken again from the new page.
    p = show(hc.form);
    EXPECT_TRUE(yellow(hc.grid(p)).empty());
}

INSTANTIATE_TEST_SUITE_P(Ages, RowHighlight,
                         ::testing::Values(HighlightCase{"frmPage9_10", grid316, 3, 28, 2, 20, 22, 28, 10},
                                           HighlightCase{"frmPage9_10_1", grid317, 4, 30, 2, 11, 16, 30, 10}),
                         [](const auto& info) { return std::string(info.param.form); });

// The pixels of a PDF's first sheet that are highlight yellow.
int yellowPixels(const QString& pdf)
{
    // Drops the four characters of ".pdf", since pdftoppm adds its own ending: ages.pdf is passed
    // on as ages and read back from ages.png.
    const QString png = pdf.left(pdf.size() - 4);
    // With -singlefile only one page is rendered and no page number enters the file name. At 40
    // dots per inch a landscape A4 sheet gives roughly 468 by 331 pixels.
    QProcess::execute("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf, png});
    QImage img(png + ".png");
    // A null image has width and height 0, so the loops would count nothing and a failed
    // conversion would pass for a sheet without yellow.
    EXPECT_FALSE(img.isNull()) << "pdftoppm made no picture of " << pdf.toStdString();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Takes a range of colours, because scaling blends neighbouring pixels. Pure yellow
            // (255, 255, 0) counts; white does not, as its blue is 255.
            n += c.red() > 200 && c.green() > 200 && c.blue() < 100;
        }
    return n;
}

TEST_F(AgeTables, Table316PrintsLandscapeWholeAndTheNextPagePrintsPortraitNeitherWithAHighlight)
{
    ORV_REQUIRE_TOOL("pdftotext");
    QTemporaryDir out;
    const QString first = out.path() + "/ages.pdf";
    // Set before the first print so that both jobs go through this backend; each Printpage is
    // expected to give a PDF of its own.
    print::printer().setBackend(print::makePdfBackend(first));

    auto* p = show("frmPage9_10");
    grid::SurveyGrid* g = grid316(p);
    // The four corners of the answers, and a row the user is on.
    pagetest::typeInto(g, {{2, 3, "1101"}, {20, 3, "1102"}, {2, 28, "1103"}, {20, 28, "1104"}});
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    clickCell(g, 5, 12);
    // Without a highlight on the screen, the check for yellow on paper would prove nothing.
    ASSERT_FALSE(yellow(g).empty());
    p->Printpage();
    EXPECT_EQ(yellow(g), cellsOfRow(12, 2, 20)) << "the screen keeps its highlight";

    auto* next = show("frmPage9_10_1");
    pagetest::typeInto(grid317(next), {{13, 30, "2201"}});
    next->Printpage();

    const QStringList jobs = testsupport::pdfJobs(first);
    ASSERT_EQ(jobs.size(), 2);
    const auto [sheets, text] = testsupport::readPdf(jobs[0]);
    EXPECT_EQ(sheets, 1);
    const QSizeF landscape = testsupport::pdfPageSize(jobs[0]);
    EXPECT_NEAR(landscape.width(), 842, 2);
    EXPECT_NEAR(landscape.height(), 595, 2);
    // 4410 is typed nowhere: it is 1101 + 1102 + 1103 + 1104, so finding it shows that the grand
    // total was printed as well as the four corners.
    for (const char* s : {"Campus EMIS NUMBER: 100000101", "Student Information", "3.16", "Year of Birth",
                          ">=1997", "<=1972", "</=16", ">/=41", "TOTALS", "Age in", "1101", "1102", "1103",
                          "1104", "4410"})
        EXPECT_TRUE(text.contains(s)) << s << " is cut off:\n" << text.toStdString();
    EXPECT_EQ(yellowPixels(jobs[0]), 0) << "a highlighted row on paper";

    const auto [sheets2, text2] = testsupport::readPdf(jobs[1]);
    EXPECT_EQ(sheets2, 1);
    const QSizeF portrait = testsupport::pdfPageSize(jobs[1]);
    EXPECT_NEAR(portrait.width(), 595, 2);
    EXPECT_NEAR(portrait.height(), 842, 2);
    for (const char* s : {"3.17", "<=1971", ">/=42", "TOTALS", "2201"})
        EXPECT_TRUE(text2.contains(s)) << s << " is cut off:\n" << text2.toStdString();
}

TEST_F(AgeTables, APagePrintedUnseenCarriesNoHighlight)
{
    auto* p = show("frmPage9_10_1");
    ASSERT_TRUE(grid317(p)->typeText(2, 4, "3"));
    p->cmdSave->click();
    forms::Registry::instance().unload("frmPage9_10_1");
    // Set inside the callback and checked after it, so the test also proves that the page without
    // a highlight had loaded the stored 3.
    bool seen = false;
    ASSERT_TRUE(survey::withUnseen("frmPage9_10_1", [&](forms::Form& f) {
        static_cast<AgeTablePage&>(f).activateUnseen();
        seen = grid317(&f)->GetText(2, 4) == "3";
        EXPECT_TRUE(yellow(grid317(&f)).empty());
        EXPECT_EQ(static_cast<AgeTablePage&>(f).highlightedRow(), 0);
    }));
    EXPECT_TRUE(seen);
}

// Cells the questionnaire names, and the row each stores.
struct Named {
    const char* form;
    grid::SurveyGrid* (*grid)(forms::Form*);
    int col, row;
    const char* table;
    // Runs parallel to codes: codes[i] is the value expected in columns[i], so both lists need the
    // same length.
    QStringList columns;
    std::vector<int> codes;
};

void PrintTo(const Named& n, std::ostream* os) { *os << n.form << " (" << n.col << "," << n.row << ")"; }

class NamedCells : public AgeTables, public ::testing::WithParamInterface<Named> {};

TEST_P(NamedCells, AreStoredWithTheirProgrammeGenderAndAgeAndComeBack)
{
    const Named& n = GetParam();
    auto* p = show(n.form);
    ASSERT_TRUE(n.grid(p)->typeText(n.col, n.row, "0"));
    p->cmdSave->click();
    // SQL takes no placeholder for a table name, so the name from the case is put into the text
    // itself.
    const auto got = rows(QString("select * from %1").arg(n.table));
    ASSERT_EQ(got.size(), 1u);
    for (qsizetype i = 0; i < n.columns.size(); ++i)
        EXPECT_EQ(field(got[0], n.columns[i]).toInt(), n.codes[std::size_t(i)]) << n.columns[i].toStdString();
    EXPECT_EQ(field(got[0], "Quantity").toInt(), 0) << "a typed 0 is stored";
    forms::Registry::instance().unload(n.form);
    EXPECT_EQ(n.grid(show(n.form))->GetText(n.col, n.row), "0");
}

// In 3.16 the programme code is the column less 1: column 20 gives 19. In 3.17 each programme has
// a male and a female column, and its codes do not follow the column order: column 2 is type 6,
// male, while column 11 is type 3, female. Open-ended age rows store their limit, as 16 or 41.
INSTANTIATE_TEST_SUITE_P(
    Ages, NamedCells,
    ::testing::Values(
        // "Primary Health" born ">=1997"; and born "<=1972".
        Named{"frmPage9_10", grid316, 20, 3, "tbl_StudentAgeLevel2", {"ProgrammeNCVCD", "Age"}, {19, 16}},
        Named{"frmPage9_10", grid316, 2, 28, "tbl_StudentAgeLevel2", {"ProgrammeNCVCD", "Age"}, {1, 41}},
        // Female, "Occupational Qualification", born 1996; and born "<=1971".
        Named{"frmPage9_10_1", grid317, 11, 5, "tbl_StudentAgeEnrolment", {"ProgrammeTypeCD", "GenderCD", "Age"},
              {3, 2, 17}},
        Named{"frmPage9_10_1", grid317, 2, 30, "tbl_StudentAgeEnrolment", {"ProgrammeTypeCD", "GenderCD", "Age"},
              {6, 1, 42}}),
    [](const auto& info) {
        // The form name alone would occur twice, and GoogleTest needs unique names; the first case
        // becomes frmPage9_10_20_3.
        return std::string(info.param.form) + "_" + std::to_string(info.param.col) + "_" +
               std::to_string(info.param.row);
    });

TEST_F(AgeTables, TheGridsAreAsDesigned)
{
    auto* p = show("frmPage9_10");
    // The last list holds merged blocks as first column, first row, last column, last row: {2, 1,
    // 20, 1} joins columns 2 to 20 of row 1.
    pagetest::expectGrid(grid316(p), 22, 29,
                         {{1, 1, "3.16"},
                          {1, 2, "Year of Birth"},
                          {2, 2, "Civil Engineering and Building Construction"},
                          {5, 2, "Electrical Infrastructure and Construction "},
                          {17, 2, "Safety and Society"},
                          {18, 2, "Tourism "},
                          {20, 2, "Primary Health"},
                          {21, 2, "TOTAL"},
                          {22, 2, "Age in years"},
                          {1, 3, ">=1997"},
                          {1, 4, "1996"},
                          {1, 27, "1973"},
                          {1, 28, "<=1972"},
                          {22, 3, "</=16"},
                          {22, 27, "40"},
                          {22, 28, ">/=41"},
                          {1, 29, "TOTALS"},
                          {22, 29, "TOTALS"}},
                         {{2, 1, 20, 1}});
    auto* q = show("frmPage9_10_1");
    pagetest::expectGrid(grid317(q), 16, 31,
                         {{1, 1, "3.17"},
                          {2, 2, "Report 191\n(N1 - N3)"},
                          {10, 2, "Occupational Qualification"},
                          {12, 2, "Other\n(all other programmes)"},
                          {14, 2, "TOTAL"},
                          {2, 3, "Male "},
                          {15, 3, "Female"},
                          {1, 4, ">=1997"},
                          {1, 29, "1972"},
                          {1, 30, "<=1971"},
                          {16, 4, "</=16"},
                          {16, 30, ">/=42"},
                          {16, 31, "TOTALS"}},
                         {{2, 1, 16, 1}, {1, 2, 1, 3}, {2, 2, 3, 2}, {14, 2, 15, 2}, {16, 2, 16, 3}});
    // Male columns add up in column 14 and female ones in column 15. Row 4 gives 1 + 2 = 3 and 4;
    // down to row 31, column 2 gives 1 + 8 = 9 and column 14 gives 3 + 8 = 11.
    pagetest::typeInto(grid317(q), {{2, 4, "1"}, {4, 4, "2"}, {13, 4, "4"}, {2, 30, "8"}});
    pagetest::expectTexts(grid317(q), {{14, 4, "3"}, {15, 4, "4"}, {14, 31, "11"}, {2, 31, "9"}});
}

} // namespace
