// The printer object: lines and positions, fonts, paper sizes, page breaks,
// jobs and their orientation, aborted jobs, PDF files and the dialog.
#include "platform/print/Printer.h"

#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using print::Landscape;
using print::Portrait;
using print::printer;
using Rec = print::RecordingBackend;

// A list of numbered rows, 300 twips each, split into pages by height.
class RowList : public print::Printable {
public:
    explicit RowList(int rows) : rows_(rows) {}
    QString printName() const override { return QStringLiteral("gridRows"); }
    // Whole rows only: a height of 15640 twips gives 52 rows, not 52.13. The floor of 1 keeps
    // pageCount from dividing by zero when the area is lower than one row.
    int perPage(const QRectF& r) const { return std::max(1, int(r.height() / RowHeight)); }
    // Division rounded up. With 200 rows at 50 a page, (200 + 49) / 50 gives 4; 201 rows would
    // give 5, and no rows give 0.
    int pageCount(const QRectF& r) const override { return (rows_ + perPage(r) - 1) / perPage(r); }
    QStringList texts(const QRectF& r, int page) const override
    {
        QStringList out;
        // Pages count from 1. At 50 rows a page, page 2 starts at index 50, which is printed as
        // Row 51.
        const int first = (page - 1) * perPage(r);
        // The smaller bound cuts the last page short at the end of the rows; a page past the end
        // yields an empty list.
        for (int i = first; i < std::min(rows_, first + perPage(r)); ++i)
            out << QStringLiteral("Row %1").arg(i + 1);
        return out;
    }
    void paint(QPainter& p, const QRectF& r, int page) const override
    {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSize(10);
        p.setFont(f);
        double y = r.top();
        for (const QString& t : texts(r, page)) {
            // Qt places text at a point by its baseline, so the ascent is added to put the top of
            // the row at y.
            p.drawText(QPointF(r.left(), y + p.fontMetrics().ascent()), t);
            // The same step that perPage divides by, so the rows chosen for a page fit its area.
            y += RowHeight;
        }
    }
    // In twips, 300 / 20 = 15 points, which leaves room for the 10 point text.
    static constexpr double RowHeight = 300;

private:
    int rows_;
};

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto r = std::make_unique<Rec>();
        // The raw pointer is taken before ownership moves to the printer. It may be used only
        // while this backend is set, so tests that install another one must stop using rec.
        rec = r.get();
        printer().setBackend(std::move(r));
        // The printer object is shared by all tests, so orientation and font are put back to known
        // values; otherwise the outcome would depend on the order of the tests.
        printer().setOrientation(Portrait);
        printer().FontName = QStringLiteral("Times New Roman");
        printer().FontSize = 10;
        printer().FontBold = false;
        print::PrinterDialog::clearScript();
    }
    // Drops a job that a failed test may have left open, so that it does not run into the next
    // test.
    void TearDown() override { printer().KillDoc(); }

    // The heading of every page print, then the grid and the end of the job.
    static void printHeadingPage(const QString& title, const print::Printable& grid)
    {
        auto& p = printer();
        p.FontSize = 12;
        p.FontBold = true;
        p.FontName = QStringLiteral("Times New Roman");
        // The left position has to be set again for each indented line, because Print returns to
        // the left edge after every line.
        p.CurrentX = 500;
        p.CurrentY = 130;
        p.Print(QStringLiteral(" Campus EMIS NUMBER: ") + QString::number(123456789));
        // An empty Print still moves down one line and is recorded as a text item of its own,
        // which is why the heading makes four items and the title is item 2.
        p.Print();
        p.CurrentX = 500;
        p.Print(title);
        p.Print();
        p.FontBold = false;
        // Built from two corners, with the far one at the edge of the paper. The size is read now,
        // so the job's orientation must already be set when this helper is called.
        p.Draw(grid, QRectF(QPointF(300, 1200), QPointF(p.Width(), p.Height())), 1);
    }

    Rec* rec = nullptr;
};

