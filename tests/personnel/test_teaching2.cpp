// Teaching fields and other courses (4.31 and 4.32): a field is stored when
// marked, with its figures; other courses when their hours are not 0; the
// rows belong to the staff member and year whatever site stored them; the
// grid as designed.
#include "TeachingTest.h"

#include "personnel/frmEducatorTeaching2.h"

namespace {

using personnel::frmEducatorTeaching2;
using teachingtest::field;
using teachingtest::Staff;

// Grid columns that take the answers. The columns to the left of them (3, 5, 7, 9) refuse typing,
// which TheGridIsAsDesigned checks.
constexpr int Mark = 4, Hours = 6, Experience = 8, Training = 10;

// A stored field: its code, its three figures, the campus that stored it.
struct Row {
    int code, hours, experience, training;
    double campus;
    // Compares the campus along with the code and figures, so an expected list also pins which
    // site a row was stored under.
    bool operator==(const Row&) const = default;
};
// GoogleTest picks this up for its failure messages. The cast matters: a stream shows a double
// with six significant digits, so 100000101 and 100000102 would both print as 1e+08.
void PrintTo(const Row& r, std::ostream* os)
{
    *os << "{" << r.code << ": " << r.hours << ", " << r.experience << ", " << r.training << " at "
        << qint64(r.campus) << "}";
}

class Fields : public teachingtest::TeachingTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests use page without
    // checking it again.
    void SetUp() override
    {
        TeachingTest::SetUp();
        page = open<frmEducatorTeaching2>("frmEducatorTeaching2");
        ASSERT_NE(page, nullptr);
    }
    // Unloads the page before opening it, so what the new one shows comes from the database and
    // not from cells left over. Pointers taken from the old page are stale afterwards; g() stays
    // right because it reads page on each call.
    void reopen()
    {
        forms::Registry::instance().unload("frmEducatorTeaching2");
        page = open<frmEducatorTeaching2>("frmEducatorTeaching2");
    }
    // Filters on staff member and year but not on campus, so a row left behind under another site
    // shows up as an extra entry. The order by code makes comparing whole lists dependable.
    std::vector<Row> storedFields(const QString& key = Staff, int year = 2013) const
    {
        std::vector<Row> out;
        // toInt() turns a null into 0, so a figure stored as null and one stored as 0 look alike
        // in the result.
        for (const auto& r : rows("select * from tbl_LecturerTeachingFields where IDnumber = ? and SurveyYear = ? "
                                  "order by OrganisingFieldCD",
                                  {key, year}))
            out.push_back({field(r, "OrganisingFieldCD").toInt(), field(r, "Teachinghours").toInt(),
                           field(r, "TeachingExperience").toInt(), field(r, "TrainingYears").toInt(),
                           field(r, "CampusEmisNumber").toDouble()});
        return out;
    }
    // Experience and training are fixed at 1 and 2, which is where the 1, 2 in the expected rows
    // comes from: insertField(3, 7, ...) reads back as {3, 7, 1, 2, campus}.
    void insertField(int code, int hours, double campus, const QString& key = Staff, int year = 2013)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_LecturerTeachingFields (CollegeEmisNumber, CampusEmisNumber, SurveyYear, "
                             "IDnumber, OrganisingFieldCD, Teachinghours, TeachingExperience, TrainingYears) values "
                             "(?, ?, ?, ?, ?, ?, 1, 2)",
                             {College, campus, year, key, code, hours});
    }
    grid::SurveyGrid* g() const { return page->gridFields; }
    frmEducatorTeaching2* page = nullptr;
};

TEST_F(Fields, MarkedFieldsAreStoredWithTheirFiguresAndFiguresAloneStoreNothing)
{
    const int two = frmEducatorTeaching2::rowOfField(2), six = frmEducatorTeaching2::rowOfField(6),
              nine = frmEducatorTeaching2::rowOfField(9);
    ASSERT_TRUE(g()->toggleCheck(Mark, two));
    ASSERT_TRUE(g()->toggleCheck(Mark, six));
    EXPECT_TRUE(page->isUnsaved()) << "a mark marks the page";
    // One save covers three cases: field 2 has a mark and no figures, field 6 a mark and hours,
    // field 9 figures and no mark. The first two give {2, 0, 0, 0} and {6, 10, 0, 0}; the 8 and 3
    // typed for field 9 are dropped.
    pagetest::typeInto(g(), {{Hours, six, "10"}, {Hours, nine, "8"}, {Training, nine, "3"}});
    page->cmdSave->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(storedFields(), (std::vector<Row>{{2, 0, 0, 0, Campus}, {6, 10, 0, 0, Campus}}));

    reopen();
    // A stored field shows 0 for a figure that was left blank, because it was saved as 0. A field
    // without a row, like 9, stays blank throughout.
    pagetest::expectTexts(g(), {{Mark, two, "1"}, {Hours, two, "0"}, {Mark, six, "1"}, {Hours, six, "10"},
                                {Experience, six, "0"}, {Mark, nine, ""}, {Hours, nine, ""}, {Training, nine, ""}});
    EXPECT_EQ(g()->ActiveCol(), Mark);
    EXPECT_EQ(g()->ActiveRow(), frmEducatorTeaching2::rowOfField(1)) << "the cursor starts on the first mark";

    // Unmarking a field drops it, figures and all.
    ASSERT_TRUE(g()->toggleCheck(Mark, six));
    page->cmdSave->click();
    EXPECT_EQ(storedFields(), (std::vector<Row>{{2, 0, 0, 0, Campus}}));
}

