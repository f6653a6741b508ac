#pragma once
// The tool's one pair of number <-> text routines, locale-free: the grid's
// cells, the SQL keys, captions, prints and code comparisons all use them.
#include <QMetaType>
#include <QString>

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

// A number in plain decimal form: "." before any fraction, no grouping,
// never an exponent ("123456789", "2.5", "-0.25", "10000000000000000").
// Fifteen significant digits hide the binary noise of sums (0.1 + 0.2 is
// "0.3"). A value that is no finite number gives an empty text.
inline QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0");  // also for -0
    // Whole numbers, the most of them (codes, counts, EMIS numbers), the
    // quick way.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qlonglong>(value));
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        char buf[400];
        const auto r = std::to_chars(buf, buf + sizeof buf, s.toDouble(), std::chars_format::fixed);
        s = QString::fromLatin1(buf, int(r.ptr - buf));
    }
    return s;
}

// The number a text begins with, blanks anywhere ignored; 0 when it begins
// with none. An exponent counts only when digits follow it ("1e3" is 1000,
// "2e" is 2). A number too large for a double reads as 0, never infinity.
inline double leadingNumber(const QString& text)
{
    std::string s;
    for (QChar ch : text)
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t') && ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            s += ch.unicode() < 128 ? char(ch.unicode()) : '\x01';
    const auto digit = [&](std::size_t i) { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); };
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t mantissaStart = i;
    while (digit(i))
        ++i;
    if (i < s.size() && s[i] == '.')
        ++i;
    while (digit(i))
        ++i;
    if (s.substr(mantissaStart, i - mantissaStart).find_first_of("0123456789") == std::string::npos)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (digit(j)) {
            while (digit(j))
                ++j;
            i = j;
        }
    }
    std::string number = s.substr(0, i);
    if (!number.empty() && number[0] == '+')
        number.erase(0, 1);
    double value = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

// Whether values of a type are whole numbers by their type: bool, the
// characters and every integer type (not double, not text).
inline bool isWholeNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

} // namespace platform
