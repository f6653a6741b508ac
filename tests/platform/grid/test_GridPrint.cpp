// Printing a grid: pages, texts in place, read back from a PDF.
#include "platform/grid/GridPrintable.h"
#include "platform/grid/SurveyGrid.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace grid;

namespace {

// The rectangle is left, top, width and height, so it ends at 11300 across and 15000 down. A twip
// is 1/1440 inch, which makes A4 about 11906 by 16838.
const QRectF kPortrait(600, 1000, 10700, 14000);  // twips on A4

// Paints pages 1..n of the grid into a PDF at 1440 dpi (one unit a twip),
// one sheet each, and returns what pdftotext reads, sheets parted by \f.
QString printToPdfText(const SurveyGrid& grid, const QRectF& rect, int pages = 0)
{
    // The folder and the PDF in it are deleted when the function returns, which is after pdftotext
    // has read the file.
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.pdf");
    {
        // The inner block ends the painter first and then the writer, so the file is complete
        // before pdftotext opens it.
        QPdfWriter pdf(path);
        pdf.setResolution(1440);
        // With no margins the origin is the corner of the paper, and the rectangle's coordinates
        // count from there.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&pdf);
        const print::Printable& item = grid.printable();
        // With pages left at 0 the grid's own page count for this rectangle is used.
        const int n = pages > 0 ? pages : item.pageCount(rect);
        for (int page = 1; page <= n; ++page) {
            if (page > 1)
                pdf.newPage();
            item.paint(p, rect, page);
        }
    }
    QProcess run;
    // The -layout option keeps texts of one row on one line in their order across the page, which
    // the tests rely on; the final dash sends the text to standard output.
    run.start("pdftotext", {"-layout", path, "-"});
    run.waitForFinished();
    return QString::fromUtf8(run.readAllStandardOutput());
}

// Gives the first line that contains the text, or -1. It matches parts of words too, and a caller
// must rule out -1 before using the result as an index.
int lineOf(const QStringList& lines, const QString& text)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

// A small form: a merged heading with a line break, labels, numbers, a
// formula, a check box, a hidden row and column, colours.
GridLayout formLayout()
{
    GridLayoutBuilder b(5, 6);
    b.colWidth(1, 6).colWidth(2, 30).colWidth(3, 10).colWidth(4, 10).colWidth(5, 10);
    b.rowHeight(1, 30);
    // The merge runs from column 2 to column 5 of row 1. The "2.5" stands in column 1, which is
    // hidden below, so it must not turn up in print.
    b.text(1, 1, "2.5").text(2, 1, "Learners by\nprogramme").merge(2, 1, 5, 1);
    b.text(3, 2, "Male").text(4, 2, "Female").text(5, 2, "TOTAL");
    const QStringList labels{"Engineering", "Hospitality", "Hidden line", "Tourism"};
    for (int i = 0; i < labels.size(); ++i) {
        // The labels fill rows 3 to 6, which puts "Hidden line" in row 5, the row hidden below.
        const int row = 3 + i;
        // Each row's total adds its own columns 3 and 4; in row 3 the formula is C3R3+C4R3.
        b.text(2, row, labels[i]).formula(5, row, QString("C3R%1+C4R%1").arg(row));
    }
    // Everything is locked first and the number cells are opened after it; the other way round
    // they would end up locked.
    b.number({3, 3, 4, 6}, 0, 99999).lockAll().unlock({3, 3, 4, 6}).hideRow(5).hideCol(1);
    b.backColor({5, 3, 5, 6}, Colours::LightGrey).check({1, 3, 1, 3});
    return b.build();
}

} // namespace

