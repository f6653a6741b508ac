// The back ends over Qt's printer: the system's printers and PDF files. Both
// paint at 1440 dots per inch from the paper's corner, so one device unit is
// one twip and the printer object's positions need no conversion.
#include "platform/print/Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace print {
namespace {

constexpr double TwipsPerPoint = 20;

class QtPrinterBackend : public Backend {
public:
    explicit QtPrinterBackend(std::unique_ptr<QPrinter> p) : printer_(std::move(p))
    {
        printer_->setFullPage(true);
        printer_->setResolution(1440);
        reconfigured();
    }

    ~QtPrinterBackend() override
    {
        if (painter_.isActive())
            abortJob();
    }

    QPrinter* qprinter() override { return printer_.get(); }

    void reconfigured() override
    {
        base_ = toFile() ? printer_->outputFileName() : QString();
        filesWritten_ = 0;
    }

    double width(Orientation o) const override { return paper(o).width(); }
    double height(Orientation o) const override { return paper(o).height(); }
    double lineHeight(const QFont& f) const override { return lineHeightTwips(f); }

    void beginJob(Orientation o) override
    {
        printer_->setPageOrientation(o == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer_->setFullPage(true);
        if (toFile()) {
            target_ = fileOfJob(filesWritten_ + 1);
            // The job is written beside its file and moved there at its end,
            // so an aborted job leaves no file behind.
            partial_ = target_ + QStringLiteral(".part.pdf");
            QFile::remove(partial_);
            printer_->setOutputFileName(partial_);
        }
        // The dialog may have chosen another resolution; the engines over
        // which Qt prints on this platform take any.
        printer_->setResolution(1440);
        if (!painter_.begin(printer_.get())) {
            restoreFileName();
            throw platform::Error(QStringLiteral("Printer error"), 482);
        }
    }

    void text(const TextRun& run) override
    {
        QFont f(run.font);
        f.setPointSizeF(run.size);
        f.setBold(run.bold);
        painter_.setFont(f);
        // drawText takes the baseline; the run gives the top of the line.
        const QFontMetricsF fm(f, printer_.get());
        painter_.drawText(QPointF(run.x, run.y + fm.ascent()), run.text);
    }

    void draw(const Printable& item, const QRectF& twips, int page) override
    {
        painter_.save();
        item.paint(painter_, twips, page);
        painter_.restore();
    }

    void newPage() override
    {
        if (!printer_->newPage())
            throw platform::Error(QStringLiteral("Printer error"), 482);
    }

    void endJob() override
    {
        const bool ok = painter_.end();
        if (toFile()) {
            restoreFileName();
            QFile::remove(target_);
            if (!ok || !QFile::rename(partial_, target_)) {
                QFile::remove(partial_);
                throw platform::Error(QStringLiteral("Printer error"), 482);
            }
            ++filesWritten_;
        } else if (!ok) {
            throw platform::Error(QStringLiteral("Printer error"), 482);
        }
    }

    void abortJob() override
    {
        // A file is withdrawn whole. A job sent to a printer is cancelled
        // where the engine can; where it cannot, the sheets drawn so far go
        // out as a job of their own, never as part of the next one.
        if (!toFile())
            printer_->abort();
        if (painter_.isActive())
            painter_.end();
        if (toFile()) {
            restoreFileName();
            QFile::remove(partial_);
        }
    }

private:
    bool toFile() const
    {
        return printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty();
    }

    void restoreFileName()
    {
        if (!base_.isEmpty())
            printer_->setOutputFileName(base_);
    }

    // Job 1 writes the chosen file, job n "<name>-n.pdf" beside it.
    QString fileOfJob(int n) const
    {
        if (n == 1)
            return base_;
        QString stem = base_;
        if (stem.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            stem.chop(4);
        return stem + QStringLiteral("-%1.pdf").arg(n);
    }

    QRectF paper(Orientation o) const
    {
        QPageLayout layout = printer_->pageLayout();
        layout.setOrientation(o == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        const QRectF r = layout.fullRect(QPageLayout::Point);
        return QRectF(0, 0, r.width() * TwipsPerPoint, r.height() * TwipsPerPoint);
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString base_;       // the file the user chose; empty for a printer
    QString target_;     // the file of the job in progress
    QString partial_;    // where that job is written until it ends
    int filesWritten_ = 0;
};

} // namespace

std::unique_ptr<Backend> makeSystemBackend()
{
    return std::make_unique<QtPrinterBackend>(std::make_unique<QPrinter>(QPrinter::HighResolution));
}

std::unique_ptr<Backend> makePdfBackend(const QString& path)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setOutputFileName(QFileInfo(path).absoluteFilePath());
    return std::make_unique<QtPrinterBackend>(std::move(p));
}

} // namespace print
