// Table 3.14: the qualification list searched by typed keys, OK placing a
// qualification on the first free line (duplicates, a full grid), Remove
// by line number, Save refused while a choice waits, the lines against the
// stored rows both ways, and the add dialog's closing that lists the new
// qualification and keeps the placed lines.
#include "survey/PrintUnseen.h"
#include "support/PageDesign.h"
#include "support/PageTest.h"
#include "support/UiDrive.h"

#include "learners_detail/frmAddQualification.h"
#include "learners_detail/frmPage12_1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <map>

namespace {

using learners_detail::frmPage12_1;
using pagetest::field;

// Works one page the way a user does: keys go to whichever widget has the keyboard, a choice in
// the list waits until OK places it on a line, and Save rewrites the site's rows. The fixture
// starts with the page already shown, so a test that plants rows in the table calls reshow before
// it looks at the grid. Message boxes are answered from a queue, and the answer must be queued
// before the click or load that raises the box. Line numbers run from 1 to 35 and are turned into
// grid rows by rowOf.
constexpr int Id = frmPage12_1::IdCol, Title = frmPage12_1::TitleCol, Enrolment = frmPage12_1::EnrolmentCol;
int rowOf(int line) { return line + 2; }

class Page12_1 : public pagetest::ShownPage<frmPage12_1> {
protected:
    Page12_1() : ShownPage("frmPage12_1", 100000001, 100000101) {}

    grid::SurveyGrid* lines() const { return page->gridPage12_2; }
    QString id(int line) const { return lines()->GetText(Id, rowOf(line)); }

    // Writes past the page, which shows the row only after a reshow. A campus of 0 stands for the
    // fixture's own, and a null nqfId plants an enrolment without a qualification.
    void storeLine(const QVariant& nqfId, const QVariant& quantity, int year = 2013, double campus = 0)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_StudentRegistrationOccupational (CollegeEmisNumber, CampusEmisNumber, "
                             "NQFID, Quantity, SurveyYear) values (?, ?, ?, ?, ?)",
                             {College, campus ? campus : Campus, nqfId, quantity, year});
    }
    // Sorted by NQF ID so that tests can address rows by index, whatever order the save wrote them
    // in.
    std::vector<QVariantMap> stored(double campus = 0) const
    {
        return rows("select NQFID, Quantity, SurveyYear from tbl_StudentRegistrationOccupational where "
                    "CollegeEmisNumber = ? and CampusEmisNumber = ? order by NQFID",
                    {College, campus ? campus : Campus});
    }
    // The listed NQF IDs, in the list's order.
    std::vector<int> listed() const
    {
        std::vector<int> out;
        for (const auto& r : rows("select NQFID from lst_OccupationalQualification where NQFField >= 1 and NQFID is "
                                   "not null order by NQFID"))
            out.push_back(field(r, "NQFID").toInt());
        return out;
    }
    void reshow()
    {
        forms::Registry::instance().unload("frmPage12_1");
        // page must be set again because the old form went with the unload. lines() reads page at
        // each call and needs no care, but a grid pointer kept by a test would be stale.
        page = forms::form<frmPage12_1>("frmPage12_1");
        page->Show();
    }

    // Keys as a user types them: to the widget that has the keyboard, the
    // dropped-down list once it is open. Tab into the list selects its
    // text, so that the next key starts a new search.
    void focusCombo()
    {
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page));
        // Moving the focus elsewhere first makes the next call a change of focus even when the
        // list already had it. Otherwise setFocus would do nothing and the old text would stay
        // unselected.
        page->txtRow->setFocus();
        page->cboSelect->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), page->cboSelect);
    }
    // An open list is a popup window with a keyboard focus of its own, so it is asked before the
    // application's focus widget. A popup without a focus widget gets the key itself.
    static QWidget* keyboard()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }
    static void typeKeys(const QString& keys)
    {
        // The receiver is looked up again for each character, because the first key opens the list
        // and the following ones have to go there.
        for (QChar c : keys)
            QTest::keyClick(keyboard(), c.toLatin1());
    }
    // Chooses the qualification of that NQF ID by typing it, then OK.
    void place(int nqfId)
    {
        // If OK is going to refuse the choice, the test must queue the answer to its message
        // before calling place.
        focusCombo();
        typeKeys(QString::number(nqfId));
        QTest::keyClick(keyboard(), Qt::Key_Return);
        // Makes sure that the typed digits led to the wanted item before OK is clicked. A failed
        // ASSERT leaves only this helper: the failure is recorded, but the calling test goes on.
        ASSERT_EQ(page->cboSelect->currentData().toInt(), nqfId);
        page->cmdOK->click();
    }
};

