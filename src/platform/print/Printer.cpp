#include "platform/print/Printer.h"

#include <QFontMetricsF>
#include <QImage>

namespace print {

double lineHeightTwips(const QFont& f)
{
    // Metrics taken on a device of 1440 dots per inch, so that one device
    // unit is one twip, as on the printers' painters.
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(1440 / 0.0254);
        img.setDotsPerMeterX(dotsPerMetre);
        img.setDotsPerMeterY(dotsPerMetre);
        return img;
    }();
    return QFontMetricsF(f, &device).lineSpacing();
}

QFont Printer::font() const
{
    QFont f(FontName);
    f.setPointSizeF(FontSize > 0 ? FontSize : 10);
    f.setBold(FontBold);
    return f;
}

void Printer::resetPosition()
{
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::ensureJob()
{
    if (!jobOpen_) {
        backend().beginJob(orientation_);
        jobOpen_ = true;
        pendingPage_ = false;
    }
    // A break takes effect only when something is drawn after it, so that a
    // break followed by the end of the job leaves no empty sheet.
    if (pendingPage_) {
        pendingPage_ = false;
        backend().newPage();
    }
}

void Printer::Print(const QString& line)
{
    ensureJob();
    const QFont f = font();
    backend().text(TextRun{CurrentX, CurrentY, line, FontName, f.pointSizeF(), FontBold});
    CurrentY += backend().lineHeight(f);
    CurrentX = 0;
}

double Printer::Width() const { return const_cast<Printer*>(this)->backend().width(orientation_); }
double Printer::Height() const { return const_cast<Printer*>(this)->backend().height(orientation_); }

void Printer::setOrientation(Orientation o) { orientation_ = o; }

void Printer::Draw(const Printable& item, const QRectF& twips, int page)
{
    ensureJob();
    backend().draw(item, twips, page);
}

void Printer::NewPage()
{
    ensureJob();
    // Two breaks in a row give the empty sheet between them.
    if (pendingPage_)
        backend().newPage();
    pendingPage_ = true;
    resetPosition();
}

void Printer::closeJob(bool abort)
{
    if (jobOpen_) {
        jobOpen_ = false;
        pendingPage_ = false;
        if (abort)
            backend().abortJob();
        else
            backend().endJob();
    }
    resetPosition();
}

void Printer::EndDoc() { closeJob(false); }
void Printer::KillDoc() { closeJob(true); }

void Printer::setBackend(std::unique_ptr<Backend> b)
{
    KillDoc();
    backend_ = std::move(b);
}

Backend& Printer::backend()
{
    if (!backend_)
        backend_ = makeSystemBackend();
    return *backend_;
}

Printer& printer()
{
    static Printer p;
    return p;
}

Job::Job(Orientation o)
{
    // A job still open here was left by a print that failed outside a guard;
    // it must not run into this one.
    printer().KillDoc();
    printer().setOrientation(o);
}

Job::~Job()
{
    if (!ended_) {
        try {
            printer().KillDoc();
        } catch (...) {
            // Leaving scope by an exception already; the abort is best effort.
        }
    }
}

void Job::EndDoc()
{
    printer().EndDoc();
    ended_ = true;
}

// ---- recording ------------------------------------------------------------

namespace {
constexpr double A4Short = 11900;  // twips
constexpr double A4Long = 16840;
} // namespace

double RecordingBackend::width(Orientation o) const { return o == Landscape ? A4Long : A4Short; }
double RecordingBackend::height(Orientation o) const { return o == Landscape ? A4Short : A4Long; }
double RecordingBackend::lineHeight(const QFont& f) const { return lineHeightTwips(f); }

void RecordingBackend::beginJob(Orientation o)
{
    current_ = JobRecord{o, {Sheet{}}, false};
    open_ = true;
}

void RecordingBackend::text(const TextRun& run)
{
    Item item{Item::Text, run, {}, {}, 0, {}};
    current_.sheets.back().items.push_back(std::move(item));
}

void RecordingBackend::draw(const Printable& p, const QRectF& twips, int page)
{
    Item item{Item::Grid, TextRun{twips.x(), twips.y(), {}, {}, 0, false}, p.printName(), twips, page,
              p.texts(twips, page)};
    current_.sheets.back().items.push_back(std::move(item));
}

void RecordingBackend::newPage() { current_.sheets.emplace_back(); }

void RecordingBackend::endJob()
{
    if (open_)
        jobs.push_back(std::move(current_));
    current_ = JobRecord{};
    open_ = false;
}

void RecordingBackend::abortJob()
{
    if (open_)
        ++abortedJobs;
    current_ = JobRecord{};
    open_ = false;
}

} // namespace print
