// Translation of the statement forms the pages are written in into
// SQLite's: "DELETE * FROM" and date literals between # signs. Quoted
// text and quoted names pass through untouched.
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QRegularExpression>

namespace db {
namespace {

// A date written between # signs (month first when written with slashes),
// as an ISO text literal; empty when it is none.
QString isoDateLiteral(const QString& body)
{
    const QString t = body.trimmed();
    static const char* const dateTimeFormats[] = {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "yyyy-MM-dd H:mm:ss",
                                                  "yyyy-MM-ddTH:mm:ss", "yyyy-MM-dd H:mm"};
    for (const char* f : dateTimeFormats) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid())
            return "'" + dt.toString("yyyy-MM-dd HH:mm:ss") + "'";
    }
    static const char* const dateFormats[] = {"M/d/yyyy", "yyyy-MM-dd", "yyyy/M/d", "d MMM yyyy", "d-MMM-yyyy"};
    for (const char* f : dateFormats) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid())
            return "'" + d.toString("yyyy-MM-dd") + "'";
    }
    return {};
}

QString translatePlain(QString text)
{
    static const QRegularExpression deleteStar(QStringLiteral("\\bDELETE\\s*\\*\\s*FROM\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    text.replace(deleteStar, QStringLiteral("DELETE FROM"));
    static const QRegularExpression hashDate(QStringLiteral("#([^#\\r\\n]*)#"));
    QString out;
    qsizetype from = 0;
    for (auto it = hashDate.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString iso = isoDateLiteral(m.captured(1));
        if (iso.isEmpty())
            continue;  // left as written: SQLite reports the stray '#'
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += iso;
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace

QString Connection::translate(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    qsizetype plainStart = 0;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        QChar close;
        if (c == '\'' || c == '"' || c == '`')
            close = c;
        else if (c == '[')
            close = ']';
        else {
            ++i;
            continue;
        }
        out += translatePlain(sql.mid(plainStart, i - plainStart));
        qsizetype j = i + 1;
        for (; j < n; ++j) {
            if (sql[j] == close) {
                if (close != ']' && j + 1 < n && sql[j + 1] == close) {
                    ++j;  // a doubled quote stays inside the literal
                    continue;
                }
                break;
            }
        }
        j = std::min(j + 1, n);
        out += sql.mid(i, j - i);
        i = plainStart = j;
    }
    out += translatePlain(sql.mid(plainStart));
    return out;
}

} // namespace db