TEST_F(Page12_1, TypedDigitsDropTheListChooseTheFirstMatchAndKeepTheTypedPart)
{
    focusCombo();
    EXPECT_EQ(page->cboSelect->currentIndex(), -1) << "a fresh list has nothing chosen";
    EXPECT_EQ(page->cmdOK->BackColor(), Colours::ButtonFace);

    struct Step {
        const char* key;
        int chosen;           // the NQF ID chosen after the key
        const char* selected; // the highlighted completion
    };
    // The typed part grows from "4" to "48" and "482", and each time the first item beginning with
    // it is chosen while the rest of its text is selected. The 9 is dropped, so the 8 after it
    // makes "4828" and not "48298", which leads to 48285 with "5 ..." selected.
    const Step steps[] = {
        {"4", 48137, "8137 Occupational Certificate: Farm Worker"},
        {"8", 48137, "137 Occupational Certificate: Farm Worker"},
        {"2", 48211, "11 Occupational Certificate: Animal Production Assistant"},
        {"9", 48211, "11 Occupational Certificate: Animal Production Assistant"},  // no item begins "4829"
        {"8", 48285, "5 Occupational Certificate: Sound Technician"},
    };
    for (const Step& s : steps) {
        typeKeys(s.key);
        SCOPED_TRACE(s.key);
        EXPECT_TRUE(page->cboSelect->view()->isVisible()) << "the list drops down";
        EXPECT_EQ(page->cboSelect->currentData().toInt(), s.chosen);
        EXPECT_EQ(page->cboSelect->lineEdit()->selectedText(), s.selected);
        // The text is the typed part followed by the selected rest. The next key replaces the
        // selection and so lengthens the typed part.
        EXPECT_TRUE(page->cboSelect->lineEdit()->text().endsWith(s.selected));
        EXPECT_EQ(page->cmdOK->BackColor(), Colours::Yellow);
    }
    QTest::keyClick(keyboard(), Qt::Key_Return);
    EXPECT_FALSE(page->cboSelect->view()->isVisible());
    EXPECT_EQ(page->cboSelect->currentData().toInt(), 48285);
    EXPECT_EQ(page->cboSelect->findText(page->cboSelect->currentText()), page->cboSelect->currentIndex())
        << "the typed text became no item of its own";
}

TEST_F(Page12_1, AKeyWithWhichNoItemBeginsChangesNothingAndBackspaceRefillsTheList)
{
    focusCombo();
    typeKeys("7");
    EXPECT_EQ(page->cboSelect->currentIndex(), -1);
    EXPECT_EQ(page->cboSelect->lineEdit()->text(), "") << "the key is not typed";
    EXPECT_EQ(page->cmdOK->BackColor(), Colours::ButtonFace);

    // The refused 7 left no trace, so these two digits begin a search of their own.
    typeKeys("48");
    ASSERT_EQ(page->cmdOK->BackColor(), Colours::Yellow);
    // Backspace edits the text as in any box: the list is filled afresh
    // under it, nothing is chosen and OK is back to its colour.
    QTest::keyClick(keyboard(), Qt::Key_Backspace);
    // The selection after "48" is what Backspace deletes, so both typed digits remain.
    EXPECT_EQ(page->cboSelect->lineEdit()->text(), "48");
    EXPECT_EQ(page->cboSelect->currentIndex(), -1);
    EXPECT_EQ(page->cmdOK->BackColor(), Colours::ButtonFace);
    // Filling the list again must replace its items; were they added to the old ones, the count
    // would double.
    EXPECT_EQ(page->cboSelect->count(), int(listed().size()));
}

TEST_F(Page12_1, ArrowKeysChooseAsWell)
{
    focusCombo();
    // With nothing chosen the index is -1, and one step down reaches the first item. The key goes
    // to the closed box itself, not to a dropped-down list.
    QTest::keyClick(page->cboSelect, Qt::Key_Down);
    EXPECT_EQ(page->cboSelect->currentData().toInt(), listed().front());
    EXPECT_EQ(page->cmdOK->BackColor(), Colours::Yellow);
}

