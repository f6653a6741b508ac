// A paste is taken whole or refused whole, and a refusal is told at the
// cell: a block of cells that does not fit the cells it lands on (a merged
// cell, the grid's edge, a hidden column, a locked cell), a part that its
// cell does not take, and a text longer than the cell takes, pasted into
// the open editor or onto the closed cell.
#include "platform/grid/SurveyGrid.h"
#include "support/GridDrive.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using namespace grid;

namespace {

// Row 1: text cells, (2,1) merged over columns 2 and 3. Rows 2 and 3:
// counts, (3,2) locked. Column 5 is hidden.
GridLayout blockLayout()
{
    return GridLayoutBuilder(5, 3)
        .textCell({1, 1, 5, 1}, 10)
        .merge(2, 1, 3, 1)
        .number({1, 2, 5, 3}, 0, 99)
        .lock({3, 2, 3, 2})
        .hideCol(5)
        .build();
}

struct BlockCase {
    const char* name;
    int col, row;                 // where the cursor stands
    const char* clipboard;
    int taken;                    // cells the paste fills
    std::vector<std::tuple<int, int, const char*>> after;  // cells read back
    const char* told;             // the start of what the user is told, or ""
};

std::ostream& operator<<(std::ostream& os, const BlockCase& c) { return os << c.name; }

const char* const Misfit = "Nothing was pasted: the ";

const BlockCase kBlockCases[] = {
    {"a_block_that_fits_goes_in_whole", 1, 2, "1\t2\r\n3\t4\r\n", 4,
     {{1, 2, "1"}, {2, 2, "2"}, {1, 3, "3"}, {2, 3, "4"}}, ""},
    {"one_part_onto_a_merged_cell_is_taken", 2, 1, "abc", 1, {{2, 1, "abc"}}, ""},
    {"two_parts_onto_one_merged_cell", 2, 1, "a\tb", 0, {{2, 1, "old"}, {4, 1, "old"}}, Misfit},
    {"a_row_over_a_merged_cell", 1, 1, "a\tb\tc", 0, {{1, 1, "old"}, {2, 1, "old"}, {4, 1, "old"}}, Misfit},
    {"past_the_last_row", 1, 3, "5\n6", 0, {{1, 3, "9"}}, Misfit},
    {"past_the_last_column", 4, 1, "a\tb\tc", 0, {{4, 1, "old"}}, Misfit},
    {"into_a_hidden_column", 4, 2, "5\t6", 0, {{4, 2, "9"}}, Misfit},
    {"onto_a_locked_cell", 2, 2, "5\t6", 0, {{2, 2, "9"}, {3, 2, "9"}}, Misfit},
    {"a_part_its_cell_refuses", 1, 3, "5\t100", 0, {{1, 3, "9"}, {2, 3, "9"}},
     "This cell takes a whole number from 0 to 99."},
};

class BlockPaste : public ::testing::TestWithParam<BlockCase> {
protected:
    BlockPaste() : grid(blockLayout())
    {
        grid.resize(500, 120);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
        for (int c = 1; c <= 5; ++c) {
            grid.SetText(c, 1, "old");
            for (int r = 2; r <= 3; ++r)
                grid.SetText(c, r, 9);
        }
    }
    SurveyGrid grid;
};

// As the user pastes: the cursor on the cell, the keys of Paste.
TEST_P(BlockPaste, TakenWholeOrRefusedWholeAndTheRefusalIsTold)
{
    const BlockCase& c = GetParam();
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    grid.SetActiveCell(c.col, c.row);
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    QTest::keySequence(&grid, QKeySequence::Paste);
    for (const auto& [col, row, text] : c.after)
        EXPECT_EQ(grid.GetText(col, row), text) << col << "," << row;
    EXPECT_EQ(changes.count(), c.taken);
    if (c.taken == 0) {
        // Nothing else moved either.
        EXPECT_EQ(grid.GetText(4, 1), "old");
        EXPECT_EQ(grid.GetText(1, 3), "9");
        EXPECT_EQ(grid.GetText(2, 2), "9");
    }
    if (!*c.told) {
        EXPECT_EQ(refusals.count(), 0);
        return;
    }
    ASSERT_EQ(refusals.count(), 1);
    const QString told = refusals[0][3].toString();
    EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.told))) << told.toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), told);
    EXPECT_EQ(grid.pasteText(c.col, c.row, QString::fromUtf8(c.clipboard)), 0) << "the same from code";
}

