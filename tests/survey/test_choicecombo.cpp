// The drop-down list that takes no typing: nothing chosen until a pick,
// typed keys swallowed on the box and in its open list, code choices quiet.
#include "survey/ChoiceCombo.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Takes one combo from filling through typed keys, choices made by code, a replaced list and
// clearing to its background colour. Both spies are attached before the first item goes in, so the
// final count of 0 index changes covers every step before it, both choose() calls and the list
// replacement included.
TEST(ChoiceCombo, ItemsAreChosenOnlyFromTheListAndCodeChoicesRaiseNothing)
{
    survey::ChoiceCombo combo;
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    QSignalSpy dropped(&combo, &survey::ChoiceCombo::DropDown);
    // Each item's data is the length of its text, so "NC(V)" at index 1 carries 5, which the check
    // below reads back.
    for (const char* t : {"Report 191", "NC(V)", "NSC"})
        combo.addChoice(QString::fromLatin1(t), QString::fromLatin1(t).size());
    EXPECT_EQ(combo.currentIndex(), -1) << "adding items chooses none";
    EXPECT_EQ(combo.itemData(1).toInt(), 5);

    combo.show();
    combo.setFocus();
    QTest::keyClicks(&combo, "N");
    EXPECT_EQ(combo.currentIndex(), -1) << "a typed key searches nothing";
    combo.showPopup();
    EXPECT_EQ(dropped.count(), 1);
    QTest::keyClicks(combo.view(), "N");
    combo.hidePopup();
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.choose(2);
    EXPECT_EQ(combo.currentIndex(), 2);
    combo.setChoices({{"Accounting", 71}, {"Geography", 83}});
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1) << "a new list chooses none";
    EXPECT_EQ(combo.itemText(1), "Geography");
    EXPECT_EQ(combo.itemData(1).toInt(), 83);
    combo.choose(1);
    EXPECT_EQ(combo.currentText(), "Geography");
    combo.clearChoices();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(changed.count(), 0) << "code changed the choice without a signal";

    // The style's own button colour has to be read before yellow is set; the last check compares
    // with it to show that ButtonFace gives the palette back.
    const QColor face = combo.palette().color(QPalette::Button);
    combo.setBackColor(Colours::Yellow);
    EXPECT_EQ(combo.BackColor(), Colours::Yellow);
    EXPECT_EQ(combo.palette().color(QPalette::Button), Colours::toQColor(Colours::Yellow));
    combo.setBackColor(Colours::ButtonFace);
    EXPECT_EQ(combo.palette().color(QPalette::Button), face) << "back to the style's own colour";
}