TEST_F(PrinterTest, LinesMoveDownAndStartAtTheLeftAgain)
{
    RowList grid(3);
    {
        // The inner block ends the guard's life before the recorded job is examined.
        print::Job job;
        printHeadingPage(QStringLiteral(" Student Registration"), grid);
        job.EndDoc();
    }
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].sheets.size(), 1u);
    const auto& items = rec->jobs[0].sheets[0].items;
    // Four text items from the heading, two of them empty, and one grid.
    ASSERT_EQ(items.size(), 5u);
    // The line height is measured from the first two lines and reused for the rest, so the test
    // needs no exact font metrics.
    const double lh = items[1].run.y - items[0].run.y;
    // 12 points are 240 twips, and 240 * 1.15 = 276; the slack of 20 allows for differences
    // between fonts.
    EXPECT_NEAR(lh, 12 * 20 * 1.15, 20);  // about 1.15 em, as the serif face spaces its lines

    struct Expect { double x, y; const char* text; bool bold; };
    // Line i lies at 130 + i * lh. The empty lines sit at x 0 because nothing set CurrentX again
    // before them.
    const Expect want[] = {{500, 130, " Campus EMIS NUMBER: 123456789", true},
                           {0, 130 + lh, "", true},
                           {500, 130 + 2 * lh, " Student Registration", true},
                           {0, 130 + 3 * lh, "", true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].kind, Rec::Item::Text);
        EXPECT_DOUBLE_EQ(items[i].run.x, want[i].x);
        EXPECT_NEAR(items[i].run.y, want[i].y, 1e-6);
        EXPECT_EQ(items[i].run.text, QString::fromUtf8(want[i].text));
        EXPECT_EQ(items[i].run.bold, want[i].bold);
        EXPECT_EQ(items[i].run.font, QStringLiteral("Times New Roman"));
        EXPECT_EQ(items[i].run.size, 12);
    }
    EXPECT_EQ(items[4].kind, Rec::Item::Grid);
    EXPECT_EQ(items[4].name, QStringLiteral("gridRows"));
    // This constructor takes width and height, not a second corner, hence 11900 - 300 = 11600 and
    // 16840 - 1200 = 15640.
    EXPECT_EQ(items[4].rect, QRectF(300, 1200, 11900 - 300, 16840 - 1200));
    EXPECT_EQ(items[4].page, 1);
    EXPECT_EQ(items[4].texts, (QStringList{"Row 1", "Row 2", "Row 3"}));
    // The end of the job puts the position back to the corner.
    EXPECT_EQ(printer().CurrentX, 0);
    EXPECT_EQ(printer().CurrentY, 0);
}

TEST_F(PrinterTest, LineHeightFollowsTheFont)
{
    double previous = 0;
    for (double size : {8.0, 10.0, 12.0, 16.0}) {
        SCOPED_TRACE(size);
        printer().FontSize = size;
        // Set back to the same height in each round, so the difference after Print is the height
        // of exactly one line.
        printer().CurrentY = 1000;
        printer().Print(QStringLiteral("x"));
        const double lh = printer().CurrentY - 1000;
        // The tolerance grows with the size: 184 give or take 16 at 8 points, 368 give or take 32
        // at 16 points.
        EXPECT_NEAR(lh, size * 20 * 1.15, size * 2);
        EXPECT_GT(lh, previous);
        previous = lh;
    }
    printer().FontBold = true;
    printer().Print(QStringLiteral("bold"));
    printer().EndDoc();
    const auto& items = rec->jobs.at(0).sheets.at(0).items;
    // The font was changed several times after this line was printed. The first item still shows
    // size 8 and no bold, so each run keeps the font of its own moment.
    EXPECT_FALSE(items[0].run.bold);
    EXPECT_EQ(items[0].run.size, 8);
    EXPECT_TRUE(items.back().run.bold);
    EXPECT_EQ(items.back().run.size, 16);
}

