// The subject list dialog: all subjects on opening, the filters and their
// order, the searches, sorting by a heading, the add with its checks, and
// the inputs that take only what they should.
#include "TeachingTest.h"

#include "personnel/frmAddSubjects.h"

#include <QHeaderView>
#include <QScreen>

namespace {

using personnel::frmAddSubjects;
using teachingtest::field;

// The two refusals differ in what follows: Incomplete leaves the inputs as typed, Exists empties
// them.
const QString Incomplete = QStringLiteral("Please complete all subject details before saving.");
const QString Exists = QStringLiteral("This subject code already exists and cannot be used again.");

// Each test starts with the dialog already open. The helpers give the grid's content and the
// database's content in the same form, so that a test can compare them directly, order included.
class AddSubjects : public teachingtest::TeachingTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the dialog fills its list from the database as it
        // opens.
        TeachingTest::SetUp();
        d = forms::form<frmAddSubjects>("frmAddSubjects");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use d
        // without checking it.
        ASSERT_NE(d, nullptr);
        d->Show();
    }
    // The list as shown: one "code|name|programme" per row.
    QStringList listed() const
    {
        // Grid rows count from 1; row 0 holds the headings. A row with three empty cells comes out
        // as "||".
        QStringList out;
        for (int r = 1; r <= d->gridSubjectList->MaxRows(); ++r)
            out << QStringList{d->gridSubjectList->GetText(1, r), d->gridSubjectList->GetText(2, r),
                               d->gridSubjectList->GetText(3, r)}
                       .join('|');
        return out;
    }
    // The condition and the order are joined into the SQL as they stand, so they must be literals
    // of the test; values go through p. The condition "1" holds for every row.
    QStringList subjects(const QString& where, const db::Params& p, const QString& order) const
    {
        QStringList out;
        for (const auto& r : rows("select subjectcode, description, programme from lst_Subject where " + where +
                                      " order by " + order,
                                  p))
            out << QStringList{field(r, "subjectcode").toString(), field(r, "description").toString(),
                               field(r, "programme").toString()}
                       .join('|');
        return out;
    }
    // Typing adds to what the boxes already hold, so they must be empty before the call. An empty
    // programme leaves the box without a choice.
    void fillDetails(const QString& name, const QString& code, const QString& programme)
    {
        QTest::keyClicks(d->txtSubjectName, name);
        QTest::keyClicks(d->txtSubjectCode, code);
        if (!programme.isEmpty())
            testsupport::choose(d->cboProgramme, programme);
    }
    // Counts the stored subjects, not the lines shown.
    int subjectCount() const { return int(rows("select * from lst_Subject").size()); }
    frmAddSubjects* d = nullptr;
};

TEST_F(AddSubjects, ItOpensWithEverySubjectByProgrammeAndNameAndShowAllChosen)
{
    EXPECT_EQ(d->windowTitle(), "Maintain Subject list");
    // The lists are compared as sequences, so a wrong order fails as much as a missing subject.
    EXPECT_EQ(listed(), subjects("1", {}, "programme, description"));
    EXPECT_EQ(d->gridSubjectList->MaxRows(), subjectCount());
    EXPECT_TRUE(d->optFilterSubjects[5]->isChecked());
    EXPECT_EQ(d->optFilterSubjects[5]->text(), "Show All");
    pagetest::expectTexts(d->gridSubjectList, {{1, 0, "Subject Code"}, {2, 0, "Subject Name"}, {3, 0, "Programme"}});
    EXPECT_FALSE(d->gridSubjectList->horizontalHeader()->isHidden());
    EXPECT_FALSE(d->gridSubjectList->verticalHeader()->isHidden()) << "the row numbers show";
    EXPECT_EQ(d->Frame1->title(), "Subject List");
    EXPECT_EQ(d->Frame3->title(), "Subject Details");
    EXPECT_EQ(d->Frame2->title(), "Filter Subjects");
    EXPECT_EQ(d->Label1->text(), "Click on Column Header to sort the list");
    EXPECT_EQ(d->txtSubjectName->text(), "");
    // Index -1 means that no programme is chosen.
    EXPECT_EQ(d->cboProgramme->currentIndex(), -1);
    QStringList programmes;
    for (int i = 0; i < d->cboProgramme->count(); ++i)
        programmes << d->cboProgramme->itemText(i);
    EXPECT_EQ(programmes, (QStringList{"Report 191", "NC(V)", "NSC", "Report 550"}));
    EXPECT_EQ(d->txtSubjectCode->accessibleName(), "Subject Code");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AddSubjects, EachFilterListsTheSubjectsWhoseProgrammeBeginsWithItsNameByName)
{
    // This programme begins with a filter's name without being equal to it, so a filter that
    // compared the whole value would miss the subject.
    addToList("66000001", "Zoology", "NC(V) extended");
    for (int n = 1; n <= 4; ++n) {
        // The expected name comes from the function under test; the test of TransformFilters pins
        // its values separately.
        const QString programme = frmAddSubjects::TransformFilters(n);
        d->optFilterSubjects[std::size_t(n)]->setChecked(true);
        EXPECT_EQ(listed(), subjects("programme like ?", {programme + "%"}, "description")) << n;
        EXPECT_EQ(d->optFilterSubjects[std::size_t(n)]->text(), programme);
    }
    // The loop ended on filter 4, so this is a real change of choice and makes the dialog list
    // again.
    d->optFilterSubjects[3]->setChecked(true);
    EXPECT_TRUE(listed().contains("66000001|Zoology|NC(V) extended"));
    EXPECT_TRUE(listed().last().startsWith("66000001")) << "by name";
    d->optFilterSubjects[5]->setChecked(true);
    EXPECT_EQ(listed().size(), subjectCount());
}

