/*
 * Builds three headcount grids of the same shape, for the registration types 4, 5 and 6, each with
 * its control total above it. The type is the key to everything: level() gives the texts,
 * levelSpec() the grid description and gridOfType() the widget. The constructor makes the grids
 * first and then loops over the types to place and bind them. The three share one database table,
 * and each reads and writes only the rows of its own type.
 */
#include "learners_programme/frmPage6_1.h"

#include "learners_programme/VocationalField.h"

namespace learners_programme {

namespace {

// Registration type 4 is N4, 5 is N5 and 6 is N6; arrays by type are indexed with the type less
// FirstType.
constexpr int FirstType = 4, LastType = 6;

struct Level {
    const char* number;
    QString heading;
    QString controlLabel;
    // The vertical position of the grid in print, passed on by the constructor.
    double printTop;
};

// The type must be 4 to 6, as the index is not checked: type 5 gives 5 - 4 = 1, the entry for
// table 3.6.
const Level& level(int registrationType)
{
    static const std::array<Level, 3> levels{{
        {"3.5",
         QStringLiteral("Student registration in N4 REPORT 191 programmes by Population Group, Gender and Vocational "
                        "Field (State funded)"),
         QStringLiteral("Control Total:Table 2.5.4:N4"), 1200},
        {"3.6",
         QStringLiteral("Student Registration in N5 REPORT 191 programmes by Population Group, Gender and Vocational "
                        "Field (State funded) "),
         QStringLiteral("Control Total:Table 2.5.5:N5"), 4500},
        {"3.7",
         QStringLiteral("Student registration in N6 REPORT 191 programmes by Population Group, Gender and Vocational "
                        "Field (State funded) "),
         QStringLiteral("Control Total: Table 2.5.6: N6"), 8000},
    }};
    return levels[std::size_t(registrationType - FirstType)];
}

grid::GridLayout levelLayout(int registrationType)
{
    return survey::headcountGrid(frmPage6_1::levelSpec(registrationType)).build();
}

} // namespace

// Returns a reference into an array filled on the first call, so it stays valid while the program
// runs. The type must be 4 to 6 here too. The layout, input cells and grand total all come from
// this one spec and so agree on the rows.
const survey::HeadcountGridSpec& frmPage6_1::levelSpec(int registrationType)
{
    static const std::array<survey::HeadcountGridSpec, 3> specs = [] {
        std::array<survey::HeadcountGridSpec, 3> out;
        for (int t = FirstType; t <= LastType; ++t)
            out[std::size_t(t - FirstType)] = {.number = QString::fromLatin1(level(t).number),
                                               .heading = level(t).heading,
                                               .rowsHeading = QStringLiteral("Vocational fields"),
                                               .rows = vocationalFields(),
                                               .totalHeading = QStringLiteral("TOTAL"),
                                               .totalRow = QStringLiteral("TOTALS"),
                                               .numberWidth = 5.5, .labelWidth = 20.5, .countWidth = 5.4,
                                               .totalWidth = 5.37, .headingHeight = 20.3, .totalHeight = 11.9};
        return out;
    }();
    return specs[std::size_t(registrationType - FirstType)];
}

// The grid members do not follow the order of the types: N4 is element 1 and N5 element 0. The
// pointers are null until the constructor has made the grids, so it must not be called earlier.
grid::SurveyGrid* frmPage6_1::gridOfType(int registrationType) const
{
    switch (registrationType) {
    case 4:
        return gridPage6_2[1];
    case 5:
        return gridPage6_2[0];
    default:
        return grid191;
    }
}

frmPage6_1::frmPage6_1()
    : SurveyPage({QStringLiteral("frmPage6_1"), QStringLiteral("STUDENT ENROLMENT"), QStringLiteral("STUDENT ENROLMENT")})
{
    gridPage6_2[1] = makeGrid(levelLayout(4));
    gridPage6_2[0] = makeGrid(levelLayout(5));
    // Its edits mark the page unsaved like the other two grids'.
    grid191 = makeGrid(levelLayout(6));

    // Each control total stands on the line above its own table.
    std::array<survey::ControlTotal*, 3> totals{};
    // For each type the control total is added before the grid, which puts it above.
    for (int t = FirstType; t <= LastType; ++t) {
        totals[std::size_t(t - FirstType)] =
            addControlTotal({level(t).controlLabel, survey::ControlTotalSpec::registration(t), gridOfType(t),
                             survey::headcountGrandTotal(levelSpec(t))});
        gridArea->addWidget(gridOfType(t));
        gridOfType(t)->setAccessibleName(QStringLiteral("Table ") + QString::fromLatin1(level(t).number));
        // The filter keeps each grid to its own type in the shared table. Grid rows 4 to 9 become
        // the fields 1 to 6, so Engineering in row 8 of the N5 grid is stored under {5, 5}.
        addTable(survey::GridTable(QStringLiteral("tbl_StudentPopulationGroup191"),
                                   {QStringLiteral("ProgrammeRegistrationTypeCD"),
                                    QStringLiteral("VocationalField191CD"), QStringLiteral("PopulationGroupCD"),
                                    QStringLiteral("GenderCD")})
                     .where(QStringLiteral("ProgrammeRegistrationTypeCD = ?"), {t})
                     .cells(gridOfType(t), survey::headcountInputs(levelSpec(t)),
                            survey::headcountCodes([t](int r) -> survey::GridTable::Codes { return {t, r - 3}; })));
    }
    // The box names run one level behind their content: txtN3 is the N4 total, txtN4 that of N5
    // and txtN5 that of N6.
    Label2 = totals[0]->label();
    txtN3 = totals[0]->box();
    Label4 = totals[1]->label();
    txtN4 = totals[1]->box();
    Label1 = totals[2]->label();
    txtN5 = totals[2]->box();

    setFirstCell(gridPage6_2[1], 4, 4);
    setTwipsSize(12900, 10350);
    std::vector<survey::PrintedGrid> printed;
    // Collected by type, so that tables 3.5, 3.6 and 3.7 print from top to bottom at 1200, 4500
    // and 8000.
    for (int t = FirstType; t <= LastType; ++t)
        printed.push_back({gridOfType(t), 300, level(t).printTop});
    setPrint({.title = QStringLiteral(" Student Information"), .grids = printed});
}

} // namespace learners_programme

using learners_programme::frmPage6_1;
ORV_REGISTER_FORM(frmPage6_1)