INSTANTIATE_TEST_SUITE_P(Grid, BlockPaste, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A text longer than the cell takes, by every way a user pastes: refused
// whole (never cut to the cell's length), the cell's limits told, the
// cell as it was. A paste that fits is taken by the same ways.
struct PasteWay {
    const char* name;
    bool editorOpen;
    std::function<void(QWidget*)> paste;
};

std::ostream& operator<<(std::ostream& os, const PasteWay& w) { return os << w.name; }

const PasteWay kPasteWays[] = {
    {"keys_onto_the_closed_cell", false, [](QWidget* w) { QTest::keySequence(w, QKeySequence::Paste); }},
    {"keys_into_the_open_editor", true, [](QWidget* w) { QTest::keySequence(w, QKeySequence::Paste); }},
    {"shift_insert_into_the_open_editor", true,
     [](QWidget* w) { QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"the_editors_own_paste", true, [](QWidget* w) { static_cast<QLineEdit*>(w)->paste(); }},
};

class LongPaste : public ::testing::TestWithParam<PasteWay> {
protected:
    LongPaste() : grid(GridLayoutBuilder(2, 1).textCell({1, 1, 2, 1}, 50).merge(1, 1, 2, 1).build())
    {
        grid.resize(400, 60);
        grid.show();
        grid.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.SetText(1, 1, "Block B");
        grid.setFocus();
        grid.SetActiveCell(1, 1);
    }
    // Where the paste goes: the editor opened as F2 opens it, or the grid.
    QWidget* target()
    {
        if (!GetParam().editorOpen)
            return &grid;
        QTest::keyClick(&grid, Qt::Key_F2);
        QLineEdit* editor = testsupport::openEditor(grid);
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    void finish()
    {
        if (QLineEdit* editor = testsupport::openEditor(grid))
            QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    SurveyGrid grid;
};

TEST_P(LongPaste, ATextLongerThanTheCellIsRefusedWholeWithItsLimits)
{
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    const QString pasted(10000, QLatin1Char('x'));
    QApplication::clipboard()->setText(pasted);
    QWidget* w = target();
    ASSERT_NE(w, nullptr);
    GetParam().paste(w);
    if (auto* editor = qobject_cast<QLineEdit*>(w)) {
        EXPECT_EQ(editor->text(), "Block B") << "nothing of the paste stays in the editor";
    }
    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals[0][2].toString(), pasted) << "what the cell would have held";
    EXPECT_EQ(refusals[0][3].toString(), "This cell takes text, at most 50 characters.");
    QCoreApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "This cell takes text, at most 50 characters.");
    finish();
    EXPECT_EQ(grid.GetText(1, 1), "Block B");
    EXPECT_EQ(changes.count(), 0);
}

TEST_P(LongPaste, APasteThatFitsIsTaken)
{
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    const QString pasted(50, QLatin1Char('y'));
    QApplication::clipboard()->setText(pasted);
    QWidget* w = target();
    ASSERT_NE(w, nullptr);
    GetParam().paste(w);
    finish();
    EXPECT_EQ(grid.GetText(1, 1), pasted);
    EXPECT_EQ(refusals.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Grid, LongPaste, ::testing::ValuesIn(kPasteWays),
                         [](const auto& info) { return std::string(info.param.name); });

// One text cell of a given length, shown with the cursor on it.
class GridEditorLength : public ::testing::Test {
protected:
    void show(int maxLength, const QString& stored = {})
    {
        grid = std::make_unique<SurveyGrid>(GridLayoutBuilder(1, 1).textCell({1, 1, 1, 1}, maxLength).build());
        grid->resize(200, 60);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        if (!stored.isEmpty())
            grid->SetText(1, 1, stored);
        grid->setFocus();
        grid->SetActiveCell(1, 1);
    }
    std::unique_ptr<SurveyGrid> grid;
};

// A stored text longer than its cell takes (written by code, or by another
// tool into the file) is not cut when its editor opens and closes again.
TEST_F(GridEditorLength, AStoredTextLongerThanTheCellIsNeverCutByItsEditor)
{
    ASSERT_NO_FATAL_FAILURE(show(5, "abcdefgh"));
    SurveyGrid& grid = *this->grid;
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* editor = testsupport::openEditor(grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "abcdefgh");
    EXPECT_EQ(refusals.count(), 0) << "opening tells nothing";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), "abcdefgh");
    EXPECT_EQ(changes.count(), 0);
    ASSERT_EQ(refusals.count(), 1) << "leaving it as it is refuses the text, and says why";
    EXPECT_EQ(refusals[0][3].toString(), "This cell takes text, at most 5 characters.");
}

// A key typed past the cell's length is not taken, and the limits are told.
TEST_F(GridEditorLength, AKeyPastTheLengthIsToldAndTheTextKept)
{
    ASSERT_NO_FATAL_FAILURE(show(3));
    SurveyGrid& grid = *this->grid;
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    testsupport::typeKeys(grid, "abcd");
    QLineEdit* editor = testsupport::openEditor(grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "abc");
    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals[0][2].toString(), "abcd");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), "abc");
}

} // namespace