TEST_F(AddSubjects, TheChosenFilterClickedAgainAfterASearchListsItsSubjectsAgain)
{
    // The search replaces the list but leaves the filter button checked. That is the state this
    // test needs: the chosen filter no longer matches what is shown.
    const auto searchByCode = [this](const QString& code) {
        d->optSearch[1]->setChecked(true);
        d->txtSearch->setText(code);
        d->cmdSubjects->click();
        ASSERT_EQ(listed(), subjects("subjectcode like ?", {code + "%"}, "rowid"));
    };
    ASSERT_TRUE(d->optFilterSubjects[5]->isChecked());
    searchByCode("3300007");
    // A click on a radio button that is already checked emits clicked but not toggled, while
    // setChecked, used in the other tests, emits toggled but not clicked. The dialog has to answer
    // to both.
    d->optFilterSubjects[5]->click();  // "Show All"
    EXPECT_EQ(listed(), subjects("1", {}, "programme, description"));

    d->optFilterSubjects[2]->click();  // "NSC"
    const QStringList nsc = subjects("programme like ?", {"NSC%"}, "description");
    ASSERT_EQ(listed(), nsc);
    searchByCode("1100000");
    // The space bar clicks the focused button, so the keyboard has to bring the list back as the
    // mouse does.
    QTest::keyClick(d->optFilterSubjects[2], Qt::Key_Space);
    EXPECT_EQ(listed(), nsc);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AddSubjects, TheDialogHasAFixedFrameAndStaysCentredWhenMoved)
{
    const QPoint centred = d->pos();
    const QRect area = d->screen()->availableGeometry();
    // The expected corner is the centre of the screen's free area less half the dialog's size,
    // with integer halves as in the code.
    EXPECT_EQ(centred, area.center() - QPoint(d->width() / 2, d->height() / 2));
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "a fixed border";

    d->move(centred + QPoint(60, 40));
    // Runs the event loop for a moment, so that the move is delivered and the dialog can put
    // itself back before the position is read.
    QTest::qWait(50);
    EXPECT_EQ(d->pos(), centred) << "back where it was";
}

TEST_F(AddSubjects, TransformFiltersNamesTheFiveFiltersAndNothingElse)
{
    // The numbers 0, 6 and -1 lie outside the filters and give an empty text. Number 5 gives
    // "ALL", although its button reads "Show All".
    const std::pair<int, const char*> table[] = {{0, ""},   {1, "Report 191"}, {2, "NSC"}, {3, "NC(V)"},
                                                 {4, "Report 550"}, {5, "ALL"}, {6, ""},  {-1, ""}};
    for (const auto& [n, name] : table)
        EXPECT_EQ(frmAddSubjects::TransformFilters(n), name) << n;
}

