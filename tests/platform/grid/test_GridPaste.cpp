// A paste is taken whole or refused whole, and a refusal is told at the
// cell: a block of cells that does not fit the cells it lands on (a merged
// cell, the grid's edge, a hidden column, a locked cell), a part that its
// cell does not take, and a text longer than the cell takes, pasted into
// the open editor or onto the closed cell. A cell's answer is one line:
// tabs and line breaks brought into its open editor, by any way, become
// blanks there.
#include "platform/grid/SurveyGrid.h"
#include "support/GridDrive.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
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
    {"carriage_returns_alone_part_rows_too", 1, 2, "1\r2\r", 2, {{1, 2, "1"}, {1, 3, "2"}, {2, 2, "9"}}, ""},
    {"a_line_separator_inside_a_part_is_a_blank", 1, 1, "a\u2028b", 1, {{1, 1, "a b"}}, ""},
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

void pasteKeys(QWidget* w) { QTest::keySequence(w, QKeySequence::Paste); }
void shiftInsert(QWidget* w) { QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); }
// Paste from the editor's own context menu (the one a right click opens).
void contextMenuPaste(QWidget* w)
{
    const std::unique_ptr<QMenu> menu(static_cast<QLineEdit*>(w)->createStandardContextMenu());
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste")))
            paste = a;
    ASSERT_NE(paste, nullptr) << "the context menu has no Paste";
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
}

const PasteWay kPasteWays[] = {
    {"keys_onto_the_closed_cell", false, pasteKeys},
    {"keys_into_the_open_editor", true, pasteKeys},
    {"shift_insert_into_the_open_editor", true, shiftInsert},
    {"the_editors_own_paste", true, [](QWidget* w) { static_cast<QLineEdit*>(w)->paste(); }},
    {"the_context_menus_paste", true, contextMenuPaste},
};

// The grid shown in an active window, holding `stored` in its first cell,
// the cursor on that cell.
void readyForTyping(SurveyGrid& grid, int width, const QString& stored)
{
    grid.resize(width, 60);
    grid.show();
    grid.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.SetText(1, 1, stored);
    grid.setFocus();
    grid.SetActiveCell(1, 1);
}

class LongPaste : public ::testing::TestWithParam<PasteWay> {
protected:
    LongPaste() : grid(GridLayoutBuilder(2, 1).textCell({1, 1, 2, 1}, 50).merge(1, 1, 2, 1).build())
    {
        readyForTyping(grid, 400, "Block B");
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

// The ways text comes into an open editor, each bringing the clipboard's
// text: Paste by its keys or its menu, a drop at the end of the editor's
// text, and an input method's committed text.
struct EditorWay {
    const char* name;
    std::function<void(QLineEdit*)> bring;
};

std::ostream& operator<<(std::ostream& os, const EditorWay& w) { return os << w.name; }

const EditorWay kEditorWays[] = {
    {"paste_keys", pasteKeys},
    {"shift_insert", shiftInsert},
    {"the_context_menus_paste", contextMenuPaste},
    {"a_drop", [](QLineEdit* e) {
         // Over the editor, then let go there, as a drag from another window.
         QMimeData data;
         data.setText(QApplication::clipboard()->text());
         const QPointF at(e->width() - 2, e->height() / 2);
         QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(e, &enter);
         QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(e, &move);
         QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(e, &drop);
         EXPECT_TRUE(drop.isAccepted()) << "the editor took no drop";
     }},
    {"an_input_methods_text", [](QLineEdit* e) {
         QInputMethodEvent commit;
         commit.setCommitString(QApplication::clipboard()->text());
         QCoreApplication::sendEvent(e, &commit);
     }},
};

// An empty text cell of 30 characters, its editor open as F2 opens it.
class OneLineEditor : public ::testing::TestWithParam<EditorWay> {
protected:
    OneLineEditor() : grid(GridLayoutBuilder(2, 1).textCell({1, 1, 2, 1}, 30).build())
    {
        readyForTyping(grid, 400, {});
    }
    QLineEdit* open()
    {
        QTest::keyClick(&grid, Qt::Key_F2);
        return testsupport::openEditor(grid);
    }
    SurveyGrid grid;
};

// Each tab and line break becomes one blank (CR LF is one line break),
// and the line break a copied cell ends in is dropped; the cursor stands
// where the text brought in ends, so typing goes on there.
TEST_P(OneLineEditor, TabsAndLineBreaksBecomeBlanksWhateverWayTheyComeIn)
{
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    QApplication::clipboard()->setText(QStringLiteral("Block B\tEast\r\nWing\nNorth\r\n"));
    QLineEdit* editor = open();
    ASSERT_NE(editor, nullptr);
    GetParam().bring(editor);
    EXPECT_EQ(editor->text(), "Block B East Wing North");
    QTest::keyClicks(editor, "!");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), "Block B East Wing North!");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(refusals.count(), 0);
}

// Blanks count as characters: a text that is too long even on one line is
// refused whole and told, as any over-long paste; one that fits once its
// closing line break is dropped is taken.
TEST_P(OneLineEditor, ATextTooLongOnOneLineIsRefusedWholeAndOneThatFitsIsTaken)
{
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    const QString tooLong = QString(28, QLatin1Char('x')) + "\r\nyy";
    QApplication::clipboard()->setText(tooLong);
    QLineEdit* editor = open();
    ASSERT_NE(editor, nullptr);
    GetParam().bring(editor);
    EXPECT_EQ(editor->text(), "") << "nothing of the text stays in the editor";
    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals[0][3].toString(), "This cell takes text, at most 30 characters.");
    QCoreApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());

    const QString fits(30, QLatin1Char('z'));
    QApplication::clipboard()->setText(fits + "\r\n");
    GetParam().bring(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), fits);
    EXPECT_EQ(refusals.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Grid, OneLineEditor, ::testing::ValuesIn(kEditorWays),
                         [](const auto& info) { return std::string(info.param.name); });

// Pasted inside the text, the line breaks become blanks where they stand,
// the one closing the paste is dropped, and the cursor stays after the
// pasted text.
TEST(OneLineEditorCursor, APasteInsideTheTextKeepsTheCursorAfterIt)
{
    SurveyGrid grid(GridLayoutBuilder(1, 1).textCell({1, 1, 1, 1}, 30).build());
    readyForTyping(grid, 300, "AB");
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* editor = testsupport::openEditor(grid);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Right);
    QApplication::clipboard()->setText(QStringLiteral("x\ny\n"));
    QTest::keySequence(editor, QKeySequence::Paste);
    EXPECT_EQ(editor->text(), "Ax yB");
    EXPECT_EQ(editor->cursorPosition(), 4);
    QTest::keyClicks(editor, "z");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.GetText(1, 1), "Ax yzB");
}

} // namespace
