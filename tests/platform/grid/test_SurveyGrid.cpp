// The grid's data behaviour: cell types, formulas, events, limits, locale.
#include "platform/grid/GridModel.h"
#include "platform/grid/SurveyGrid.h"
#include "support/GridDrive.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace grid;

namespace {

// One cell of each kind in row 1, all else plain text.
GridLayout typedLayout(const CellType& t)
{
    // The type goes on cell (2,2), which the GridCellInput tests address as (2,2) through the grid
    // and as index(1, 1) through the model, whose rows and columns count from 0.
    return GridLayoutBuilder(3, 3).type({2, 2, 2, 2}, t).build();
}

// One row feeds three tests, by typing, by pasting and through the editor's validator, so a
// verdict entered here must hold for all three ways in.
struct InputCase {
    const char* name;
    CellType type;
    QString input;
    bool accepted;
    QString stored;  // GetText afterwards, when accepted
};

// GoogleTest prints a parameter through this operator; without it a failing case would show as raw
// bytes instead of its name.
std::ostream& operator<<(std::ostream& os, const InputCase& c)
{
    return os << c.name;
}

// After the length come two flags: the first admits digits alone, the second turns letters into
// capitals.
const CellType kDigits4 = CellType::text(4, true);
const CellType kText5 = CellType::text(5);
const CellType kUpper = CellType::text(10, false, true);
// A number type takes its lowest value, its highest value and its decimals. With no decimals the
// limit 9999999.99 lets 9999999 in and keeps 10000000 out.
const CellType kCount = CellType::number(0, 9999999.99, 0);
const CellType kSigned = CellType::number(-10, 10, 2);
// The lowest value has two digits, so a user typing 10 passes through 1, which is below it. The
// lower limit can therefore be judged on the finished text, not key by key.
const CellType kMinTen = CellType::number(10, 99, 0);
const CellType kCheck = CellType::check();
const CellType kDate = CellType::date(QDate(2000, 1, 1), QDate(2013, 12, 31));

// Decimals are judged by type: "3.00" is refused where none are allowed, though its value is
// whole, while "2.500" passes a cell of two decimals because dropping the trailing zero leaves
// 2.5, and "1.125" really needs three. Two rows are accepted and yet store nothing: the empty
// count and the "0" that unticks a check box.
const InputCase kInputCases[] = {
    {"digits_ok", kDigits4, "0123", true, "0123"},
    {"digits_letter", kDigits4, "12a4", false, ""},
    {"digits_too_long", kDigits4, "12345", false, ""},
    {"digits_blank_inside", kDigits4, "12 4", false, ""},
    {"text_at_limit", kText5, "abcde", true, "abcde"},
    {"text_past_limit", kText5, "abcdef", false, ""},
    {"text_quote_kept", kText5, "O'Neil", false, ""},
    {"upper_turns_capitals", kUpper, "Cape Town", true, "CAPE TOWN"},
    {"count_whole", kCount, "42", true, "42"},
    {"count_max", kCount, "9999999", true, "9999999"},
    {"count_past_max", kCount, "10000000", false, ""},
    {"count_negative", kCount, "-1", false, ""},
    {"count_decimals_refused", kCount, "2.5", false, ""},
    {"count_no_decimal_point", kCount, "3.00", false, ""},
    {"signed_trailing_zeros", kSigned, "2.500", true, "2.5"},
    {"count_letters", kCount, "12abc", false, ""},
    {"count_grouping", kCount, "1,000", false, ""},
    {"count_empty_empties", kCount, "", true, ""},
    {"signed_two_decimals", kSigned, "-2.25", true, "-2.25"},
    {"signed_three_decimals", kSigned, "1.125", false, ""},
    {"signed_below_min", kSigned, "-10.01", false, ""},
    {"min_ten_below", kMinTen, "9", false, ""},
    {"min_ten_ok", kMinTen, "10", true, "10"},
    {"check_tick", kCheck, "1", true, "1"},
    {"check_untick", kCheck, "0", true, ""},
    {"check_word", kCheck, "yes", false, ""},
    {"date_century_first", kDate, "2013/02/28", true, "2013/02/28"},
    {"date_iso", kDate, "2013-02-28", true, "2013/02/28"},
    {"date_day_first", kDate, "28/02/2013", true, "2013/02/28"},
    {"date_not_a_day", kDate, "2013-02-30", false, ""},
    {"date_too_late", kDate, "2014-01-01", false, ""},
    {"date_too_early", kDate, "1999-12-31", false, ""},
};

} // namespace

// The fixture holds nothing; each test builds its own grid from the case, so no state passes from
// one case to the next.
class GridCellInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(GridCellInput, TypedTextIsTakenOrRefusedByTheCellType)
{
    const InputCase& c = GetParam();
    SurveyGrid grid(typedLayout(c.type));
    grid.SetText(2, 2, "");
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    EXPECT_EQ(grid.typeText(2, 2, c.input), c.accepted);
    EXPECT_EQ(grid.GetText(2, 2), c.accepted ? c.stored : QString());
    // The cell starts empty, so an accepted input that stores "" changes nothing and raises no
    // Change. That covers count_empty_empties and check_untick.
    EXPECT_EQ(changes.count(), c.accepted && !c.stored.isEmpty() ? 1 : 0);
}

TEST_P(GridCellInput, PastedTextIsCheckedLikeTypedText)
{
    const InputCase& c = GetParam();
    SurveyGrid grid(typedLayout(c.type));
    grid.show();
    // The cursor starts on (1,1), a plain text cell; unless it is moved, the paste would not meet
    // the type under test.
    grid.SetActiveCell(2, 2);
    QApplication::clipboard()->setText(c.input);
    QTest::keySequence(&grid, QKeySequence::Paste);
    EXPECT_EQ(grid.GetText(2, 2), c.accepted ? c.stored : QString());
}

