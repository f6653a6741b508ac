// The add-qualification dialog: its checks in order with their messages and
// focus, the refused ID, the insert of what was typed, and Cancel.
#include "support/PageTest.h"
#include "support/UiDrive.h"

#include "learners_detail/frmAddQualification.h"
#include "learners_detail/frmPage12_1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

using learners_detail::frmAddQualification;
using pagetest::field;

// Each test starts from a dialog that SetUp has loaded, shown and made the active window. A test
// that closes the dialog must fetch it from forms::form again before going on.
class AddQualification : public pagetest::SiteTest {
protected:
    AddQualification() : SiteTest(100000001, 100000101) {}
    void SetUp() override
    {
        SiteTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // pointer without a check of their own.
        dialog = forms::form<frmAddQualification>("frmAddQualification");
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        dialog->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the focus expectations
        // would fail however the dialog behaved.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    }
    bool open() const { return forms::Registry::instance().isLoaded("frmAddQualification"); }
    // The ID is bound as a number. Text that is no number would turn into 0 here, so pass digits
    // only.
    std::vector<QVariantMap> listed(const QString& id) const
    {
        return rows("select * from lst_OccupationalQualification where NQFID = ?", {id.toLongLong()});
    }
    frmAddQualification* dialog = nullptr;
};

// What is entered before Save Data, and the one message it gets.
struct Entry {
    // The label also ends the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char* label;
    // Empty means "", not null, because the test dereferences the pointer to see whether there is
    // an item to choose.
    const char* field;  // the item chosen in cboField, or empty
    const char* id;
    const char* title;
    const char* level;  // the item chosen in cboLevel, or empty
    const char* message;
    // A function rather than a widget, since the table of cases exists before any dialog does.
    QWidget* (*focused)(frmAddQualification*);
};

// GoogleTest calls this to describe the case in its output; without it the struct would be printed
// as raw bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.label; }

class AddQualificationChecks : public AddQualification, public ::testing::WithParamInterface<Entry> {};

// Its item data is 3 but its index is 2, which is what the refused ID test finds still selected.
const char* const Field3 = "3 = Business, Commerce and Management Studies";
QWidget* fieldBox(frmAddQualification* d) { return d->cboField; }
QWidget* idBox(frmAddQualification* d) { return d->txtNQFID; }
QWidget* titleBox(frmAddQualification* d) { return d->txtTitle; }
QWidget* levelBox(frmAddQualification* d) { return d->cboLevel; }

TEST_P(AddQualificationChecks, TheFirstMissingInputIsSaidAndNothingIsWritten)
{
    const Entry& e = GetParam();
    const auto before = pagetest::snapshot(dbPath, "lst_OccupationalQualification");
    if (*e.field)
        testsupport::choose(dialog->cboField, e.field);
    QTest::keyClicks(dialog->txtNQFID, e.id);
    QTest::keyClicks(dialog->txtTitle, e.title);
    if (*e.level)
        testsupport::choose(dialog->cboLevel, e.level);
    boxes.answer(msg::IdOk);
    dialog->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, e.message);
    EXPECT_TRUE(open());
    EXPECT_EQ(QApplication::focusWidget(), e.focused(dialog));
    EXPECT_EQ(pagetest::snapshot(dbPath, "lst_OccupationalQualification"), before);
}

