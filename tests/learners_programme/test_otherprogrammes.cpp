// Tables 3.11 to 3.13 on frmOtherProgrammes: the grids as designed; the
// programmes of table 3.11, stored only with a name and an institution and
// packed from the top on load; its answer cell derived from them; stored
// programmes beyond the five rows kept and said; and a print error that
// reaches Print Page's report here but ends quietly on the other pages.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "learners_programme/frmOtherProgrammes.h"
#include "platform/Error.h"

namespace {

using learners_programme::frmOtherProgrammes;
using pagetest::field;

// Shows the page for one site and reaches the table both ways: through the grid as a user does,
// and through storeProgramme and programmes straight in the database. That lets a test tell what
// was stored from what the page merely shows.
class OtherProgrammes : public pagetest::ShownPage<frmOtherProgrammes> {
protected:
    OtherProgrammes() : ShownPage("frmOtherProgrammes", 340000001, 340000002) {}
    void SetUp() override
    {
        ShownPage::SetUp();
        g = page->gridlevel5;
    }
    // Unloading drops whatever was typed and not saved. Both page and g are set again because they
    // pointed into the unloaded form; a grid pointer a test took earlier must not be used after
    // this call.
    void reopen()
    {
        forms::Registry::instance().unload("frmOtherProgrammes");
        page = forms::form<frmOtherProgrammes>("frmOtherProgrammes");
        page->Show();
        g = page->gridlevel5;
    }
    // Level 6 and 2 female students are fixed; only the male count varies, so a test can tell from
    // the male total which rows were loaded.
    void storeProgramme(const QString& name, const QString& institution, int male = 1)
    {
        testsupport::execute(dbPath,
                             "insert into tbl_Level5Programmes (CollegeEmisNumber, CampusEmisNumber, ProgrammeName, "
                             "InstitutionHE, ProgrammeLevel, MaleEnrolment, SurveyYear, FemaleEnrolment) values "
                             "(?, ?, ?, ?, 6, ?, 2013, 2)",
                             {College, Campus, name, institution, male});
    }
    std::vector<QVariantMap> programmes()
    {
        // Ordering by rowid gives the rows in the order they were written, which the tests rely on
        // when they take r[0] and r[1].
        return rows("select * from tbl_Level5Programmes order by rowid");
    }
    grid::SurveyGrid* g = nullptr;
};

TEST_F(OtherProgrammes, ShowsTheThreeTablesAsDesigned)
{
    // Rows 5 to 9 are the five programme rows, 3.11.1 to 3.11.5, below the headings in row 4 and
    // above the totals in row 10.
    pagetest::expectGrid(
        g, 7, 10,
        {{1, 1, "3.11"},
         {2, 1, "Indicate whether you are offering Levels 5 and higher Programmes in partnership with Higher "
                "Education Institutions (1=yes; 2= no)"},
         {2, 2, "If the answer is yes in question 3.11, indicate the Levels 5 and higher Programmes that your ORV "
                "College is offering in partnership with Higher Education Institutions"},
         {5, 3, "Number of students"}, {2, 4, "Programme"}, {3, 4, "Level"}, {4, 4, "Higher Education Institution"},
         {5, 4, "Male"}, {6, 4, "Female"}, {7, 4, "TOTAL"}, {1, 5, "3.11.1"}, {1, 9, "3.11.5"}, {4, 10, "Total"}},
        {{2, 1, 6, 1}, {2, 2, 7, 2}, {5, 3, 7, 3}, {1, 10, 3, 10}});
    // isColumnHidden counts from 0, while GetText and typeText count from 1.
    EXPECT_FALSE(g->isColumnHidden(0)) << "column 1 holds the question numbers";
    pagetest::expectGrid(
        page->gridNSC, 15, 7,
        {{2, 1, "3.12"},
         {3, 1, "Headcount Student Registration in REPORT 550 or NSC (Grade 10 - 12) by Population Group and "
                "Gender.(Students should not be double-counted)"},
         {3, 2, "Grade"}, {14, 2, "Totals"}, {14, 3, "Male"}, {15, 3, "Female"}, {2, 4, "3.12.1"},
         {3, 4, "Grade 10"}, {3, 6, "Grade 12"}, {2, 7, "TOTAL"}},
        {{2, 1, 2, 3}, {3, 1, 15, 1}, {3, 2, 3, 3}, {14, 2, 15, 2}, {2, 7, 3, 7}});
    pagetest::expectGrid(
        page->gridAET, 15, 8,
        {{2, 1, "3.13"},
         {3, 1, "Headcount Student registration in Adult Education and Training (Level 1 - 4) by Population Group "
                "and Gender. (Students should not be double - counted)"},
         {3, 2, "Grade"}, {3, 4, "AET Level 1"}, {2, 7, "3.13.4"}, {3, 7, "AET Level 4"}, {2, 8, "TOTAL"}},
        {{2, 1, 2, 3}, {3, 1, 15, 1}, {14, 2, 15, 2}, {2, 8, 3, 8}});
    EXPECT_EQ(page->vaSpread1->GetText(1, 1),
              "Student registration for REPORT 550 or NSC (Grade 10 - 12): Table 3.12");
    EXPECT_EQ(page->vaSpread2->GetText(1, 1),
              "Student registration for Adult Education and Training (AET) Level 1 4: Table 3.13");
    EXPECT_EQ(page->cmdMenu->text(), "Main Menu");
    EXPECT_EQ(g->ActiveCol(), 2);
    EXPECT_EQ(g->ActiveRow(), 4);

    // The limits of the programme cells and of AET Level 4.
    EXPECT_TRUE(g->typeText(3, 5, "10"));
    // typeText returns false when a cell refuses a value. The level takes 10 but neither 4 nor 11,
    // and the texts take 60 characters but not 61.
    EXPECT_FALSE(g->typeText(3, 5, "4"));
    EXPECT_FALSE(g->typeText(3, 5, "11"));
    EXPECT_TRUE(g->typeText(2, 5, QString(60, 'x')));
    EXPECT_FALSE(g->typeText(4, 5, QString(61, 'x')));
    EXPECT_FALSE(g->typeText(5, 5, "10000"));
    // The answer cell refuses a 3, as its question knows only 1 and 2.
    EXPECT_FALSE(g->typeText(7, 1, "3"));
    // Row 7, AET Level 4, takes five digits where row 6 already refuses 10000, so the rows of this
    // grid do not share one limit.
    EXPECT_TRUE(page->gridAET->typeText(4, 7, "99999"));
    EXPECT_FALSE(page->gridAET->typeText(4, 6, "10000"));
}

TEST_F(OtherProgrammes, AProgrammeIsStoredWithItsNameAndInstitutionAndComesBackFromTheTop)
{
    // Four rows for four cases: row 5 is complete, row 6 lacks the institution, row 7 lacks only
    // the level and the male count, and row 8 has nothing but an institution. The apostrophes
    // would break a statement that put the texts between quotes unescaped.
    pagetest::typeInto(g, {{2, 5, "St Mary's Diploma"}, {3, 5, "6"}, {4, 5, "O'Brien University"}, {5, 5, "3"},
                           {2, 6, "No institution"}, {5, 6, "9"},
                           {2, 7, "Bridging"}, {4, 7, "Technikon"}, {6, 7, "5"},
                           {4, 8, "No name"}});
    // 3 + 9 + 5: the total on the page also counts the 9 of row 6, although that row will not be
    // stored.
    EXPECT_EQ(g->GetText(7, 10), "17");
    page->cmdSave->click();
    const auto r = programmes();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(field(r[0], "ProgrammeName").toString(), "St Mary's Diploma");
    EXPECT_EQ(field(r[0], "InstitutionHE").toString(), "O'Brien University");
    EXPECT_EQ(field(r[0], "ProgrammeLevel").toInt(), 6);
    EXPECT_EQ(field(r[0], "MaleEnrolment").toInt(), 3);
    EXPECT_EQ(field(r[0], "FemaleEnrolment").toInt(), 0) << "an empty count is stored as 0";
    EXPECT_EQ(field(r[0], "SurveyYear").toInt(), 2013);
    EXPECT_EQ(field(r[1], "ProgrammeName").toString(), "Bridging");
    EXPECT_EQ(field(r[1], "ProgrammeLevel").toInt(), 0) << "an empty level is stored as 0";
    EXPECT_EQ(field(r[1], "FemaleEnrolment").toInt(), 5);

    reopen();
    // Bridging was typed in row 7 and comes back in row 6, since the rows that were not stored
    // leave no gap. The blank female count of row 5 now reads 0, as stored, and the total falls
    // from 17 to 3 + 5 = 8.
    pagetest::expectTexts(g, {{2, 5, "St Mary's Diploma"}, {3, 5, "6"}, {4, 5, "O'Brien University"},
                              {5, 5, "3"}, {6, 5, "0"}, {2, 6, "Bridging"}, {4, 6, "Technikon"}, {6, 6, "5"},
                              {2, 7, ""}, {5, 7, ""}, {4, 8, ""}, {7, 10, "8"}});
    // A second activation shows each programme once.
    page->Form_Activate();
    // A load that added to the rows already shown would repeat the names and double the total to
    // 16.
    pagetest::expectTexts(g, {{2, 5, "St Mary's Diploma"}, {2, 6, "Bridging"}, {2, 7, ""}, {7, 10, "8"}});
    // Filling the grid from the database must not count as an edit by the user.
    EXPECT_FALSE(page->isUnsaved());
}

// The answer of question 3.11 after a load or a save: derived from the
// programmes, or what the user typed when there are none.
struct AnswerCase {
    const char* name;
    bool programmeStored;  // before the activation
    const char* typed;     // into the answer cell before the step
    bool save;             // the step: a save, or another activation
    bool programmeTyped;   // a programme typed before a save
    const char* expected;
};

TEST_F(OtherProgrammes, TheAnswerOfQuestion311FollowsTheProgrammes)
{
    // Read together, the cases give the rule: any programme makes the answer 1, even over a typed
    // 2; without one a typed 1 stays, and a blank becomes 2.
    const std::vector<AnswerCase> cases{
        {"nothing loaded", false, "", false, false, "2"},
        {"a programme loaded", true, "", false, false, "1"},
        {"a programme loaded over a typed 2", true, "2", false, false, "1"},
        {"a typed 1 and nothing loaded", false, "1", false, false, "1"},
        {"nothing saved", false, "", true, false, "2"},
        {"a typed 1 and nothing saved", false, "1", true, false, "1"},
        {"a programme saved over a typed 2", false, "2", true, true, "1"},
    };
    for (const AnswerCase& c : cases) {
        // Each case starts from an empty table and a new form, so no programme or answer carries
        // over from the case before. The row is stored before reopen, because showing the page is
        // what loads it.
        testsupport::execute(dbPath, "delete from tbl_Level5Programmes");
        if (c.programmeStored)
            storeProgramme("Stored", "University");
        reopen();
        // Typed only after the page has loaded, so the step that follows has to decide between
        // this answer and the programmes.
        ASSERT_TRUE(g->typeText(7, 1, c.typed)) << c.name;
        // Both name and institution are needed; with one missing the programme would not be stored
        // and could not change the answer.
        if (c.programmeTyped)
            pagetest::typeInto(g, {{2, 5, "Typed"}, {4, 5, "College"}});
        if (c.save)
            page->cmdSave->click();
        else
            page->Form_Activate();
        EXPECT_EQ(g->GetText(7, 1), c.expected) << c.name;
    }
    // The answer alone stores nothing.
    testsupport::execute(dbPath, "delete from tbl_Level5Programmes");
    // The last case left a saved programme behind, so the table is emptied and the page reopened
    // before the answer is tried alone.
    reopen();
    ASSERT_TRUE(g->typeText(7, 1, "1"));
    page->cmdSave->click();
    EXPECT_TRUE(programmes().empty());
}

TEST_F(OtherProgrammes, ProgrammesBeyondTheFiveRowsAreSaidKeptAndNeverWrittenOverTheTotal)
{
    // Each programme gets its own number as male count, so the five shown add up to 15 while all
    // seven would give 28.
    for (int i = 1; i <= 7; ++i)
        storeProgramme(QString("Programme %1").arg(i), "University", i);
    // The reply must be ready before reopen, as the message appears while the page loads.
    boxes.answer(msg::IdOk);
    reopen();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "This page has room for 5 of the 7 entries stored for this site. The other 2 stay "
                                   "stored as they are and are kept when you save.");
    // A sixth programme would land in row 10. Its label and its empty name cell show that the
    // total row was left alone.
    pagetest::expectTexts(g, {{2, 5, "Programme 1"}, {2, 9, "Programme 5"}, {4, 10, "Total"}, {2, 10, ""},
                              {5, 10, "15"}, {7, 1, "1"}});

