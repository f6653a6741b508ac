#pragma once
// The tool's printer object, in twips (1/1440 inch): font, current position,
// printed lines, page size, orientation, page breaks and the end of a job.
// Output goes to a back end: the system's printers, PDF files, or a recording
// for tests. A job starts at the first output after the previous EndDoc.
#include "platform/Error.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace print {

enum Orientation { Portrait = 1, Landscape = 2 };

// Something that draws itself page by page into a rectangle of twips: the
// grids. texts() lists what a page shows, for the recording back end.
class Printable {
public:
    virtual ~Printable() = default;
    virtual QString printName() const = 0;
    virtual int pageCount(const QRectF& twips) const = 0;
    virtual void paint(QPainter& p, const QRectF& twips, int page) const = 0;
    virtual QStringList texts(const QRectF& twips, int page) const = 0;
};

// One printed line as the back ends receive it.
struct TextRun {
    double x, y;  // twips, top-left of the line
    QString text;
    QString font;
    double size;
    bool bold;
};

// Where the printer's output goes: paper sizes, line heights and the drawing.
class Backend {
public:
    virtual ~Backend() = default;
    virtual double width(Orientation o) const = 0;   // twips
    virtual double height(Orientation o) const = 0;  // twips
    virtual double lineHeight(const QFont& f) const = 0;  // twips
    virtual void beginJob(Orientation o) = 0;
    virtual void text(const TextRun& run) = 0;
    virtual void draw(const Printable& item, const QRectF& twips, int page) = 0;
    virtual void newPage() = 0;
    virtual void endJob() = 0;
    virtual void abortJob() = 0;
    // The Qt printer behind the back end, for the printer dialog; nullptr
    // when there is none (the recording back end).
    virtual QPrinter* qprinter() { return nullptr; }
    // Called after the printer dialog changed qprinter(): a file output
    // chosen there starts its numbering of files afresh.
    virtual void reconfigured() {}
};

// The height of one printed line of a font, in twips (its line spacing).
double lineHeightTwips(const QFont& f);

// The printer object that page prints drive (one per process, printer()).
class Printer {
public:
    QString FontName = QStringLiteral("Times New Roman");
    double FontSize = 10;
    bool FontBold = false;
    double CurrentX = 0;
    double CurrentY = 0;

    // Prints one line at CurrentX, CurrentY; then CurrentY moves down by one
    // line and CurrentX goes back to 0. An empty text prints an empty line.
    void Print(const QString& line = QString());
    double Width() const;
    double Height() const;
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o);

    // Draws page `page` (from 1) of a printable into the rectangle.
    void Draw(const Printable& item, const QRectF& twips, int page);
    void NewPage();   // a page break; one followed at once by EndDoc adds no sheet
    void EndDoc();    // ends the job
    void KillDoc();   // aborts the open job, if any, so nothing of it is output
    bool jobOpen() const { return jobOpen_; }

    // Replacing the back end aborts a job still open on the old one.
    void setBackend(std::unique_ptr<Backend> b);
    Backend& backend();  // the system printer until another is set

private:
    void ensureJob();
    void resetPosition();
    void closeJob(bool abort);
    QFont font() const;

    std::unique_ptr<Backend> backend_;
    Orientation orientation_ = Portrait;
    bool jobOpen_ = false;
    bool pendingPage_ = false;
};

// The one printer of the process.
Printer& printer();

// Guards one print job: sets its orientation, and aborts the job when it
// leaves scope before EndDoc (an error inside a print), so nothing half
// drawn reaches the next job. A Job always starts a job afresh (it drops
// one left open), so code that draws into a job in progress without ending
// it (the staff survey's print members) uses none of its own; its driver does.
class Job {
public:
    explicit Job(Orientation o = Portrait);
    ~Job();
    void EndDoc();

private:
    bool ended_ = false;
};

// Back ends.
std::unique_ptr<Backend> makeSystemBackend();           // the default printer
std::unique_ptr<Backend> makePdfBackend(const QString& path);  // job 1: path, job n: base-n.pdf

// Records jobs, pages, lines and grids drawn, for tests.
class RecordingBackend : public Backend {
public:
    struct Item {
        enum Kind { Text, Grid } kind;
        TextRun run;          // Text
        QString name;         // Grid: the printable's name
        QRectF rect;          // Grid
        int page = 0;         // Grid: the page of the printable
        QStringList texts;    // Grid: what that page shows
    };
    struct Sheet { std::vector<Item> items; };
    struct JobRecord {
        Orientation orientation = Portrait;
        std::vector<Sheet> sheets;
        bool aborted = false;
    };

    double width(Orientation o) const override;
    double height(Orientation o) const override;
    double lineHeight(const QFont& f) const override;
    void beginJob(Orientation o) override;
    void text(const TextRun& run) override;
    void draw(const Printable& item, const QRectF& twips, int page) override;
    void newPage() override;
    void endJob() override;
    void abortJob() override;

    std::vector<JobRecord> jobs;   // ended jobs (aborted ones are dropped)
    int abortedJobs = 0;

private:
    JobRecord current_;
    bool open_ = false;
};

// The printer dialog. Cancel raises CancelError.
class CancelError : public platform::Error {
public:
    CancelError() : platform::Error(QStringLiteral("Cancel was selected."), 32755) {}
};

class PrinterDialog {
public:
    // Shows the system printer dialog (QPrintDialog); the chosen printer or
    // file becomes the printer's back end. Cancel raises CancelError.
    static void ShowPrinter(QWidget* parent = nullptr);
    // For tests: answer the dialog without showing it. true = OK (keep the
    // current back end), false = Cancel. Reset with clearScript().
    static void script(bool ok);
    static void clearScript();
    static int timesShown();
};

} // namespace print
