// Teaching months and subjects taught (4.29 and 4.30): months ticked and
// unticked both ways, subject lines with their four figures, the refusal of
// figures without a subject before anything is stored or deleted, and the
// months after the subject list closes.
#include "TeachingTest.h"

#include "personnel/frmAddSubjects.h"
#include "personnel/frmEducatorTeaching.h"

namespace {

using personnel::frmEducatorTeaching;
using teachingtest::field;
using teachingtest::Staff;

// Both names go to the stored() and snapshot() helpers. insertMonth() and the raw statements below
// spell the tables out again, so a renamed table must be changed in each place.
const QString Months = QStringLiteral("tbl_LecturerContactMonth");
const QString Subjects = QStringLiteral("tbl_LecturerTeachingSubject");
// Compared whole with the text of the box, so its spelling has to match the page's letter for
// letter.
const QString NotEnough = QStringLiteral("Select enogh subjects for data filled in");

// Fixture for the page that holds both grids. Each test starts with the page already open on the
// default staff member, so rows a test inserts afterwards are not on it until reopen().
class Taught : public teachingtest::TeachingTest {
protected:
    void SetUp() override
    {
        TeachingTest::SetUp();
        page = open<frmEducatorTeaching>("frmEducatorTeaching");
        ASSERT_NE(page, nullptr);
    }
    // Drops the window and opens a new one, which has to read its answers from the database. That
    // is how the tests tell stored answers from answers merely still on screen. The old pointer
    // belongs to the dropped window, so page is replaced at once.
    void reopen()
    {
        forms::Registry::instance().unload("frmEducatorTeaching");
        page = open<frmEducatorTeaching>("frmEducatorTeaching");
    }
    // The month of MonthCD m stands in column m + 1.
    QList<int> tickedMonths() const
    {
        QList<int> out;
        // Row 3 holds the ticks and row 2 the names. A ticked cell reads "1", so a "1" in column 4
        // gives month 3.
        for (int m = 1; m <= 12; ++m)
            if (page->gridmonths->GetText(m + 1, 3) == "1")
                out << m;
        return out;
    }
    // Sorted, so that comparisons do not depend on the order in which the page inserted its rows.
    // Rows at another campus are left out: the first test expects an empty list while a row at
    // Campus + 1 still exists.
    QList<int> storedMonths(const QString& key = Staff) const
    {
        QList<int> out;
        for (const auto& r : stored(Months, key))
            out << field(r, "MonthCD").toInt();
        std::sort(out.begin(), out.end());
        return out;
    }
    // Writes past the page, straight into the database, always for 2013. An open page knows
    // nothing of the row, which suits rows of other people or sites; for the page's own staff
    // member call reopen() afterwards.
    void insertMonth(int month, const QString& key = Staff, double campus = Campus)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_LecturerContactMonth (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                             "IDnumber, MonthCD) values (?, ?, 2013, ?, ?)",
                             {College, campus, key, month});
    }
    frmEducatorTeaching* page = nullptr;
};

TEST_F(Taught, TickedMonthsAreStoredAsTheirCodesAndTickExactlyThoseAgain)
{
    // Each entry is column, row, expected text.
    pagetest::expectTexts(page->gridmonths, {{1, 1, "4.29"}, {2, 2, "Jan"}, {4, 2, "March"}, {10, 2, "Sept"},
                                             {13, 2, "Dec"}});
    ASSERT_TRUE(page->gridmonths->toggleCheck(4, 3));   // March
    ASSERT_TRUE(page->gridmonths->toggleCheck(11, 3));  // October
    EXPECT_TRUE(page->isUnsaved()) << "a tick marks the page";
    page->cmdSave->click();
    // Columns 4 and 11 must come out as 3 and 10; storing the column number itself would give 4
    // and 11.
    EXPECT_EQ(storedMonths(), (QList<int>{3, 10}));
    reopen();
    EXPECT_EQ(tickedMonths(), (QList<int>{3, 10}));
    EXPECT_FALSE(page->isUnsaved());

    // Unticking every month deletes the staff member's months at this site
    // and year, and no one else's.
    insertMonth(5, "OTHER");
    insertMonth(6, Staff, Campus + 1);
    // The reopened page shows both months ticked, so a second toggle of the same cells unticks
    // them.
    for (int col : {4, 11})
        ASSERT_TRUE(page->gridmonths->toggleCheck(col, 3));
    page->cmdSave->click();
    EXPECT_TRUE(storedMonths().isEmpty());
    EXPECT_EQ(storedMonths("OTHER"), QList<int>{5});
    EXPECT_EQ(rows("select * from tbl_LecturerContactMonth where CampusEmisNumber = ?", {Campus + 1}).size(), 1u);
}