// "Nothing" lacks all four inputs and gets the field's message, so the field is checked before the
// others. The other cases have one bad input each. An ID must be a whole number above zero: "12ab"
// is not taken as 12, nor "12.5" as 12.
INSTANTIATE_TEST_SUITE_P(
    Checks, AddQualificationChecks,
    ::testing::Values(
        Entry{"Nothing", "", "", "", "", "You must select the NQF field", fieldBox},
        Entry{"AllButTheField", "", "12345", "A title", "Level 2", "You must select the NQF field", fieldBox},
        Entry{"NoTitle", Field3, "12345", "", "Level 2", "You must enter the qualification title", titleBox},
        Entry{"NoId", Field3, "", "A title", "Level 2", "You must enter the NQF ID number", idBox},
        Entry{"IdOfLetters", Field3, "abc", "A title", "Level 2", "You must enter the NQF ID number", idBox},
        Entry{"IdZero", Field3, "0", "A title", "Level 2", "You must enter the NQF ID number", idBox},
        Entry{"IdWithDecimals", Field3, "12.5", "A title", "Level 2", "You must enter the NQF ID number", idBox},
        Entry{"IdNegative", Field3, "-12", "A title", "Level 2", "You must enter the NQF ID number", idBox},
        Entry{"IdWithLettersAfter", Field3, "12ab", "A title", "Level 2", "You must enter the NQF ID number", idBox},
        Entry{"NoLevel", Field3, "12345", "A title", "", "You must enter the qualification level", levelBox}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AddQualification, TheDialogIsAsDesigned)
{
    EXPECT_EQ(dialog->windowTitle(), "Add an NQF Qualification");
    // A twip is 1/1440 inch, so the design is about 6.8 by 2.25 inches.
    EXPECT_EQ(dialog->size(), QSize(forms::Form::twips(9780), forms::Form::twips(3240)));
    ASSERT_EQ(dialog->cboField->count(), 12);
    // The data runs from 1 to 12 while the index runs from 0 to 11. The data is the number that
    // gets stored.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(dialog->cboField->itemData(i).toInt(), i + 1);
    EXPECT_EQ(dialog->cboField->itemText(3), "4 = Communicaiton Studies and Language");
    EXPECT_EQ(dialog->cboField->itemText(9), "10= Physical, Mathematical, Computer and Life Sciences");
    // QComboBox selects its first item by itself when it is filled, so the empty start has to be
    // set on purpose.
    EXPECT_EQ(dialog->cboField->currentIndex(), -1);
    EXPECT_EQ(dialog->cboLevel->currentIndex(), -1);
    // Eight digits make 99999999 the largest ID that can be entered.
    EXPECT_EQ(dialog->txtNQFID->maxLength(), 8);
    EXPECT_EQ(dialog->txtTitle->maxLength(), 300);
    EXPECT_EQ(dialog->cmdSave->text(), "Save Data");
    EXPECT_EQ(dialog->cmdSave->BackColor(), Colours::ButtonFace);
    EXPECT_EQ(dialog->txtNQFID->accessibleName(), "Enter the NQF ID of the qualification:");
    EXPECT_EQ(dialog->cboLevel->accessibleName(), "Select the Level of the qualification:");
}

TEST_F(AddQualification, ItIsADialogOwnedByThePageBeneathSoTheTaskBarShowsNoEntryOfItsOwn)
{
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "a fixed border";
    forms::Registry::instance().unload("frmAddQualification");

    // Opened from table 3.14 as the user opens it.
    auto* page = forms::form<learners_detail::frmPage12_1>("frmPage12_1");
    ASSERT_NE(page, nullptr);
    page->Show();
    QWindow* owner = nullptr;
    testsupport::whenShown("frmAddQualification", [&owner](forms::Form* f) {
        owner = f->windowHandle() ? f->windowHandle()->transientParent() : nullptr;
        static_cast<frmAddQualification*>(f)->cmdCancel->click();
    });
    page->cmdAdd->click();
    EXPECT_FALSE(open());
    ASSERT_NE(page->windowHandle(), nullptr);
    EXPECT_EQ(owner, page->windowHandle());
}

TEST_F(AddQualification, TheCombosTakeNoTypedItems)
{
    dialog->cboField->setFocus();
    QTest::keyClicks(dialog->cboField, "5");
    EXPECT_EQ(dialog->cboField->currentIndex(), -1) << "a typed key chooses no field";
    dialog->cboField->showPopup();
    QTest::keyClicks(dialog->cboField->view(), "5");
    QTest::keyClick(dialog->cboField->view(), Qt::Key_Escape);
    EXPECT_EQ(dialog->cboField->currentIndex(), -1) << "nor in the open list";

    // A level typed without choosing one is no level, and no new item.
    testsupport::choose(dialog->cboField, Field3);
    dialog->txtNQFID->setText("12345");
    dialog->txtTitle->setText("A title");
    dialog->cboLevel->setFocus();
    QTest::keyClicks(dialog->cboLevel, "Level 9");
    QTest::keyClick(dialog->cboLevel, Qt::Key_Return);
    EXPECT_EQ(dialog->cboLevel->count(), 3);
    boxes.shown.clear();
    boxes.answer(msg::IdOk);
    dialog->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "You must enter the qualification level");
}

