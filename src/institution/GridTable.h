#pragma once
// The load and save of survey grids against one database table: the
// table's keys (the site, the survey year unless the table has none, and an
// optional extra condition such as a registration type), the record slots
// the grids offer in the order they are written, and the codes that tie a
// slot to its stored row. Loading puts each stored row into the slot whose
// codes it carries (a row whose codes match no slot is left out); saving
// deletes the keyed rows and inserts one row per filled slot, in one
// statement sequence the caller wraps in a transaction. Every value is bound.
#include "platform/db/Connection.h"
#include "platform/grid/SurveyGrid.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace institution {

// The site and year a page works on, taken from the capture context.
struct SiteKey {
    double college = 0;
    double campus = 0;
    std::int16_t year = 0;
    static SiteKey current();
    bool operator==(const SiteKey&) const = default;
};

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

    // How a value cell's text reaches its column: a number (the number the
    // text begins with) or the text as typed.
    enum class Kind { Number, Text };
    struct ValueColumn {
        QString name;
        Kind kind = Kind::Number;
    };

    // table and its code columns, in the order the codes functions give them.
    GridTable(QString table, QStringList codeColumns);

    // The table has no SurveyYear key: rows of every year of the site go.
    GridTable& withoutYear();
    // An extra key condition, ANDed to the site and year: e.g.
    //   where("ProgrammeRegistrationTypeCD = ?", {4})
    GridTable& where(const QString& condition, const db::Params& params);
    // Only these code columns tie a stored row to its slot on load (default:
    // all), for tables that store a code the grid does not read back.
    GridTable& readBy(const QStringList& codeColumns);
    // The value column of the one-cell slots that cells() adds after it
    // (default "Quantity", a number).
    GridTable& value(const QString& column, Kind kind = Kind::Number);

    // One slot per cell of `order`, its value in the value column.
    GridTable& cells(grid::SurveyGrid* g, const std::vector<Cell>& order, const CodesOfCell& codes);
    // One slot per grid row of `rows`, a value column per entry of `columns`
    // (the cell in that column of the row). Rows whose value cells are all
    // empty store nothing.
    using CodesOfRow = std::function<Codes(int row)>;
    GridTable& rows(grid::SurveyGrid* g, const std::vector<int>& rows,
                    const std::vector<std::pair<int, ValueColumn>>& columns, const CodesOfRow& codes);

    // Writes every stored row of the site into its slot with SetText.
    void load(db::Connection& c, const SiteKey& site) const;
    // Deletes the site's keyed rows, then inserts one row per slot that has
    // a non-empty value cell (a 0 is stored; an empty cell stores nothing).
    void save(db::Connection& c, const SiteKey& site) const;

    const QString& table() const { return table_; }
    // The key condition and its parameters, for the page's own statements.
    QString keyCondition() const;
    db::Params keyParams(const SiteKey& site) const;

    // For the crash tests: called after each insert of a save with the
    // number of rows inserted so far. Empty in normal use.
    static void setInsertHook(std::function<void(int)> hook);

private:
    struct Slot {
        grid::SurveyGrid* grid;
        Codes codes;
        std::vector<Cell> cells;  // one per value column of its group
        std::shared_ptr<const std::vector<ValueColumn>> columns;
    };
    QString slotKey(const Slot& s) const;

    QString table_;
    QStringList codeColumns_;
    QStringList readColumns_;
    std::vector<int> readIndex_;  // indexes into codeColumns_
    bool year_ = true;
    QString condition_;
    db::Params conditionParams_;
    ValueColumn cellValue_{QStringLiteral("Quantity"), Kind::Number};
    std::vector<Slot> slots_;
};

} // namespace institution