TEST_F(Taught, SubjectLinesAreStoredWithTheirFourFiguresAndComeBack)
{
    // The larger code is picked first. Rows sorted by code would put 22000053 in r[0], so the
    // checks below also hold the order of the lines.
    for (const char* code : {"44000086", "22000053"})
        search(page->picker, code, true);
    pagetest::typeInto(page->gridSubjects, {{3, 2, "-2"}, {4, 2, "20"}, {5, 2, "5"}, {6, 2, "1"}});
    page->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    const auto r = stored(Subjects);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(field(r[0], "SubjectCode").toString(), "44000086");
    EXPECT_EQ(field(r[0], "TeachingLevel").toInt(), -2) << "a negative level is stored as typed";
    EXPECT_EQ(field(r[0], "TeachingHours").toInt(), 20);
    EXPECT_EQ(field(r[0], "TeachingExperience").toInt(), 5);
    EXPECT_EQ(field(r[0], "TrainingYears").toInt(), 1);
    EXPECT_EQ(field(r[1], "SubjectCode").toString(), "22000053");
    for (const char* f : {"TeachingLevel", "TeachingHours", "TeachingExperience", "TrainingYears"})
        EXPECT_EQ(field(r[1], f).toInt(), 0) << f << ": a line without figures stores zeros";

    reopen();
    EXPECT_EQ(page->picker->lines().text(1), textOf("44000086"));
    EXPECT_EQ(page->picker->lines().text(2), textOf("22000053"));
    pagetest::expectTexts(page->gridSubjects,
                          {{3, 2, "-2"}, {4, 2, "20"}, {5, 2, "5"}, {6, 2, "1"}, {3, 3, "0"}, {6, 3, "0"}, {2, 4, ""}});
}

TEST_F(Taught, FiguresWithoutASubjectRefuseTheSaveBeforeAnythingIsStoredOrDeleted)
{
    // One month and one subject are stored first, so that a save which deletes before it checks
    // would have something to lose.
    insertMonth(1);
    testsupport::execute(dbPath,
                         "insert into tbl_LecturerTeachingSubject (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                         "IDnumber, SubjectCode, TeachingHours) values (?, ?, 2013, ?, '11000005', 3)",
                         {College, Campus, Staff});
    reopen();
    // Taken before the page is changed. Whole tables are compared, so a row too many shows as well
    // as a row missing.
    const QStringList months = pagetest::snapshot(dbPath, Months), subjects = pagetest::snapshot(dbPath, Subjects);
    ASSERT_TRUE(page->gridmonths->toggleCheck(2, 3));  // January unticked
    ASSERT_TRUE(page->gridmonths->toggleCheck(3, 3));  // February ticked
    // With this, three changes wait on the page: month 1 to go, month 2 to come, and the only
    // subject to go. Whatever part of them was written too early would alter a snapshot.
    removeLine(page->picker, "1");

    struct Case {
        const char* label;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"hours on a line without a subject", [&] { ASSERT_TRUE(page->gridSubjects->typeText(4, 5, "9")); }},
        {"a level on a line without a subject", [&] { ASSERT_TRUE(page->gridSubjects->typeText(3, 16, "-1")); }},
        {"a subject without a code", [&] {
             page->picker->lines().place(2, " Unnamed subject", QString());
             ASSERT_TRUE(page->gridSubjects->typeText(6, 3, "2"));
         }},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        c.fill();
        // Queued before the click, because the box is shown and answered while the click is still
        // running.
        boxes.answer(msg::IdOk);
        page->cmdSave->click();
        ASSERT_EQ(boxes.shown.size(), 1u) << c.label;
        EXPECT_EQ(boxes.shown[0].text, NotEnough) << c.label;
        EXPECT_EQ(pagetest::snapshot(dbPath, Months), months) << c.label << ": the months are kept";
        EXPECT_EQ(pagetest::snapshot(dbPath, Subjects), subjects) << c.label << ": the subjects are kept";
        EXPECT_TRUE(page->isUnsaved()) << c.label;
        // Empties every line, so that this case's figures cannot cause the next refusal or block
        // the save after the loop.
        for (int line = 1; line <= personnel::SubjectLines::Count; ++line)
            page->picker->lines().clear(line);
    }

    // Without such lines the same answers save.
    boxes.shown.clear();
    page->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    // The ticks made before the loop outlived three refusals: month 1 is gone and month 2 is
    // stored.
    EXPECT_EQ(storedMonths(), QList<int>{2});
    EXPECT_TRUE(stored(Subjects).empty());
}

