/*
 * Builds one grid that holds the twelve teaching fields, a line for other courses and a signature
 * block, and ties it to a single table. There is no load or save code here: the GridTable declared
 * in the constructor says which rows and columns are stored, under which code, and when a row
 * counts as answered. Grid rows and stored codes are converted by rowOfField and its inverse in
 * the constructor, so the layout, the table and the print depend on the same row numbers.
 */
#include "personnel/frmEducatorTeaching2.h"

#include "platform/Numbers.h"

namespace personnel {

namespace {

using Kind = survey::GridTable::Kind;

// The fields use codes 1 to 12 and other courses follow as 13 in the same table, so a thirteenth
// field would collide with other courses.
constexpr int Fields = 12, OtherCoursesCode = 13;
// Grid columns of the answers. The narrow columns 5, 7 and 9 between them are spacers, which the
// headings are merged across.
constexpr int Mark = 4, Hours = 6, Experience = 8, Training = 10;

const char* const FieldNames[Fields] = {"Agriculture and Nature Conservation ",
                                        "Culture and Arts",
                                        "Business, Commerce and Management Studies",
                                        "Communication Studies and Language",
                                        "Education, Training and Development",
                                        "Manufacturing, Engineering and Technology",
                                        "Human and Social Studies",
                                        "Law, Military Science and Security",
                                        "Health Sciences and Social Services",
                                        "Physical/Mathematical/Computer & Life Science",
                                        "Services",
                                        "Physical Planning and Construction"};

grid::GridLayout fieldsLayout()
{
    // Code 1 lies in row 3 and code 12 in row 14. Row 15 is a thin divider, row 16 holds the
    // headings of 4.32 and row 17 its answers, so adding a field means moving the fixed rows below
    // as well.
    const int first = frmEducatorTeaching2::rowOfField(1), last = frmEducatorTeaching2::rowOfField(Fields);
    const int other = frmEducatorTeaching2::OtherCoursesRow;
    grid::GridLayoutBuilder b(10, 20);
    b.hideHeaders().hideCol(1).lockAll();
    const double widths[] = {3, 6, 35, 10, 2, 10, 2, 10, 2, 10};
    for (int c = 1; c <= 10; ++c)
        b.colWidth(c, widths[c - 1]);
    b.rowHeight(1, 25).rowHeight(2, 70).rowHeight(15, 4).rowHeight(16, 45).rowHeight(18, 4).rowHeight(19, 30);

    b.text(2, 1, "4.31").merge(2, 1, 2, 2);
    b.text(3, 1, "Indicate the teaching field for Occupational \nQualifications (More than one may be marked)")
        .merge(3, 1, 10, 1);
    b.text(3, 2, "Teaching Field").text(4, 2, "More than one field may be  marked");
    b.text(5, 2, "Number of hours per week\n(Round to nearest hour)").merge(5, 2, 6, 2);
    b.text(7, 2, "Number in years teaching experience for this teaching fields").merge(7, 2, 8, 2);
    b.text(9, 2, "Number in years formal training for this teaching fields").merge(9, 2, 10, 2);
    b.bold({2, 1, 10, 2});
    // The code is also written to column 1, which is hidden. Code 1 gives row 3, the label 4.31.1
    // and FieldNames[0].
    for (int code = 1; code <= Fields; ++code) {
        const int r = frmEducatorTeaching2::rowOfField(code);
        b.text(1, r, QString::number(code))
            .text(2, r, QStringLiteral("4.31.%1").arg(code))
            .text(3, r, QString::fromLatin1(FieldNames[code - 1]));
    }
    b.check({Mark, first, Mark, last}).unlock({Mark, first, Mark, last}).align({Mark, first, Mark, last}, Qt::AlignCenter);
    for (int c : {Hours, Experience, Training})
        b.number({c, first, c, last}, 0, 9999).unlock({c, first, c, last});

    b.merge(2, 15, 10, 15);
    b.text(2, 16, "4.32").text(3, 16, "Other Courses").merge(3, 16, 4, 16);
    b.text(5, 16, "Number of hours per week\n(Round to nearest hour)").merge(5, 16, 6, 16);
    b.text(7, 16, "Number in years teaching experience").merge(7, 16, 8, 16);
    b.text(9, 16, "Number in years formal training ").merge(9, 16, 10, 16);
    b.bold({2, 16, 10, 16});
    b.text(2, other, "Other (e.g. short courses, workshops, skills development, etc)").merge(2, other, 5, other);
    // Same columns as for the fields, but with a wider range that runs to 9999999.99 instead of
    // 9999.
    for (int c : {Hours, Experience, Training})
        b.number({c, other, c, other}, 0, 9999999.99).unlock({c, other, c, other});

    // Row 19 is left blank and tall as room to sign and date by hand above the captions in row 20.
    // Neither row is unlocked, so nothing can be typed there.
    b.merge(2, 18, 10, 18).merge(2, 19, 5, 19).merge(6, 19, 10, 19);
    b.text(2, 20, "Signature of Staff Member").merge(2, 20, 5, 20).text(6, 20, "Date").merge(6, 20, 10, 20);
    return b.build();
}

} // namespace

frmEducatorTeaching2::frmEducatorTeaching2()
    : TeachingPage(QStringLiteral("frmEducatorTeaching2"), QStringLiteral("Form1"), false,
                   QStringLiteral("GetPage Routine"), QStringLiteral("SavePage Routine"))
{
    setTwipsSize(13200, 9000);
    gridFields = addGrid(fieldsLayout());
    gridFields->setAccessibleName(QStringLiteral("4.31 - 4.32"));
    setFirstCell(gridFields, Mark, rowOfField(1));

    std::vector<int> fieldRows;
    for (int code = 1; code <= Fields; ++code)
        fieldRows.push_back(rowOfField(code));
    // Shared by the field rows and the other courses row, so both store their figures under the
    // same three column names.
    const std::vector<std::pair<int, survey::GridTable::ValueColumn>> figures{
        {Hours, {QStringLiteral("Teachinghours"), Kind::NumberOrZero}},
        {Experience, {QStringLiteral("TeachingExperience"), Kind::NumberOrZero}},
        {Training, {QStringLiteral("TrainingYears"), Kind::NumberOrZero}}};
    // The mark goes in front because the filter for the fields reads t[0]. The other courses row
    // uses the unchanged list, where t[0] is the hours. A field with 10 hours but no mark is
    // therefore not stored, nor are other courses with 5 years of experience and 0 hours.
    // Reordering either list changes what its filter tests.
    auto marked = figures;
    marked.insert(marked.begin(), {Mark, {QString(), Kind::Text}});
    // Keyed by the staff member and year alone; the rows written carry the
    // current site. A field is stored when marked, with its figures; other
    // courses when their hours are not 0.
    addTable(survey::GridTable(QStringLiteral("tbl_LecturerTeachingFields"), {QStringLiteral("OrganisingFieldCD")})
                 .insertAlso({survey::CollegeColumn, survey::CampusColumn})
                 .rows(gridFields, fieldRows, marked,
                       [](int row) -> survey::GridTable::Codes { return {row - 2}; },
                       [](const QStringList& t) { return t[0] == QLatin1String("1"); })
                 .rows(gridFields, {OtherCoursesRow}, figures,
                       [](int) -> survey::GridTable::Codes { return {OtherCoursesCode}; },
                       [](const QStringList& t) { return platform::leadingNumber(t[0]) != 0; }));

    setTeachingPrint(QStringLiteral("  Lecturer Teaching Information"), {{gridFields, 300, 1200}}, false);
}

// Draws at the same place as the page's own print, so the sheet must be a fresh one when this is
// called.
void frmEducatorTeaching2::Printall5()
{
    // No page break: the print routine starts the next sheet or ends the job.
    drawGrid(gridFields, 300, 1200);
}

} // namespace personnel

using personnel::frmEducatorTeaching2;
ORV_REGISTER_FORM(frmEducatorTeaching2)