struct PaperCase { print::Orientation o; double width, height; };
void PrintTo(const PaperCase& c, std::ostream* os) { *os << (c.o == Landscape ? "landscape" : "portrait"); }
class PaperSize : public PrinterTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperSize, WidthAndHeightFollowTheOrientation)
{
    const PaperCase c = GetParam();
    QTemporaryDir dir;
    // The first round uses the recording backend from SetUp, the second a PDF backend, so both
    // have to report the same paper.
    for (bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "pdf" : "recording");
        if (pdf)
            printer().setBackend(print::makePdfBackend(dir.filePath("paper.pdf")));
        // Set after the backend is exchanged, so the check covers the backend now in use.
        printer().setOrientation(c.o);
        // A4 is 595 by 842 points; times 20 that is 11900 by 16840 twips.
        EXPECT_NEAR(printer().Width(), c.width, 1);
        EXPECT_NEAR(printer().Height(), c.height, 1);
        EXPECT_EQ(printer().orientation(), c.o);
    }
}

INSTANTIATE_TEST_SUITE_P(A4, PaperSize,
                         ::testing::Values(PaperCase{Portrait, 11900, 16840}, PaperCase{Landscape, 16840, 11900}),
                         [](const auto& i) { return i.param.o == Landscape ? "Landscape" : "Portrait"; });

TEST_F(PrinterTest, TheSystemPrinterMeasuresItsOwnPaper)
{
    // The paper depends on the machine, so only a plausible range is checked here, and then that
    // landscape swaps the two sides exactly. Nothing is printed.
    printer().setBackend(print::makeSystemBackend());
    ASSERT_NE(printer().backend().qprinter(), nullptr);
    printer().setOrientation(Portrait);
    const double w = printer().Width(), h = printer().Height();
    EXPECT_GT(w, 10000);  // A4 or Letter, in twips
    EXPECT_GT(h, w);
    printer().setOrientation(Landscape);
    EXPECT_DOUBLE_EQ(printer().Width(), h);
    EXPECT_DOUBLE_EQ(printer().Height(), w);
}

// A script of printer calls: 'p' prints a line, 'n' a page break, 'e' ends
// the job; what comes out, in sheets per job.
struct BreakCase { const char* script; std::vector<size_t> sheets; };
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.script; }
class PageBreaks : public PrinterTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(PageBreaks, ABreakAddsASheetOnlyWhenSomethingFollows)
{
    // Each character is one call on the printer, made in order. No Job guard is used, so the first
    // Print opens the job by itself.
    for (const char* c = GetParam().script; *c; ++c) {
        switch (*c) {
        case 'p': printer().Print(QStringLiteral("line")); break;
        case 'n': printer().NewPage(); break;
        case 'e': printer().EndDoc(); break;
        }
    }
    std::vector<size_t> got;
    for (const auto& j : rec->jobs)
        got.push_back(j.sheets.size());
    EXPECT_EQ(got, GetParam().sheets);
}

// In pnnpe the second break leaves an empty sheet between the two lines, so three sheets come out.
// In pne nothing follows the break, so it adds none. A lone e produces no job, and the second e in
// pnee does not add one.
INSTANTIATE_TEST_SUITE_P(Scripts, PageBreaks,
                         ::testing::Values(BreakCase{"pe", {1}}, BreakCase{"pne", {1}}, BreakCase{"pnpe", {2}},
                                           BreakCase{"pnnpe", {3}}, BreakCase{"pnpnepe", {2, 1}},
                                           BreakCase{"e", {}}, BreakCase{"pnee", {1}}),
                         [](const auto& i) { return std::string(i.param.script); });

TEST_F(PrinterTest, ABreakStartsTheNextSheetAtTheTop)
{
    printer().CurrentX = 500;
    printer().CurrentY = 4000;
    printer().Print(QStringLiteral("one"));
    printer().NewPage();
    // The position is reset by the break itself, before anything is printed on the new sheet. The
    // heights reached on the first sheet do not carry over.
    EXPECT_EQ(printer().CurrentY, 0);
    printer().Print(QStringLiteral("two"));
    printer().EndDoc();
    const auto& sheets = rec->jobs.at(0).sheets;
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].items.at(0).run.text, QStringLiteral("two"));
    EXPECT_EQ(sheets[1].items.at(0).run.y, 0);
}