TEST(GridPrint, AFormPrintsItsTextsInPlaceWithoutEverBeingShown)
{
    SurveyGrid grid(formLayout());
    grid.SetText(3, 3, 12);
    grid.SetText(4, 3, 30);
    grid.SetText(3, 4, 7);
    grid.SetText(3, 5, 999);  // in the hidden row
    ASSERT_FALSE(grid.isVisible());
    EXPECT_EQ(grid.printable().pageCount(kPortrait), 1);

    const QStringList lines = printToPdfText(grid, kPortrait).split('\n');
    const int heading = lineOf(lines, "Learners by");
    const int heading2 = lineOf(lines, "programme");
    const int labels = lineOf(lines, "Female");
    const int eng = lineOf(lines, "Engineering");
    const int hosp = lineOf(lines, "Hospitality");
    const int tour = lineOf(lines, "Tourism");
    ASSERT_GE(heading, 0);
    EXPECT_GT(heading2, heading);  // the line break holds
    EXPECT_GT(labels, heading2);
    EXPECT_GT(eng, labels);
    EXPECT_GT(hosp, eng);
    EXPECT_GT(tour, hosp);
    // The total is worked out for print although the grid was never shown: 12 + 30 = 42.
    EXPECT_TRUE(lines[eng].contains(QRegularExpression("Engineering\\s+12\\s+30\\s+42"))) << lines[eng].toStdString();
    // The Female cell is empty: it prints nothing and counts as 0, so only the 7 and its total of
    // 7 follow the label.
    EXPECT_TRUE(lines[hosp].contains(QRegularExpression("Hospitality\\s+7\\s+7"))) << lines[hosp].toStdString();
    // Hidden rows and columns stay off the paper.
    EXPECT_EQ(lineOf(lines, "Hidden line"), -1);
    EXPECT_EQ(lineOf(lines, "999"), -1);
    EXPECT_EQ(lineOf(lines, "2.5"), -1);
    // Male stands over its numbers, left of Female.
    EXPECT_LT(lines[labels].indexOf("Male"), lines[labels].indexOf("Female"));
}

TEST(GridPrint, TextsListWhatAPageShows)
{
    SurveyGrid grid(formLayout());
    grid.SetText(4, 6, 5);
    const QStringList texts = grid.printable().texts(kPortrait, 1);
    // Column 1 is hidden, so the heading comes first, and its line break is kept in the list.
    EXPECT_EQ(texts.first(), "Learners by\nprogramme");
    EXPECT_TRUE(texts.contains("Tourism"));
    EXPECT_EQ(texts.count("5"), 2);  // the value and its row total
    EXPECT_FALSE(texts.contains("Hidden line"));
    // A page past the last one gives an empty list.
    EXPECT_TRUE(grid.printable().texts(kPortrait, 2).isEmpty());
}

TEST(GridPrint, AMergedBlockIsDrawnOnceOverItsWidth)
{
    SurveyGrid grid(formLayout());
    // printable() returns the general interface; the cast reaches the blocks, which only the
    // grid's own kind of printable offers.
    const auto* gp = dynamic_cast<const GridPrintable*>(&grid.printable());
    ASSERT_NE(gp, nullptr);
    const auto blocks = gp->blocks(kPortrait, 1);
    int headings = 0;
    for (const auto& b : blocks)
        if (b.col == 2 && b.row == 1) {
            ++headings;
            // The merged cell covers column 2, 30 wide, and columns 3 to 5, 10 wide each.
            EXPECT_DOUBLE_EQ(b.rect.width(), colWidthTwips(30) + 3 * colWidthTwips(10));
            EXPECT_DOUBLE_EQ(b.rect.height(), rowHeightTwips(30));
            EXPECT_DOUBLE_EQ(b.rect.left(), kPortrait.left());  // column 1 is hidden
        }
    EXPECT_EQ(headings, 1);
}

namespace {

// A list with four columns whose titles stand in row 0, the header row; the data rows count from
// 1.
GridLayout listLayout(int rows)
{
    GridLayoutBuilder b(4, rows);
    b.showHeaders().sortable().lockAll();
    const QStringList heads{"ID Number", "Surname", "Initials", "Post"};
    for (int c = 1; c <= 4; ++c)
        b.text(c, 0, heads[c - 1]).colWidth(c, c == 2 ? 25 : 14);
    return b.build();
}

} // namespace

