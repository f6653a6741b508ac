#include "support/QtPrinters.h"

#include <QDebug>
#include <ostream>

namespace {

void writeDebug(const auto& value, std::ostream* os)
{
    QString out;
    QDebug(&out).nospace() << value;
    *os << out.toStdString();
}

} // namespace

void PrintTo(const QString& text, std::ostream* os)
{
    QString out(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph)
                out += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    *os << out.toStdString();
}

void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(texts[i], os);
    }
    *os << '}';
}

void PrintTo(const QVariant& value, std::ostream* os) { writeDebug(value, os); }

void PrintTo(const QByteArray& bytes, std::ostream* os) { writeDebug(bytes, os); }
