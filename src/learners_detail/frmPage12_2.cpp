/*
 * Lays out table 3.15 as a locked grid of twelve organising fields by five population groups, each
 * split into male and female, and ties it to the page's storage, control total and print.
 * headcountLayout is static and describes the cells; the constructor turns that description into
 * gridPage12_1 and hands the pointer to the later steps, so the grid has to be made first. A
 * count's database key comes from its row and column alone, so moving either changes where counts
 * are stored.
 */
#include "learners_detail/frmPage12_2.h"

#include "learners_detail/Page12Widgets.h"

#include <array>

namespace learners_detail {

namespace {

using survey::PopulationGroupBlock::FirstCol;
using survey::PopulationGroupBlock::LastCol;

// The organising fields of rows 4 to 15, as this table names them.
constexpr std::array<const char*, 12> Fields{
    "Agriculture and Nature Conservation ",          "Culture and Arts",
    "Business, Commerce and Management Studies",     "Communication Studies and Language",
    "Education, Training and Development",           "Manufacturing, Engineering and Technology",
    "Human and Social Studies",                      "Law, Military Science and Security",
    "Health Sciences and Social Services",           "Physical/Mathematical/Computer & Life Science",
    "Services",                                      "Physical Planning and Construction",
};

// The order decides which pair of columns a group gets, so it has to agree with the codes
// PopulationGroupBlock::populationGroup returns for those columns; reordering the names alone
// would file counts under the wrong group.
constexpr std::array<const char*, 5> Groups{"Black African", "Coloured", "Indian", "White", "Other"};

} // namespace

grid::GridLayout frmPage12_2::headcountLayout()
{
    grid::GridLayoutBuilder b(TotalCol, TotalRow);
    b.hideHeaders().lockAll().hideCol(1);
    // The line numbers "3.15.10" on and "Female" take a little more than
    // the design's widths in the tool's font; the three longest names wrap.
    const double widths[] = {5.75, 29, 5.75, 5.75, 4.75, 5.37, 5, 5.37, 4.5, 5.37, 4.75, 5.37, 5.75};
    // widths starts at column 2 because column 1 is hidden: column 3 takes widths[1], 29, and
    // column 14 the last of the 13 entries.
    for (int c = 2; c <= TotalCol; ++c)
        b.colWidth(c, widths[c - 2]);
    b.rowHeight(1, 18.9).rowHeight(TotalRow, 12.6);
    for (const int k : {3, 6, 10})
        b.rowHeight(FirstRow + k - 1, 21);
    b.text(2, 1, QStringLiteral("3.15")).merge(2, 1, 2, 3);
    b.text(3, 1, QStringLiteral("Headcount Student Registration for Occupational qualifications by Population Group, "
                                "Gender and Organising Field"))
        .merge(3, 1, TotalCol, 1);
    b.text(3, 2, QStringLiteral("NQF Organising field")).merge(3, 2, 3, 3);
    for (int i = 0; i < int(Groups.size()); ++i) {
        const int c = FirstCol + 2 * i;
        b.text(c, 2, QString::fromLatin1(Groups[std::size_t(i)])).merge(c, 2, c + 1, 2);
        b.text(c, 3, QStringLiteral("Male")).text(c + 1, 3, QStringLiteral("Female"));
    }
    b.text(TotalCol, 2, QStringLiteral("TOTAL")).merge(TotalCol, 2, TotalCol, 3);
    b.bold({2, 1, TotalCol, 3});
    for (int k = 1; k <= int(Fields.size()); ++k) {
        const int r = FirstRow + k - 1;
        // The hidden column keeps the bare field number, equal to the code r - 3 under which the
        // row is stored.
        b.text(1, r, QString::number(k));
        b.text(2, r, QStringLiteral("3.15.%1").arg(k));
        b.text(3, r, QString::fromLatin1(Fields[std::size_t(k - 1)]));
    }
    b.text(2, TotalRow, QStringLiteral("TOTALS")).merge(2, TotalRow, 3, TotalRow).bold({2, TotalRow, TotalCol, TotalRow});
    // The totals are numbers of their own size: a column of full counts
    // adds up past what one cell takes.
    b.number({FirstCol, FirstRow, TotalCol, TotalRow}, 0, 99999);
    // Set after the wider range, which covers these cells too, so that an input cell ends up with
    // the lower limit.
    b.number({FirstCol, FirstRow, LastCol, LastRow}, 0, 9999);
    b.unlock({FirstCol, FirstRow, LastCol, LastRow});
    survey::sumRows(b, FirstCol, LastCol, FirstRow, LastRow, TotalCol);
    // Running to TotalCol also adds up the row totals, which puts the grand total in column 14 of
    // row 16, the cell given to the control total.
    survey::sumColumns(b, FirstCol, TotalCol, FirstRow, LastRow, TotalRow);
    return b.build();
}

frmPage12_2::frmPage12_2()
    : SurveyPage({.name = QStringLiteral("frmPage12_2"),
                  .designCaption = QStringLiteral("Occupational Headcount"),
                  .pageTitle = QStringLiteral("Occupational Headcount"),
                  .buttons = {.menu = QStringLiteral("Main Menu")},
                  // The connection is opened at each activation, not at load.
                  .connection = survey::OpensConnection::AtActivation})
{
    setTwipsSize(13155, 9045);
    useThinMargins();
    // The control total below needs the finished grid, yet the grid is put into gridArea only
    // after it, hence makeGrid and a separate addWidget.
    gridPage12_1 = makeGrid(headcountLayout());
    txtOC = addControlTotal({QStringLiteral("Control Total: Table 2.5.12: Registered Occupational Qualifications"),
                             survey::ControlTotalSpec::registration(14), gridPage12_1, {{TotalCol, TotalRow}}});
    fitWidth(gridPage12_1);
    gridArea->addWidget(gridPage12_1);
    setFirstCell(gridPage12_1, FirstCol, FirstRow);

    addTable(survey::GridTable(QStringLiteral("tbl_StudentPopulationGroupOcc"),
                               {QStringLiteral("OrganisingFieldCD"), QStringLiteral("PopulationGroupCD"),
                                QStringLiteral("GenderCD")})
                 .cells(gridPage12_1, survey::columnsThenRows(FirstCol, FirstRow, LastCol, LastRow),
                        [](int c, int r) -> survey::GridTable::Codes {
                            // The codes follow the order of the key columns named above. Row 9,
                            // Manufacturing, gives field 6, and rows 4 to 15 give 1 to 12.
                            return {r - 3, survey::PopulationGroupBlock::populationGroup(c),
                                    survey::PopulationGroupBlock::gender(c)};
                        }));
    setPrint({.title = QStringLiteral(" Student Enrolment Information"),
              .grids = {{gridPage12_1, 300, 1200}},
              .errorsReachCaller = true});

    // A key pressed on the Save button marks the page unsaved as well.
    onAnyKey(cmdSave, [this] { markUnsaved(); });
}

} // namespace learners_detail

using learners_detail::frmPage12_2;
ORV_REGISTER_FORM(frmPage12_2)
