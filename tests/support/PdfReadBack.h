#pragma once
// Reading back what a print made as PDF: its sheets, their size and text,
// through the poppler tools (pdfinfo, pdftotext).
#include "platform/print/Printer.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// The page count and the text of a PDF, as pdfinfo and pdftotext read it.
inline std::pair<int, QString> readPdf(const QString& path)
{
    QProcess info;
    info.start("pdfinfo", {path});
    EXPECT_TRUE(info.waitForFinished());
    const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(QString(info.readAllStandardOutput()));
    QProcess text;
    text.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(text.waitForFinished());
    return {pages.hasMatch() ? pages.captured(1).toInt() : 0, QString::fromUtf8(text.readAllStandardOutput())};
}

// The size of a PDF's sheets in points, as pdfinfo reads it.
inline QSizeF pdfPageSize(const QString& path)
{
    QProcess info;
    info.start("pdfinfo", {path});
    EXPECT_TRUE(info.waitForFinished());
    const auto size =
        QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(QString(info.readAllStandardOutput()));
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
}


// The PDF files of a print run in a folder (one per job: name.pdf,
// name-2.pdf, ...), in job order.
inline QStringList pdfJobs(const QString& first)
{
    QStringList out;
    if (!QFileInfo::exists(first))
        return out;
    out << first;
    const QString base = first.left(first.size() - 4);
    for (int n = 2; QFileInfo::exists(base + QStringLiteral("-%1.pdf").arg(n)); ++n)
        out << base + QStringLiteral("-%1.pdf").arg(n);
    return out;
}

// Points the tool's printer at a PDF file in dir and returns the file's path.
inline QString printToPdf(const QString& dir, const QString& name = QStringLiteral("page.pdf"))
{
    const QString pdf = dir + QLatin1Char('/') + name;
    print::printer().setBackend(print::makePdfBackend(pdf));
    return pdf;
}

} // namespace testsupport
