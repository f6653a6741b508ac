#pragma once
// The rows of one SELECT, read whole at Open. Field names match in any case;
// an unnamed expression column reads as "Expr1000", "Expr1001", ...; a
// qualified name "tbl_X.Col" reads the column Col (of table tbl_X when the
// result holds Col of several tables).
#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

class Recordset {
public:
    Recordset() = default;

    void Open(const QString& sql, Connection& conn, const Params& params = {});
    void Close();
    bool isOpen() const { return open_; }

    bool AtEOF() const;       // EOF: past the last row
    void MoveNext();
    int RecordCount() const;

    // The value of a field of the current row; raises DbError (no current
    // row, unknown field). A NULL reads as a null QVariant. Whole numbers
    // read as int (qlonglong beyond 32 bits), fractions as double, text as
    // QString.
    QVariant Field(const QString& name) const;
    QVariant operator[](const QString& name) const { return Field(name); }
    bool hasField(const QString& name) const;
    const QStringList& fieldNames() const { return names_; }

private:
    int indexOf(const QString& name) const;
    int findColumn(const QString& name) const;

    bool open_ = false;
    QStringList names_;
    QStringList tables_;  // the table each column comes from, empty for expressions
    // The rows one after another, names_.size() values each.
    QVariantList values_;
    std::size_t rows_ = 0;
    std::size_t pos_ = 0;
    // Names asked for before and the column each found: a page reads the
    // same few fields of every row.
    mutable std::vector<std::pair<QString, int>> asked_;
};

} // namespace db
