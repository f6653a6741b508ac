// A number the cell does not take is never stored as another number: typed
// into the editor, pasted onto the cell or left by a click elsewhere, the
// cell keeps its value, raises InputRefused and shows its limits.
#include "platform/grid/GridModel.h"
#include "platform/grid/SurveyGrid.h"
#include "support/GridDrive.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace grid;

namespace {

// Feeds numbers that a cell does not take into a SurveyGrid by each way in: keys in the editor,
// the clipboard, typeText and loss of focus. The table of cases is run through three of these, and
// expectRefused then checks the common outcome: the old value stays, no Change is raised, and one
// InputRefused carries the text and the limits that the tooltip shows. Separate tests cover values
// exactly at the limits, an edit abandoned by moving the focus, and the wording for each kind of
// cell.
struct LimitCase {
    const char* name;
    CellType type;
    QString typed;
    QString limits;  // what the user is told
};

// GoogleTest prints a failing case through this operator, so the report shows its name.
std::ostream& operator<<(std::ostream& os, const LimitCase& c) { return os << c.name; }

const CellType kCount5 = CellType::number(0, 99999);
const CellType kCount4 = CellType::number(0, 9999);
// The third argument is the number of decimals taken; without it, as in the two types above, the
// cell takes whole numbers only.
const CellType kGis = CellType::number(-40, 40, 5);
const QString kCount5Limits = QStringLiteral("This cell takes a whole number from 0 to 99999.");

// Each entry would turn into another number if it were cut or rounded: "100000" without its last
// key is 10000, which fits, and "15.999999" rounds to 16 although it lies within -40 to 40. The
// 400 nines exceed the largest double, about 1.8e308, and a lone minus is no number at all.
const LimitCase kLimitCases[] = {
    {"one_past_the_maximum", kCount5, "100000", kCount5Limits},
    {"one_past_a_smaller_maximum", kCount4, "10000", "This cell takes a whole number from 0 to 9999."},
    {"below_the_minimum", kCount5, "-3", kCount5Limits},
    {"a_decimal_in_a_whole_cell", kCount5, "2.5", kCount5Limits},
    {"too_many_decimals", kGis, "15.999999", "This cell takes a number from -40 to 40 with at most 5 decimals."},
    {"too_long_for_a_double", kCount5, QString(400, QLatin1Char('9')), kCount5Limits},
    {"a_lone_minus", kCount5, "-", kCount5Limits},
};

// The cell under test at (1, 1) holds "42"; a cell of the same type beside it.
class NumberLimits : public ::testing::TestWithParam<LimitCase> {
protected:
    // The range covers both cells of the row. The 42 is set here, before a test creates its signal
    // spies, so that this change is not counted.
    NumberLimits() : grid(GridLayoutBuilder(2, 1).type({1, 1, 2, 1}, GetParam().type).build())
    {
        grid.resize(300, 80);
        grid.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.SetText(1, 1, 42);
        grid.SetActiveCell(1, 1);
    }
    QLineEdit* editor() const { return testsupport::openEditor(grid); }
    void typeKeys(const QString& text) { testsupport::typeKeys(grid, text); }
    // ASSERT_EQ on the count comes before refusals[0] is read, as an empty spy has no first entry.
    // The signal's arguments are the two cell coordinates, the text exactly as entered and the
    // limits message.
    void expectRefused(const QSignalSpy& refusals, const QSignalSpy& changes)
    {
        const LimitCase& c = GetParam();
        EXPECT_EQ(grid.GetText(1, 1), "42");
        EXPECT_EQ(changes.count(), 0);
        ASSERT_EQ(refusals.count(), 1);
        EXPECT_EQ(refusals[0][0].toInt(), 1);
        EXPECT_EQ(refusals[0][1].toInt(), 1);
        EXPECT_EQ(refusals[0][2].toString(), c.typed);
        EXPECT_EQ(refusals[0][3].toString(), c.limits);
        // Lets pending events run, so that a tooltip shown through the event loop is up before it
        // is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), c.limits);
    }
    SurveyGrid grid;
};

TEST_P(NumberLimits, TypedKeysStayAndTheWholeNumberIsRefusedOnEnter)
{
    // Both spies exist before the first key, so the single refusal expected is counted over the
    // typing and the Enter together: nothing may be reported for each key.
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    typeKeys(GetParam().typed);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), GetParam().typed) << "no typed key is dropped";
    QTest::keyClick(editor(), Qt::Key_Return);
    expectRefused(refusals, changes);
}