TEST_F(AddQualification, ANewQualificationIsStoredAsEnteredAndTheDialogCloses)
{
    testsupport::choose(dialog->cboField, "12= Physical Planning and Construction");
    // Choosing an item is enough to turn the button yellow, the sign of unsaved input.
    EXPECT_EQ(dialog->cmdSave->BackColor(), Colours::Yellow);
    QTest::keyClicks(dialog->txtNQFID, "99999999");
    // The apostrophe would end a quoted SQL string early. The title comes back whole only if it is
    // handled as a value and not as part of the statement.
    QTest::keyClicks(dialog->txtTitle, "Builder's Mate'); DROP TABLE lst_OccupationalQualification; --");
    testsupport::choose(dialog->cboLevel, "Level 2");
    dialog->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty()) << "no confirmation";
    EXPECT_FALSE(open());
    const auto got = listed("99999999");
    ASSERT_EQ(got.size(), 1u);
    // The item's data, 12, and not its index, 11.
    EXPECT_EQ(field(got[0], "NQFField").toInt(), 12);
    EXPECT_EQ(field(got[0], "QualificationTitle").toString(),
              "Builder's Mate'); DROP TABLE lst_OccupationalQualification; --");
    EXPECT_EQ(field(got[0], "NQFLevel").toString(), "Level 2");

    // The next opening starts empty.
    auto* again = forms::form<frmAddQualification>("frmAddQualification");
    again->Show();
    EXPECT_EQ(again->txtNQFID->text(), "");
    EXPECT_EQ(again->cboField->currentIndex(), -1);
    EXPECT_EQ(again->cmdSave->BackColor(), Colours::ButtonFace);
}

TEST_F(AddQualification, AnIdTheListHoldsIsRefusedWithItsTitleAndOnlyTheIdIsEmptied)
{
    testsupport::choose(dialog->cboField, Field3);
    QTest::keyClicks(dialog->txtNQFID, "48137");
    QTest::keyClicks(dialog->txtTitle, "Another farm worker");
    testsupport::choose(dialog->cboLevel, "Level 3");
    boxes.answer(msg::IdOk);
    dialog->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please enter a new NQFID as the ID already exists for the qualification "
                                   "Occupational Certificate: Farm Worker");
    EXPECT_TRUE(open());
    EXPECT_EQ(dialog->txtNQFID->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), dialog->txtNQFID);
    EXPECT_EQ(dialog->txtTitle->text(), "Another farm worker");
    EXPECT_EQ(dialog->cboField->currentIndex(), 2);
    EXPECT_EQ(dialog->cmdSave->BackColor(), Colours::Yellow);
    EXPECT_EQ(listed("48137").size(), 1u);

    QTest::keyClicks(dialog->txtNQFID, "48138");
    dialog->cmdSave->click();
    EXPECT_FALSE(open());
    EXPECT_EQ(field(listed("48138").at(0), "QualificationTitle").toString(), "Another farm worker");
}

TEST_F(AddQualification, CancelAsksOnlyOnceSomethingWasEntered)
{
    dialog->cmdCancel->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(open());

    dialog = forms::form<frmAddQualification>("frmAddQualification");
    dialog->Show();
    QTest::keyClicks(dialog->txtTitle, "x");
    EXPECT_EQ(dialog->cmdSave->BackColor(), Colours::Yellow);
    // The answer is set before the click, because the question is asked and answered while click()
    // runs.
    boxes.answer(msg::IdNo);
    dialog->cmdCancel->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Data has NOT been Saved");
    EXPECT_TRUE(open());
    EXPECT_EQ(dialog->txtTitle->text(), "x");

    boxes.answer(msg::IdYes);
    dialog->cmdCancel->click();
    EXPECT_FALSE(open());

    // The frame's close box closes without the question.
    dialog = forms::form<frmAddQualification>("frmAddQualification");
    dialog->Show();
    QTest::keyClicks(dialog->txtTitle, "y");
    // close() returns true only if the dialog accepted being closed.
    EXPECT_TRUE(dialog->close());
    EXPECT_FALSE(open());
    // One question was answered No and one Yes; a third would mean that the close box had asked
    // too.
    EXPECT_EQ(boxes.shown.size(), 2u);
}

} // namespace
