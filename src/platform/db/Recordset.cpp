#include "platform/db/Recordset.h"

#include "platform/db/ConnectionImpl.h"

namespace db {
namespace {

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name[0].isDigit())
        return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == '_'))
            return false;
    return true;
}

} // namespace

void Recordset::Open(const QString& sql, Connection& conn, const Params& params)
{
    Close();
    QStringList names;
    QStringList tables;
    // A QList moves its values as bytes when it grows; a std::vector would
    // move and destroy every one of them.
    QVariantList values;
    std::size_t rows = 0;
    bool named = false;  // the names read since the statement last ran a step
    auto readNames = [&](sqlite3_stmt* s) {
        names.clear();
        tables.clear();
        int unnamed = 0;
        for (int i = 0, n = sqlite3_column_count(s); i < n; ++i) {
            QString name = QString::fromUtf8(sqlite3_column_name(s, i));
            const char* table = sqlite3_column_table_name(s, i);
            // An expression without an alias is named Expr1000, Expr1001, ...
            // in the order of the columns: the pages read a sum by that name.
            if (!sqlite3_column_origin_name(s, i) && !isPlainName(name))
                name = QStringLiteral("Expr%1").arg(1000 + unnamed++);
            names << name;
            tables << (table ? QString::fromUtf8(table) : QString());
        }
    };
    conn.d->run(
        sql, params,
        [&](sqlite3_stmt* s) {
            if (sqlite3_column_count(s) == 0)
                return;
            readNames(s);
            values.clear();
            rows = 0;
            named = false;
        },
        [&](sqlite3_stmt* s) {
            // A kept statement is prepared again inside its first step when
            // the schema has changed since ("select *" after a new column):
            // its columns are read again then.
            if (!named) {
                readNames(s);
                named = true;
            }
            const int n = int(names.size());
            for (int i = 0; i < n; ++i)
                values.append(columnValue(s, i));
            ++rows;
        });
    names_ = std::move(names);
    tables_ = std::move(tables);
    values_ = std::move(values);
    rows_ = rows;
    pos_ = 0;
    open_ = true;
}

void Recordset::Close()
{
    open_ = false;
    names_.clear();
    tables_.clear();
    values_.clear();
    asked_.clear();
    rows_ = 0;
    pos_ = 0;
}

bool Recordset::AtEOF() const { return !open_ || pos_ >= rows_; }

void Recordset::MoveNext()
{
    if (AtEOF())
        throw DbError(QStringLiteral("There is no current row to move on from."), ErrorNumber::NoCurrentRow);
    ++pos_;
}

int Recordset::RecordCount() const { return int(rows_); }

int Recordset::indexOf(const QString& name) const
{
    for (const auto& [asked, column] : asked_)
        if (asked == name)
            return column;
    const int column = findColumn(name);
    asked_.emplace_back(name, column);
    return column;
}

int Recordset::findColumn(const QString& name) const
{
    const int exact = int(names_.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0)
        return -1;
    const QString table = name.left(dot);
    const QString column = name.mid(dot + 1);
    int byColumn = -1;
    for (int i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(column, Qt::CaseInsensitive) != 0)
            continue;
        if (tables_[i].compare(table, Qt::CaseInsensitive) == 0)
            return i;
        if (byColumn < 0)
            byColumn = i;
    }
    return byColumn;
}

bool Recordset::hasField(const QString& name) const { return indexOf(name) >= 0; }

QVariant Recordset::Field(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw DbError(QStringLiteral("The recordset has no field named \"%1\".").arg(name), ErrorNumber::UnknownField);
    if (AtEOF())
        throw DbError(QStringLiteral("There is no current row: the recordset is at its end."),
                      ErrorNumber::NoCurrentRow);
    return values_[qsizetype(pos_) * names_.size() + i];
}

} // namespace db