TEST_F(Page12_1, TheListShowsEveryListedIdWithItsTitleInIdOrder)
{
    // Each row breaks one of the two conditions and keeps the other: the first has an ID but field
    // 0, the second has field 3 but no ID.
    testsupport::execute(dbPath, "insert into lst_OccupationalQualification (NQFField, NQFID, QualificationTitle, "
                                 "NQFLevel) values (0, 11111, 'No field', 'Level 2'), (3, NULL, 'No ID', 'Level 2')");
    // The list was filled when the fixture showed the page, so the new rows count only after
    // loading again.
    reshow();
    const std::vector<int> ids = listed();
    ASSERT_EQ(page->cboSelect->count(), int(ids.size()));
    for (int i = 0; i < page->cboSelect->count(); ++i)
        EXPECT_EQ(page->cboSelect->itemData(i).toInt(), ids[std::size_t(i)]);
    EXPECT_EQ(page->cboSelect->itemText(0), "48137 Occupational Certificate: Farm Worker");
    // findText returns -1 when nothing matches.
    EXPECT_LT(page->cboSelect->findText("No ID", Qt::MatchContains), 0);
    EXPECT_LT(page->cboSelect->findText("11111", Qt::MatchStartsWith), 0) << "a field below 1 is not listed";
}

TEST_F(Page12_1, OkPlacesOnTheFirstFreeLineAndMarksThePageUnsaved)
{
    // The answer is queued first because the box comes up during the click.
    boxes.answer(msg::IdOk);
    page->cmdOK->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please select a qualification to continue.");
    EXPECT_EQ(id(1), "");

    ASSERT_TRUE(lines()->typeText(Enrolment, rowOf(1), "12"));  // typed before a qualification
    // Typing the 12 has marked the page already. The mark is cleared so that the check after place
    // can be met only by the placing itself.
    page->clearUnsaved();
    place(48174);
    EXPECT_EQ(id(1), "48174");
    EXPECT_EQ(lines()->GetText(Title, rowOf(1)), "Occupational Certificate: Plant Production Supervisor");
    // Columns 6 and 7 are filled from the qualification as well, with its NQF field and level;
    // only the enrolment column is left to the user.
    EXPECT_EQ(lines()->GetText(6, rowOf(1)), "1");
    EXPECT_EQ(lines()->GetText(7, rowOf(1)), "Level 3");
    EXPECT_EQ(lines()->GetText(Enrolment, rowOf(1)), "12") << "the enrolment keeps its content";
    EXPECT_EQ(page->cmdOK->BackColor(), Colours::ButtonFace);
    EXPECT_TRUE(page->isUnsaved()) << "a placed line is an answer";

    place(48322);
    EXPECT_EQ(id(2), "48322");

    // The same qualification again: refused, the grid as it was.
    boxes.shown.clear();
    boxes.answer(msg::IdOk);
    place(48174);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "You have already entered this qualification");
    // A refused duplicate must not use up the next free line, and OK goes back to its plain colour
    // although nothing was placed.
    EXPECT_EQ(id(3), "");
    EXPECT_EQ(page->cmdOK->BackColor(), Colours::ButtonFace);

    // Leaving now asks first.
    boxes.answer(msg::IdNo);
    // Answering No keeps the user on the page, so the form must still be loaded after the click.
    page->cmdNext->click();
    EXPECT_EQ(boxes.shown.back().title, "Data has NOT been Saved");
    EXPECT_TRUE(forms::Registry::instance().isLoaded("frmPage12_1"));
}

