/*
 * Turns one entry of a fixed list into a whole page: window size, grid, control total, stored
 * table and print. The constructor takes the grid's drawing, its input cells and the place of its
 * grand total from the same gridSpec, so what is shown, summed and stored stays in step. The forms
 * at the end look up their entry by window name, let the base constructor build everything, and
 * then only give its controls their own names.
 */
#include "learners_programme/NcvProgrammePage.h"

#include "core/CodeLists.h"

#include <array>

namespace learners_programme {

namespace {

const std::array<NcvProgrammePage::Level, 3>& levels()
{
    // Built on first use and kept until the program ends: a page holds a reference to its entry in
    // level_, so the entries must not move or go away.
    static const std::array<NcvProgrammePage::Level, 3> list{{
        {"frmPage8", 9, "3.8",
         QStringLiteral("Student Registration in NC(V) Level 2 programmes by Population Group, Gender and NC(V)  "
                        "(State funded)"),
         QStringLiteral("Control Total: Table 2.5.7: Level 2"),
         QStringLiteral("Student registration for NC(V): Table 3.8 - 3.10"), QStringLiteral(" Student Information"),
         14200, 8625, 99999},
        {"frmPage9", 10, "3.9",
         QStringLiteral("Student Registration in NC(V) Level 3 programmes by Population Group, Gender and NC(V) "
                        "programmes. (State funded)"),
         QStringLiteral("Control Total: Table 2.5.8: Level 3"), QString(), QStringLiteral("  Student Information"),
         14200, 9045, 99999},
        {"frmPage9_1", 11, "3.10",
         QStringLiteral("Student Registration for NC(V) Level 4 Programmes by Population Group, Gender and NC(V) "
                        "programmes. (State funded)"),
         QStringLiteral("Control Total: Table 2.5.9: Level 4"), QString(), QStringLiteral("  Student Information"),
         14200, 9045, 9999.99},
    }};
    return list;
}

// Rows whose cells take up to 9999.99: whole numbers to 9999, as in the
// other rows, since the cells take no decimals.
constexpr std::array<int, 3> HundredthsRows{15, 21, 22};
// Grid row r holds programme r - 3, so this is programme 17. Its maximum comes from the Level:
// 99999 on the first two pages, 9999.99 on the third.
constexpr int Row20 = 20;

} // namespace

const NcvProgrammePage::Level& NcvProgrammePage::level(const QString& window)
{
    for (const Level& l : levels())
        if (window == QLatin1String(l.window))
            return l;
    // A window name that matches no entry, case included, gets the first entry, that of frmPage8,
    // without an error.
    return levels().front();
}

survey::HeadcountGridSpec NcvProgrammePage::gridSpec(const Level& level)
{
    // The labels keep the order of the code list, and the stored programme code is worked out from
    // the row number, so this order decides which code a count is saved under.
    QStringList programmes;
    for (const auto& p : core::codes::NcvProgrammeCode)
        programmes << QString::fromLatin1(p.label);
    return {.number = QString::fromLatin1(level.number),
            .heading = level.heading,
            .rowsHeading = QStringLiteral("NC (V) Programmes"),
            .rows = programmes,
            .totalHeading = QStringLiteral("Totals"),
            .totalRow = QStringLiteral("TOTAL"),
            .numberWidth = 5.5, .labelWidth = 33, .countWidth = 5.4, .totalWidth = 5.5,
            .headingHeight = 19.6};
}

grid::GridLayout NcvProgrammePage::ncvLayout(const Level& level)
{
    using namespace survey::PopulationGroupBlock;
    grid::GridLayoutBuilder b = survey::headcountGrid(gridSpec(level));
    b.rowHeight(3, 9.8);
    for (int r : HundredthsRows)
        b.number({FirstCol, r, LastCol, r}, 0, 9999.99);
    b.number({FirstCol, Row20, LastCol, Row20}, 0, level.row20Maximum);
    return b.build();
}

NcvProgrammePage::NcvProgrammePage(const Level& level)
    : SurveyPage({QString::fromLatin1(level.window), QStringLiteral("STUDENT ENROLMENT"),
                  QStringLiteral("STUDENT ENROLMENT")}),
      level_(level)
{
    const survey::HeadcountGridSpec declared = gridSpec(level);
    gridNCV = makeGrid(ncvLayout(level));
    gridNCV->setAccessibleName(QStringLiteral("Table ") + QString::fromLatin1(level.number));
    controlTotal = addControlTotal({level.controlLabel, survey::ControlTotalSpec::registration(level.registrationType),
                                    gridNCV, survey::headcountGrandTotal(declared)});
    Label2 = controlTotal->label();
    // vaSpread1 stays null on a page whose banner is empty.
    if (!level.banner.isEmpty())
        vaSpread1 = addBanner(level.banner, Colours::LightGrey);
    gridArea->addWidget(gridNCV);

    setFirstCell(gridNCV, 4, 4);
    setTwipsSize(level.widthTwips, level.heightTwips);

    const int type = level.registrationType;
    // The three pages share this table; the condition on the registration type keeps each to its
    // own rows. A row's programme code is its number less 3: on frmPage8, row 4 gives {9, 1} and
    // row 22 gives {9, 19}.
    addTable(survey::GridTable(QStringLiteral("tbl_StudentPopulationGroupNCV"),
                               {QStringLiteral("ProgrammeRegistrationTypeCD"), QStringLiteral("ProgrammeNCVCD"),
                                QStringLiteral("PopulationGroupCD"), QStringLiteral("GenderCD")})
                 .where(QStringLiteral("ProgrammeRegistrationTypeCD = ?"), {type})
                 .cells(gridNCV, survey::headcountInputs(declared),
                        survey::headcountCodes([type](int r) -> survey::GridTable::Codes { return {type, r - 3}; })));
    setPrint({.title = level.printTitle, .grids = {{gridNCV, 300, 1200}}});
}

frmPage8::frmPage8() : NcvProgrammePage(level(QStringLiteral("frmPage8"))) { txtL2 = controlTotal->box(); }

frmPage9::frmPage9() : NcvProgrammePage(level(QStringLiteral("frmPage9"))) { txtL3 = controlTotal->box(); }

frmPage9_1::frmPage9_1() : NcvProgrammePage(level(QStringLiteral("frmPage9_1")))
{
    txtL4 = controlTotal->box();
    gridPage8_2 = gridNCV;
}

} // namespace learners_programme

using learners_programme::frmPage8;
using learners_programme::frmPage9;
using learners_programme::frmPage9_1;
ORV_REGISTER_FORM(frmPage8)
ORV_REGISTER_FORM(frmPage9)
ORV_REGISTER_FORM(frmPage9_1)