TEST_P(NumberLimits, PastedOntoTheCellIsRefusedTheSameWay)
{
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    QApplication::clipboard()->setText(GetParam().typed);
    // Sent to the grid itself with no editor open, so the paste goes to the active cell, which the
    // constructor set to (1, 1).
    QTest::keySequence(&grid, QKeySequence::Paste);
    expectRefused(refusals, changes);
}

TEST_P(NumberLimits, TypedFromCodeIsRefused)
{
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    QSignalSpy changes(&grid, &SurveyGrid::Change);
    // The caller learns of the refusal from the return value, yet the signal and the tooltip must
    // come as well.
    EXPECT_FALSE(grid.typeText(1, 1, GetParam().typed));
    expectRefused(refusals, changes);
}

INSTANTIATE_TEST_SUITE_P(Grid, NumberLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The edges themselves are taken, so the refusals above are the limits' own.
TEST(GridLimitEdges, NumbersAtTheLimitsAreTaken)
{
    SurveyGrid grid(GridLayoutBuilder(1, 1).type({1, 1, 1, 1}, kGis).build());
    QSignalSpy refusals(&grid, &SurveyGrid::InputRefused);
    // "15.99999" has the five decimals allowed, one fewer than the refused case above. Each text
    // must also read back exactly as it was entered.
    for (const char* n : {"40", "-40", "15.99999", "0"}) {
        EXPECT_TRUE(grid.typeText(1, 1, n)) << n;
        EXPECT_EQ(grid.GetText(1, 1), n);
    }
    EXPECT_EQ(refusals.count(), 0);
}

// An edit the cell cannot take, left by moving the focus away (a click on a
// page's Save button), is not dropped without a word either.
TEST(GridLimitFocus, LeavingARefusedEditTellsWhy)
{
    // Parent of both widgets below, and so deletes them when the test ends.
    QWidget window;
    auto* grid = new SurveyGrid(GridLayoutBuilder(1, 1).type({1, 1, 1, 1}, kCount5).build(), &window);
    auto* other = new QLineEdit(&window);
    grid->setGeometry(0, 0, 200, 60);
    other->setGeometry(0, 70, 200, 20);
    window.show();
    window.activateWindow();
    // Focus moves between widgets only in an active window; without one, the steps below would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->SetText(1, 1, 42);
    grid->setFocus();
    grid->SetActiveCell(1, 1);
    QSignalSpy refusals(grid, &SurveyGrid::InputRefused);
    // The first key goes to the grid and opens the editor, which takes the focus. The remaining
    // keys must be sent to that editor, giving "1" + "00000" = "100000", one past the limit.
    QTest::keyClicks(grid, "1");
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, "00000");
    // Taking the focus away ends the edit without Enter, and must lead to the same single refusal.
    other->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->GetText(1, 1), "42");
    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals[0][2].toString(), "100000");
}

// A text or date cell names its own limits.
TEST(GridLimitTexts, EachKindNamesWhatItTakes)
{
    EXPECT_EQ(GridModel::limitsText(CellType::text(13, true)), "This cell takes digits only, at most 13 characters.");
    EXPECT_EQ(GridModel::limitsText(CellType::date(QDate(2000, 1, 1), QDate(2013, 12, 31))),
              "This cell takes a date written yyyy/mm/dd from 2000/01/01 to 2013/12/31.");
    // With no decimals allowed, the upper limit is cut down to a whole number: 9999999.99 reads
    // 9999999, as rounding up would name a number the cell refuses.
    EXPECT_EQ(GridModel::limitsText(CellType::number(0, 9999999.99, 0)),
              "This cell takes a whole number from 0 to 9999999.");
    // A single decimal is worded in the singular.
    EXPECT_EQ(GridModel::limitsText(CellType::number(0, 100, 1)),
              "This cell takes a number from 0 to 100 with at most 1 decimal.");
}

} // namespace
