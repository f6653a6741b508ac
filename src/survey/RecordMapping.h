#pragma once
// Pages that hold one stored row per key (the site's register row, a hostel,
// a staff member): each column of the row bound once to its cell, with its
// kind, and the statements that load, test, insert, update and delete that
// row under one key condition. And the list grid of such rows whose click
// picks one. Every value is bound.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/SurveyGrid.h"
#include "survey/Keys.h"
#include "survey/StoredRows.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace survey {

class RecordMapping {
public:
    // How a column travels between its cell and the row:
    // Text     the text as the cell shows it, both ways;
    // Upper    the same, stored in capitals;
    // Number   the number the text begins with (empty stores 0);
    // Code     a coded answer: stored as Number, and a stored 0 or NULL (no
    //          answer) comes back as the empty cell it was;
    // Date     the cell's date, bound as a date ("yyyy-MM-dd"); an empty
    //          cell stores NULL.
    enum class Kind { Text, Upper, Number, Code, Date };

    // The table and the key columns of its row, whose values come from the
    // Keys each call is given.
    RecordMapping(QString table, QStringList keyColumns);

    // The load's condition, when narrower than the key (a staff member's
    // row is found by IDnumber alone).
    RecordMapping& loadBy(const QStringList& keyColumns);
    // When the load condition finds several rows, the one that also matches
    // these key columns, in their order, is read (a staff member's row of
    // this college and campus before one of another site).
    RecordMapping& loadPreferring(const QStringList& keyColumns);
    // Key values that only an insert writes (the survey year of a new row).
    RecordMapping& insertAlso(const QStringList& keyColumns);
    // An update replaces only the row this mapping loaded and shows, as it
    // was loaded: a stored row of the key that was not loaded here (the key
    // was typed, or it is another than the one loaded) or that has been
    // saved over since raises NotShown, the record named by describe(keys)
    // ("the hostel St Mary's"), so that the page asks before it is replaced.
    RecordMapping& shownAs(std::function<QString(const Keys&)> describe);

    // A column held in one cell. A key column held in a cell (a hostel's
    // name) makes the key the one typed at a save: with shownAs, the row it
    // replaces is compared there, not with the page's other reads.
    RecordMapping& field(const QString& column, grid::SurveyGrid* g, int col, int row, Kind kind = Kind::Text);
    // Loaded into its cell, never written (answers another window owns).
    RecordMapping& loadOnly(const QString& column, grid::SurveyGrid* g, int col, int row, Kind kind = Kind::Text);
    // Written by insert and update from code, never loaded.
    RecordMapping& written(const QString& column, std::function<QVariant()> value);
    // A column whose text is two cells joined by a blank ("12A Main Road"):
    // stored as first + " " + second, loaded split at the first blank (a
    // stored text without a blank changes neither cell).
    RecordMapping& joined(const QString& column, grid::SurveyGrid* g, int col, int row, int col2, int row2);
    // A column with its own way in and out of the grids.
    RecordMapping& custom(const QString& column, std::function<void(const QVariant&)> load,
                          std::function<QVariant()> store);

    // Reads the row under the load condition into the cells; false (cells
    // untouched) when there is none.
    bool load(db::Connection& c, const Keys& keys) const;
    bool exists(db::Connection& c, const Keys& keys) const;
    void insert(db::Connection& c, const Keys& keys) const;
    // Raises db::DbError (3021) when no row has the key: nothing is stored.
    void update(db::Connection& c, const Keys& keys) const;
    // Updates the keyed row, or inserts one when there is none: both by the
    // same condition. True when it inserted.
    bool insertOrUpdate(db::Connection& c, const Keys& keys) const;
    void remove(db::Connection& c, const Keys& keys) const;
    // Empties every cell the mapping fills (a new record): nothing of it is
    // read any more.
    void clear() const;

    const QString& table() const { return table_; }

private:
    struct Field {
        QString column;
        std::function<void(const QVariant&)> load;  // empty: never loaded
        std::function<QVariant()> store;            // empty: never written
        std::function<void()> clear;
    };
    QStringList writtenColumns() const;
    db::Params writtenValues() const;
    // The load's statement under the keys: the row it finds first is the one read.
    std::pair<QString, db::Params> loadStatement(const Keys& keys) const;
    // The key columns and the written ones: what a save compares.
    QStringList comparedColumns() const;
    // The row a statement leaves stored, from the key values and the
    // written ones (a written column counts over a key of the same name).
    void startWrite(db::Connection& c, const Keys& keys) const;
    void wrote(db::Connection& c, const Keys& keys, const QStringList& written, const db::Params& values) const;

    QString table_;
    QStringList keyColumns_;
    QStringList loadColumns_;
    QStringList preferred_;
    QStringList insertAlso_;
    std::function<QString(const Keys&)> describe_;
    bool typedKey_ = false;  // a key column is held in a cell
    // A record keyed by what the user types, and compared where it writes.
    void settle();
    std::vector<Field> fields_;
    std::shared_ptr<StoredRows> stored_ = StoredRows::make();
};

// A list grid of one row per stored record, filled from a table under keys
// (the site's hostels): each list column takes a field of the record. The
// grid grows to the records (never below its design rows), and rows a fill
// reaches are shown when the design hides them.
class RecordList {
public:
    struct Column {
        int col;
        std::function<QVariant(const db::Recordset&)> value;
    };
    RecordList(grid::SurveyGrid* list, QString table, QStringList keyColumns, std::vector<Column> columns,
               QString orderBy = {});
    // One list column per field name, from column 1.
    RecordList(grid::SurveyGrid* list, QString table, QStringList keyColumns, const QStringList& fields,
               QString orderBy = {});

    // Empties the list and fills it; returns the number of records.
    int fill(db::Connection& c, const Keys& keys);
    // Runs pick with the row the user clicked, when that row holds a record.
    void onPick(std::function<void(int row)> pick);
    // The text of a list row; empty past the filled rows.
    QString textAt(int row, int col = 1) const;
    int count() const { return count_; }

private:
    grid::SurveyGrid* list_;
    QString table_;
    QStringList keyColumns_;
    std::vector<Column> columns_;
    QString orderBy_;
    int designRows_;
    int count_ = 0;
};

} // namespace survey