TEST(GridPrint, ATwoHundredRowListPrintsOnSeveralPagesWithItsHeaderOnEach)
{
    SurveyGrid grid(listLayout(200));
    for (int r = 1; r <= 200; ++r) {
        // The row number is padded with zeros to six digits, so row 7 gives 8001015000007 and each
        // number has 13 digits.
        grid.SetText(1, r, QString("8001015%1").arg(r, 6, 10, QChar('0')));
        grid.SetText(2, r, QString("Surname %1").arg(r));
    }
    const int pages = grid.printable().pageCount(kPortrait);
    // The header takes one row's height on each page and is subtracted before dividing. At 20
    // twips a point a row is 255 twips: (14000 - 255) / 255 gives 53 whole rows, and 200 rows need
    // 4 pages.
    const double rowsPerPage = std::floor((kPortrait.height() - rowHeightTwips(12.75)) / rowHeightTwips(12.75));
    EXPECT_EQ(pages, int(std::ceil(200 / rowsPerPage)));
    ASSERT_GT(pages, 1);

    QStringList seen;
    for (int page = 1; page <= pages; ++page) {
        const QStringList texts = grid.printable().texts(kPortrait, page);
        // The header's four titles come before the rows in each page's list.
        EXPECT_EQ(texts.mid(0, 4), (QStringList{"ID Number", "Surname", "Initials", "Post"})) << page;
        // The space in "Surname " leaves out the header's own "Surname", so only data rows are
        // collected.
        for (const QString& t : texts)
            if (t.startsWith("Surname "))
                seen << t;
    }
    // Exactly 200 entries, compared in order below, show that no row is lost or repeated where one
    // page ends and the next begins.
    ASSERT_EQ(seen.size(), 200);
    for (int r = 1; r <= 200; ++r)
        EXPECT_EQ(seen[r - 1], QString("Surname %1").arg(r));

    // pdftotext puts a form feed after each page, so the empty piece behind the last one is
    // dropped.
    const QStringList sheets = printToPdfText(grid, kPortrait).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), pages);
    // The white space after the 1 matters: without it "Surname 10" would satisfy the check as
    // well.
    EXPECT_TRUE(sheets.first().contains("Surname 1\n") || sheets.first().contains(QRegularExpression("Surname 1\\s")));
    EXPECT_TRUE(sheets[pages - 1].contains("Surname 200"));
    EXPECT_FALSE(sheets.first().contains("Surname 200"));
    for (int page = 0; page < pages; ++page)
        EXPECT_TRUE(sheets[page].contains("ID Number")) << page;
}

TEST(GridPrint, AListPrintsDownToItsLastFilledRow)
{
    SurveyGrid grid(listLayout(500));
    // Only 10 of the 500 rows are filled, and the empty rows behind them must not add pages.
    for (int r = 1; r <= 10; ++r)
        grid.SetText(2, r, QString("Name %1").arg(r));
    EXPECT_EQ(grid.printable().pageCount(kPortrait), 1);
}

TEST(GridPrint, RowsThatDoNotFitGoOnToTheNextPage)
{
    GridLayoutBuilder b(1, 5);
    for (int r = 1; r <= 5; ++r)
        b.rowHeight(r, 100).text(1, r, QString("row %1").arg(r));  // 2000 twips each
    SurveyGrid grid(b.build());
    // Two rows take 4000 of the 4500 twips, and the third does not fit in the 500 that remain. A
    // row is not split, so five rows make pages of 2, 2 and 1.
    const QRectF rect(0, 0, 5000, 4500);
    EXPECT_EQ(grid.printable().pageCount(rect), 3);
    EXPECT_EQ(grid.printable().texts(rect, 1), (QStringList{"row 1", "row 2"}));
    EXPECT_EQ(grid.printable().texts(rect, 3), (QStringList{"row 5"}));
    // A hidden row takes no height, so row 3 moves up to the first page.
    grid.RowHidden(2, true);
    EXPECT_EQ(grid.printable().texts(rect, 1), (QStringList{"row 1", "row 3"}));
}

