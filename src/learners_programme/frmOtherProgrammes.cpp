/*
 * Builds the page with table 3.11, a list of up to five partnership programmes, and the headcount
 * tables 3.12 and 3.13, and ties each grid to its control total and its database table. The
 * layouts and specs describe the cells; the constructor makes the grids first, because control
 * totals, tables and print settings all take the grid pointers. Loading and saving run through
 * SurveyPage, and the two overrides then derive the answer to question 3.11 from the grid and
 * programmes_. programmeColumns() is shared by the table binding and the scans behind that answer,
 * so both read a row's texts in the same order.
 */
#include "learners_programme/frmOtherProgrammes.h"

#include <array>

namespace learners_programme {

namespace {

using survey::GridTable;

// Rows 1 to 4 hold the question, the instruction and the headings, rows 5 to 9 the programmes and
// row 10 the total.
constexpr int Level5Cols = 7, Level5Rows = 10, Level5TotalRow = 10;
// On the grid the level stands before the institution, while programmeColumns() lists the
// institution first, so a column number is not a position in that list.
constexpr int NameCol = 2, LevelCol = 3, InstitutionCol = 4, MaleCol = 5, FemaleCol = 6, TotalCol = 7;

// The programme row's cells, in the order the packed rows list them:
// name, institution, level, male, female.
const std::vector<std::pair<int, GridTable::ValueColumn>>& programmeColumns()
{
    // The order is part of the contract with stores(), which takes texts[0] as the name and
    // texts[1] as the institution. Moving an entry changes which rows count as programmes.
    static const std::vector<std::pair<int, GridTable::ValueColumn>> columns{
        {NameCol, {QStringLiteral("ProgrammeName"), GridTable::Kind::Text}},
        {InstitutionCol, {QStringLiteral("InstitutionHE"), GridTable::Kind::Text}},
        {LevelCol, {QStringLiteral("ProgrammeLevel"), GridTable::Kind::NumberOrZero}},
        {MaleCol, {QStringLiteral("MaleEnrolment"), GridTable::Kind::NumberOrZero}},
        {FemaleCol, {QStringLiteral("FemaleEnrolment"), GridTable::Kind::NumberOrZero}},
    };
    return columns;
}

// Grid rows 5 to 9, the five slots that the packed rows of tbl_Level5Programmes are laid into.
std::vector<int> programmeRows()
{
    std::vector<int> rows;
    for (int r = frmOtherProgrammes::FirstProgrammeRow; r <= frmOtherProgrammes::LastProgrammeRow; ++r)
        rows.push_back(r);
    return rows;
}

// A headcount table whose rows store their code as the grid row + 6.
GridTable headcountTable(const QString& table, const QString& rowColumn, grid::SurveyGrid* g,
                         const survey::HeadcountGridSpec& declared)
{
    // The headcount grids have their first data row at grid row 4, so Grade 10 is stored as 4 + 6
    // = 10 and Grade 12 as 6 + 6 = 12. The AET levels go through the same sum: Level 1 is stored
    // as 10 and Level 4 as 13.
    return GridTable(table, {rowColumn, QStringLiteral("PopulationGroupCD"), QStringLiteral("GenderCD")})
        .cells(g, survey::headcountInputs(declared),
               survey::headcountCodes([](int r) -> GridTable::Codes { return {r + 6}; }));
}

} // namespace

// Lays out table 3.11 in one builder. Wide number ranges are set before the narrower ones of the
// input cells they overlap, and the sums come last, over the programme rows only.
grid::GridLayout frmOtherProgrammes::level5Layout()
{
    grid::GridLayoutBuilder b(Level5Cols, Level5Rows);
    b.hideHeaders();
    survey::shadeLocked(b);
    // One width for each of the seven columns; grid columns count from 1 and the array from 0,
    // hence c - 1.
    const std::array<double, Level5Cols> widths{5.5, 24.87, 5.75, 27.12, 6.87, 8.25, 8.12};
    for (int c = 1; c <= Level5Cols; ++c)
        b.colWidth(c, widths[std::size_t(c - 1)]);
    b.rowHeight(1, 20.3).rowHeight(2, 20.3);

    b.text(1, 1, QStringLiteral("3.11"));
    b.text(2, 1,
           QStringLiteral("Indicate whether you are offering Levels 5 and higher Programmes in partnership with Higher "
                          "Education Institutions (1=yes; 2= no)"))
        .merge(2, 1, 6, 1);
    // The answer is a single number cell limited to 1 or 2, the two values deriveAnswer() writes.
    b.number({AnswerCol, AnswerRow, AnswerCol, AnswerRow}, 1, 2);
    survey::openCells(b, {AnswerCol, AnswerRow, AnswerCol, AnswerRow});
    b.text(2, 2,
           QStringLiteral("If the answer is yes in question 3.11, indicate the Levels 5 and higher Programmes that your "
                          "ORV College is offering in partnership with Higher Education Institutions"))
        .merge(2, 2, 7, 2);
    b.text(5, 3, QStringLiteral("Number of students")).merge(5, 3, 7, 3);
    const std::array<const char*, 6> headings{"Programme", "Level", "Higher Education Institution",
                                              "Male",      "Female", "TOTAL"};
    // The six headings run from column 2 to column 7, so c - NameCol goes from 0 to 5. A new
    // column needs a new heading here too.
    for (int c = NameCol; c <= TotalCol; ++c)
        b.text(c, 4, QString::fromLatin1(headings[std::size_t(c - NameCol)]));
    b.bold({1, 1, Level5Cols, 4});

    // This range also covers the total column and the total row, which need more room than an
    // input. With counts up to 9999, five rows of two genders can reach 5 * 2 * 9999 = 99990.
    b.number({MaleCol, FirstProgrammeRow, TotalCol, Level5TotalRow}, 0, 9999999);
    // Row 5 is numbered 3.11.1 and row 9 is numbered 3.11.5.
    for (int r = FirstProgrammeRow; r <= LastProgrammeRow; ++r)
        b.text(1, r, QStringLiteral("3.11.%1").arg(r - FirstProgrammeRow + 1));
    b.textCell({NameCol, FirstProgrammeRow, NameCol, LastProgrammeRow}, 60)
        .textCell({InstitutionCol, FirstProgrammeRow, InstitutionCol, LastProgrammeRow}, 60)
        .number({LevelCol, FirstProgrammeRow, LevelCol, LastProgrammeRow}, 5, 10)
        .number({MaleCol, FirstProgrammeRow, FemaleCol, LastProgrammeRow}, 0, 9999);
    // The opened block ends at FemaleCol and LastProgrammeRow, so the total column and the total
    // row, which hold formulas, are not opened for input.
    survey::openCells(b, {NameCol, FirstProgrammeRow, FemaleCol, LastProgrammeRow});
    survey::sumRows(b, MaleCol, FemaleCol, FirstProgrammeRow, LastProgrammeRow, TotalCol);

    b.merge(1, Level5TotalRow, 3, Level5TotalRow);
    b.text(InstitutionCol, Level5TotalRow, QStringLiteral("Total")).bold({1, Level5TotalRow, Level5Cols, Level5TotalRow});
    // TotalCol is summed as well, which makes the bottom right cell the sum of the row totals.
    // That is the cell the constructor hands to the control total.
    survey::sumColumns(b, MaleCol, TotalCol, FirstProgrammeRow, LastProgrammeRow, Level5TotalRow);
    return b.build();
}

// Describes table 3.12 once and returns the same object on each call, so the layout, the input
// cells and the grand total are derived from one description. The order of the rows fixes the
// stored grade, since the code comes from the grid row.
const survey::HeadcountGridSpec& frmOtherProgrammes::nscSpec()
{
    static const survey::HeadcountGridSpec declared{
        .number = QStringLiteral("3.12"),
        .heading = QStringLiteral("Headcount Student Registration in REPORT 550 or NSC (Grade 10 - 12) by Population "
                                  "Group and Gender.(Students should not be double-counted)"),
        .rowsHeading = QStringLiteral("Grade"),
        .rows = {QStringLiteral("Grade 10"), QStringLiteral("Grade 11"), QStringLiteral("Grade 12")},
        .totalHeading = QStringLiteral("Totals"),
        .totalRow = QStringLiteral("TOTAL"),
        .genderTotals = true,
        .numberWidth = 5.62, .labelWidth = 17.5, .countWidth = 5.5, .totalWidth = 5.5,
        .headingHeight = 20.3, .totalHeight = 11.9};
    return declared;
}

const survey::HeadcountGridSpec& frmOtherProgrammes::aetSpec()
{
    // Starts from a copy of the table 3.12 spec and replaces the number, heading, rows and label
    // width. Any other setting changed in nscSpec(), such as the heights or genderTotals, changes
    // this table as well.
    static const survey::HeadcountGridSpec declared = [] {
        survey::HeadcountGridSpec s = nscSpec();
        s.number = QStringLiteral("3.13");
        s.heading = QStringLiteral("Headcount Student registration in Adult Education and Training (Level 1 - 4) by "
                                   "Population Group and Gender. (Students should not be double - counted)");
        s.rows = QStringList{QStringLiteral("AET Level 1"), QStringLiteral("AET Level 2"),
                             QStringLiteral("AET Level 3"), QStringLiteral("AET Level 4")};
        s.labelWidth = 16.12;
        return s;
    }();
    return declared;
}

namespace {

// headcountGrid() returns a builder that is still open, so one row's range can be widened before
// build(). The four levels take grid rows 4 to 7, which makes row 7 the fourth.
grid::GridLayout aetLayout()
{
    grid::GridLayoutBuilder b = survey::headcountGrid(frmOtherProgrammes::aetSpec());
    // AET Level 4 counts up to 99999.
    b.number({survey::PopulationGroupBlock::FirstCol, 7, survey::PopulationGroupBlock::LastCol, 7}, 0, 99999);
    return b.build();
}

} // namespace

frmOtherProgrammes::frmOtherProgrammes()
    : SurveyPage({.name = QStringLiteral("frmOtherProgrammes"),
                  .designCaption = QStringLiteral("STUDENT ENROLMENT"),
                  .pageTitle = QStringLiteral("STUDENT ENROLMENT"),
                  .buttons = {.menu = QStringLiteral("Main Menu")},
                  .loadProcedure = QStringLiteral("Get Data Routine"),
                  .saveProcedure = QStringLiteral("Save Data Routine")})
{
    using survey::ControlTotalSpec;
    // The grids are only created here; the addWidget calls below place them, after the control
    // total that belongs above each.
    gridlevel5 = makeGrid(level5Layout());
    gridNSC = makeGrid(survey::headcountGrid(nscSpec()).build());
    gridAET = makeGrid(aetLayout());
    gridlevel5->setAccessibleName(QStringLiteral("Table 3.11"));
    gridNSC->setAccessibleName(QStringLiteral("Table 3.12"));
    gridAET->setAccessibleName(QStringLiteral("Table 3.13"));

    survey::ControlTotal* level5 =
        addControlTotal({QStringLiteral("Control Total: Table 2.5.10: Level 5 and higher Programmes"),
                         ControlTotalSpec::registration(12), gridlevel5, {{TotalCol, Level5TotalRow}}});
    gridArea->addWidget(gridlevel5);
    // The NSC and AET totals are their Male and Female grand totals together.
    survey::ControlTotal* nsc = addControlTotal({QStringLiteral("Control Total: Table 2.5.11: NSC"),
                                                 ControlTotalSpec::registration(13), gridNSC,
                                                 survey::headcountGrandTotal(nscSpec())});
    vaSpread1 = addBanner(QStringLiteral("Student registration for REPORT 550 or NSC (Grade 10 - 12): Table 3.12"),
                          Colours::LightGrey);
    gridArea->addWidget(gridNSC);
    survey::ControlTotal* aet = addControlTotal({QStringLiteral("Control Total: Table 2.5.13: Adult Education and Training"),
                                                 ControlTotalSpec::registration(15), gridAET,
                                                 survey::headcountGrandTotal(aetSpec())});
    vaSpread2 = addBanner(QStringLiteral("Student registration for Adult Education and Training (AET) Level 1 4: "
                                         "Table 3.13"),
                          Colours::LightGrey);
    gridArea->addWidget(gridAET);
    // The page's own label and box members point into the control totals made above, so they can
    // be set only after those exist.
    Label1 = level5->label();
    txtL5 = level5->box();
    Label2 = nsc->label();
    txtNSC = nsc->box();
    Label3 = aet->label();
    txtAET = aet->box();

    setFirstCell(gridlevel5, 2, 4);
    setTwipsSize(13650, 10725);

    // A programme is stored only with its name and its institution; the
    // stored ones come back from the first row on, in the order stored.
    addTable(GridTable(QStringLiteral("tbl_Level5Programmes"))
                 .packedRows(gridlevel5, programmeRows(), programmeColumns(), stores));
    addTable(headcountTable(QStringLiteral("tbl_StudentPopulationGroupNSC"), QStringLiteral("Grade"), gridNSC,
                            nscSpec()));
    addTable(headcountTable(QStringLiteral("tbl_StudentPopulationGroupAET"), QStringLiteral("AETLevel"), gridAET,
                            aetSpec()));
    // Relies on tbl_Level5Programmes being the first table added. The pointer is taken after the
    // last addTable call, so that no later addition can move the table it points at.
    programmes_ = &tables().front();

    // An error inside the print reaches Print Page's report.
    setPrint({.title = QStringLiteral(" Student Enrolment Information"),
              .grids = {{gridlevel5, 300, 1200}, {gridNSC, 300, 5200}, {gridAET, 300, 9200}},
              .errorsReachCaller = true});
}

// Decides whether a row is a programme, both for the packed rows and for programmeStored(). The
// level and the counts play no part: a row with a name, a level and counts but no institution is
// not stored.
bool frmOtherProgrammes::stores(const QStringList& texts)
{
    // texts follow programmeColumns(): name, institution, ...
    return !texts[0].isEmpty() && !texts[1].isEmpty();
}

// One filled cell in any programme row is enough here, even a count without a name. If the grid is
// empty, the result rests on what the table reports as kept aside.
bool frmOtherProgrammes::programmeShown() const
{
    for (int r = FirstProgrammeRow; r <= LastProgrammeRow; ++r)
        for (const auto& [col, column] : programmeColumns())
            if (!gridlevel5->GetText(col, r).isEmpty())
                return true;
    return programmes_->keptAside() > 0;
}

// Rebuilds each row's texts in the order of programmeColumns() and puts them to stores(), the test
// the save uses. A row holding only a male count of 12 makes programmeShown() true but leaves this
// false.
bool frmOtherProgrammes::programmeStored() const
{
    for (int r = FirstProgrammeRow; r <= LastProgrammeRow; ++r) {
        QStringList texts;
        for (const auto& [col, column] : programmeColumns())
            texts << gridlevel5->GetText(col, r);
        if (stores(texts))
            return true;
    }
    return programmes_->keptAside() > 0;
}

// Programmes win over a typed 2, which becomes 1. Without programmes a typed 1 stays, because 2 is
// written only into an empty cell.
void frmOtherProgrammes::deriveAnswer(bool programmes)
{
    if (programmes)
        gridlevel5->SetText(AnswerCol, AnswerRow, 1);
    else if (gridlevel5->GetText(AnswerCol, AnswerRow).isEmpty())
        gridlevel5->SetText(AnswerCol, AnswerRow, 2);
}

// The base class has to load the grid first, as programmeShown() reads the loaded cells and the
// kept-aside count.
void frmOtherProgrammes::GetPage()
{
    SurveyPage::GetPage();
    deriveAnswer(programmeShown());
}

// The answer is derived after the base class has saved, and by the stricter test, so it reflects
// the rows that qualify for storage. If the base call throws, the answer cell stays as it was.
void frmOtherProgrammes::SavePage()
{
    SurveyPage::SavePage();
    deriveAnswer(programmeStored());
}

} // namespace learners_programme

using learners_programme::frmOtherProgrammes;
ORV_REGISTER_FORM(frmOtherProgrammes)