TEST_F(Fields, OtherCoursesAreStoredUnderCode13OnlyWhenTheirHoursAreNotZero)
{
    const int other = frmEducatorTeaching2::OtherCoursesRow;
    // The hours decide: experience of 5 with hours of 0 gives no row.
    pagetest::typeInto(g(), {{Hours, other, "0"}, {Experience, other, "5"}});
    page->cmdSave->click();
    EXPECT_TRUE(storedFields().empty());

    // The page is still open, so the 5 typed under experience is still in its cell. With hours 4
    // and training 2 the row becomes {13, 4, 5, 2}.
    pagetest::typeInto(g(), {{Hours, other, "4"}, {Training, other, "2"}});
    page->cmdSave->click();
    EXPECT_EQ(storedFields(), (std::vector<Row>{{13, 4, 5, 2, Campus}}));
    reopen();
    pagetest::expectTexts(g(), {{Hours, other, "4"}, {Experience, other, "5"}, {Training, other, "2"}});
}

TEST_F(Fields, TheFieldsOfTheStaffMemberAndYearComeFromAnySiteAndGoBackUnderThisOne)
{
    insertField(3, 7, Campus + 1);                 // stored at another campus
    insertField(13, 6, Campus + 1);
    insertField(5, 1, Campus + 1, Staff, 2012);    // another year
    insertField(8, 2, Campus, "OTHER");            // another staff member
    // SetUp opened the page before these rows existed, so it has to load again to see them.
    reopen();
    pagetest::expectTexts(g(), {{Mark, frmEducatorTeaching2::rowOfField(3), "1"},
                                {Hours, frmEducatorTeaching2::rowOfField(3), "7"},
                                {Hours, frmEducatorTeaching2::OtherCoursesRow, "6"},
                                {Mark, frmEducatorTeaching2::rowOfField(5), ""},
                                {Mark, frmEducatorTeaching2::rowOfField(8), ""}});
    // Nothing was edited, yet saving moves the rows to this campus. Had the rows of Campus + 1
    // survived, storedFields() would list codes 3 and 13 twice.
    page->cmdSave->click();
    EXPECT_EQ(storedFields(), (std::vector<Row>{{3, 7, 1, 2, Campus}, {13, 6, 1, 2, Campus}}))
        << "saved again under this site, the other site's rows replaced";
    // The replacing must stop at the key and the year: the 2012 row keeps its Campus + 1 and the
    // other member's row is still there.
    EXPECT_EQ(storedFields(Staff, 2012), (std::vector<Row>{{5, 1, 1, 2, Campus + 1}}));
    EXPECT_EQ(storedFields("OTHER"), (std::vector<Row>{{8, 2, 1, 2, Campus}}));
}

TEST_F(Fields, TheGridIsAsDesigned)
{
    // Ten columns and twenty rows. Texts are given as column, row, text; the last list holds
    // joined cells as left, top, right, bottom, so {3, 1, 10, 1} joins columns 3 to 10 of row 1.
    pagetest::expectGrid(
        g(), 10, 20,
        {{2, 1, "4.31"},
         {3, 1, "Indicate the teaching field for Occupational \nQualifications (More than one may be marked)"},
         {3, 2, "Teaching Field"},
         {4, 2, "More than one field may be  marked"},
         {5, 2, "Number of hours per week\n(Round to nearest hour)"},
         {7, 2, "Number in years teaching experience for this teaching fields"},
         {9, 2, "Number in years formal training for this teaching fields"},
         {1, 3, "1"},
         {2, 3, "4.31.1"},
         {3, 3, "Agriculture and Nature Conservation "},
         {3, 12, "Physical/Mathematical/Computer & Life Science"},
         {2, 14, "4.31.12"},
         {3, 14, "Physical Planning and Construction"},
         {1, 14, "12"},
         {2, 16, "4.32"},
         {3, 16, "Other Courses"},
         {9, 16, "Number in years formal training "},
         {2, 17, "Other (e.g. short courses, workshops, skills development, etc)"},
         {2, 20, "Signature of Staff Member"},
         {6, 20, "Date"}},
        {{2, 1, 2, 2}, {3, 1, 10, 1}, {5, 2, 6, 2}, {7, 2, 8, 2}, {9, 2, 10, 2}, {3, 16, 4, 16}, {2, 17, 5, 17},
         {2, 19, 5, 19}, {6, 19, 10, 19}, {2, 20, 5, 20}, {6, 20, 10, 20}});
    EXPECT_TRUE(g()->isColumnHidden(0)) << "the field codes are hidden";
    EXPECT_EQ(page->cmdNext, nullptr) << "the last staff page has no Next";

    // The limits on both sides: hours of a field take four digits, so 9999 passes and 10000 is
    // refused, while training in the other courses row takes 9999999. A minus sign is refused.
    const int first = frmEducatorTeaching2::rowOfField(1), other = frmEducatorTeaching2::OtherCoursesRow;
    EXPECT_TRUE(g()->typeText(Hours, first, "9999"));
    EXPECT_FALSE(g()->typeText(Hours, first, "10000"));
    EXPECT_TRUE(g()->typeText(Training, other, "9999999"));
    EXPECT_FALSE(g()->typeText(Hours, other, "-1"));
    // Samples of the locked cells: the columns beside the answers in the first field's row, one in
    // the other courses row, and the joined cell above the signature label.
    for (const survey::Cell c : {survey::Cell{3, first}, {5, first}, {7, first}, {9, first}, {7, other}, {2, 19}})
        EXPECT_FALSE(g()->typeText(c.col, c.row, "1")) << c.col << "," << c.row << " is locked";
}

} // namespace