TEST_F(Page12_1, AFullGridTakesNoMoreUntilALineIsRemovedAndThenFillsThatLine)
{
    const std::vector<int> ids = listed();
    // The test needs ids[35], the first one beyond the 35 lines.
    ASSERT_GT(ids.size(), 36u);
    // Enrolments run from 0 to 34 and add up to 34 * 35 / 2 = 595, the total checked further down.
    for (int i = 0; i < frmPage12_1::Lines; ++i)
        storeLine(ids[std::size_t(i)], i);
    reshow();
    ASSERT_EQ(id(35), QString::number(ids[34]));

    boxes.answer(msg::IdOk);
    place(ids[35]);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "You have reached the maximum number of Qualifications.\r\nYou must remove a "
                                   "Qualification from the grid before you can add another subject.");
    EXPECT_EQ(lines()->GetText(Enrolment, 38), "595") << "the total row is untouched";

    page->txtRow->setText("7");
    page->cmdRemove->click();
    EXPECT_EQ(id(7), "");
    EXPECT_EQ(lines()->GetText(Enrolment, rowOf(7)), "");
    EXPECT_EQ(page->txtRow->text(), "");
    EXPECT_TRUE(page->isUnsaved());
    page->cmdOK->setBackColor(Colours::Yellow);  // as a choice left waiting would
    place(ids[35]);
    EXPECT_EQ(id(7), QString::number(ids[35])) << "the lowest free line";
    // Still the one box from the full grid: placing on the freed line raised no further message.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(Page12_1, RemoveRefusesWhatIsNoLineNumber)
{
    storeLine(48137, 5);
    reshow();
    // Valid numbers run from 1 to 35. The texts cover an empty box, the values just outside both
    // ends, letters and a negative number.
    for (const char* text : {"", "0", "36", "ab", "-1"}) {
        SCOPED_TRACE(text);
        boxes.shown.clear();
        page->txtRow->setText(text);
        boxes.answer(msg::IdOk);
        page->cmdRemove->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains("Line Number"));
        EXPECT_EQ(id(1), "48137");
        // A refused Remove changes no line, so it must not mark the page as unsaved either.
        EXPECT_FALSE(page->isUnsaved());
    }
    EXPECT_EQ(page->txtRow->maxLength(), 2);
}

TEST_F(Page12_1, SaveWhileAChoiceWaitsIsRefusedAndDeletesNothing)
{
    storeLine(48137, 5);
    reshow();
    ASSERT_TRUE(lines()->typeText(Enrolment, rowOf(1), "6"));
    focusCombo();
    // The digits choose an item but OK is not clicked, which leaves the choice waiting.
    typeKeys("4821");
    boxes.answer(msg::IdOk);
    page->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please click on the OK button to retrieve any previous data before continuing.");
    EXPECT_TRUE(page->isUnsaved()) << "the Save button keeps its colour";
    // Save replaces the site's rows, so the refusal has to come before anything is deleted. The
    // stored 5 shows that neither the deletion nor the typed 6 reached the table.
    const auto kept = stored();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(field(kept[0], "Quantity").toInt(), 5);
}

TEST_F(Page12_1, LinesAreStoredForTheYearOfTheSaveAndComeBack)
{
    storeLine(48359, 40, 2012);                  // another year of this site: shown, replaced
    storeLine(48137, 42, 2013, Campus + 1);      // another campus
    reshow();
    // The row of 2012 is shown although the survey year is 2013; loading goes by college and
    // campus, not by year.
    EXPECT_EQ(id(1), "48359");
    EXPECT_EQ(lines()->GetText(Enrolment, rowOf(1)), "40");
    EXPECT_EQ(id(2), "");

    place(48137);  // its enrolment left empty
    page->cmdSave->click();
    EXPECT_FALSE(page->isUnsaved());
    const auto got = stored();
    // The two lines of this site and no third row: the 2012 row was replaced by one of 2013, not
    // kept beside it.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(field(got[0], "NQFID").toInt(), 48137);
    EXPECT_EQ(field(got[0], "Quantity").toInt(), 0) << "an empty enrolment is stored as 0";
    EXPECT_EQ(field(got[1], "NQFID").toInt(), 48359);
    EXPECT_EQ(field(got[1], "Quantity").toInt(), 40);
    for (const auto& r : got)
        EXPECT_EQ(field(r, "SurveyYear").toInt(), 2013);
    EXPECT_EQ(stored(Campus + 1).size(), 1u) << "another campus is never touched";

    // Lines come back in NQF ID order, a 0 shown as 0.
    reshow();
    EXPECT_EQ(id(1), "48137");
    EXPECT_EQ(lines()->GetText(Enrolment, rowOf(1)), "0");
    EXPECT_EQ(id(2), "48359");
    EXPECT_EQ(lines()->GetText(Enrolment, 38), "40");
}

