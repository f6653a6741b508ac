// Subjects qualified to teach (4.28): lines stored with their codes and
// figures under the site, year and staff member and read back in the order
// stored; figures without a subject; subjects missing from the list; the
// grid as designed.
#include "TeachingTest.h"

#include "personnel/frmEducatorTeaching1.h"

namespace {

using personnel::frmEducatorTeaching1;
using personnel::SubjectLines;
using teachingtest::field;
using teachingtest::Staff;

const QString Table = QStringLiteral("tbl_LecturerQualificationSubject");

// Fixture for the page with the single subject grid. It opens the page on the default staff
// member; rows inserted by a test appear only after reopen().
class Qualified : public teachingtest::TeachingTest {
protected:
    void SetUp() override
    {
        TeachingTest::SetUp();
        page = open<frmEducatorTeaching1>("frmEducatorTeaching1");
        ASSERT_NE(page, nullptr);
    }
    // A fresh window is made, so what it shows can only have come from the database. The page
    // pointer is replaced because the former window has been unloaded.
    void reopen(const QString& key = Staff)
    {
        forms::Registry::instance().unload("frmEducatorTeaching1");
        page = open<frmEducatorTeaching1>("frmEducatorTeaching1", key);
    }
    void pick(const QString& code) { search(page->picker, code, true); }
    // Writes one line directly into the table. The defaults describe the staff member, campus and
    // year the page works on, so a test names only the part in which a row is to differ.
    void insertRow(const QString& code, int experience, int training, const QString& key = Staff,
                   double campus = Campus, int year = 2013)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_LecturerQualificationSubject (CollegeEmisNumber, CampusEmisNumber, "
                             "SurveyYear, IDnumber, SubjectCode, TeachingExperience, TrainingYears) values (?, ?, ?, "
                             "?, ?, ?, ?)",
                             {College, campus, year, key, code, experience, training});
    }
    // Asked of the page at each call, not kept in a field, since reopen() puts another window and
    // another grid in its place.
    grid::SurveyGrid* g() const { return page->gridSubjects; }
    frmEducatorTeaching1* page = nullptr;
};

TEST_F(Qualified, LinesAreStoredWithTheirCodesAndFiguresAndComeBackInTheirOrder)
{
    // The codes are in neither rising nor falling order, so only a page that keeps the order of
    // picking can pass.
    for (const char* code : {"33000080", "11000005", "22000047"})
        pick(code);
    pagetest::typeInto(g(), {{3, 2, "12"}, {4, 2, "3"}, {3, 4, "0"}, {4, 4, "4"}});
    pagetest::typeInto(g(), {{3, 6, "9"}, {4, 6, "9"}});  // a line without a subject
    ASSERT_TRUE(page->isUnsaved());
    page->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty()) << "figures without a subject are passed over without a word";
    EXPECT_FALSE(page->isUnsaved());

    const auto r = stored(Table);
    ASSERT_EQ(r.size(), 3u);
    // In the order picked. The list serves twice: for the stored rows, and after reopen() for the
    // lines shown.
    const struct {
        const char* code;
        int experience, training;
    } expected[] = {{"33000080", 12, 3}, {"11000005", 0, 0}, {"22000047", 0, 4}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(field(r[i], "SubjectCode").toString(), expected[i].code);
        EXPECT_EQ(field(r[i], "TeachingExperience").toInt(), expected[i].experience) << expected[i].code;
        EXPECT_EQ(field(r[i], "TrainingYears").toInt(), expected[i].training) << expected[i].code;
        // toInt() would turn an empty text into 0 as well, so the type is checked apart from the
        // value.
        EXPECT_EQ(field(r[i], "TeachingExperience").typeId(), QMetaType::Int) << "an empty figure is a stored 0";
    }

    reopen();
    pagetest::expectTexts(g(), {{3, 2, "12"}, {4, 2, "3"}, {3, 3, "0"}, {4, 3, "0"}, {3, 4, "0"}, {4, 4, "4"},
                                {2, 5, ""}, {3, 6, ""}});
    for (int line = 1; line <= 3; ++line) {
        EXPECT_EQ(page->picker->lines().text(line), textOf(expected[line - 1].code));
        // The code travels in the grid's fifth column, beside the subject's text, and has to be
        // filled on loading as well as on picking.
        EXPECT_EQ(g()->GetText(5, SubjectLines::rowOf(line)), expected[line - 1].code) << "the hidden code cell";
    }
    EXPECT_FALSE(page->isUnsaved()) << "loading sets no mark";
}