TEST_F(AddSubjects, SearchesFindCodesByTheirStartAndNamesAnywhereAndNothingFoundLeavesOneEmptyRow)
{
    // A name with a real percent sign, for the search below that types just "%".
    addToList("77000002", "100% Pass Rate");
    // Each search is paired with the condition that must find the same subjects. A code is matched
    // at its start ("3300007%"), a name anywhere ("%grade 1%"). A typed "%" counts as that
    // character and not as a wildcard, so it finds one subject instead of all.
    const struct {
        int option;  // 1 Code, 2 Name
        const char* typed;
        const char* where;
        QString pattern;
    } searches[] = {
        {1, "3300007", "subjectcode like ?", "3300007%"},
        {2, "grade 1", "description like ?", "%grade 1%"},
        {2, "", "1", {}},
        {2, "%", "description = ?", "100% Pass Rate"},
    };
    for (const auto& s : searches) {
        d->optSearch[std::size_t(s.option)]->setChecked(true);
        d->txtSearch->setText(s.typed);
        d->cmdSubjects->click();
        // A null pattern means that the condition has no placeholder, as with "1", so no value is
        // bound. The results are expected in stored order, not by name.
        EXPECT_EQ(listed(), subjects(s.where, s.pattern.isNull() ? db::Params{} : db::Params{s.pattern}, "rowid"))
            << s.typed;
    }
    // The Name option is still chosen from the last search above. An underscore is a wildcard for
    // one character in LIKE, and the quotes would end a text joined into the SQL; both must be
    // looked for as typed.
    for (const char* nothing : {"zzz", "_", "' or '1'='1"}) {
        d->txtSearch->setText(nothing);
        d->cmdSubjects->click();
        // The grid keeps one row of empty cells instead of dropping to none.
        EXPECT_EQ(listed(), QStringList{"||"}) << nothing << ": one empty row";
    }
    EXPECT_TRUE(boxes.shown.empty()) << "nothing found is said by the empty list alone";
}

TEST_F(AddSubjects, GoWithNeitherCodeNorNameChosenChangesNothing)
{
    // A filter other than the opening one is chosen, so that a fall back to the full list would be
    // noticed. Neither search option is checked when the dialog opens.
    d->optFilterSubjects[2]->setChecked(true);
    const QStringList nsc = listed();
    d->txtSearch->setText("Mathematics");
    d->cmdSubjects->click();
    EXPECT_EQ(listed(), nsc);
}

TEST_F(AddSubjects, AddingASubjectStoresOneRowListsEverySubjectAndEmptiesTheInputs)
{
    const int before = subjectCount();
    // The subject added below is a Report 191 one, which the NSC filter would hide. The dialog
    // therefore has to go back to Show All for the user to see the new line.
    d->optFilterSubjects[2]->setChecked(true);
    fillDetails("St John's Welding Theory N1", "55000001", "Report 191");
    EXPECT_TRUE(d->cmdSaveSubject->isYellow()) << "typed details not yet added";
    d->cmdSaveSubject->click();
    EXPECT_TRUE(boxes.shown.empty());
    const auto r = rows("select * from lst_Subject where subjectcode = '55000001'");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(field(r[0], "description").toString(), "St John's Welding Theory N1") << "the quote as typed";
    EXPECT_EQ(field(r[0], "programme").toString(), "Report 191");
    EXPECT_FALSE(field(r[0], "subjectid").isNull()) << "the pickers find a subject by its id";
    EXPECT_EQ(subjectCount(), before + 1);
    EXPECT_TRUE(d->optFilterSubjects[5]->isChecked());
    EXPECT_TRUE(listed().contains("55000001|St John's Welding Theory N1|Report 191"));
    EXPECT_EQ(listed().size(), before + 1);
    EXPECT_EQ(d->txtSubjectName->text(), "");
    EXPECT_EQ(d->txtSubjectCode->text(), "");
    EXPECT_EQ(d->cboProgramme->currentIndex(), -1);
    EXPECT_FALSE(d->cmdSaveSubject->isYellow());
}