TEST_F(Page12_1, MoreStoredRowsThanLinesAreSaidAndKeptThroughASave)
{
    const std::vector<int> ids = listed();
    // Two rows more than there are lines. Enrolments run from 1 to 37, so each row can be
    // recognised by its number after the save.
    for (int i = 0; i < 37; ++i)
        storeLine(ids[std::size_t(i)], i + 1);
    // Queued before the reshow, as the message comes while the page loads.
    boxes.answer(msg::IdOk);
    reshow();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("35 of the 37")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(id(35), QString::number(ids[34]));
    EXPECT_EQ(lines()->GetText(2, 38), "TOTAL") << "nothing written over the total row";

    ASSERT_TRUE(lines()->typeText(Enrolment, rowOf(1), "100"));
    page->cmdSave->click();
    const auto got = stored();
    // All 37 rows must be there after the save: the 35 on the grid and the two kept aside.
    ASSERT_EQ(got.size(), 37u);
    EXPECT_EQ(field(got[0], "Quantity").toInt(), 100);
    // This row was never on the grid, so its unchanged 37 shows that the save did not lose what
    // the page had no line for.
    EXPECT_EQ(field(got[36], "Quantity").toInt(), 37);
}

// A qualification kept aside beyond line 35 is entered already: after a
// Remove frees a line, OK on it is refused, and it is never stored twice.
TEST_F(Page12_1, AQualificationKeptAsideBeyondTheLinesCountsAsEntered)
{
    const std::vector<int> ids = listed();
    for (int i = 0; i < 37; ++i)
        storeLine(ids[std::size_t(i)], i + 1);
    boxes.answer(msg::IdOk);  // the room for 35 of the 37
    reshow();
    ASSERT_EQ(boxes.shown.size(), 1u);

    page->txtRow->setText("7");
    // Frees the line of ids[6]. There is room on the grid now, so the next refusal can come only
    // from the check for duplicates.
    page->cmdRemove->click();
    ASSERT_EQ(id(7), "");
    boxes.answer(msg::IdOk);
    place(ids[36]);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "You have already entered this qualification: its enrolment is stored for this "
                                   "site but not shown on the grid. It stays stored as it is and is kept when you "
                                   "save.");
    EXPECT_EQ(id(7), "") << "the freed line stays free";
    EXPECT_EQ(page->cmdOK->BackColor(), Colours::ButtonFace);

    place(ids[37]);  // one the page holds nowhere takes the freed line
    EXPECT_EQ(id(7), QString::number(ids[37]));
    page->cmdSave->click();
    // Counts rows per qualification. 37 were stored, ids[6] left and ids[37] came in, so 37
    // different ones are expected, each with a count of 1.
    std::map<int, int> times;
    for (const auto& r : stored())
        ++times[field(r, "NQFID").toInt()];
    EXPECT_EQ(times.size(), 37u);
    for (const auto& [nqfId, n] : times)
        EXPECT_EQ(n, 1) << nqfId << " stored more than once";
    EXPECT_EQ(times.count(ids[6]), 0u) << "the removed line is gone";
}

// A stored line whose qualification is missing or not in the list: said,
// kept aside and stored again as it was; it takes no line, so a listed
// qualification placed next never takes its enrolment over.
class Page12_1Unlisted : public Page12_1, public ::testing::WithParamInterface<const char*> {
protected:
    // Turns the case's name into the ID to plant: a null variant for "missing", 0 for "zero" and
    // 99999 for "not_listed". The name becomes a QString first because == on two char pointers
    // would compare addresses.
    QVariant storedId() const
    {
        const QString p = QString::fromLatin1(GetParam());
        return p == "missing" ? QVariant() : QVariant(p == "zero" ? 0 : 99999);
    }
};