TEST_F(Taught, AfterTheSubjectListClosesTheMonthsAreAsTheUserLeftThem)
{
    insertMonth(3);
    insertMonth(10);
    reopen();
    ASSERT_EQ(tickedMonths(), (QList<int>{3, 10}));
    ASSERT_TRUE(page->gridmonths->toggleCheck(4, 3));  // March unticked, not saved
    ASSERT_TRUE(page->gridmonths->toggleCheck(6, 3));  // May ticked, not saved
    // Arranged before the click that shows the list, which is then closed through its own button.
    testsupport::whenShown("frmAddSubjects", [](forms::Form* f) {
        dynamic_cast<personnel::frmAddSubjects*>(f)->cmdDone->click();
    });
    page->cmdSubject->click();
    // Stored are 3 and 10; on the page 3 was unticked and 5 ticked. Reading the months again would
    // show 3 and 10, and adding the stored ones to those shown would give 3, 5 and 10.
    EXPECT_EQ(tickedMonths(), (QList<int>{5, 10})) << "the untick of a stored month stays";
    EXPECT_TRUE(page->isUnsaved());
    EXPECT_TRUE(boxes.shown.empty());

    page->cmdSave->click();
    EXPECT_EQ(storedMonths(), (QList<int>{5, 10}));
}

TEST_F(Taught, TheGridsAreAsDesigned)
{
    pagetest::expectGrid(page->gridmonths, 13, 3,
                         {{2, 1, "Indicate each month or part thereof in which the lecturer was engaged in actual "
                                 "teaching time this year"}},
                         {{1, 1, 1, 3}, {2, 1, 13, 1}});
    // One heading row and fifteen lines make 16 rows, so 4.30.15 stands in row 16.
    pagetest::expectGrid(page->gridSubjects, 7, 16,
                         {{1, 1, "4.30"},
                          {2, 1,
                           "Indicate the subjects that you are teaching in 2013 for Report 191, NC(V) and REPORT 550 "
                           "or NSC (Grade 10 -12)."},
                          {3, 1, "Level"},
                          {4, 1, "Number of teaching hours per week for this year\n(Round to nearest hour)"},
                          {5, 1, "Number in years teaching experience for this subject"},
                          {6, 1, "Number in years formal training for this subject"},
                          {1, 2, "4.30.1"},
                          {1, 16, "4.30.15"}},
                         {});
    // isColumnHidden() counts from 0, unlike GetText() and typeText(): 6 here is the grid's column
    // 7.
    EXPECT_TRUE(page->gridSubjects->isColumnHidden(6));
    EXPECT_EQ(page->vaSpread1->GetText(1, 1), "Lecturing staff: Tables 4.29 - 4.32");
    EXPECT_EQ(page->picker->Frame3->title(), "4.30 Teaching Subjects in 2012 for Report 191, NC(V) and NSC ");
    pagetest::expectLabel(page->Label3, "Only 15 subjects can be selected", false, false);
    EXPECT_EQ(page->cmdSubject->text(), "Add a subject");

    // A level may have eight digits with or without a minus sign. Nine digits or a fraction are
    // refused, and so is a negative number of hours in column 4.
    for (const char* good : {"-99999999", "99999999"})
        EXPECT_TRUE(page->gridSubjects->typeText(3, 2, good)) << good;
    for (const char* bad : {"-100000000", "2.5"})
        EXPECT_FALSE(page->gridSubjects->typeText(3, 2, bad)) << bad;
    EXPECT_FALSE(page->gridSubjects->typeText(4, 2, "-1"));
    EXPECT_FALSE(page->gridmonths->typeText(2, 2, "x")) << "the month names are locked";
}

} // namespace