TEST_F(PrinterTest, AJobOfManyPagesDrawsEachPageOnItsOwnSheet)
{
    RowList grid(200);
    print::Job job;
    // On portrait paper the area runs from 800 to 15840, a height of 15040 twips. That holds 50
    // rows, so the 200 rows need 4 pages.
    const QRectF area(QPointF(300, 800), QPointF(printer().Width(), printer().Height() - 1000));
    const int pages = grid.pageCount(area);
    ASSERT_GT(pages, 3);
    printer().Print(QStringLiteral("Educator List "));
    for (int page = 1; page <= pages; ++page) {
        printer().Draw(grid, area, page);
        // Breaks go only between pages, so the number of sheets equals the number of grid pages.
        if (page < pages)
            printer().NewPage();
    }
    job.EndDoc();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const auto& sheets = rec->jobs[0].sheets;
    ASSERT_EQ(sheets.size(), size_t(pages));
    EXPECT_EQ(sheets[0].items.size(), 2u);  // the heading on the first sheet only
    QStringList all;
    for (size_t s = 0; s < sheets.size(); ++s) {
        // The grid is the last item on every sheet, also on the first, where the heading comes
        // before it.
        const auto& grids = sheets[s].items.back();
        EXPECT_EQ(grids.kind, Rec::Item::Grid);
        EXPECT_EQ(grids.page, int(s) + 1);
        all << grids.texts;
    }
    // Joined over all sheets, the rows must be complete, with none lost or repeated at a page
    // break.
    EXPECT_EQ(all.size(), 200);
    EXPECT_EQ(all.front(), QStringLiteral("Row 1"));
    EXPECT_EQ(all.back(), QStringLiteral("Row 200"));
}

TEST_F(PrinterTest, SixteenJobsInOneRunEachWithItsOwnOrientation)
{
    RowList grid(2);
    for (int i = 1; i <= 16; ++i) {
        // The 13th page prints landscape; the ones after it set their own.
        print::Job job(i == 13 ? Landscape : Portrait);
        // Called after the guard has set the orientation, so the grid is measured on the right
        // paper: its right edge is 16840 in job 13 and 11900 in the others.
        printHeadingPage(QStringLiteral(" Page %1").arg(i), grid);
        job.EndDoc();
    }
    ASSERT_EQ(rec->jobs.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& j = rec->jobs[i];
        // The loop counts from 0 here, so index 12 is the 13th job. Index 13 being portrait again
        // shows that landscape does not stick.
        EXPECT_EQ(j.orientation, i == 12 ? Landscape : Portrait);
        ASSERT_EQ(j.sheets.size(), 1u);
        EXPECT_EQ(j.sheets[0].items.at(2).run.text, QStringLiteral(" Page %1").arg(i + 1));
        // The grid fills the paper of its own job's orientation.
        EXPECT_EQ(j.sheets[0].items.at(4).rect.right(), i == 12 ? 16840 : 11900);
    }
    EXPECT_EQ(rec->abortedJobs, 0);
}