TEST_P(Page12_1Unlisted, IsSaidKeptAsideAndTakesNoLine)
{
    storeLine(storedId(), 77);
    storeLine(48359, 40);
    boxes.answer(msg::IdOk);
    reshow();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Stored enrolments whose qualification is missing or not in the list: 1. It is "
                                   "not shown on the grid. It stays stored as it is and is kept when you save.");
    EXPECT_EQ(id(1), "48359");
    EXPECT_EQ(lines()->GetText(Enrolment, rowOf(1)), "40");
    EXPECT_EQ(lines()->GetText(Enrolment, rowOf(2)), "") << "no line shows the enrolment without its qualification";
    // The 77 kept aside is not part of the total, which adds up just the lines shown.
    EXPECT_EQ(lines()->GetText(Enrolment, 38), "40");

    place(48137);
    EXPECT_EQ(id(2), "48137");
    EXPECT_EQ(lines()->GetText(Enrolment, rowOf(2)), "") << "the placed qualification takes over nothing";
    ASSERT_TRUE(lines()->typeText(Enrolment, rowOf(2), "5"));
    page->cmdSave->click();
    EXPECT_FALSE(page->isUnsaved());

    // Sorted by enrolment, because the planted ID may be null and its place among the IDs would
    // differ from case to case. The enrolments 5, 40 and 77 give a fixed order.
    const auto got = rows("select NQFID, Quantity from tbl_StudentRegistrationOccupational where CollegeEmisNumber = ? "
                          "and CampusEmisNumber = ? order by Quantity",
                          {College, Campus});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(field(got[0], "NQFID").toInt(), 48137);
    EXPECT_EQ(field(got[0], "Quantity").toInt(), 5);
    EXPECT_EQ(field(got[1], "NQFID").toInt(), 48359);
    // Compared as a variant and not through toInt, which turns a missing ID into 0 and would hide
    // a change from one to the other.
    EXPECT_EQ(field(got[2], "NQFID"), storedId()) << "stored again as it was";
    EXPECT_EQ(field(got[2], "Quantity").toInt(), 77);

    boxes.answer(msg::IdOk);
    reshow();
    // shown is not cleared in this test, so the count is 2: one message for each of the two loads.
    EXPECT_EQ(boxes.shown.size(), 2u) << "said again at the next load";
    EXPECT_EQ(id(1), "48137");
    EXPECT_EQ(id(2), "48359");
    EXPECT_EQ(id(3), "");
    // 5 + 40 = 45; the 77 remains outside the total after the save too.
    EXPECT_EQ(lines()->GetText(Enrolment, 38), "45");
}

// The parameters serve as test names as well, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(LearnersDetail, Page12_1Unlisted, ::testing::Values("missing", "zero", "not_listed"),
                         [](const auto& info) { return std::string(info.param); });

// Printed unseen, the page says after the run what it left off, in words
// that fit one enrolment as well as several.
TEST_F(Page12_1, AfterAPrintRunItSaysWhichEnrolmentsItLeftOff)
{
    // One round for the singular and one for the plural wording. Each starts by emptying the
    // table, or the second round would count three enrolments.
    for (const int n : {1, 2}) {
        SCOPED_TRACE(n);
        testsupport::execute(dbPath, "delete from tbl_StudentRegistrationOccupational");
        for (int i = 0; i < n; ++i)
            storeLine(QVariant(), 70 + i);
        boxes.shown.clear();
        // Has to exist before the page is printed: what the page leaves off is held back during
        // the run, and tell() puts it into a single box afterwards.
        survey::PrintRun run;
        ASSERT_TRUE(survey::printUnseen("frmPage12_1"));
        EXPECT_TRUE(boxes.shown.empty()) << "nothing is said during the run";
        boxes.answer(msg::IdOk);
        run.tell();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  QString("Some stored entries were left off the printed sheets: their pages have no room for them, "
                          "or cannot show them. They stay stored as they are.\r\n\r\n3.14: %1 whose qualification "
                          "is missing or not in the list left off")
                      .arg(n == 1 ? "1 stored enrolment" : "2 stored enrolments"));
    }
}

TEST_F(Page12_1, AFailedSaveIsReportedAndKeepsTheRowsAndTheMark)
{
    errorReportsExpected = true;
    storeLine(48137, 5);
    reshow();
    ASSERT_TRUE(lines()->typeText(Enrolment, rowOf(1), "7"));
    // Created after storeLine, whose own insert it would otherwise refuse. It has no WHEN
    // condition, so the first row the save tries to write already fails.
    testsupport::execute(dbPath, "CREATE TRIGGER boom BEFORE INSERT ON tbl_StudentRegistrationOccupational "
                                 "BEGIN SELECT RAISE(ABORT, 'boom'); END");
    page->cmdSave->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmPage12_1"));
    EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: SavePage Routine"));
    EXPECT_TRUE(page->isUnsaved());
    // The old row with its 5 must still be there, so a failed save has to take back its deletion
    // too.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(field(stored()[0], "Quantity").toInt(), 5);
}

