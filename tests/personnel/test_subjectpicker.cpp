// The subject picker on both pages that carry it (4.28 and 4.30): the
// search by code and by name with texts that look like SQL or patterns,
// the programme filter, the first hit placed at once, duplicates, the
// fifteen lines, the removal and its limits, the combo that takes no typing.
#include "TeachingTest.h"

#include "personnel/frmAddSubjects.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWheelEvent>

namespace {

using teachingtest::field;
using teachingtest::Staff;

// Holds what differs between the two pages, so that one set of tests runs on both. Every TEST_P
// below runs once per entry of cases(), on a page opened afresh by the fixture. The tests work the
// page's own widgets and compare the combo and the fifteen lines with queries on the same
// database. Message boxes are collected in boxes.shown, and a reply is queued before the step that
// raises one.
struct PickerCase {
    const char* form;
    const char* duplicateMessage;
    QStringList programmes;
    QStringList keepSearchText;  // filters that leave the search text
    int lastColumn;              // a removal clears columns 2 to this one
    const char* table;           // the staff member's stored lines
    int figureColumn;            // a figure of a line
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PickerCase. Failures then name the form instead of dumping the bytes of the struct.
void PrintTo(const PickerCase& c, std::ostream* os) { *os << c.form; }

// The list is built on the first call, so it does not depend on the order in which globals are
// initialised.
const std::vector<PickerCase>& cases()
{
    // The entries are filled by position. The two numbers would compile just as well if swapped:
    // in the first entry 5 is lastColumn and 3 is figureColumn.
    static const std::vector<PickerCase> list{
        {"frmEducatorTeaching1", "The subject you have selected has already been assigned as a subject.",
         {"Report 191", "NC(V)", "NSC"}, {"NC(V)"}, 5, "tbl_LecturerQualificationSubject", 3},
        {"frmEducatorTeaching", "The subject you have selected has already been assigned as a teaching subject.",
         {"Report 191", "NC(V)", "NSC", "Report 550"}, {}, 6, "tbl_LecturerTeachingSubject", 4},
    };
    return list;
}

// This text and the next are compared in full with the box, so any change of wording or
// punctuation on the pages has to be made here too.
const QString NotLocated = QStringLiteral("The subject could not be located");
const QString LineNumberMsg = QStringLiteral("Please enter a grid line number between 1 and 15 to remove.");

// Page and picker are plain pointers into the open form. A test that unloads the form has to set
// both again before it uses them or calls lines().
class Picker : public teachingtest::TeachingTest, public ::testing::WithParamInterface<PickerCase> {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests use page and picker
    // without checking them for null.
    void SetUp() override
    {
        TeachingTest::SetUp();
        page = open<personnel::TeachingPage>(GetParam().form);
        ASSERT_NE(page, nullptr);
        picker = page->picker;
        ASSERT_NE(picker, nullptr);
    }
    // Asks the current picker on each call, so it stays right after a test reopens the page.
    personnel::SubjectLines& lines() { return picker->lines(); }
    // Keeps the order of the items, so comparing the result checks the sorting as well as the
    // content.
    QStringList comboTexts() const
    {
        QStringList out;
        for (int i = 0; i < picker->cboSubject->count(); ++i)
            out << picker->cboSubject->itemText(i);
        return out;
    }
    // The texts of the subjects a query of lst_Subject returns, in its order.
    QStringList subjectsWhere(const QString& condition, const db::Params& p = {}, const QString& order = "rowid")
    {
        QStringList out;
        for (const auto& r : rows("select subjectcode from lst_Subject where " + condition + " order by " + order, p))
            out << textOf(field(r, "subjectcode").toString());
        return out;
    }
    QStringList lineTexts() const
    {
        QStringList out;
        for (int line = 1; line <= personnel::SubjectLines::Count; ++line)
            out << picker->lines().text(line);
        return out;
    }
    // Picks the subjects of a programme's list, items first to last, by the combo.
    void pickFromList(const QString& programme, int first, int last)
    {
        picker->programmeOption(programme)->setChecked(true);
        for (int i = first; i <= last; ++i)
            testsupport::choose(picker->cboSubject, picker->cboSubject->itemText(i));
    }
    personnel::TeachingPage* page = nullptr;
    personnel::SubjectPicker* picker = nullptr;
};

TEST_P(Picker, ASearchByCodeFindsTheCodesThatBeginWithTheTextAndPlacesTheFirstAtOnce)
{
    search(picker, "2200004", true);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(comboTexts(), subjectsWhere("subjectcode like '2200004%'"));
    // The fixed count keeps the comparison above from passing with two empty lists.
    EXPECT_EQ(comboTexts().size(), 9);
    EXPECT_EQ(picker->cboSubject->currentIndex(), 0);
    EXPECT_EQ(lines().text(1), textOf("22000041"));
    // The text of a line is what textOf makes of the code; code() gives the bare code.
    EXPECT_EQ(lines().code(1), "22000041");
    EXPECT_EQ(lines().text(2), "");
    EXPECT_EQ(picker->cboSubject->BackColor(), Colours::Yellow) << "a search that finds leaves the combo yellow";
    EXPECT_EQ(picker->txtsearch->text(), "") << "the search box is emptied for the next search";
    EXPECT_TRUE(page->isUnsaved()) << "a placed subject marks the page like a typed answer";

    // Choosing another item of the list adds it on the next line.
    testsupport::choose(picker->cboSubject, textOf("22000045"));
    EXPECT_EQ(lines().text(2), textOf("22000045"));
    EXPECT_EQ(lines().code(2), "22000045");
    EXPECT_EQ(picker->cboSubject->BackColor(), Colours::White);
}

TEST_P(Picker, ASearchByNameFindsTheTextAnywhereInTheNameWhateverItsCase)
{
    search(picker, "sCiEnCe", false);
    // instr compares plain characters, so the expected list does not depend on the pattern rules
    // of LIKE.
    const QStringList expected = subjectsWhere("instr(lower(description), 'science') > 0");
    ASSERT_GE(expected.size(), 10);
    EXPECT_EQ(comboTexts(), expected);
    EXPECT_EQ(lines().text(1), expected.front());

    // With neither kind chosen the search is by name; an empty text lists
    // every subject of the list.
    forms::Registry::instance().unload(GetParam().form);
    page = open<personnel::TeachingPage>(GetParam().form);
    picker = page->picker;
    ASSERT_FALSE(picker->optCode->isChecked() || picker->optname->isChecked());
    picker->cmdGo->click();
    // The condition "1" is true for every row, so this is the whole list in rowid order.
    EXPECT_EQ(comboTexts(), subjectsWhere("1"));
    EXPECT_EQ(comboTexts().size(), int(rows("select * from lst_Subject").size()));
}

TEST_P(Picker, QuotesPatternCharactersAndSqlInTheSearchTextAreMatchedAsTyped)
{
    addToList("77000001", "O'Brien's Law");
    addToList("77000002", "100% Pass Rate");
    addToList("77000003", "Fifty_Fifty Studies");
    addToList("77000004", "Back\\slash Theory");
    // Counted after the four additions, so that the check at the end compares like with like.
    const std::size_t subjects = rows("select * from lst_Subject").size();
    // Each text would find something else if it were read as a pattern or as SQL. By name, "%" as
    // a wildcard would list every subject instead of the one with a percent sign; by code,
    // "7700000_" would match all four added codes instead of none.
    const struct {
        const char* typed;
        bool byCode;
        const char* found;  // the one subject found, or nothing
    } searches[] = {
        {"'", false, "77000001"},
        {"O'Brien's", false, "77000001"},
        {"%", false, "77000002"},
        {"_", false, "77000003"},
        {"\\", false, "77000004"},
        {"%", true, nullptr},
        {"7700000_", true, nullptr},
        {"' or ''='", false, nullptr},
        {"'; DELETE FROM", false, nullptr},
    };
    for (const auto& s : searches) {
        boxes.shown.clear();
        // The first two texts both find 77000001. Without emptying the lines, the second search
        // would be refused as a duplicate.
        for (int line = 1; line <= personnel::SubjectLines::Count; ++line)
            lines().clear(line);
        // Only a search without a hit raises a box, and its reply has to be waiting before the
        // search runs.
        if (!s.found)
            boxes.answer(msg::IdOk);
        search(picker, s.typed, s.byCode);
        if (s.found) {
            EXPECT_EQ(comboTexts(), QStringList{textOf(s.found)}) << s.typed;
            EXPECT_EQ(lines().code(1), s.found) << s.typed;
            EXPECT_TRUE(boxes.shown.empty()) << s.typed;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << s.typed;
            EXPECT_EQ(boxes.shown[0].text, NotLocated);
            EXPECT_EQ(picker->cboSubject->count(), 0) << s.typed;
            EXPECT_EQ(lines().text(1), "") << s.typed;
        }
    }
    // An unchanged count shows that the DELETE typed above was matched as text and not executed.
    EXPECT_EQ(rows("select * from lst_Subject").size(), subjects);
}

TEST_P(Picker, TheProgrammeFilterListsItsSubjectsByNameAndPicksNothing)
{
    for (const QString& programme : GetParam().programmes) {
        // Typed again for each programme, since the filter before may have emptied the box. On the
        // first page "Mat" survives NC(V) only; on the second page it survives none.
        picker->txtsearch->setText("Mat");
        picker->programmeOption(programme)->setChecked(true);
        EXPECT_EQ(comboTexts(), subjectsWhere("programme = ?", {programme}, "description"))
            << programme.toStdString();
        EXPECT_EQ(picker->cboSubject->currentIndex(), -1) << "nothing is picked";
        EXPECT_EQ(lines().text(1), "");
        EXPECT_EQ(picker->txtsearch->text(), GetParam().keepSearchText.contains(programme) ? "Mat" : "")
            << programme.toStdString();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_P(Picker, TheChosenProgrammeClickedAgainListsItsSubjectsAgain)
{
    QRadioButton* nsc = picker->programmeOption("NSC");
    // A click is needed rather than setChecked: on an option already checked, setChecked emits
    // nothing, while click() still emits clicked.
    nsc->click();
    const QStringList listed = subjectsWhere("programme = ?", {"NSC"}, "description");
    ASSERT_EQ(comboTexts(), listed);

    // A search lists its own subjects; NSC stays chosen.
    search(picker, "11000005", true);
    ASSERT_TRUE(nsc->isChecked());
    ASSERT_EQ(comboTexts(), QStringList{textOf("11000005")});
    nsc->click();
    EXPECT_EQ(comboTexts(), listed);
    EXPECT_EQ(picker->cboSubject->currentIndex(), -1) << "nothing is picked";

    // The space bar on the chosen option does the same. (The search's
    // subject is on a line already, and the page says so.)
    boxes.answer(msg::IdOk);
    search(picker, "11000005", true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, GetParam().duplicateMessage);
    ASSERT_EQ(comboTexts(), QStringList{textOf("11000005")});
    QTest::keyClick(nsc, Qt::Key_Space);
    EXPECT_EQ(comboTexts(), listed);
}

TEST_P(Picker, ASubjectAlreadyOnALineIsRefusedWithThePagesMessage)
{
    search(picker, "11000005", true);
    ASSERT_EQ(lines().code(1), "11000005");
    boxes.answer(msg::IdOk);
    search(picker, "11000005", true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, GetParam().duplicateMessage);
    EXPECT_EQ(lines().text(2), "") << "the grid is unchanged";
    EXPECT_EQ(picker->txtsearch->text(), "");

    // Chosen from the programme's list, the same subject is refused too.
    picker->programmeOption("Report 191")->setChecked(true);
    // boxes.shown is not emptied in between, so the second refusal brings the count to 2.
    boxes.answer(msg::IdOk);
    testsupport::choose(picker->cboSubject, textOf("11000005"));
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(lines().text(2), "");
}

TEST_P(Picker, WithAllFifteenLinesTakenAPickChangesNothingAndSaysNothing)
{
    pickFromList("Report 191", 0, 14);
    const QStringList full = lineTexts();
    // An empty string equals a null QString in Qt, so this finds any line left free.
    ASSERT_FALSE(full.contains(QString()));
    // Item 20 is outside the items 0 to 14 already placed, so it is the full grid that stops it
    // and not the check for duplicates.
    testsupport::choose(picker->cboSubject, picker->cboSubject->itemText(20));
    EXPECT_EQ(lineTexts(), full);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_P(Picker, RemovingALineClearsItAloneAndTheNextPickFillsIt)
{
    pickFromList("NC(V)", 0, 4);
    grid::SurveyGrid* g = lines().grid();
    // Each line gets its own number as its figure, so a removal that moved lines up would show in
    // the figures too.
    for (int line = 1; line <= 5; ++line)
        ASSERT_TRUE(g->typeText(4, personnel::SubjectLines::rowOf(line), QString::number(line)));
    // The picks have marked the page. Clearing the mark lets the check below show that the removal
    // sets it by itself.
    page->clearUnsaved();
    const QStringList before = lineTexts();

    removeLine(picker, "3");
    for (int c = 2; c <= GetParam().lastColumn; ++c)
        EXPECT_EQ(g->GetText(c, 4), "") << "column " << c;
    for (int line : {1, 2, 4, 5}) {
        EXPECT_EQ(lines().text(line), before[line - 1]) << "line " << line << " stays where it was";
        EXPECT_EQ(g->GetText(4, personnel::SubjectLines::rowOf(line)), QString::number(line));
    }
    EXPECT_TRUE(page->isUnsaved()) << "a removal marks the page";
    EXPECT_EQ(picker->txtRow->text(), "");

    testsupport::choose(picker->cboSubject, picker->cboSubject->itemText(9));
    EXPECT_EQ(lines().text(3), picker->cboSubject->itemText(9));
    EXPECT_EQ(lines().text(6), "");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_P(Picker, ALineNumberOutsideOneToFifteenIsRefusedAndTheBoxTakesTwoDigits)
{
    search(picker, "11000005", true);
    // Saving first gives a page without unsaved changes, so a refused removal that marked it would
    // be noticed.
    page->cmdSave->click();
    // 0 and 16 lie just outside the range on either side; the empty text and "00" give no line
    // number either.
    for (const char* typed : {"", "0", "16", "00"}) {
        boxes.shown.clear();
        boxes.answer(msg::IdOk);
        removeLine(picker, typed);
        ASSERT_EQ(boxes.shown.size(), 1u) << typed;
        EXPECT_EQ(boxes.shown[0].text, LineNumberMsg);
        EXPECT_EQ(lines().code(1), "11000005") << typed;
        EXPECT_FALSE(page->isUnsaved()) << typed;
    }
    picker->txtRow->clear();
    // The letters and the space are dropped, 1 and 5 are taken, and 9 is refused as a third digit.
    QTest::keyClicks(picker->txtRow, "a1 b5c9");
    EXPECT_EQ(picker->txtRow->text(), "15") << "only digits, two at most";
    QTest::keyClick(picker->txtRow, Qt::Key_Backspace);
    EXPECT_EQ(picker->txtRow->text(), "1") << "Backspace works";
    // The alignment also carries vertical flags, so only the horizontal bit is compared.
    EXPECT_EQ(picker->txtRow->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(picker->txtsearch->maxLength(), 15);
}

TEST_P(Picker, TheComboTakesNoTypingAndOpeningItsListTurnsItWhite)
{
    search(picker, "2200005", true);
    ASSERT_EQ(picker->cboSubject->BackColor(), Colours::Yellow);
    const QString first = lines().text(1);
    picker->cboSubject->setFocus();
    QTest::keyClicks(picker->cboSubject, "Hospitality");
    // The search left item 0 current. A combo that looked items up by typed keys could move away
    // from it.
    EXPECT_EQ(picker->cboSubject->currentIndex(), 0);
    EXPECT_EQ(lines().text(2), "") << "typed keys pick nothing";
    picker->cboSubject->showPopup();
    EXPECT_EQ(picker->cboSubject->BackColor(), Colours::White);
    picker->cboSubject->hidePopup();
    EXPECT_EQ(lines().text(1), first);
}

// The wheel passing over the closed box, as over any part of the page on
// the way down, chooses no item: no line gets a subject, the page stays
// saved.
TEST_P(Picker, TheWheelOverTheClosedComboPlacesNothing)
{
    picker->programmeOption("NSC")->setChecked(true);
    // Three notches down need at least three items to move through from no selection.
    ASSERT_GE(picker->cboSubject->count(), 3);
    ASSERT_FALSE(page->isUnsaved());
    const QPoint at = picker->cboSubject->rect().center();
    // Qt counts 120 units to a wheel notch, negative when turning down: three notches down, then
    // one up.
    for (const int notch : {-120, -120, -120, 120}) {
        QWheelEvent wheel(at, picker->cboSubject->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so the event can live on the stack.
        QApplication::sendEvent(picker->cboSubject, &wheel);
    }
    EXPECT_EQ(lineTexts(), QStringList(personnel::SubjectLines::Count, QString()));
    EXPECT_EQ(picker->cboSubject->currentIndex(), -1);
    EXPECT_FALSE(page->isUnsaved());

    // A choice from the list still places its subject.
    testsupport::choose(picker->cboSubject, picker->cboSubject->itemText(1));
    EXPECT_EQ(lines().text(1), picker->cboSubject->itemText(1));
}

TEST_P(Picker, AFailingSearchOrFilterIsReportedAndThePageGoesOn)
{
    errorReportsExpected = true;
    // With the table renamed, every query on lst_Subject fails while the page stays open. Renaming
    // it back further down lets the same page go on without being reopened.
    testsupport::execute(dbPath, "alter table lst_Subject rename to lst_Subject_away");
    search(picker, "Math", false);
    picker->programmeOption("NSC")->setChecked(true);
    ASSERT_EQ(boxes.shown.size(), 2u);
    // The boxes are matched by order: the search ran first and the filter second.
    for (const auto& [box, procedure] : {std::pair{boxes.shown[0], "Search Routine"},
                                         std::pair{boxes.shown[1], "FillSubjectCombo Routine"}}) {
        EXPECT_TRUE(box.title.startsWith("Error : "));
        EXPECT_TRUE(box.text.contains(QString("Location: ") + GetParam().form)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString("Procedure: ") + procedure)) << box.text.toStdString();
    }
    testsupport::execute(dbPath, "alter table lst_Subject_away rename to lst_Subject");
    search(picker, "Math", false);
    EXPECT_FALSE(lines().text(1).isEmpty());
    // Still the two boxes from before, so the search after the repair reported nothing.
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_P(Picker, AfterTheSubjectListClosesUnsavedLinesStayOnceAndOnlyANewlyListedStoredSubjectIsAdded)
{
    for (const char* code : {"11000005", "22000047"})
        search(picker, code, true);
    page->cmdSave->click();
    ASSERT_EQ(storedCodes(GetParam().table), (QStringList{"11000005", "22000047"}));
    // A line stored for a subject the list does not hold yet: not shown.
    testsupport::execute(dbPath,
                         QString("insert into %1 (CollegeEmisNumber, CampusEmisNumber, SurveyYear, IDnumber, "
                                 "SubjectCode) values (?, ?, 2013, ?, '88000001')")
                             .arg(GetParam().table),
                         {College, Campus, Staff});

    // Not yet saved: line 1 removed and refilled, a new line 3, a figure typed.
    removeLine(picker, "1");
    search(picker, "33000080", true);
    search(picker, "11000005", true);
    ASSERT_TRUE(lines().grid()->typeText(GetParam().figureColumn, 3, "6"));
    picker->programmeOption("NSC")->setChecked(true);
    const QStringList before = lineTexts();
    ASSERT_EQ(before.mid(0, 4), (QStringList{textOf("33000080"), textOf("22000047"), textOf("11000005"), ""}));

    // The dialog over the page adds the missing subject and closes.
    testsupport::whenShown("frmAddSubjects", [](forms::Form* f) {
        auto* d = dynamic_cast<personnel::frmAddSubjects*>(f);
        QTest::keyClicks(d->txtSubjectName, "Welding Theory N1");
        QTest::keyClicks(d->txtSubjectCode, "88000001");
        testsupport::choose(d->cboProgramme, "Report 191");
        d->cmdSaveSubject->click();
        d->cmdDone->click();
    });
    for (auto* b : page->findChildren<forms::CommandButton*>())
        if (b->text() == "Add a subject")
            b->click();
    EXPECT_FALSE(loaded("frmAddSubjects"));

    QStringList after = before;
    after[3] = textOf("88000001");
    EXPECT_EQ(lineTexts(), after) << "unsaved lines neither dropped nor doubled; the removal stays";
    EXPECT_EQ(lines().grid()->GetText(GetParam().figureColumn, 3), "6");
    EXPECT_TRUE(page->isUnsaved());
    // NSC was chosen before the dialog opened, so this shows that the choice is taken back.
    for (QRadioButton* o : picker->programmeOptions)
        EXPECT_FALSE(o->isChecked()) << "no programme is chosen after the dialog";
    EXPECT_GT(picker->cboSubject->count(), 0) << "the combo keeps its items";
    EXPECT_TRUE(boxes.shown.empty());

    page->cmdSave->click();
    // The stored codes come in the order of the lines, with the subject from the dialog last.
    EXPECT_EQ(storedCodes(GetParam().table), (QStringList{"33000080", "22000047", "11000005", "88000001"}));
}

TEST_P(Picker, StoredLinesBeyondTheFifteenAreSaidAndStayStoredThroughASave)
{
    // Seventeen stored lines of listed subjects: fifteen fit, the other two
    // are kept aside.
    const auto listed = rows("select subjectcode from lst_Subject order by rowid limit 17");
    ASSERT_EQ(listed.size(), 17u);
    QStringList stored;
    for (const auto& r : listed)
        stored << field(r, "subjectcode").toString();
    for (const QString& code : stored)
        testsupport::execute(dbPath,
                             QString("insert into %1 (CollegeEmisNumber, CampusEmisNumber, SurveyYear, IDnumber, "
                                     "SubjectCode) values (?, ?, 2013, ?, ?)")
                                 .arg(GetParam().table),
                             {College, Campus, Staff, code});
    // The rows were inserted behind the open page, so it has to be loaded again to read them. The
    // reply is queued before open() because the box appears while the page loads.
    forms::Registry::instance().unload(GetParam().form);
    boxes.answer(msg::IdOk);
    page = open<personnel::TeachingPage>(GetParam().form);
    picker = page->picker;
    ASSERT_EQ(boxes.shown.size(), 1u) << "the page says what it cannot show";
    EXPECT_TRUE(boxes.shown[0].text.contains("2 more")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(lines().code(15), stored[14]);

    removeLine(picker, "2");
    page->cmdSave->click();
    QStringList expected = stored;
    expected.removeAt(1);
    QStringList got = storedCodes(GetParam().table);
    // Both lists are sorted because the test is about which codes remain, not their order.
    got.sort();
    expected.sort();
    EXPECT_EQ(got, expected) << "only the removed line went";
}

// The form name becomes the end of each test's name. GoogleTest wants these names unique and made
// of letters, digits and underscores, which a new entry in cases() has to respect.
INSTANTIATE_TEST_SUITE_P(TeachingPages, Picker, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.form); });

} // namespace