    // A changed programme is stored with the two it could not show.
    ASSERT_TRUE(g->typeText(2, 6, "Programme Two"));
    page->cmdSave->click();
    QStringList names;
    for (const auto& r : programmes())
        names << field(r, "ProgrammeName").toString();
    // A save that wrote back only the five visible rows would end this list at Programme 5; one
    // that added them to the old rows would show names twice.
    EXPECT_EQ(names, (QStringList{"Programme 1", "Programme Two", "Programme 3", "Programme 4", "Programme 5",
                                  "Programme 6", "Programme 7"}));
}

// A printer that fails while the second grid is drawn.
class FailingPrinter : public print::RecordingBackend {
public:
    void draw(const print::Printable& item, const QRectF& twips, int page) override
    {
        // The first grid is drawn normally and the second throws, so the job is already under way
        // when the error comes. The count belongs to one printer object, which is why every form
        // below gets a new one.
        if (++drawn == 2)
            throw platform::Error(QStringLiteral("The printer is out of paper."), 482);
        RecordingBackend::draw(item, twips, page);
    }
    int drawn = 0;
};

TEST_F(OtherProgrammes, APrintErrorReachesThePrintReportHereButEndsQuietlyOnTheOtherPages)
{
    errorReportsExpected = true;
    for (const auto& [form, reported] : std::vector<std::pair<const char*, bool>>{
             {"frmOtherProgrammes", true}, {"frmPage5", false}, {"frmPage6_1", false}}) {
        auto failing = std::make_unique<FailingPrinter>();
        // The plain pointer is taken before the move, which leaves failing empty. The printer owns
        // the object from then on, so it may be read only until the next setBackend.
        FailingPrinter* printer = failing.get();
        print::printer().setBackend(std::move(failing));
        // Otherwise the report of the first form would be counted against the quiet ones.
        boxes.shown.clear();
        // The pages are handled through their common base class, which is enough to show them and
        // click Print Page.
        auto* p = forms::form<survey::SurveyPage>(form);
        p->Show();
        p->cmdPrintPage->click();
        EXPECT_TRUE(printer->jobs.empty()) << form << ": nothing half drawn is printed";
        // The job must be aborted on the quiet pages too; silence alone would not show that the
        // half drawn sheet was dropped.
        EXPECT_EQ(printer->abortedJobs, 1) << form;
        ASSERT_EQ(boxes.shown.size(), reported ? 1u : 0u) << form;
        if (reported) {
            EXPECT_EQ(boxes.shown[0].title, "Error : 482");
            EXPECT_TRUE(boxes.shown[0].text.contains("The printer is out of paper."));
            EXPECT_TRUE(boxes.shown[0].text.contains("Location: frmOtherProgrammes"));
            EXPECT_TRUE(boxes.shown[0].text.contains("Procedure: Print Routine"));
        }
        forms::Registry::instance().unload(form);
    }
}

} // namespace