TEST_F(Page12_1, TheAddDialogsClosingListsTheNewQualificationAndKeepsThePlacedLines)
{
    place(48137);
    ASSERT_TRUE(lines()->typeText(Enrolment, rowOf(1), "9"));
    // Registered before cmdAdd is clicked: the dialog opens and closes within that click, and the
    // test could not reach it afterwards.
    testsupport::whenShown("frmAddQualification", [](forms::Form* f) {
        auto* d = static_cast<learners_detail::frmAddQualification*>(f);
        testsupport::choose(d->cboField, "3 = Business, Commerce and Management Studies");
        d->txtNQFID->setText("12345678");
        // The apostrophe is deliberate data: the title has to pass through the database and come
        // back whole in the list and on the grid.
        d->txtTitle->setText("Learner's Certificate");
        testsupport::choose(d->cboLevel, "Level 4");
        d->cmdSave->click();
    });
    page->cmdAdd->click();
    EXPECT_FALSE(forms::Registry::instance().isLoaded("frmAddQualification"));

    // The order is by number: 12345678 comes after the five-digit IDs, whereas sorted as text it
    // would stand before 48137.
    const int at = page->cboSelect->findText("12345678 Learner's Certificate");
    EXPECT_EQ(at, page->cboSelect->count() - 1) << "listed in ID order";
    EXPECT_EQ(id(1), "48137") << "the placed line stays";
    EXPECT_EQ(lines()->GetText(Enrolment, rowOf(1)), "9");
    EXPECT_TRUE(page->isUnsaved());
    EXPECT_EQ(page->cmdOK->BackColor(), Colours::ButtonFace);

    place(12345678);
    EXPECT_EQ(id(2), "12345678");
    EXPECT_EQ(lines()->GetText(Title, rowOf(2)), "Learner's Certificate");
    // The field's number is taken from the dialog's choice "3 = Business, Commerce and Management
    // Studies".
    EXPECT_EQ(lines()->GetText(6, rowOf(2)), "3");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Page12_1, TheWindowIsAsDesigned)
{
    pagetest::expectGrid(lines(), 8, 38,
                         {{2, 1, "3.14"},
                          {3, 2, "Qualification ID"},
                          {4, 2, "Qualification Title"},
                          {6, 2, "NQF\nField"},
                          {8, 2, "ENROLMENT\nTOTAL"},
                          {2, 3, "3.14.1"},
                          {2, 37, "3.14.35"},
                          {2, 38, "TOTAL"}},
                         {{2, 1, 2, 2}, {3, 1, 8, 1}, {4, 2, 5, 2}, {4, 3, 5, 3}, {2, 38, 7, 38}});
    pagetest::expectTexts(page->vaSpread2, {{1, 1, "Code"},
                                            {4, 1, "NQF Organising Field (Continued)"},
                                            {2, 5, "Communication Studies and  Language"},
                                            {3, 7, "12"},
                                            {4, 7, "Physical planning and Construction"}});
    pagetest::expectTexts(page->vaSpread1, {{1, 1, "Student registration for Occupational Qualifications: Tables 3.14 - 3.15"}});
    pagetest::expectLabel(page->Frame1, "Occupational Qualifications - Enter code to scroll list", true, false);
    pagetest::expectLabel(page->Label5, "THE TOTAL FOR TABLE 3.14 MUST EQUAL THE TOTAL OF ROW 2.5.12 in TABLE 2.5", true,
                          true);
    EXPECT_EQ(page->cmdRemove->text(), "Remove data in line from grid");
    EXPECT_EQ(page->cmdAdd->text(), "Add Qualification not in List");
    EXPECT_EQ(page->cboSelect->accessibleName(), "Select Qualification");
    EXPECT_EQ(page->txtRow->accessibleName(), "Line Number:");
    // Only the enrolments take typing; lines 32 and 33 take larger ones.
    EXPECT_FALSE(lines()->typeText(Id, rowOf(1), "1"));
    // One more than five digits can hold, which an ordinary line refuses.
    EXPECT_FALSE(lines()->typeText(Enrolment, rowOf(1), "100000"));
    EXPECT_TRUE(lines()->typeText(Enrolment, 34, "9999999"));
    // The sizes are in twips, 1440 to the inch: at 96 dots per inch 15 twips make a pixel, so the
    // design measures 769 by 810 pixels.
    testsupport::expectFitsDesign(page, {lines(), page->vaSpread2}, 11535, 12150);
}

} // namespace