TEST_F(AddSubjects, IncompleteDetailsAreRefusedAndKeptAsTyped)
{
    const struct {
        const char* name;
        const char* code;
        const char* programme;
    } cases[] = {{"", "55000002", "NSC"}, {"Welding", "", "NSC"}, {"Welding", "55000002", ""}};
    const int before = subjectCount();
    for (const auto& c : cases) {
        // The record of boxes grows from case to case, so it is emptied for the count of one to
        // hold.
        boxes.shown.clear();
        fillDetails(c.name, c.code, c.programme);
        // The answer is queued before the click because the box opens, and waits for it, during
        // the click.
        boxes.answer(msg::IdOk);
        d->cmdSaveSubject->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, Incomplete);
        EXPECT_EQ(d->txtSubjectName->text(), c.name);
        EXPECT_EQ(d->txtSubjectCode->text(), c.code);
        EXPECT_EQ(d->cboProgramme->currentText(), c.programme);
        EXPECT_EQ(subjectCount(), before);
        // The refusal keeps the inputs, and fillDetails would type after them, so they are emptied
        // by hand for the next case.
        d->txtSubjectName->clear();
        d->txtSubjectCode->clear();
        d->cboProgramme->choose(-1);
    }
}

TEST_F(AddSubjects, AnExistingCodeIsRefusedAndTheInputsAreEmptied)
{
    const int before = subjectCount();
    // Starts from a filtered list, so that the full list at the end can only come from the refused
    // add.
    d->optFilterSubjects[1]->setChecked(true);
    fillDetails("Another Mathematics", "11000005", "NSC");
    boxes.answer(msg::IdOk);
    d->cmdSaveSubject->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, Exists);
    EXPECT_EQ(subjectCount(), before);
    EXPECT_EQ(d->txtSubjectName->text(), "");
    EXPECT_EQ(d->txtSubjectCode->text(), "");
    EXPECT_EQ(d->cboProgramme->currentIndex(), -1);
    EXPECT_EQ(listed().size(), before) << "every subject is listed again";
}

TEST_F(AddSubjects, TheCodeBoxTakesDigitsOnlyAndTheProgrammeBoxTakesNoTyping)
{
    // The letters, the space and the hyphen are dropped one by one, which leaves 1234.
    QTest::keyClicks(d->txtSubjectCode, "12a 3-b4");
    EXPECT_EQ(d->txtSubjectCode->text(), "1234");
    QTest::keyClick(d->txtSubjectCode, Qt::Key_Backspace);
    EXPECT_EQ(d->txtSubjectCode->text(), "1234") << "Backspace is swallowed like every other key but a digit";
    // insert() sends no key events, so this goes past the key handling. The insertion is refused
    // as a whole: the 5 is not kept either.
    d->txtSubjectCode->insert("5x");
    EXPECT_EQ(d->txtSubjectCode->text(), "1234") << "pasted letters are refused too";
    d->cboProgramme->setFocus();
    // A combo box normally jumps to the entry whose text is typed, and NSC is one of its entries;
    // here the choice has to stay empty.
    QTest::keyClicks(d->cboProgramme, "NSC");
    EXPECT_EQ(d->cboProgramme->currentIndex(), -1);
    EXPECT_EQ(d->txtSubjectName->maxLength(), 200);
}

TEST_F(AddSubjects, AClickOnAColumnHeadingSortsTheList)
{
    QHeaderView* header = d->gridSubjectList->horizontalHeader();
    QStringList codes;
    // Reads the grid at each call, so it can be used before and after a sort.
    const auto column = [&](int c) {
        QStringList out;
        for (int r = 1; r <= d->gridSubjectList->MaxRows(); ++r)
            out << d->gridSubjectList->GetText(c, r);
        return out;
    };
    // Header sections count from 0 while grid columns count from 1, so section 0 is column 1. The
    // click goes to the viewport, which receives the mouse events, five pixels inside the section
    // and away from its right edge, where a drag would resize it.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    codes = column(1);
    QStringList ascending = codes;
    // The codes are compared as text, so the order follows the characters and not the numeric
    // value.
    ascending.sort();
    EXPECT_EQ(codes, ascending);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    std::reverse(ascending.begin(), ascending.end());
    EXPECT_EQ(column(1), ascending) << "a second click sorts the other way";
    EXPECT_EQ(listed().size(), subjectCount()) << "sorting keeps every row whole";
}

TEST_F(AddSubjects, DoneClosesTheDialog)
{
    d->cmdDone->click();
    // Done has to unload the dialog, not just hide it, so d is not used after the click.
    EXPECT_FALSE(loaded("frmAddSubjects"));
}

} // namespace