TEST_F(PrinterTest, AnErrorInsideAJobAbortsItAndTheNextJobIsClean)
{
    // A job left open by a print without a guard is dropped too.
    printer().Print(QStringLiteral("left over"));
    // Printing without a guard has opened a job. Creating the guard below drops it, which is the
    // first of the two aborted jobs.
    ASSERT_TRUE(printer().jobOpen());
    try {
        print::Job job(Landscape);
        printer().CurrentY = 5000;
        printer().Print(QStringLiteral("half drawn"));
        printer().NewPage();
        // The exception leaves the block before EndDoc, so the guard's destructor aborts the job
        // during unwinding. This is the second abort.
        throw platform::Error(QStringLiteral("Subscript out of range"), 9);
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_FALSE(printer().jobOpen());
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_EQ(rec->abortedJobs, 2);

    {
        print::Job job;
        printer().Print(QStringLiteral("clean"));
        job.EndDoc();
    }
    ASSERT_EQ(rec->jobs.size(), 1u);
    const auto& j = rec->jobs[0];
    // The new guard names no orientation and gets portrait, although the aborted job was
    // landscape.
    EXPECT_EQ(j.orientation, Portrait);
    ASSERT_EQ(j.sheets.size(), 1u);
    ASSERT_EQ(j.sheets[0].items.size(), 1u);
    EXPECT_EQ(j.sheets[0].items[0].run.text, QStringLiteral("clean"));
    // The aborted job had moved down to 5000; the next one must start at the top again.
    EXPECT_EQ(j.sheets[0].items[0].run.y, 0);
}

TEST_F(PrinterTest, TheDialogsCancelRaisesTheCancelError)
{
    // The counter runs on across tests, so only the difference is compared.
    const int before = print::PrinterDialog::timesShown();
    // Sets the answer in advance, so the call returns without waiting for a user; false stands for
    // Cancel.
    print::PrinterDialog::script(false);
    try {
        print::PrinterDialog::ShowPrinter();
        FAIL() << "Cancel raised nothing";
    } catch (const print::CancelError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Cancel was selected."));
        EXPECT_EQ(e.number(), 32755);
    }
    print::PrinterDialog::script(true);
    EXPECT_NO_THROW(print::PrinterDialog::ShowPrinter());
    EXPECT_EQ(&printer().backend(), rec);  // OK keeps the printer
    // Scripted answers count as shown too, the cancelled one as well as the accepted one.
    EXPECT_EQ(print::PrinterDialog::timesShown(), before + 2);
    EXPECT_TRUE(rec->jobs.empty());
}

// The dialog itself, answered by a timer as a user would: OK with the file
// output chosen there, or Cancel.
class RealDialog : public PrinterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RealDialog, OkTakesTheChosenFileCancelRaises)
{
    const bool ok = GetParam();
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    bool seen = false;
    // Queued before ShowPrinter, which blocks while its dialog is open. The handler runs inside
    // the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        seen = d != nullptr;
        if (!d)
            return;
        if (!ok) {
            d->reject();
            return;
        }
        // Never a real printer from a test: the file entry of the list.
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers && name) {
            // The file entry is the last in the list, after any printers the machine has.
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(chosen);
            d->accept();
        } else {
            // Without the expected fields the dialog is still closed, so the test fails on the
            // raised CancelError instead of hanging.
            d->reject();
        }
    });
    if (!ok) {
        EXPECT_THROW(print::PrinterDialog::ShowPrinter(), print::CancelError);
        // After Cancel the recording backend is still in place, so nothing was exchanged.
        EXPECT_EQ(&printer().backend(), rec);
        EXPECT_TRUE(seen);
        return;
    }
    ASSERT_NO_THROW(print::PrinterDialog::ShowPrinter());
    ASSERT_TRUE(seen);
    ASSERT_NE(printer().backend().qprinter(), nullptr);  // the recording one is replaced
    // Two jobs with one chosen name, to show that the second does not overwrite the first.
    for (const char* text : {"one", "two"}) {
        print::Job job;
        printer().Print(QString::fromUtf8(text));
        job.EndDoc();
    }
    // Sorted by name, chosen-2.pdf comes first because the hyphen sorts before the dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"chosen-2.pdf", "chosen.pdf"}));
}

INSTANTIATE_TEST_SUITE_P(OkOrCancel, RealDialog, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "Ok" : "Cancel"; });

// ---- PDF ------------------------------------------------------------------------

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // When the program cannot start or takes longer than 30 seconds the result is an empty string,
    // so the callers' checks on the text fail instead of the test hanging.
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word { double xMin, yMin; };

// The first word of pdftotext's boxes with that text, in points.
std::optional<Word> findWord(const QString& pdf, const QString& word)
{
    // The last dash sends the result to standard output, where run picks it up.
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The tags on both sides make it match whole words only: 1 is not found inside 123456789. The
    // word is escaped so that its characters are taken literally.
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1</word>")
                                    .arg(QRegularExpression::escape(word)));
    const auto m = re.match(html);
    if (!m.hasMatch())
        return std::nullopt;
    return Word{m.captured(1).toDouble(), m.captured(2).toDouble()};
}

class PdfTest : public PrinterTest {
protected:
    void SetUp() override
    {
        // The base step must come first, because it installs the recording backend; in the other
        // order it would replace the PDF one. From here on rec is not to be used.
        PrinterTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        out = dir.filePath(QStringLiteral("page.pdf"));
        printer().setBackend(print::makePdfBackend(out));
    }
    QTemporaryDir dir;
    QString out;
};

