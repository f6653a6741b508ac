// Builds the template survey database from the schema and lookup rows in
// data/template, encrypted with the password of survey.ini:
//   build_template <data/template folder> <survey.ini> <output .mdb>
// Every *.tsv file fills the table it is named after: a header line of
// column names, then one row per line, fields separated by tabs, an empty
// field for NULL. derived.sql runs after the rows are loaded.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <cstdio>

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(f.readAll());
}

int loadRows(db::Connection& conn, const QFileInfo& tsv)
{
    const QStringList lines = readText(tsv.filePath()).split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return 0;
    const QStringList columns = lines.front().trimmed().split('\t');
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tsv.completeBaseName(), columns.join(", "),
                                 QStringList(columns.size(), QStringLiteral("?")).join(", "));
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList fields = QString(lines[n]).remove('\r').split('\t');
        if (fields.size() != columns.size())
            throw std::runtime_error(QStringLiteral("%1 line %2: %3 fields for %4 columns")
                                         .arg(tsv.fileName())
                                         .arg(n + 1)
                                         .arg(fields.size())
                                         .arg(columns.size())
                                         .toStdString());
        db::Params values;
        for (const QString& f : fields)
            values << (f.isEmpty() ? QVariant() : QVariant(f));
        conn.Execute(sql, values);
    }
    return int(lines.size() - 1);
}

// The indexes the pages' keys want: the site key of every table that has
// one, and IDnumber of the staff tables.
void addIndexes(db::Connection& conn)
{
    db::Recordset tables;
    tables.Open("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", conn);
    for (; !tables.AtEOF(); tables.MoveNext()) {
        const QString table = tables["name"].toString();
        db::Recordset cols;
        cols.Open(QStringLiteral("PRAGMA table_info(%1)").arg(table), conn);
        QStringList names;
        for (; !cols.AtEOF(); cols.MoveNext())
            names << cols["name"].toString().toLower();
        if (names.contains("collegeemisnumber") && names.contains("campusemisnumber"))
            conn.Execute(QStringLiteral("CREATE INDEX ix_%1_site ON %1 (CollegeEmisNumber, CampusEmisNumber)").arg(table));
        else if (names.contains("campusemisnumber"))
            conn.Execute(QStringLiteral("CREATE INDEX ix_%1_campus ON %1 (CampusEmisNumber)").arg(table));
        if (names.contains("idnumber"))
            conn.Execute(QStringLiteral("CREATE INDEX ix_%1_id ON %1 (IDnumber)").arg(table));
    }
}

void build(const QString& dataDir, const QString& iniPath, const QString& outPath)
{
    const QString password = QSettings(iniPath, QSettings::IniFormat).value("Database/Password").toString();
    if (password.isEmpty())
        throw std::runtime_error("no [Database] Password in " + iniPath.toStdString());

    // Built beside the target and moved into place, so a failed build never
    // leaves a half-made template where the tool looks for it.
    const QString partPath = outPath + ".part";
    QFile::remove(partPath);
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    {
        db::Connection conn;
        conn.Create(partPath, password);
        conn.Execute(readText(dataDir + "/schema.sql"));
        db::Transaction tx(conn);
        const QFileInfoList files = QDir(dataDir).entryInfoList({"*.tsv"}, QDir::Files, QDir::Name);
        for (const QFileInfo& tsv : files)
            std::printf("%s: %d rows\n", qPrintable(tsv.completeBaseName()), loadRows(conn, tsv));
        conn.Execute(readText(dataDir + "/derived.sql"));
        addIndexes(conn);
        tx.Commit();
        conn.Execute("VACUUM");
    }
    QFile::remove(outPath);
    if (!QFile::rename(partPath, outPath))
        throw std::runtime_error("cannot move the template to " + outPath.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: build_template <data/template folder> <survey.ini> <output .mdb>\n");
        return 2;
    }
    try {
        build(args[1], args[2], args[3]);
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "build_template: %s (%ld)\n", qPrintable(e.description()), e.number());
        QFile::remove(args[3] + ".part");
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "build_template: %s\n", e.what());
        QFile::remove(args[3] + ".part");
        return 1;
    }
    return 0;
}