namespace {

// Runs a program to its end and returns its standard output. If the program cannot start, the
// result is empty and the checks on the text fail.
QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The process printer pointed at a PDF file for one test.
class GridPrinterTest : public ::testing::Test {
protected:
    // The printer is shared by the whole process, so the back end and orientation set here stay in
    // force until something sets them again.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        out = dir.filePath("page.pdf");
        print::printer().setBackend(print::makePdfBackend(out));
        print::printer().setOrientation(print::Portrait);
    }
    void TearDown() override
    {
        // A test that stopped at a failed assertion may leave a document open; it is dropped
        // before the back end it belongs to is replaced.
        print::printer().KillDoc();
        // The file's folder goes with the test: leave no back end aimed at it.
        print::printer().setBackend(std::make_unique<print::RecordingBackend>());
    }
    QTemporaryDir dir;
    QString out;
};

} // namespace

TEST_F(GridPrinterTest, AHeadingAndTwoGridsPrintThroughThePrinter)
{
    auto& p = print::printer();
    SurveyGrid form(formLayout());
    form.SetText(3, 3, 12);
    SurveyGrid list(listLayout(200));
    for (int r = 1; r <= 200; ++r)
        list.SetText(2, r, QString("Surname %1").arg(r));

    p.FontName = "Times New Roman";
    p.FontSize = 12;
    // The heading starts at 600 and the form at 1200, so the heading stays above the grid.
    p.CurrentY = 600;
    p.Print("Campus EMIS NUMBER: 123456789");
    // The numbers are the left, top, right and bottom edges, not a width and height, followed by
    // the page.
    form.OwnerPrintDraw(p, 600, 1200, p.Width() - 600, p.Height() - 600, 1);
    // The page count depends on the rectangle, so it has to be asked with the same edges that the
    // drawing below uses.
    const int pages = list.OwnerPrintPageCount(p, 600, 600, p.Width() - 600, p.Height() - 600);
    ASSERT_GT(pages, 1);
    // The form already stands on the first sheet, so each list page begins with a NewPage. That
    // gives pages + 1 sheets, and the list starts at sheets[1].
    for (int page = 1; page <= pages; ++page) {
        p.NewPage();
        list.OwnerPrintDraw(p, 600, 600, p.Width() - 600, p.Height() - 600, page);
    }
    // The document must be ended before the tools below read the file.
    p.EndDoc();

    const QStringList sheets = runTool("pdftotext", {"-layout", out, "-"}).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(sheets.size(), pages + 1);
    const QStringList first = sheets[0].split('\n');
    const int heading = lineOf(first, "Campus EMIS NUMBER: 123456789");
    ASSERT_GE(heading, 0);
    EXPECT_GT(lineOf(first, "Learners by"), heading);
    EXPECT_TRUE(first[lineOf(first, "Engineering")].contains(QRegularExpression("Engineering\\s+12\\s+12")));
    EXPECT_TRUE(sheets[1].contains("Surname 1"));
    EXPECT_TRUE(sheets[pages].contains("Surname 200"));

    const QString fonts = runTool("pdffonts", {out});
    // The heading's serif font and the grid's sans serif font must both be in the file, so the
    // font set on the printer does not take over the grid's texts. Which of the names appears
    // depends on the fonts installed.
    EXPECT_TRUE(fonts.contains("LiberationSerif") || fonts.contains("TimesNewRoman")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSans") || fonts.contains("Arial")) << fonts.toStdString();
}

TEST(GridPrintRecording, TheRecordingBackEndListsTheTextsOfEachPage)
{
    auto rec = std::make_unique<print::RecordingBackend>();
    // The printer takes ownership of the back end, so a plain pointer is kept for reading the
    // record. It stays valid only while this back end is the one set.
    auto* recorded = rec.get();
    print::printer().setBackend(std::move(rec));
    SurveyGrid list(listLayout(60));
    // The object name is what identifies the grid in the record.
    list.setObjectName("gridStaff");
    for (int r = 1; r <= 60; ++r)
        list.SetText(2, r, QString("Surname %1").arg(r));
    const QRectF rect(600, 600, 10000, 5000);
    const int pages = list.printable().pageCount(rect);
    ASSERT_GT(pages, 1);
    // A new page is started only between pages, so the job has exactly as many sheets as the grid
    // has pages.
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            print::printer().NewPage();
        list.OwnerPrintDraw(print::printer(), rect.left(), rect.top(), rect.right(), rect.bottom(), page);
    }
    print::printer().EndDoc();
    ASSERT_EQ(recorded->jobs.size(), 1u);
    const auto& sheets = recorded->jobs[0].sheets;
    ASSERT_EQ(int(sheets.size()), pages);
    const auto& item = sheets.back().items.at(0);
    EXPECT_EQ(item.name, "gridStaff");
    EXPECT_EQ(item.page, pages);
    EXPECT_TRUE(item.texts.contains("Surname 60"));
    // The grid was given edges, yet the record holds left, top, width and height; the two describe
    // the same area.
    EXPECT_EQ(item.rect, rect);
}

