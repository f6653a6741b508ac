#pragma once
// How failures show Qt's values: a text as text in quotes (a tab, a line
// break or another control character escaped, so that it can be seen), a
// list of texts as a list, a value as its type and content. Without these
// GoogleTest shows a QString as its bytes ("2-byte object <62-00>").
// The test support target puts this header first into every test source,
// so that no assertion finds GoogleTest's own fallback before these.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest-printers.h>
#include <iosfwd>
#include <string>

void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);
void PrintTo(const QVariant& value, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);

// A literal compared with a QString is a text too: GoogleTest shows a C
// string beside anything but a std::string as its address.
namespace testing::internal {
template <> class FormatForComparison<char*, QString> {
public:
    static std::string Format(const char* value) { return ::testing::PrintToString(value); }
};
template <> class FormatForComparison<const char*, QString> {
public:
    static std::string Format(const char* value) { return ::testing::PrintToString(value); }
};
} // namespace testing::internal
