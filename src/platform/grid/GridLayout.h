#pragma once
// The layout a grid carries with its window: plain data built in code by
// GridLayoutBuilder. Cells are (col, row) from 1; row 0 and column 0 are the
// headers. A cell's setting overrides its row's, a row's its column's, and a
// column's the grid's.
#include "platform/Colours.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace grid {

struct CellType {
    enum Kind { Text, Number, Check, Date };
    Kind kind = Text;
    // Text
    int maxLength = 0;        // 0: no limit
    bool digitsOnly = false;
    bool upperCase = false;
    bool noBlanks = false;    // one word: a street number stored before its street
    // Number
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    // Date
    QDate earliest{}, latest{};

    static CellType text(int maxLength = 0, bool digitsOnly = false, bool upperCase = false);
    // Text of one word, no blank in it.
    static CellType word(int maxLength);
    static CellType number(double min, double max, int decimals = 0);
    static CellType check();
    static CellType date(QDate earliest = {}, QDate latest = {});
};

struct CellRange {
    int col, row, col2, row2;  // inclusive
    bool contains(int c, int r) const { return c >= col && c <= col2 && r >= row && r <= row2; }
};

// A formula in the notation the survey pages use: "SUM(C4R4:C13R4)",
// "SUM(C4R4,C6R4,C8R4)" or "C2R4+C4R4+C6R4". Parsed once into the cells it
// adds up.
struct Formula {
    QString source;
    std::vector<std::pair<int, int>> cells;  // (col, row) terms, in order
    static std::optional<Formula> parse(const QString& text);
};

// Settings that cascade: unset fields fall through to the wider level.
struct CellSettings {
    std::optional<CellType> type;
    std::optional<bool> locked;
    std::optional<Colours::Bgr> backColor;
    std::optional<Colours::Bgr> foreColor;
    std::optional<bool> bold;
    std::optional<Qt::Alignment> align;
};

struct GridLayout {
    int maxCols = 1;
    int maxRows = 1;
    bool rowHeaderHidden = true;  // column 0
    bool colHeaderHidden = true;  // row 0
    double defaultColWidth = 8.43;  // grid units (characters)
    double defaultRowHeight = 12.75;  // grid units (points)
    std::map<int, double> colWidths;
    std::map<int, double> rowHeights;
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    std::vector<CellRange> merges;
    std::map<std::pair<int, int>, QString> texts;  // (col,row) -> text; row 0 / col 0 headers
    CellSettings gridSettings;
    std::map<int, CellSettings> colSettings;
    std::map<int, CellSettings> rowSettings;
    std::map<std::pair<int, int>, CellSettings> cellSettings;
    std::map<std::pair<int, int>, Formula> formulas;
    bool sortableByHeader = false;  // a list grid: a header click sorts the filled rows

    // Resolved settings of one cell (cell over row over column over grid).
    CellType typeAt(int col, int row) const;
    bool lockedAt(int col, int row) const;
    Colours::Bgr backColorAt(int col, int row) const;
    const CellRange* mergeAt(int col, int row) const;  // the block covering the cell, if any
    Colours::Bgr foreColorAt(int col, int row) const;
    bool boldAt(int col, int row) const;
    std::optional<Qt::Alignment> alignAt(int col, int row) const;  // unset: by the cell type
    double colWidth(int col) const;   // characters
    double rowHeight(int row) const;  // points
    bool rowHiddenAt(int row) const;
    bool colHiddenAt(int col) const;
};

// Sizes on paper, in twips, shared by the screen (15 twips a pixel at
// 96 dpi) and the print: a column is so many characters of the grid font
// plus padding, a row so many points.
inline constexpr double kTwipsPerChar = 105;
inline constexpr double kColumnPadding = 75;
inline constexpr double kTwipsPerPixel = 15;
inline double colWidthTwips(double chars) { return chars > 0 ? chars * kTwipsPerChar + kColumnPadding : 0; }
inline double rowHeightTwips(double points) { return points > 0 ? points * 20 : 0; }
// The grid font: on screen at its point size, in print scaled to twips.
inline constexpr const char* kGridFontFamily = "Arial";
inline constexpr double kGridFontPoints = 8;

// Builds a layout with loops rather than copied lines, e.g.
//   GridLayoutBuilder b(11, 30);
//   b.hideHeaders().text(1, 1, "2.5").merge(2, 1, 11, 1)
//    .number({4, 3, 11, 30}, 0, 99999).lock({1, 1, 3, 30})
//    .formula(11, 3, "SUM(C4R3:C10R3)");
class GridLayoutBuilder {
public:
    GridLayoutBuilder(int maxCols, int maxRows);

    GridLayoutBuilder& hideHeaders(bool rowHeader = true, bool colHeader = true);
    GridLayoutBuilder& showHeaders() { return hideHeaders(false, false); }
    GridLayoutBuilder& colWidth(int col, double width);
    GridLayoutBuilder& rowHeight(int row, double height);
    GridLayoutBuilder& defaultColWidth(double w);
    GridLayoutBuilder& defaultRowHeight(double h);
    GridLayoutBuilder& hideRow(int row);
    GridLayoutBuilder& hideCol(int col);
    GridLayoutBuilder& text(int col, int row, const QString& text);  // "\n" breaks lines
    GridLayoutBuilder& merge(int col, int row, int col2, int row2);
    GridLayoutBuilder& type(const CellRange& r, const CellType& t);
    GridLayoutBuilder& textCell(const CellRange& r, int maxLength, bool digitsOnly = false, bool upperCase = false);
    GridLayoutBuilder& number(const CellRange& r, double min, double max, int decimals = 0);
    GridLayoutBuilder& check(const CellRange& r);
    GridLayoutBuilder& date(const CellRange& r, QDate earliest = {}, QDate latest = {});
    GridLayoutBuilder& lock(const CellRange& r, bool locked = true);
    GridLayoutBuilder& unlock(const CellRange& r) { return lock(r, false); }
    GridLayoutBuilder& lockAll(bool locked = true);  // the grid level
    GridLayoutBuilder& backColor(const CellRange& r, Colours::Bgr colour);
    GridLayoutBuilder& foreColor(const CellRange& r, Colours::Bgr colour);
    GridLayoutBuilder& bold(const CellRange& r, bool on = true);
    GridLayoutBuilder& align(const CellRange& r, Qt::Alignment a);
    GridLayoutBuilder& formula(int col, int row, const QString& formula);
    GridLayoutBuilder& sortable(bool on = true);

    // Column and row levels of the cascade.
    GridLayoutBuilder& colType(int col, const CellType& t);
    GridLayoutBuilder& rowType(int row, const CellType& t);
    GridLayoutBuilder& colLock(int col, bool locked = true);
    GridLayoutBuilder& rowLock(int row, bool locked = true);

    GridLayout build() const { return layout_; }
    const GridLayout& layout() const { return layout_; }

private:
    template <typename Setter>
    GridLayoutBuilder& eachCell(const CellRange& r, Setter set);

    GridLayout layout_;
};

} // namespace grid
