#pragma once
// The load and save of survey grids against one database table: the
// table's key columns (the site, the survey year unless the table has none,
// a staff page's IDnumber) with their values supplied at each load and
// save, an optional fixed condition (a registration type), the record slots
// the grids offer in the order they are written, and the codes that tie a
// slot to its stored row. Loading puts each stored row into the slot whose
// codes it carries (a row whose codes match no slot is left out); saving
// deletes the keyed rows and inserts one row per filled slot, in one
// statement sequence the caller wraps in a transaction. Every value is bound.
//
// Packed rows are the other shape: grid rows that hold one stored record
// each, in the order stored, with no codes of their own (the programmes of
// table 3.11, the training lines of a staff member). Their load empties the
// rows and fills them from the top; records beyond the last row, and those
// the page says it cannot show, are kept aside, said so, and stored again
// by the next save as the packed rows store theirs (the key columns and
// the packed columns, as read): a column that another table of the page
// reads from the same row (3.19's province of a country row) is not
// written twice.
#include "platform/db/Connection.h"
#include "platform/grid/SurveyGrid.h"
#include "survey/Keys.h"
#include "survey/StoredRows.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace survey {

struct Cell {
    int col, row;
    bool operator==(const Cell&) const = default;
};

// Cells of a block, walked row by row (columns within each row) or column
// by column (rows within each column): the write orders the pages use.
std::vector<Cell> rowsThenColumns(int col, int row, int col2, int row2);
std::vector<Cell> columnsThenRows(int col, int row, int col2, int row2);

// The population-group block of the headcount grids: columns 4 to 13, the
// five population groups in order, each a Male then a Female column.
namespace PopulationGroupBlock {
inline constexpr int FirstCol = 4;
inline constexpr int LastCol = 13;
int populationGroup(int col);  // (col - 2) / 2
int gender(int col);           // 1 for an even column, 2 for an odd one
int column(int populationGroupCD, int genderCD);  // 0 when the codes name no column
}

// One table's load and save against the grid cells that hold its rows.
class GridTable {
public:
    using Codes = std::vector<QVariant>;
    using CodesOfCell = std::function<Codes(int col, int row)>;
    using CodesOfRow = std::function<Codes(int row)>;

    // How a value cell's text reaches its column: the number the text
    // begins with (an empty cell beside filled ones stores NULL), the same
    // with an empty cell stored as 0, the text as typed (an empty cell
    // stores NULL), or the same with an empty cell stored as empty text.
    enum class Kind { Number, NumberOrZero, Text, TextOrEmpty };
    struct ValueColumn {
        QString name;
        Kind kind = Kind::Number;
    };

    // table and its code columns, in the order the codes functions give them.
    GridTable(QString table, QStringList codeColumns = {});

    // The table has no SurveyYear key: rows of every year of the site go.
    GridTable& withoutYear();
    // A further key column whose value the page supplies at each load and
    // save (a staff page's IDnumber).
    GridTable& keyedBy(const QString& column);
    // A fixed condition, ANDed to the keys: e.g.
    //   where("ProgrammeRegistrationTypeCD = ?", {4})
    GridTable& where(const QString& condition, const db::Params& params);
    // Only these code columns tie a stored row to its slot on load (default:
    // all), for tables that store a code the grid does not read back.
    GridTable& readBy(const QStringList& codeColumns);
    // The value column of the one-cell slots that cells() adds after it
    // (default "Quantity", a number). An empty name stores codes only: a
    // ticked check box stores its row, and a stored row ticks its cell.
    GridTable& value(const QString& column, Kind kind = Kind::Number);
    // Slots whose value cells all read as 0 (or are empty) store nothing:
    // a table that keeps only the answers that count something.
    GridTable& nonZeroOnly();
    // Each insert also writes the value of one of the keys into column,
    // which no load or delete reads (the year a row was stored in, on a
    // table whose rows belong to the site whatever their year).
    GridTable& insertAlso(const QString& column, const QString& keyColumn);
    // Key columns that every insert writes under their own names but the
    // load and the delete leave out of their condition: the rows of every
    // value of those columns are read and replaced (the survey year of a
    // table whose rows of every year are the site's; a staff member's
    // teaching fields, whatever site stored them, come back and go under
    // the current site).
    GridTable& insertAlso(const QStringList& keyColumns);

    // One slot per cell of `order`, its value in the value column.
    GridTable& cells(grid::SurveyGrid* g, const std::vector<Cell>& order, const CodesOfCell& codes);
    // Whether a row is stored, from the texts of its value cells in order.
    using KeepRow = std::function<bool(const QStringList& texts)>;

    // One slot per grid row of `rows`, a value column per entry of `columns`
    // (the cell in that column of the row). A row is stored when `keep` says
    // so (default: any of its value cells holds text). A value column
    // without a name is a mark: a stored row ticks it, and keep may read it.
    GridTable& rows(grid::SurveyGrid* g, const std::vector<int>& rows,
                    const std::vector<std::pair<int, ValueColumn>>& columns, const CodesOfRow& codes,
                    KeepRow keep = {});

