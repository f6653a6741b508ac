// Tables 3.8 to 3.10, one page family: each page's own numbers, heading,
// banner and cursor; the row maxima of each; tables 3.5 to 3.7 on their
// shared layout; and each page keeping the other levels' rows.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "learners_programme/NcvProgrammePage.h"
#include "learners_programme/frmPage6_1.h"

namespace {

using namespace learners_programme;
using pagetest::field;

// What differs between the three pages. Everything else the test expects is written once in its
// body, so a change to the shared layout shows up in all three cases.
struct NcvLook {
    const char* form;
    const char* number;
    const char* heading;
    const char* lastNumber;
    bool banner;
};

void PrintTo(const NcvLook& c, std::ostream* os) { *os << c.form; }

class NcvSite : public pagetest::SiteTest {
protected:
    NcvSite() : SiteTest(330000001, 330000002) {}
    // Opens a page by form name. The names passed must belong to NcvProgrammePage forms, and the
    // page stays registered until a caller unloads it.
    NcvProgrammePage* show(const char* form)
    {
        auto* p = forms::form<NcvProgrammePage>(form);
        p->Show();
        return p;
    }
};

class NcvPages : public NcvSite, public ::testing::WithParamInterface<NcvLook> {};

TEST_P(NcvPages, ShowTheirTableOverTheNineteenProgrammes)
{
    auto* p = show(GetParam().form);
    auto* g = p->gridNCV;
    // Sizes are columns then rows, and texts are given as column, row, text. The last list holds
    // merged areas as left, top, right, bottom: {3, 1, 14, 1} is the heading across columns 3 to
    // 14 of row 1. Programmes fill rows 4 to 22, so programme 19 sits in row 22 and the total in
    // row 23.
    pagetest::expectGrid(g, 14, 23,
                         {{2, 1, GetParam().number}, {3, 1, GetParam().heading}, {3, 2, "NC (V) Programmes"},
                          {4, 2, "Black African"}, {6, 2, "Coloured"}, {8, 2, "Indian"}, {10, 2, "White"},
                          {12, 2, "Other"}, {14, 2, "Totals"}, {4, 3, "Male"}, {5, 3, "Female"},
                          {12, 3, "Male"}, {13, 3, "Female"}, {3, 4, "Civil Engineering and Building Construction"},
                          {3, 11, "Information Technology and Computer Science"}, {3, 22, "Primary Health"},
                          {2, 22, GetParam().lastNumber}, {2, 23, "TOTAL"}},
                         {{2, 1, 2, 3}, {3, 1, 14, 1}, {3, 2, 3, 3}, {4, 2, 5, 2}, {12, 2, 13, 2}, {14, 2, 14, 3},
                          {2, 23, 3, 23}});
    EXPECT_TRUE(g->isColumnHidden(0));
    // Checks both directions: a banner must exist where the case says so and the pointer must be
    // null elsewhere.
    EXPECT_EQ(p->vaSpread1 != nullptr, GetParam().banner);
    if (p->vaSpread1) {
        EXPECT_EQ(p->vaSpread1->GetText(1, 1), "Student registration for NC(V): Table 3.8 - 3.10");
    }
    // Cell 4,4 is the first input cell, after the number and name columns and below the three
    // heading rows.
    EXPECT_EQ(g->ActiveCol(), 4);
    EXPECT_EQ(g->ActiveRow(), 4);
    // The title carries the second number given to the fixture, the campus, not the college.
    EXPECT_EQ(p->windowTitle(), " ORV ANNUAL Survey -  Emis Number : 330000002");
}

INSTANTIATE_TEST_SUITE_P(
    LearnersByProgramme, NcvPages,
    ::testing::Values(
        NcvLook{"frmPage8", "3.8",
                "Student Registration in NC(V) Level 2 programmes by Population Group, Gender and NC(V)  (State funded)",
                "3.8.19", true},
        NcvLook{"frmPage9", "3.9",
                "Student Registration in NC(V) Level 3 programmes by Population Group, Gender and NC(V) programmes. "
                "(State funded)",
                "3.9.19", false},
        NcvLook{"frmPage9_1", "3.10",
                "Student Registration for NC(V) Level 4 Programmes by Population Group, Gender and NC(V) "
                "programmes. (State funded)",
                "3.10.19", false}),
    [](const auto& info) { return std::string(info.param.form); });

// What a row of a page's grid takes at its edge and refuses past it.
struct RowLimit {
    // The values are strings because they go through typeText as a user would enter them.
    const char* form;
    int row;
    const char* taken;
    const char* refused;
};

TEST_F(NcvSite, EachRowTakesUpToItsMaximumInWholeNumbers)
{
    // Row 20 takes five digits on frmPage8 and frmPage9 but four on frmPage9_1. Rows 19 and 21 are
    // tried beside it so that a limit set on the wrong row is noticed. The pair "0" and "-1"
    // covers the lower edge.
    const std::vector<RowLimit> limits{
        {"frmPage8", 4, "9999", "10000"},   {"frmPage8", 14, "9999", "10000"},  {"frmPage8", 15, "9999", "10000"},
        {"frmPage8", 15, "9999", "9999.5"}, {"frmPage8", 19, "9999", "10000"},  {"frmPage8", 20, "99999", "100000"},
        {"frmPage8", 21, "9999", "10000"},  {"frmPage8", 22, "9999", "10000"},  {"frmPage9", 20, "99999", "100000"},
        {"frmPage9", 15, "9999", "10000"},  {"frmPage9_1", 20, "9999", "10000"}, {"frmPage9_1", 20, "9999", "9999.99"},
        {"frmPage9_1", 4, "9999", "10000"}, {"frmPage9_1", 22, "0", "-1"}};
    for (const RowLimit& l : limits) {
        auto* g = show(l.form)->gridNCV;
        // Columns 4 and 13 are the first and last input columns, so a limit set on only part of
        // the row fails here.
        for (int c : {4, 13}) {
            EXPECT_TRUE(g->typeText(c, l.row, l.taken)) << l.form << " row " << l.row << ": " << l.taken;
            EXPECT_EQ(g->GetText(c, l.row), l.taken);
            EXPECT_FALSE(g->typeText(c, l.row, l.refused)) << l.form << " row " << l.row << ": " << l.refused;
        }
        // The same form comes up in several cases. Unloading makes the next one start from a new
        // page instead of one that holds the values just typed.
        forms::Registry::instance().unload(l.form);
    }
}

TEST_F(NcvSite, EachLevelKeepsTheRowsOfTheOtherTwo)
{
    // The three rows differ only in level and quantity (90, 100, 110), so all of them belong to
    // the same cell position. Group 5 with gender 2 is column 4 + 2 * 4 + 1 = 13, and programme 19
    // is row 3 + 19 = 22.
    for (int type : {9, 10, 11})
        testsupport::execute(dbPath,
                             "insert into tbl_StudentPopulationGroupNCV (CollegeEmisNumber, CampusEmisNumber, "
                             "ProgrammeRegistrationTypeCD, ProgrammeNCVCD, PopulationGroupCD, GenderCD, SurveyYear, "
                             "Quantity) values (?, ?, ?, 19, 5, 2, 2013, ?)",
                             {College, Campus, type, type * 10});
    auto* p = show("frmPage9");
    EXPECT_EQ(p->gridNCV->GetText(13, 22), "100") << "only its own level's row";
    // Emptying the loaded cell and filling another makes the save both drop a row and add one. If
    // the old row survived, four rows would be found below instead of three.
    ASSERT_TRUE(p->gridNCV->typeText(13, 22, ""));
    ASSERT_TRUE(p->gridNCV->typeText(8, 11, "5"));  // Information Technology, Indian, Male
    p->cmdSave->click();
    // Ordering by level fixes the positions: r[0] is level 2, r[1] the row just saved, r[2] level
    // 4. The typed cell 8,11 reads back as group 3, gender 1 and programme 11 - 3 = 8.
    const auto r = rows("select * from tbl_StudentPopulationGroupNCV order by ProgrammeRegistrationTypeCD");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(field(r[0], "Quantity").toInt(), 90);
    EXPECT_EQ(field(r[1], "ProgrammeRegistrationTypeCD").toInt(), 10);
    EXPECT_EQ(field(r[1], "ProgrammeNCVCD").toInt(), 8);
    EXPECT_EQ(field(r[1], "PopulationGroupCD").toInt(), 3);
    EXPECT_EQ(field(r[1], "GenderCD").toInt(), 1);
    EXPECT_EQ(field(r[2], "Quantity").toInt(), 110);
}

// Tables 3.5 to 3.7 share one layout, each with its own number and heading.
TEST_F(NcvSite, TablesThreeFiveToThreeSevenShowTheVocationalFields)
{
    auto* p = forms::form<frmPage6_1>("frmPage6_1");
    p->Show();
    // The array order is not the table order: index 1 is table 3.5 and index 0 is table 3.6, while
    // table 3.7 is a separate member.
    const std::vector<std::tuple<grid::SurveyGrid*, const char*, const char*>> tables{
        {p->gridPage6_2[1], "3.5",
         "Student registration in N4 REPORT 191 programmes by Population Group, Gender and Vocational Field (State "
         "funded)"},
        {p->gridPage6_2[0], "3.6",
         "Student Registration in N5 REPORT 191 programmes by Population Group, Gender and Vocational Field (State "
         "funded) "},
        {p->grid191, "3.7",
         "Student registration in N6 REPORT 191 programmes by Population Group, Gender and Vocational Field (State "
         "funded) "}};
    for (const auto& [g, number, heading] : tables) {
        const QString n = QString::fromLatin1(number);
        EXPECT_EQ(g->GetText(2, 1), n);
        EXPECT_EQ(g->GetText(3, 1), heading);
        // The six fields take rows 4 to 9, so the suffix is the row less 3: row 4 ends in .1 and
        // row 9 in .6.
        EXPECT_EQ(g->GetText(2, 4), n + ".1");
        EXPECT_EQ(g->GetText(2, 9), n + ".6");
        pagetest::expectGrid(g, 14, 10,
                             {{3, 2, "Vocational fields"}, {14, 2, "TOTAL"}, {3, 4, "Agriculture"},
                              {3, 5, "Art and Music"}, {3, 6, "Business Studies"},
                              {3, 7, "Educare and Social Services"}, {3, 8, "Engineering"},
                              {3, 9, "Utility Studies"}, {2, 10, "TOTALS"}},
                             {{2, 1, 2, 3}, {3, 1, 14, 1}, {14, 2, 14, 3}, {2, 10, 3, 10}});
    }
    EXPECT_EQ(p->gridPage6_2[1]->ActiveCol(), 4);
    EXPECT_EQ(p->gridPage6_2[1]->ActiveRow(), 4);
    // Typing in table 3.7 marks the page unsaved like the other two.
    ASSERT_TRUE(p->grid191->typeText(4, 4, "1"));
    EXPECT_TRUE(p->isUnsaved());
}

} // namespace