TEST_F(Qualified, OtherStaffSitesAndYearsAreNeverTouched)
{
    // These three rows each differ from the page's own in a single part: the staff member, the
    // campus or the year. A load or delete that forgets one of the three conditions therefore
    // fails on exactly one row.
    insertRow("11000005", 1, 1, "OTHER");
    insertRow("11000006", 2, 2, Staff, Campus + 1);
    insertRow("11000007", 3, 3, Staff, Campus, 2012);
    insertRow("11000008", 4, 4);  // this staff member, site and year
    // Selects what lies outside the page's reach. Ordering by rowid makes the two results
    // comparable as lists.
    const auto others = [&] {
        return rows("select * from tbl_LecturerQualificationSubject where not (IDnumber = ? and CampusEmisNumber = "
                    "? and SurveyYear = 2013) order by rowid",
                    {Staff, Campus});
    };
    // Read before the page is opened again, so the comparison covers loading as well as saving.
    const auto before = others();
    reopen();
    EXPECT_EQ(page->picker->lines().code(1), "11000008");
    EXPECT_EQ(page->picker->lines().text(2), "") << "another staff member's, site's or year's line shown";

    // Saving with no subject on any line deletes this staff member's lines alone.
    removeLine(page->picker, "1");
    // With no subject left there is nothing to insert, yet the stored line still has to be
    // deleted.
    page->cmdSave->click();
    EXPECT_TRUE(stored(Table).empty());
    EXPECT_EQ(others(), before);
}

TEST_F(Qualified, AStoredLineWhoseSubjectIsNotListedIsNotShownAndTheNextSaveRemovesIt)
{
    insertRow("99999999", 5, 5);
    insertRow("22000047", 6, 6);
    reopen();
    EXPECT_EQ(page->picker->lines().code(1), "22000047");
    EXPECT_EQ(g()->GetText(3, 2), "6");
    EXPECT_EQ(page->picker->lines().text(2), "");
    // The save writes the lines on the page in place of the stored ones, so a row that could not
    // be shown is gone afterwards even though the user changed nothing.
    page->cmdSave->click();
    EXPECT_EQ(storedCodes(Table), QStringList{"22000047"});
}

TEST_F(Qualified, TheWindowAndItsGridAreAsDesigned)
{
    pagetest::expectGrid(
        g(), 5, 16,
        {{1, 1, "4.28"},
         {2, 1,
          "Indicate any subjects that you are qualified to teach but are not teaching in 2013 for Report 191, NC (V) "
          "and NSC (Grade 10 -12)."},
         {3, 1, "Number in years teaching experience for this subject"},
         {4, 1, "Number in years formal training for this subject"},
         {1, 2, "4.28.1"},
         {1, 16, "4.28.15"}},
        {});
    // Counted from 0 here, so 4 is the column that GetText() calls 5.
    EXPECT_TRUE(g()->isColumnHidden(4)) << "the code column is hidden";
    EXPECT_EQ(page->picker->Frame3->title(),
              "4.28 Subjects that staff member is qualified to teach for Report 191, NC(V) and NSC ");
    pagetest::expectLabel(page->Label3,
                          "If the specific level of the subject is not available, select the nearest level as the "
                          "data is required per subject. A subject only needs to be selected once and not for each "
                          "level.",
                          false, true);
    pagetest::expectLabel(page->Label6, "Data is only required for a maximum of 15 subjects", false, false);
    pagetest::expectLabel(page->Label5,
                          "If the subject is not on the drop down list at all, then please add the subect by "
                          "clicking on the add subject button",
                          false, false);
    EXPECT_EQ(page->cmdAddSubject->text(), "Add a subject");
    EXPECT_EQ(page->picker->cmdRemove->text(), "Remove data in line from grid");
    EXPECT_EQ(page->picker->txtsearch->accessibleName(), "Search for a subject by name or code:");
    EXPECT_EQ(page->picker->cboSubject->accessibleName(), "Select a Subject:");
    EXPECT_EQ(page->picker->txtRow->accessibleName(), "Line Number:");

    // The figures take whole numbers from 0; the subject and code cells take no typing.
    for (const char* good : {"0", "9999999"})
        EXPECT_TRUE(g()->typeText(3, 2, good)) << good;
    // Seven digits are the most a figure takes: 9999999 passes above and 10000000 is refused.
    for (const char* bad : {"-1", "1.5", "abc", "10000000"})
        EXPECT_FALSE(g()->typeText(4, 2, bad)) << bad;
    // Even the full text of a subject is refused when typed. A subject gets onto a line through
    // the picker, which sets its code along with its text.
    EXPECT_FALSE(g()->typeText(2, 2, "11000005 Mathematics N1 Report 191"));
    EXPECT_FALSE(g()->typeText(1, 2, "x"));
}

} // namespace