    // Packed rows: each grid row of `rows` holds one stored record, its
    // cells in `columns`. A row is stored when `keep` says so (default: any
    // of its cells holds text); the stored records come back from the top
    // in the order they were stored.
    GridTable& packedRows(grid::SurveyGrid* g, const std::vector<int>& rows,
                          const std::vector<std::pair<int, ValueColumn>>& columns, KeepRow keep = {});
    // The packed records come back ordered by this column of the table
    // instead of the order they were stored in.
    GridTable& packedOrder(const QString& column);
    // Said when a load finds more records than packed rows (shown, stored);
    // the default tells the user in a message that the others stay stored.
    using Overflow = std::function<void(int shown, int stored)>;
    GridTable& onOverflow(Overflow said);
    // Which stored records the packed rows may show (default: all). One
    // refused here takes no row, so it never stands under another's cells
    // nor gives its values to what is placed there next: it is kept aside
    // like the records beyond the last row, and the load says how many
    // (`said`, or a message that they stay stored).
    using Shows = std::function<bool(const QVariantMap& record)>;
    using Unshown = std::function<void(int count)>;
    GridTable& packedShows(Shows shows, Unshown said = {});

    // Told of every slot cell a load fills from a stored row (a page that
    // highlights what is stored).
    using Loaded = std::function<void(grid::SurveyGrid* g, const Cell& cell)>;
    GridTable& whenLoaded(Loaded loaded);

    // Writes every stored row under the keys into its slot with SetText.
    void load(db::Connection& c, const Keys& keys) const;
    // Deletes the keyed rows, then inserts one row per slot that has a
    // non-empty value cell (a 0 is stored; an empty cell stores nothing).
    void save(db::Connection& c, const Keys& keys) const;

    const QString& table() const { return table_; }
    const QStringList& keyColumns() const { return keyColumns_; }
    // The key condition and its parameters, for statements of the page's own.
    QString keyCondition(const Keys& keys) const;
    db::Params keyParams(const Keys& keys) const;
    // The records a load could not place in the packed rows.
    int keptAside() const { return int(aside_->size()); }
    // Whether a record kept aside holds value in column (compared as codes
    // are: numbers by value, texts without case; a null never matches),
    // for a page's check that a value is not entered twice.
    bool keepsAside(const QString& column, const QVariant& value) const;
    // Forgets what the last load kept aside and read: the grids are back to
    // design.
    void reset() const;

    // For the crash tests: called after each insert of a save with the
    // number of rows inserted so far. Empty in normal use.
    static void setInsertHook(std::function<void(int)> hook);

private:
    struct Slot {
        grid::SurveyGrid* grid;
        Codes codes;
        std::vector<Cell> cells;  // one per value column of its group
        std::shared_ptr<const std::vector<ValueColumn>> columns;
        KeepRow keep;             // empty: any value cell holds text
    };
    struct Packed {
        grid::SurveyGrid* grid = nullptr;
        std::vector<int> rows;
        std::vector<std::pair<int, ValueColumn>> columns;
        KeepRow keep;
    };
    QString slotKey(const Slot& s) const;
    // The same key of a stored row, from its code columns.
    static QString rowKey(const db::Recordset& rs, const std::vector<int>& index, const QStringList& codeColumns);
    QString selectText(const Keys& keys) const;
    void loadPacked(const std::vector<QVariantMap>& records) const;
    void savePacked(db::Connection& c, const Keys& keys, int& inserted) const;
    void insert(db::Connection& c, const QString& sql, const db::Params& p, int& inserted) const;
    // The key columns every insert writes, and their values.
    std::pair<QStringList, db::Params> insertKeys(const Keys& keys) const;
    // The columns a load shows and a save writes: the keys, the codes that
    // tie a row to its slot, the values. What a save compares.
    QStringList comparedColumns() const;

    QString table_;
    QStringList codeColumns_;
    QStringList readColumns_;
    std::vector<int> readIndex_;  // indexes into codeColumns_
    QStringList keyColumns_;
    QString packedOrder_ = QStringLiteral("rowid");
    QString condition_;
    db::Params conditionParams_;
    ValueColumn cellValue_{QStringLiteral("Quantity"), Kind::Number};
    bool nonZeroOnly_ = false;
    std::vector<std::pair<QString, QString>> insertAlso_;  // column, key column
    std::vector<Slot> slots_;
    std::shared_ptr<const Packed> packed_;
    Overflow overflow_;
    Shows shows_;
    Unshown unshown_;
    Loaded loaded_;
    // Records of the last load that found no packed row: the save stores
    // them again, so a record the grid cannot show is never lost.
    std::shared_ptr<std::vector<QVariantMap>> aside_ = std::make_shared<std::vector<QVariantMap>>();
    std::shared_ptr<db::Params> asideKeys_ = std::make_shared<db::Params>();
    std::shared_ptr<StoredRows> stored_ = StoredRows::make();
};

} // namespace survey