TEST(GridPrint, ColoursAndCheckMarksReachThePaper)
{
    GridLayout l = formLayout();
    // The layout is changed after it was built and before the grid takes it, so column 1 is
    // visible in this test only.
    l.hiddenCols.clear();  // show the check boxes of column 1
    SurveyGrid grid(l);
    // The value 1 ticks the check box in column 1 of row 3.
    grid.SetText(1, 3, 1);
    grid.setCellBackColor(3, 4, Colours::Yellow);

    // A tenth of a twip per pixel is plenty to look at.
    QImage img(1200, 1700, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled before the tests for white and for ink
    // can mean anything.
    img.fill(Qt::white);
    {
        // The painter ends with this block, before any pixel is read.
        QPainter p(&img);
        p.scale(0.1, 0.1);
        grid.printable().paint(p, QRectF(0, 0, 11000, 16000), 1);
    }
    const auto* gp = dynamic_cast<const GridPrintable*>(&grid.printable());
    // Gives a point 60 twips in from the block's top left corner, scaled to pixels: 6 pixels right
    // and down, clear of the edge lines. A cell without a block gives (-1, -1).
    const auto centreOf = [&](int col, int row) {
        for (const auto& b : gp->blocks(QRectF(0, 0, 11000, 16000), 1))
            if (b.col == col && b.row == row)
                return (b.rect.topLeft() + QPointF(60, 60)) * 0.1;
        return QPointF(-1, -1);
    };
    // The grey comes from the layout, the yellow from the colour set on the grid after it was
    // built, and the third cell has no colour of its own.
    EXPECT_EQ(QColor(img.pixel(centreOf(5, 3).toPoint())), QColor(0xDF, 0xDF, 0xDF));
    EXPECT_EQ(QColor(img.pixel(centreOf(3, 4).toPoint())), QColor(255, 255, 0));
    EXPECT_EQ(QColor(img.pixel(centreOf(3, 3).toPoint())), QColor(Qt::white));

    // The ticked box holds dark ink inside it; the unticked one does not.
    const auto inkInside = [&](int row) {
        for (const auto& b : gp->blocks(QRectF(0, 0, 11000, 16000), 1))
            if (b.col == 1 && b.row == row) {
                // The search covers 100 twips each way around the middle of the cell, about 10
                // pixels, so the cell's own edge lines are not counted as ink.
                QRectF box(0, 0, 100, 100);
                box.moveCenter(b.rect.center());
                int dark = 0;
                for (int x = int(box.left() * 0.1); x <= int(box.right() * 0.1); ++x)
                    for (int y = int(box.top() * 0.1); y <= int(box.bottom() * 0.1); ++y)
                        dark += qGray(img.pixel(x, y)) < 100;
                return dark;
            }
        return -1;
    };
    // More than three dark pixels are asked for, so a stray one does not pass as a tick.
    EXPECT_GT(inkInside(3), 3);
    EXPECT_EQ(inkInside(4), 0);
}

TEST(GridPrint, AGridWiderThanItsRectangleIsDrawnSmallerWithEveryColumn)
{
    // Twelve columns of twelve characters: about 16000 twips, wider than a
    // portrait sheet. The last column, the totals, must reach the paper.
    GridLayoutBuilder b(12, 40);
    for (int c = 1; c <= 12; ++c)
        b.colWidth(c, 12).text(c, 1, c == 12 ? QString("Total") : QString("Head %1").arg(c));
    // Column 12 adds up columns 2 to 11 of its own row; in row 40 the formula is
    // SUM(C2R40:C11R40).
    for (int r = 2; r <= 40; ++r)
        b.text(1, r, QString("Line %1").arg(r)).formula(12, r, QString("SUM(C2R%1:C11R%1)").arg(r));
    b.number({2, 2, 11, 40}, 0, 99999);
    SurveyGrid grid(b.build());
    // Only the first and last cells of the sum are filled, so a total of 31 + 11 = 42 needs both
    // ends of the range.
    grid.SetText(2, 40, 31);
    grid.SetText(11, 40, 11);

    const QRectF rect(300, 1200, 11600, 15640);
    const auto* gp = dynamic_cast<const GridPrintable*>(&grid.printable());
    ASSERT_NE(gp, nullptr);
    const double s = gp->scale(rect);
    // The scale is the rectangle's width over the grid's: 11600 over about 16000 twips, or roughly
    // 0.72.
    EXPECT_DOUBLE_EQ(s, rect.width() / (12 * colWidthTwips(12)));
    // Every block stays inside the rectangle, the rows shrink with the columns,
    // and the form still fits its one page.
    EXPECT_EQ(grid.printable().pageCount(rect), 1);
    for (const auto& blk : gp->blocks(rect, 1)) {
        // The small allowance covers rounding in the scaled positions.
        EXPECT_GE(blk.rect.left(), rect.left() - 0.01);
        EXPECT_LE(blk.rect.right(), rect.right() + 0.01) << blk.col;
        EXPECT_NEAR(blk.rect.height(), rowHeightTwips(12.75) * s, 0.01);
    }
    const QStringList lines = printToPdfText(grid, rect).split('\n');
    const int heads = lineOf(lines, "Head 1");
    ASSERT_GE(heads, 0);
    // The title of column 12 must be on the same line as that of column 1, so the grid is shrunk
    // and not split across sheets.
    EXPECT_TRUE(lines[heads].contains("Total")) << lines[heads].toStdString();
    const int last = lineOf(lines, "Line 40");
    ASSERT_GE(last, 0);
    EXPECT_TRUE(lines[last].contains(QRegularExpression("31\\s+11\\s+42"))) << lines[last].toStdString();

    // A grid that fits is drawn at its own size.
    EXPECT_DOUBLE_EQ(gp->scale(QRectF(0, 0, 20000, 1000)), 1.0);
}

TEST(GridPrintRecording, ARectangleToThePapersEdgeKeepsAQuarterInchOffIt)
{
    auto rec = std::make_unique<print::RecordingBackend>();
    auto* recorded = rec.get();
    auto& p = print::printer();
    p.setBackend(std::move(rec));
    SurveyGrid grid(formLayout());
    for (const auto o : {print::Portrait, print::Landscape}) {
        print::Job job(o);
        // As the page prints call it: to the paper's own width and height.
        grid.OwnerPrintDraw(p, 300, 1200, p.Width(), p.Height(), 1);
        // The page count must apply the same margin as the drawing, since it is given the same
        // edges.
        EXPECT_EQ(grid.OwnerPrintPageCount(p, 300, 1200, p.Width(), p.Height()), 1);
        job.EndDoc();
        const auto& item = recorded->jobs.back().sheets.at(0).items.at(0);
        // 360 twips are a quarter inch, taken off the right and bottom edges. Subtracting the left
        // edge of 300 and the top of 1200 then turns the edges into a width and height. Both
        // orientations are checked because the paper's size changes with them.
        EXPECT_EQ(item.rect, QRectF(300, 1200, p.Width() - 360 - 300, p.Height() - 360 - 1200)) << o;
    }
    // A rectangle inside the margins is taken as given.
    grid.OwnerPrintDraw(p, 600, 600, 5000, 6000, 1);
    p.EndDoc();
    // Edges 600 to 5000 and 600 to 6000 give 4400 by 5400, with nothing taken off.
    EXPECT_EQ(recorded->jobs.back().sheets.at(0).items.at(0).rect, QRectF(600, 600, 4400, 5400));
}