TEST_F(PdfTest, ThePageReadsBackWithItsTextsInPlace)
{
    RowList grid(3);
    {
        print::Job job;
        printHeadingPage(QStringLiteral(" Student Registration"), grid);
        job.EndDoc();
    }
    ASSERT_TRUE(QFile::exists(out));
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), out, QStringLiteral("-")});
    for (const char* t : {"Campus EMIS NUMBER: 123456789", "Student Registration", "Row 1", "Row 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();

    // Positions: twips / 20 = points; pdftotext's box top lies a little
    // above the glyphs, within the line.
    const auto campus = findWord(out, QStringLiteral("Campus"));
    ASSERT_TRUE(campus);
    // 130 twips are 6.5 points.
    EXPECT_NEAR(campus->yMin, 130 / 20.0, 3);
    EXPECT_GT(campus->xMin, 500 / 20.0);         // after the leading blank
    // The text starts at 25 points with a blank, so the word itself begins a little later but
    // before 31 points.
    EXPECT_LT(campus->xMin, 500 / 20.0 + 6);
    const auto row1 = findWord(out, QStringLiteral("1"));
    ASSERT_TRUE(row1);
    // The first word that is just 1 belongs to Row 1, at the top of the grid: 1200 / 20 = 60
    // points.
    EXPECT_NEAR(row1->yMin, 1200 / 20.0, 3);
    const auto rowWord = findWord(out, QStringLiteral("Row"));
    ASSERT_TRUE(rowWord);
    EXPECT_NEAR(rowWord->xMin, 300 / 20.0, 2);

    const QString fonts = run(QStringLiteral("pdffonts"), {out});
    // Systems without Times New Roman put Liberation Serif in its place, so either name is
    // accepted.
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Bold")) || fonts.contains(QStringLiteral("Times")))
        << fonts.toStdString();
}

TEST_F(PdfTest, EachJobGetsAFileOfItsOwnAndAnAbortedJobNone)
{
    auto printJob = [](const QString& text, print::Orientation o, int sheets) {
        print::Job job(o);
        for (int s = 1; s <= sheets; ++s) {
            printer().Print(text);
            // Called after the last sheet as well, so the page counts below also prove that a
            // trailing break adds nothing to the file.
            printer().NewPage();  // the last one adds no sheet
        }
        job.EndDoc();
    };
    printJob(QStringLiteral("first"), Portrait, 1);
    try {
        print::Job job;
        printer().Print(QStringLiteral("broken"));
        // Leaves the block without EndDoc, so the guard aborts the job while a PDF backend is in
        // use.
        throw platform::Error(QStringLiteral("Printer error"), 482);
    } catch (const platform::Error&) {
    }
    printJob(QStringLiteral("second"), Landscape, 3);
    printJob(QStringLiteral("third"), Portrait, 2);

    const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // The aborted job used up no number: the next good one is page-2.pdf, not page-3.pdf. The
    // hyphen sorts before the dot, so page.pdf comes last.
    EXPECT_EQ(files, (QStringList{"page-2.pdf", "page-3.pdf", "page.pdf"}));
    struct Expect { const char* file; const char* text; int pages; const char* size; };
    // The size is the page width in points, 595 for A4 portrait and 842 for landscape.
    for (const Expect& e : {Expect{"page.pdf", "first", 1, "595"}, Expect{"page-2.pdf", "second", 3, "842"},
                            Expect{"page-3.pdf", "third", 2, "595"}}) {
        SCOPED_TRACE(e.file);
        const QString path = dir.filePath(QString::fromUtf8(e.file));
        const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        // The text is printed once on each sheet, so its count must equal the number of pages.
        EXPECT_EQ(text.count(QString::fromUtf8(e.text)), e.pages);
        EXPECT_FALSE(text.contains(QStringLiteral("broken")));
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        // The line end in the pattern keeps a count of 1 from matching 10 or more.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(e.pages))))
            << info.toStdString();
        // Only the start of the width is compared, so decimals after 595 or 842 do no harm.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+%1").arg(e.size))))
            << info.toStdString();
    }
}

} // namespace