// Asks the delegate for an editor directly, without opening one in the view, and puts the whole
// input to its validator at once. The verdict must match the one typeText gives for the same case.
TEST_P(GridCellInput, EditorValidatorNeverAcceptsWhatTheCellRefuses)
{
    const InputCase& c = GetParam();
    SurveyGrid grid(typedLayout(c.type));
    // The editor is a child of the grid and also owned here. That works because it is declared
    // after the grid and so destroyed first, and a destroyed child takes itself off its parent's
    // list.
    std::unique_ptr<QWidget> editor(grid.itemDelegate()->createEditor(&grid, {}, grid.model()->index(1, 1)));
    if (c.type.kind == CellType::Check) {
        // A check box takes clicks and the space bar, never typed text.
        EXPECT_EQ(editor, nullptr);
        return;
    }
    // The cell's own editor judges the whole text as the user left it.
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->validator(), nullptr);
    // validate() takes the text and the cursor position by reference and may rewrite them, so it
    // gets copies: "Cape Town" comes back as "CAPE TOWN".
    QString text = c.input;
    int pos = int(text.size());
    // Anything short of Acceptable counts as refused, so a validator may answer Intermediate or
    // Invalid for a bad input.
    EXPECT_EQ(edit->validator()->validate(text, pos) == QValidator::Acceptable, c.accepted);
    // Numbers and dates are left out because they take their stored form later: "2.500" is stored
    // as "2.5" and "28/02/2013" as "2013/02/28", while the editor may still show what was typed.
    if (c.accepted && c.type.kind == CellType::Text)
        EXPECT_EQ(text, c.stored) << "the editor shows what the cell will hold";
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(GridTypes, GridCellInput, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Formulas -------------------------------------------------------------------

struct FormulaCase {
    const char* name;
    QString formula;
    // Column and row of cells the formula reads, in the order the test fills them. The list may
    // leave some out: column_range names three of its five cells, and the two empty ones add
    // nothing.
    std::vector<std::pair<int, int>> terms;
};

std::ostream& operator<<(std::ostream& os, const FormulaCase& c)
{
    return os << c.name;
}

class GridFormulaForms : public ::testing::TestWithParam<FormulaCase> {};

// Fills the terms one after the other and checks the running total after each, then writes outside
// the formula, then clears the lot. The formula sits in the locked column 14, outside the range
// that is cleared.
TEST_P(GridFormulaForms, RecomputeAfterUserEditsAndSetText)
{
    const FormulaCase& c = GetParam();
    SurveyGrid grid(GridLayoutBuilder(14, 5).number({1, 1, 13, 5}, 0, 99999).lock({14, 1, 14, 5})
                        .formula(14, 4, c.formula).build());
    // A formula over empty cells shows "0", not an empty text.
    EXPECT_EQ(grid.GetText(14, 4), "0");
    int expected = 0;
    for (size_t k = 0; k < c.terms.size(); ++k) {
        const auto [col, row] = c.terms[k];
        // The values are 1, 2, 3 and so on. In the range case the total must therefore read 1, 3,
        // 6 and 10.
        const int value = int(k) + 1;
        // Terms alternate between user input and a write from code, so both paths have to
        // recompute the total.
        if (k % 2 == 0)
            ASSERT_TRUE(grid.typeText(col, row, QString::number(value)));
        else
            grid.SetText(col, row, value);
        expected += value;
        EXPECT_EQ(grid.GetText(14, 4), QString::number(expected)) << "after term " << k;
    }
    // A cell the formula does not use leaves it alone.
    grid.SetText(1, 1, 500);
    // No case has (1,1) among its terms, so the 500 written there must not show up in the total.
    EXPECT_EQ(grid.GetText(14, 4), QString::number(expected));
    grid.ClearRange(1, 1, 13, 5);
    EXPECT_EQ(grid.GetText(14, 4), "0");
}

INSTANTIATE_TEST_SUITE_P(GridNotations, GridFormulaForms,
    ::testing::Values(FormulaCase{"range", "SUM(C4R4:C7R4)", {{4, 4}, {5, 4}, {6, 4}, {7, 4}}},
                      FormulaCase{"list", "SUM(C4R4,C6R4,C8R4)", {{4, 4}, {6, 4}, {8, 4}}},
                      FormulaCase{"plus", "C2R4+C4R4+C6R4", {{2, 4}, {4, 4}, {6, 4}}},
                      FormulaCase{"column_range", "SUM(C3R1:C3R5)", {{3, 1}, {3, 2}, {3, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridFormula, ParsesTheThreeNotationsAndRefusesOthers)
{
    // Column numbers may have two digits: columns 4 to 13 make ten cells.
    EXPECT_EQ(Formula::parse("SUM(C4R4:C13R4)")->cells.size(), 10u);
    // Lower case and blanks around the comma are accepted, and the cells come out as column and
    // row pairs in the order written.
    EXPECT_EQ(Formula::parse("sum(c2r3 , c2r5)")->cells, (std::vector<std::pair<int, int>>{{2, 3}, {2, 5}}));
    EXPECT_EQ(Formula::parse("C2R4+C4R4")->cells, (std::vector<std::pair<int, int>>{{2, 4}, {4, 4}}));
    // What cannot be parsed yields a result that tests false, so a caller has to check it before
    // reading its cells.
    EXPECT_FALSE(Formula::parse("AVG(C1R1:C2R2)"));
    EXPECT_FALSE(Formula::parse("C1R1*C2R2"));
    EXPECT_FALSE(Formula::parse(""));
}

// Cell (4,4) adds up the column totals in row 4, which are formulas themselves. One edit in the 3
// by 3 block must therefore travel through two levels before the last total is right.
TEST(GridFormula, TotalsOfTotalsFollowAnEdit)
{
    GridLayoutBuilder b(4, 4);
    b.number({1, 1, 3, 3}, 0, 999, 2);
    for (int i = 1; i <= 3; ++i) {
        // arg() fills both %1 markers with the same number, so i = 2 gives "SUM(C1R2:C3R2)", the
        // total of row 2.
        b.formula(4, i, QString("SUM(C1R%1:C3R%1)").arg(i));
        b.formula(i, 4, QString("SUM(C%1R1:C%1R3)").arg(i));
    }
    b.formula(4, 4, "SUM(C1R4:C3R4)");
    SurveyGrid grid(b.build());
    grid.typeText(2, 2, "1.5");
    grid.typeText(3, 1, "4");
    grid.SetText(1, 3, "2.25");
    EXPECT_EQ(grid.GetText(4, 2), "1.5");
    EXPECT_EQ(grid.GetText(3, 4), "4");
    // 1.5 + 4 + 2.25 = 7.75. Emptying (2,2) below takes its 1.5 away again and leaves 6.25.
    EXPECT_EQ(grid.GetText(4, 4), "7.75");
    // An invalid QVariant empties the cell.
    grid.SetText(2, 2, QVariant());
    EXPECT_EQ(grid.GetText(4, 4), "6.25");
}

TEST(GridFormula, AFormulaCellKeepsItsResultAgainstWritesAndTyping)
{
    SurveyGrid grid(GridLayoutBuilder(3, 1).number({1, 1, 3, 1}, 0, 99).formula(3, 1, "C1R1+C2R1").build());
    grid.SetText(1, 1, 4);
    grid.SetText(3, 1, 99);  // a stored total that no longer adds up
    // The 99 is dropped and the cell keeps 4 + 0, the empty second term counting as zero.
    EXPECT_EQ(grid.GetText(3, 1), "4");
    EXPECT_FALSE(grid.typeText(3, 1, "5"));
    EXPECT_EQ(grid.GetText(3, 1), "4");
    // Not locked, yet no editor opens on it to swallow the user's typing.
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 2)) & Qt::ItemIsEditable);
    // The neighbour (2,1) has the same number type but no formula, which shows that it is the
    // formula that closes (3,1) to editing.
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
}

TEST(GridFormula, ATextCellCountsAsTheNumberItBeginsWith)
{
    SurveyGrid grid(GridLayoutBuilder(3, 1).formula(3, 1, "C1R1+C2R1").build());
    grid.SetText(1, 1, " 12 apples");
    grid.SetText(2, 1, "pears");
    // Leading blanks are skipped and reading stops at the first letter, so " 12 apples" counts as
    // 12. "pears" begins with no number and counts as 0.
    EXPECT_EQ(grid.GetText(3, 1), "12");
}

// Events ------------------------------------------------------------------------

TEST(GridEvents, SetTextRaisesNoChangeButUserEditsDo)
{
    SurveyGrid grid(GridLayoutBuilder(3, 3).number({1, 1, 3, 3}, 0, 100).build());
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    QSignalSpy edits(&grid, &SurveyGrid::GridEdit);
    grid.SetText(1, 1, 5);
    grid.SetInteger(2, 1, 6);
    grid.ClearRange(1, 1, 3, 3);
    // Three kinds of write from code, clearing included, stay silent. Code that fills a grid can
    // thus listen to Change without hearing its own writes.
    EXPECT_EQ(changes.count(), 0);
    ASSERT_TRUE(grid.typeText(3, 2, "7"));
    ASSERT_EQ(changes.count(), 1);
    // The signal carries the column first and then the row, in the order the grid's own calls take
    // them.
    EXPECT_EQ(changes[0], (QList<QVariant>{3, 2}));
    EXPECT_EQ(edits.count(), 1);
    // The same value again is no change; a refused value neither.
    grid.typeText(3, 2, "7");
    grid.typeText(3, 2, "700");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(grid.GetText(3, 2), "7");
}

// A cell type limits what a user enters, not what code writes. The 1234 is past the limit of 9,
// and "abcdef" is too long and not made of digits, yet both read back whole.
TEST(GridEvents, SetTextIsNotClampedByTheCellType)
{
    SurveyGrid grid(GridLayoutBuilder(2, 1).number({1, 1, 1, 1}, 0, 9).textCell({2, 1, 2, 1}, 3, true).build());
    grid.SetText(1, 1, 1234);
    grid.SetText(2, 1, "abcdef");
    EXPECT_EQ(grid.GetText(1, 1), "1234");
    EXPECT_EQ(grid.GetText(2, 1), "abcdef");
}

// A ticked box reads "1" and an unticked one reads "", not "0". Number and text tick alike, and
// both 0 and an invalid QVariant untick.
TEST(GridCheckBox, OneTicksAndTheTickReadsBackAsOne)
{
    SurveyGrid grid(GridLayoutBuilder(2, 1).check({1, 1, 2, 1}).build());
    grid.SetText(1, 1, 1);
    grid.SetText(2, 1, "1");
    EXPECT_EQ(grid.GetText(1, 1), "1");
    EXPECT_EQ(grid.GetText(2, 1), "1");
    grid.SetText(1, 1, 0);
    grid.SetText(2, 1, QVariant());
    EXPECT_EQ(grid.GetText(1, 1), "");
    EXPECT_EQ(grid.GetText(2, 1), "");
}

TEST(GridCheckBox, SpaceAndClickToggleAndRaiseCheckEdit)
{
    SurveyGrid grid(GridLayoutBuilder(2, 1).check({1, 1, 2, 1}).lock({2, 1, 2, 1}).build());
    grid.show();
    QSignalSpy checks(&grid, &SurveyGrid::CheckEdit);
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    grid.SetActiveCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.GetText(1, 1), "1");
    // visualRect() answers in the viewport's coordinates, so the click has to be sent to the
    // viewport, not to the grid.
    const QRect cell = grid.visualRect(grid.model()->index(0, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.GetText(1, 1), "");
    // Space ticks the box and the click unticks it: two toggles, each raising CheckEdit and Change
    // once.
    EXPECT_EQ(checks.count(), 2);
    EXPECT_EQ(changes.count(), 2);
    // A locked check box keeps its state.
    EXPECT_FALSE(grid.toggleCheck(2, 1));
    EXPECT_EQ(grid.GetText(2, 1), "");
}

// Checks the painted pixels, because Qt's usual place for an item's check box is the left side of
// its cell. Ink must be found around the centre and none at the left end.
TEST(GridCheckBox, TheBoxStandsInTheMiddleOfItsCellOnScreen)
{
    SurveyGrid grid(GridLayoutBuilder(1, 2).colWidth(1, 20).check({1, 1, 1, 2}).build());
    grid.SetText(1, 1, 1);
    grid.resize(300, 100);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage shot = grid.viewport()->grab().toImage();
    // Dark ink of the ticked box: around the cell's centre, none at its left end.
    const auto darkIn = [&](const QRect& r) {
        // Counts pixels with a grey value below 110. Both loops include right() and bottom(),
        // since QRect counts its last column and row as inside.
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                n += qGray(shot.pixel(x, y)) < 110;
        return n;
    };
    // Two pixels are taken off each side so that lines drawn along the cell's border are not
    // counted as part of the box.
    const QRect cell = grid.visualRect(grid.model()->index(0, 0)).adjusted(2, 2, -2, -2);
    // Nine pixels on either side of the centre pixel make the square 19 wide.
    const QRect middle(cell.center() - QPoint(9, 9), QSize(19, 19));
    const QRect leftEnd(cell.left(), cell.top(), 20, cell.height());
    EXPECT_GT(darkIn(middle), 5);
    EXPECT_EQ(darkIn(leftEnd), 0);
}

// Limits and locks -----------------------------------------------------------------

TEST(GridLimits, WritesPastMaxRowsAndMaxColsAreIgnored)
{
    SurveyGrid grid(GridLayoutBuilder(3, 5).build());
    grid.SetText(1, 6, "past");
    grid.SetText(4, 1, "past");
    grid.SetInteger(1, 100, 1);
    EXPECT_FALSE(grid.typeText(1, 6, "x"));
    EXPECT_EQ(grid.GetText(1, 6), "");
    EXPECT_EQ(grid.GetText(4, 1), "");
    grid.SetText(2, 5, "kept");
    // Cutting the grid to three rows discards "kept" in row 5, and the write to row 4 that follows
    // is ignored. After growing back to five rows, both cells read empty.
    grid.setMaxRows(3);
    EXPECT_EQ(grid.MaxRows(), 3);
    grid.SetText(2, 4, "gone");
    grid.setMaxRows(5);
    EXPECT_EQ(grid.GetText(2, 4), "");
    EXPECT_EQ(grid.GetText(2, 5), "");
    // The row that came back is a working row, not just an empty one.
    grid.SetText(2, 5, "back");
    EXPECT_EQ(grid.GetText(2, 5), "back");
    EXPECT_EQ(grid.model()->rowCount(), 5);
}

TEST(GridLimits, GrowingMaxRowsKeepsValuesAndTypes)
{
    SurveyGrid grid(GridLayoutBuilder(2, 2).colType(2, CellType::number(0, 9)).build());
    grid.SetText(1, 2, "name");
    grid.setMaxRows(200);
    EXPECT_EQ(grid.GetText(1, 2), "name");
    // Row 150 did not exist when the layout was built. It refuses "x" and takes "7" because column
    // 2 carries the number type for rows added later.
    EXPECT_FALSE(grid.typeText(2, 150, "x"));
    EXPECT_TRUE(grid.typeText(2, 150, "7"));
}

// Rows added take their settings from the columns; the rows kept keep what
// code set on them; rows cut and grown again come back empty.
TEST(GridLimits, ResizingKeepsTheSettingsOfEveryRow)
{
    // Three settings have to survive the resize: a type on the whole of column 2, a type on cell
    // (3,2) alone, and a merged row 3. The lock set below adds a fourth, made after the grid was
    // built.
    SurveyGrid grid(GridLayoutBuilder(3, 3).colType(2, CellType::number(0, 9)).type({3, 2, 3, 2}, CellType::number(0, 99))
                        .merge(1, 3, 3, 3).build());
    grid.setCellLock(2, 1, true);
    grid.SetText(1, 3, "merged");
    grid.SetText(3, 2, 42);
    grid.setMaxRows(3000);
    EXPECT_FALSE(grid.typeText(2, 1, "5")) << "a lock set from code stays";
    EXPECT_TRUE(grid.typeText(3, 2, "98"));
    // Cell (3,3) lies inside the merged block, so it reads the text stored in the block's first
    // cell, (1,3).
    EXPECT_EQ(grid.GetText(3, 3), "merged");
    EXPECT_TRUE(grid.typeText(2, 2999, "9"));
    // New rows take the limits of the column type 0 to 9, so 9 passes in row 2999 and 10 fails in
    // row 3000.
    EXPECT_FALSE(grid.typeText(2, 3000, "10"));
    EXPECT_TRUE(grid.typeText(3, 3000, "anything")) << "a plain column stays plain text";
    // "anything" begins with no number, so it reads as 0.
    EXPECT_DOUBLE_EQ(grid.GetInteger(3, 3000), 0);
    grid.SetText(1, 2500, "12 apples");
    EXPECT_EQ(grid.GetInteger(1, 2500), 12) << "a text cell still reads as the number it begins with";
    // Two rows remain, so row 2 keeps the 98 typed above while row 2500 loses its text for good,
    // even though the same row number exists again afterwards.
    grid.setMaxRows(2);
    grid.setMaxRows(3000);
    EXPECT_EQ(grid.GetText(1, 2500), "");
    EXPECT_EQ(grid.GetText(3, 2), "98");
}

// Writes from code in a batch reach the view once, at its end.
TEST(GridBatch, TheViewHearsOfABatchOnceAtItsEnd)
{
    SurveyGrid grid(GridLayoutBuilder(2, 100).formula(2, 100, "SUM(C1R1:C1R99)").build());
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
    {
        // The batch lasts as long as this object. The inner braces are there to end it before the
        // signals are counted.
        const SurveyGrid::BatchUpdate batch(grid);
        for (int r = 1; r < 100; ++r)
            grid.SetText(1, r, r);
        EXPECT_EQ(changed.count(), 0);
        // The total is right while the view has still heard nothing: 1 + 2 + ... + 99 = 99 * 100 /
        // 2 = 4950.
        EXPECT_EQ(grid.GetText(2, 100), "4950") << "formulas follow at once";
    }
    ASSERT_EQ(changed.count(), 1);
    // The one signal spans the rectangle around all that changed. Column 1 changed from row 1 on
    // and the total stands at (2,100), so it runs from index (0,0) to index (99,1).
    EXPECT_EQ(changed[0][0].toModelIndex(), grid.model()->index(0, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), grid.model()->index(99, 1));
    grid.SetText(1, 1, 5);
    // One signal from the batch plus two from this write makes three.
    EXPECT_EQ(changed.count(), 3) << "after the batch, each change again (the cell and its total)";
}

TEST(GridLocks, LockedCellsTakeNoInputButTheCursorRestsOnThem)
{
    SurveyGrid grid(GridLayoutBuilder(3, 3).lockAll().unlock({2, 2, 2, 2}).build());
    EXPECT_FALSE(grid.typeText(1, 1, "x"));
    EXPECT_TRUE(grid.typeText(2, 2, "x"));
    grid.SetText(1, 1, "label");  // code may still write
    EXPECT_EQ(grid.GetText(1, 1), "label");
    grid.setCol(2);
    grid.setRow(2);
    // setCol() and setRow() choose the cell that setLock() acts on, here (2,2), which took typing
    // a moment ago.
    grid.setLock(true);
    EXPECT_FALSE(grid.typeText(2, 2, "y"));
    grid.setCellLock(3, 3, false);
    EXPECT_TRUE(grid.typeText(3, 3, "z"));
    // Choosing row 2 for setLock() has not moved the cursor, so the chosen cell and the active
    // cell are separate things.
    EXPECT_EQ(grid.ActiveRow(), 1);  // the cursor starts on the first cell
    grid.SetActiveCell(3, 2);
    EXPECT_EQ(grid.ActiveRow(), 2);
    EXPECT_EQ(grid.ActiveCol(), 3);
    grid.SetActiveCell(1, 1);
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(grid.ActiveCol(), 1);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
}

// The nearest setting wins. Cell (2,2) is unlocked by its own entry although row 2 is locked, and
// (2,1) is unlocked by its column although the grid is locked. For types, (1,3) is text by its own
// entry over the check row and the number column, and (2,1) falls back to plain text.
TEST(GridCascade, CellOverRowOverColumnOverGrid)
{
    GridLayoutBuilder b(3, 3);
    b.lockAll().colLock(2, false).rowLock(2, true).lock({2, 2, 2, 2}, false);
    b.colType(1, CellType::number(0, 5)).rowType(3, CellType::check()).type({1, 3, 1, 3}, CellType::text(2));
    const GridLayout l = b.build();
    EXPECT_TRUE(l.lockedAt(1, 1));
    EXPECT_FALSE(l.lockedAt(2, 1));
    EXPECT_TRUE(l.lockedAt(3, 2));
    EXPECT_FALSE(l.lockedAt(2, 2));
    EXPECT_EQ(l.typeAt(1, 1).kind, CellType::Number);
    EXPECT_EQ(l.typeAt(2, 3).kind, CellType::Check);
    EXPECT_EQ(l.typeAt(1, 3).kind, CellType::Text);
    EXPECT_EQ(l.typeAt(2, 1).kind, CellType::Text);
}

TEST(GridColours, BackColorBySelectionAndDirectly)
{
    SurveyGrid grid(GridLayoutBuilder(2, 2).backColor({1, 1, 2, 1}, Colours::LightGrey).build());
    // The colour was given for the range from (1,1) to (2,1); row 2 has none and shows the default
    // white.
    EXPECT_EQ(grid.cellBackColor(2, 1), Colours::LightGrey);
    EXPECT_EQ(grid.cellBackColor(2, 2), Colours::White);
    grid.setCol(2);
    grid.setRow(2);
    grid.setBackColor(Colours::Red);
    EXPECT_EQ(grid.cellBackColor(2, 2), Colours::Red);
    // The view paints from the model's background role, so the new colour has to arrive there too,
    // at index (1,1) for cell (2,2).
    EXPECT_EQ(grid.model()->data(grid.model()->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
}

TEST(GridRows, RowHiddenBySelectionAndDirectly)
{
    SurveyGrid grid(GridLayoutBuilder(2, 4).hideRow(4).build());
    EXPECT_TRUE(grid.isRowHidden(4));
    grid.setRow(2);
    grid.setRowHidden(true);
    EXPECT_TRUE(grid.isRowHidden(2));
    // The grid's isRowHidden() counts rows from 1 and QTableView's from 0, so the grid's row 2 is
    // the view's row 1. The qualified name picks the view's version.
    EXPECT_TRUE(grid.QTableView::isRowHidden(1));
    grid.RowHidden(2, false);
    EXPECT_FALSE(grid.isRowHidden(2));
}

// Merges ------------------------------------------------------------------------

TEST(GridMerges, ABlockShowsAsASpanAndItsCellsShareTheFirstCell)
{
    // The block covers columns 2 to 5 and rows 1 to 2, hence a span of 4 by 2 at its first cell.
    // The layout's own text goes in unchecked: a heading stands in a number cell.
    SurveyGrid grid(GridLayoutBuilder(6, 3).merge(2, 1, 5, 2).text(2, 1, "Head\nline two")
                        .number({2, 1, 2, 1}, 0, 99).build());
    // columnSpan() and rowSpan() take the row first and count from 0, so (0, 1) is cell (2,1).
    EXPECT_EQ(grid.columnSpan(0, 1), 4);
    EXPECT_EQ(grid.rowSpan(0, 1), 2);
    EXPECT_EQ(grid.GetText(4, 2), "Head\nline two");
    EXPECT_EQ(grid.gridModel().type(5, 2).kind, CellType::Number);
    // Input aimed at any cell of the block lands in the first one, after passing that cell's type.
    // The write to (5,1) below goes the same way.
    EXPECT_TRUE(grid.typeText(3, 2, "12"));
    EXPECT_EQ(grid.GetText(2, 1), "12");
    grid.SetText(5, 1, "40");
    EXPECT_EQ(grid.GetText(2, 1), "40");
}

// Locale ------------------------------------------------------------------------

class LocaleScope {
public:
    // Sets both the LANG variable and Qt's default locale, because a running program does not turn
    // a changed LANG into a new default by itself. The old LANG is kept for the destructor.
    LocaleScope(const char* name, const char* lang) : old_(qgetenv("LANG"))
    {
        qputenv("LANG", lang);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~LocaleScope()
    {
        qputenv("LANG", old_);
        // Afterwards the default is the C locale, so later tests run with "." as the decimal
        // point.
        QLocale::setDefault(QLocale::c());
    }

private:
    QByteArray old_;
};

// Numbers typed the locale's way read back locale-free.
void expectLocaleFreeNumbers(const std::string& name)
{
    // Guards against a test that proves nothing: if the locale were missing and Qt fell back to
    // ".", all the checks below would pass without trying a foreign decimal sign.
    ASSERT_NE(QLocale().decimalPoint(), ".") << name;
    SurveyGrid grid(GridLayoutBuilder(4, 1).number({1, 1, 3, 1}, 0, 999999999.99, 2)
                        .formula(4, 1, "SUM(C1R1:C3R1)").build());
    grid.SetText(1, 1, 1234567.5);
    grid.SetText(2, 1, 123456789.0);
    // The input is built from the locale's own sign, so under a comma it is "0,25". It must be
    // stored as "0.25".
    EXPECT_TRUE(grid.typeText(3, 1, QString("0") + QLocale().decimalPoint() + "25")) << name;
    EXPECT_EQ(grid.GetText(1, 1), "1234567.5") << name;
    EXPECT_EQ(grid.GetText(2, 1), "123456789") << name;
    EXPECT_EQ(grid.GetText(3, 1), "0.25") << name;
    // 1234567.5 + 123456789 + 0.25 = 124691356.75, with no grouping and no exponent.
    EXPECT_EQ(grid.GetText(4, 1), "124691356.75") << name;
    SurveyGrid counts(GridLayoutBuilder(1, 1).number({1, 1, 1, 1}, 0, 99999).build());
    // Where the comma is the decimal sign, "1,000" could pass for 1. A whole-number cell refuses
    // it rather than guess.
    EXPECT_FALSE(counts.typeText(1, 1, "1,000")) << name;
}

TEST(GridLocale, GetTextIsLocaleFreeWhateverLangSays)
{
    for (const auto& [name, lang] : {std::pair{"en_ZA", "en_ZA.UTF-8"}, std::pair{"de_DE", "de_DE.UTF-8"}}) {
        LocaleScope scope(name, lang);
        expectLocaleFreeNumbers(name);
    }
}

// The same in a test program started under LANG=en_ZA.UTF-8, so that the
// locale is the one Qt reads at start-up, not one set afterwards.
TEST(GridLocale, AProgramStartedUnderSouthAfricanEnglish)
{
    // The test runs its own program again with this variable set. The second run takes this
    // branch, does the checks and returns, which also keeps it from starting a third.
    if (qEnvironmentVariableIsSet("ORV_LOCALE_CHILD")) {
        ASSERT_EQ(QLocale::system().name(), "en_ZA");
        expectLocaleFreeNumbers("LANG=en_ZA.UTF-8");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_NUMERIC take precedence over LANG for numbers, so a value left over from the
    // surrounding shell would defeat the test.
    for (const char* v : {"LC_ALL", "LC_NUMERIC", "LANGUAGE"})
        env.remove(v);
    env.insert("LANG", "en_ZA.UTF-8");
    env.insert("ORV_LOCALE_CHILD", "1");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=GridLocale.AProgramStartedUnderSouthAfricanEnglish"});
    // Fails both when the child cannot be started and when it is still running after 60 seconds.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // An exit code of 0 is not enough, since a filter that matches no test can also end in
    // success. The summary line proves that the test really ran.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(GridNumbers, PlainNumberHasNoExponentNorGrouping)
{
    EXPECT_EQ(plainNumber(123456789), "123456789");
    EXPECT_EQ(plainNumber(1e16), "10000000000000000");
    // In binary the sum is slightly more than 0.3, and the digits of that error must not show.
    EXPECT_EQ(plainNumber(0.1 + 0.2), "0.3");
    // Negative zero must not read as "-0".
    EXPECT_EQ(plainNumber(-0.0), "0");
    // Blanks between digits are passed over, so "1 2.5" reads as 12.5, and the x ends the number.
    EXPECT_EQ(leadingNumber(" 1 2.5x"), 12.5);
    EXPECT_EQ(leadingNumber("x12"), 0);
}

// Typing as a user does -------------------------------------------------------------

class GridTyping : public ::testing::Test {
protected:
    GridTyping() : grid(GridLayoutBuilder(3, 2).number({1, 1, 3, 2}, 0, 999).lock({2, 1, 2, 1})
                        .formula(3, 2, "C1R1+C3R1").build())
    {
        grid.resize(400, 200);
        grid.show();
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a window that fails to
        // appear is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // Looked up afresh at each call, because the editor comes and goes with the keys.
    QLineEdit* editor() const { return testsupport::openEditor(grid); }
    // Keys go where a user's keys go: into the open editor, else the grid.
    void keys(const QString& text) { testsupport::typeKeys(grid, text); }
    void key(Qt::Key k)
    {
        QWidget* target = editor() ? static_cast<QWidget*>(editor()) : &grid;
        QTest::keyClick(target, k);
        // Lets work the key left in the event queue run, so that a test can read the result right
        // after the call.
        QCoreApplication::processEvents();
    }
    SurveyGrid grid;
};

TEST_F(GridTyping, KeysOpenTheEditorAndEnterCommitsAndMovesOn)
{
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    grid.SetText(1, 1, 5);
    grid.SetActiveCell(1, 1);
    keys("42");
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "42");  // typing replaces the old value
    key(Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid.GetText(1, 1), "42");
    // The formula adds (1,1) and (3,1). The latter is still empty, so the total equals the 42 just
    // typed.
    EXPECT_EQ(grid.GetText(3, 2), "42");
    EXPECT_EQ(changes.count(), 1);
    // Enter passes over the locked cell, so the next answer is not lost in it.
    EXPECT_EQ(grid.ActiveCol(), 3);
    // A locked cell the user clicks takes the cursor but no typing.
    grid.SetActiveCell(2, 1);
    keys("7");
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid.GetText(2, 1), "");
    key(Qt::Key_Return);
    EXPECT_EQ(grid.ActiveCol(), 3);
    keys("8");
    key(Qt::Key_Enter);
    // 42 + 8 = 50. Enter at the end of row 1 then goes on to the first cell of row 2.
    EXPECT_EQ(grid.GetText(3, 2), "50");
    EXPECT_EQ(grid.ActiveRow(), 2);
    EXPECT_EQ(grid.ActiveCol(), 1);
}

TEST(GridEnter, ALockedGridStillStepsAndTheLastOpenCellStaysOpen)
{
    // With all cells locked there is no open cell to look for, so the cursor takes a plain step to
    // its neighbour.
    SurveyGrid locked(GridLayoutBuilder(2, 2).lock({1, 1, 2, 2}).build());
    locked.SetActiveCell(1, 1);
    locked.moveToNextCell();
    EXPECT_EQ(locked.ActiveCol(), 2);
    EXPECT_EQ(locked.ActiveRow(), 1);

    // Labels, then two answers on two rows: Enter goes answer to answer.
    SurveyGrid form(GridLayoutBuilder(3, 2).lock({1, 1, 1, 2}).lock({3, 1, 3, 2}).build());
    form.SetActiveCell(2, 1);
    // From (2,1) the step passes over the locked (3,1) and (1,2) and lands on (2,2).
    form.moveToNextCell();
    EXPECT_EQ(std::make_pair(form.ActiveCol(), form.ActiveRow()), std::make_pair(2, 2));
    form.moveToNextCell();  // only locked cells follow: step on as before
    EXPECT_EQ(std::make_pair(form.ActiveCol(), form.ActiveRow()), std::make_pair(3, 2));
}

// Letters never get into a number cell's editor; every digit does, so that
// a number past the limits is refused whole rather than cut to fit.
TEST_F(GridTyping, TheEditorRefusesLettersButKeepsEveryDigit)
{
    grid.SetActiveCell(1, 2);
    keys("1a2");
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "12");
    keys("99");  // 1299 is past 999
    EXPECT_EQ(editor()->text(), "1299");
    key(Qt::Key_Return);
    // The cell stays empty. Had the number been cut to fit, 129 would have been stored, an answer
    // nobody gave.
    EXPECT_EQ(grid.GetText(1, 2), "");
}

TEST_F(GridTyping, CellEnterFollowsTheCursor)
{
    QSignalSpy enters(&grid, &SurveyGrid::CellEnter);
    grid.SetActiveCell(2, 2);
    // More than one signal may come, so the test looks at the last one, which must name the cell
    // where the cursor came to rest.
    ASSERT_GE(enters.count(), 1);
    EXPECT_EQ(enters.last(), (QList<QVariant>{2, 2}));
}

// Sorting -----------------------------------------------------------------------

TEST(GridSorting, AHeaderClickSortsTheFilledRowsOfAListGrid)
{
    GridLayoutBuilder b(2, 6);
    // Texts given for row 0 are the column headers; the data rows start at 1.
    b.showHeaders().sortable().text(1, 0, "Surname").text(2, 0, "Number");
    SurveyGrid grid(b.build());
    const QStringList names{"Mokoena", "adams", "Botha"};
    const QStringList numbers{"10", "9", "100"};
    for (int i = 0; i < 3; ++i) {
        grid.SetText(1, i + 1, names[i]);
        grid.SetText(2, i + 1, numbers[i]);
    }
    grid.show();
    const auto click = [&](int section) {
        const QHeaderView* h = grid.horizontalHeader();
        // The click lands 5 pixels inside the section, measured in the header's viewport. Staying
        // off the section's edge matters, because a press there would start a resize instead.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(section) + 5, 5));
    };
    click(0);
    // Case is ignored, so "adams" comes before "Botha". The empty rows stay below the filled ones.
    EXPECT_EQ((QStringList{grid.GetText(1, 1), grid.GetText(1, 2), grid.GetText(1, 3), grid.GetText(1, 4)}),
              (QStringList{"adams", "Botha", "Mokoena", ""}));
    // The number moves with its name: rows are sorted whole.
    EXPECT_EQ(grid.GetText(2, 1), "9");
    click(1);
    // Sorted as numbers; as texts "10" and "100" would come before "9". A second click on the same
    // header turns the order round.
    EXPECT_EQ((QStringList{grid.GetText(2, 1), grid.GetText(2, 2), grid.GetText(2, 3)}), (QStringList{"9", "10", "100"}));
    click(1);
    EXPECT_EQ((QStringList{grid.GetText(2, 1), grid.GetText(2, 2), grid.GetText(2, 3)}), (QStringList{"100", "10", "9"}));
    EXPECT_EQ(grid.GetText(1, 1), "Botha");
}

TEST(GridSorting, AFormGridIgnoresHeaderClicks)
{
    SurveyGrid grid(GridLayoutBuilder(1, 3).showHeaders().build());
    grid.SetText(1, 1, "b");
    grid.SetText(1, 2, "a");
    // The signal is raised directly, so the grid has to ignore it even if it does arrive.
    emit grid.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(grid.GetText(1, 1), "b");
}

TEST_F(GridTyping, UpperCaseAndDateCellsThroughTheEditor)
{
    // Replaces the layout of the fixture's grid, so the locked cell and the formula set up there
    // no longer apply.
    grid.setLayout(GridLayoutBuilder(2, 1).textCell({1, 1, 1, 1}, 6, false, true)
                       .date({2, 1, 2, 1}, QDate(2000, 1, 1), QDate(2013, 12, 31)).build());
    grid.SetActiveCell(1, 1);
    keys("durban!");  // six at most
    ASSERT_NE(editor(), nullptr);
    // Six letters fill the cell and the "!" is not taken; the letters show as capitals while still
    // in the editor.
    EXPECT_EQ(editor()->text(), "DURBAN");
    key(Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), "DURBAN");
    EXPECT_EQ(grid.ActiveCol(), 2);
    // The x is not taken by the date editor, which leaves "2013/12/31".
    keys("2013/1x2/31");
    key(Qt::Key_Return);
    EXPECT_EQ(grid.GetText(2, 1), "2013/12/31");
}

TEST(GridTab, TabCommitsTheEditAndMovesToTheNextControl)
{
    QWidget window;
    // The window owns both children. Creating the grid before the line edit also sets the tab
    // order, so Tab goes from the one to the other.
    auto* grid = new SurveyGrid(GridLayoutBuilder(2, 1).number({1, 1, 2, 1}, 0, 99).build(), &window);
    auto* next = new QLineEdit(&window);
    grid->setGeometry(0, 0, 200, 60);
    next->setGeometry(0, 70, 200, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->SetActiveCell(1, 1);
    QTest::keyClicks(grid, "4");
    // The first key opened the editor, which took the focus; the second digit must go there, as a
    // user's would.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, "2");
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->GetText(1, 1), "42");
    // Tab leaves the grid altogether, even though (2,1) is still open for input. Enter is the key
    // that goes from cell to cell.
    EXPECT_EQ(QApplication::focusWidget(), next);
}

TEST(GridTab, TabbingIntoAFormGridStartsAtItsFirstOpenCell)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    // A label row and a label column, then the answers.
    auto* grid = new SurveyGrid(GridLayoutBuilder(2, 2).number({2, 2, 2, 2}, 0, 99)
                                    .lock({1, 1, 2, 1}).lock({1, 2, 1, 2}).build(), &window);
    before->setGeometry(0, 0, 200, 20);
    grid->setGeometry(0, 30, 200, 60);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), grid);
    // The lone unlocked cell is (2,2), so arriving by Tab has to pass the label cell (1,1).
    EXPECT_EQ(std::make_pair(grid->ActiveCol(), grid->ActiveRow()), std::make_pair(2, 2));
    QTest::keyClicks(grid, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->GetText(2, 2), "7");
}

TEST_F(GridTyping, PastingIntoAnOpenEditorKeepsToTheType)
{
    grid.SetActiveCell(1, 1);
    keys("5");
    ASSERT_NE(editor(), nullptr);
    QApplication::clipboard()->setText("12abc");
    QTest::keySequence(editor(), QKeySequence::Paste);
    // The paste is refused whole; its leading digits are not picked out to make "512".
    EXPECT_EQ(editor()->text(), "5");
    // With the old text selected, the paste replaces it. Otherwise the result could be 577, which
    // also lies within the cell's limits.
    editor()->selectAll();
    QApplication::clipboard()->setText("77");
    QTest::keySequence(editor(), QKeySequence::Paste);
    key(Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), "77");
}

TEST(GridHeaders, ListGridsShowTheirHeaderTexts)
{
    SurveyGrid grid(GridLayoutBuilder(2, 3).showHeaders().text(1, 0, "Name").build());
    // Row 0 can be written from code after the grid is built, and the header follows at once.
    grid.SetText(2, 0, "Post");
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Post");
    EXPECT_EQ(grid.GetText(2, 0), "Post");
    EXPECT_FALSE(grid.horizontalHeader()->isHidden());
    SurveyGrid form(GridLayoutBuilder(2, 3).build());
    EXPECT_TRUE(form.horizontalHeader()->isHidden());
    EXPECT_TRUE(form.verticalHeader()->isHidden());
}

TEST(GridNumbers, GetIntegerReadsWholeNumbers)
{
    // Plain text cells: the text "2013" reads as a number, the untouched cell reads as 0, and a
    // negative whole number reads back as text with its sign.
    SurveyGrid grid(GridLayoutBuilder(3, 1).build());
    grid.SetInteger(1, 1, -42);
    grid.SetText(2, 1, "2013");
    EXPECT_EQ(grid.GetInteger(1, 1), -42);
    EXPECT_EQ(grid.GetInteger(2, 1), 2013);
    EXPECT_EQ(grid.GetInteger(3, 1), 0);
    EXPECT_EQ(grid.GetText(1, 1), "-42");
}
