/*
 * Lays out two staff count tables on one page and binds each to its own database table. Table 2.1
 * spreads remuneration, full or part time and kind of appointment over eight columns, with
 * category and gender in the rows; table 2.2 has remuneration and gender in four columns and the
 * degree in the rows. The functions given to addTable work out the key codes from column and row
 * alone, so headings, constants and formulas must change together. A button placed between the
 * tables leaves for the personnel list.
 */
#include "institution/frmPage4.h"

#include "survey/Questionnaire.h"

#include <QHBoxLayout>
#include <array>

namespace institution {

namespace {

// These bounds cover the input cells only. The totals sit just outside them: column 12 and row 10
// here, column 7 and row 7 in the second table.
constexpr int StaffFirstRow = 4, StaffLastRow = 9, StaffFirstCol = 4, StaffLastCol = 11;
constexpr int LectFirstRow = 3, LectLastRow = 6, LectFirstCol = 3, LectLastCol = 6;

} // namespace

grid::GridLayout frmPage4::staffLayout()
{
    grid::GridLayoutBuilder b(12, 10);
    b.hideHeaders().lockAll();
    b.colWidth(1, 5).colWidth(2, 16).colWidth(3, 7).colWidth(12, 8);
    for (int c = StaffFirstCol; c <= StaffLastCol; ++c)
        b.colWidth(c, 9);
    b.rowHeight(1, 25).rowHeight(3, 25);
    b.text(1, 1, QStringLiteral("2.1 ALL STAFF MEMBERS")).merge(1, 1, 2, 3);
    b.text(3, 1, QStringLiteral("Gender")).merge(3, 1, 3, 3);
    b.text(4, 1, QStringLiteral("Employees remunerated by PERSAL")).merge(4, 1, 7, 1);
    b.text(8, 1, QStringLiteral("Employees remunerated by the ORV COLLEGE")).merge(8, 1, 11, 1);
    b.text(12, 1, QStringLiteral("TOTAL")).merge(12, 1, 12, 3);
    // A remuneration block is four columns wide, so c is 4 and then 8. Columns 4 and 5 are
    // Full-Time, 6 and 7 Part-Time, and 8 to 11 repeat the pattern.
    for (int c = StaffFirstCol; c <= StaffLastCol; c += 4) {
        b.text(c, 2, QStringLiteral("Full-Time")).merge(c, 2, c + 1, 2);
        b.text(c + 2, 2, QStringLiteral("Part-Time")).merge(c + 2, 2, c + 3, 2);
    }
    // Perm takes the even columns and Temp the odd ones, the order that k % 2 turns into
    // appointment codes 1 and 2 in the constructor.
    for (int c = StaffFirstCol; c <= StaffLastCol; c += 2) {
        b.text(c, 3, QStringLiteral("Perm"));
        b.text(c + 1, 3, c + 1 == 5 ? QStringLiteral("Temp/ Contract") : QStringLiteral("Temp/\nContract"));
    }
    const std::array<const char*, 3> categories{"Lecturing Staff", "Management staff", "Support staff"};
    for (int k = 0; k < 3; ++k) {
        // Category k starts at row 4 + 2k, which the constructor turns back with (r - 2) / 2:
        // support staff, with k = 2, has rows 8 and 9 and code 3.
        const int row = StaffFirstRow + 2 * k;
        b.text(1, row, QStringLiteral("2.1.%1").arg(k + 1)).merge(1, row, 1, row + 1);
        b.text(2, row, QString::fromLatin1(categories[k])).merge(2, row, 2, row + 1);
        b.text(3, row, QStringLiteral("Male")).text(3, row + 1, QStringLiteral("Female"));
    }
    b.text(1, 10, QStringLiteral("TOTAL")).merge(1, 10, 3, 10);
    b.bold({1, 1, 12, 3}).bold({1, 10, 12, 10});
    b.number({StaffFirstCol, StaffFirstRow, 12, 10}, 0, 9999);
    b.unlock({StaffFirstCol, StaffFirstRow, StaffLastCol, StaffLastRow});
    survey::sumRows(b, StaffFirstCol, StaffLastCol, StaffFirstRow, StaffLastRow, 12);
    // The summed columns include 12, so the corner cell in column 12, row 10 gets the grand total
    // from the row totals. sumRows stops at row 9 and leaves that corner to this call.
    survey::sumColumns(b, StaffFirstCol, 12, StaffFirstRow, StaffLastRow, 10);
    return b.build();
}

grid::GridLayout frmPage4::lectureStaffLayout()
{
    grid::GridLayoutBuilder b(7, 7);
    b.hideHeaders().lockAll();
    b.colWidth(1, 5).colWidth(2, 24);
    for (int c = LectFirstCol; c <= 7; ++c)
        b.colWidth(c, 12);
    b.rowHeight(1, 25);
    b.text(1, 1, QStringLiteral("2.2. Highest Degree Obtained for Lecturing Staff Only.")).merge(1, 1, 2, 2);
    b.text(3, 1, QStringLiteral("Employees remunerated by PERSAL")).merge(3, 1, 4, 1);
    b.text(5, 1, QStringLiteral("Employees remunerated by the COLLEGE")).merge(5, 1, 6, 1);
    b.text(7, 1, QStringLiteral("TOTAL")).merge(7, 1, 7, 2);
    for (int c = LectFirstCol; c <= LectLastCol; c += 2)
        b.text(c, 2, QStringLiteral("Male")).text(c + 1, 2, QStringLiteral("Female"));
    const std::array<const char*, 4> degrees{"Bachelors Degree", "Honours Degree", "Masters Degree",
                                             "Doctoral or higher Degree"};
    for (int k = 0; k < 4; ++k)
        b.text(1, LectFirstRow + k, QStringLiteral("2.2.%1").arg(k + 1))
            .text(2, LectFirstRow + k, QString::fromLatin1(degrees[k]));
    b.text(1, 7, QStringLiteral("TOTAL")).merge(1, 7, 2, 7);
    b.bold({1, 1, 7, 2}).bold({1, 7, 7, 7});
    b.number({LectFirstCol, LectFirstRow, 7, 7}, 0, 9999.99, 0);
    b.unlock({LectFirstCol, LectFirstRow, LectLastCol, LectLastRow});
    survey::sumRows(b, LectFirstCol, LectLastCol, LectFirstRow, LectLastRow, 7);
    // The column sums take in the total column here too, so the cell in column 7, row 7 adds up
    // the four degree totals.
    survey::sumColumns(b, LectFirstCol, 7, LectFirstRow, LectLastRow, 7);
    return b.build();
}

frmPage4::frmPage4()
    : SurveyPage({QStringLiteral("frmPage4"), QStringLiteral("Personnel Staff Information"),
                  QStringLiteral("Staff Survey")})
{
    Label4 = addLabel(QStringLiteral("STAFF TABLES"), true);
    vaSpread2 = addBanner(QStringLiteral("2. CONTROL TABLES"));
    Label1 = addLabel(QStringLiteral("The Central Office must complete STAFF TABLE 2.1 and Section 4 on STAFF DETAILS. A "
                            "campus must complete all tables for which they have STAFF and STUDENTS."),
             true, Colours::DarkRed);
    vaSpread1 = addBanner(QStringLiteral("Staff Survey (Count each staff member once only)"));
    gridPage4_2 = addGrid(staffLayout());

    // This layout has no parent until gridArea takes it over in addLayout, whereas the label and
    // the button are children of gridFrame from the start.
    auto* staffRow = new QHBoxLayout;
    staffRow->addStretch(1);
    Label3 = new QLabel(QStringLiteral("Section 4: "), gridFrame);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    cmdStaff = new forms::CommandButton(QStringLiteral(" Individual staff pages"), gridFrame);
    staffRow->addWidget(Label3);
    staffRow->addWidget(cmdStaff);
    gridArea->addLayout(staffRow);
    connect(cmdStaff, &QPushButton::clicked, this, [this] { onStaff(); });

    Label2 = addLabel(QStringLiteral("Table 2.2 must be completed for all lecturing staff"), true, Colours::DarkRed);
    gridLectureStaff = addGrid(lectureStaffLayout());

    setFirstCell(gridPage4_2, 4, 4);
    setTwipsSize(16800, 9600);

    addTable(survey::GridTable(QStringLiteral("tbl_StaffCount"),
                       {QStringLiteral("StaffCategoryCD"), QStringLiteral("GenderCD"), QStringLiteral("RemunerationCD"),
                        QStringLiteral("DurationCD"), QStringLiteral("AppointmentnatureCD")})
                 .cells(gridPage4_2, survey::rowsThenColumns(StaffFirstCol, StaffFirstRow, StaffLastCol, StaffLastRow),
                        [](int c, int r) -> survey::GridTable::Codes {
                            const int k = c - StaffFirstCol;  // 0..7: paymaster, contract, appointment
                            // Column 10, row 7 makes k 6 and gives category 2, gender 2,
                            // remuneration 2, duration 2 and appointment 1: female management
                            // staff paid by the college, part-time and permanent. Male rows are
                            // even in this grid, since the first one is row 4.
                            return {(r - 2) / 2, r % 2 == 0 ? 1 : 2, k / 4 + 1, (k / 2) % 2 + 1, k % 2 + 1};
                        }));
    addTable(survey::GridTable(QStringLiteral("tbl_LectureStaff"),
                       {QStringLiteral("RemunerationCD"), QStringLiteral("GenderCD"), QStringLiteral("DegreetypeCD")})
                 .cells(gridLectureStaff, survey::columnsThenRows(LectFirstCol, LectFirstRow, LectLastCol, LectLastRow),
                        [](int c, int r) -> survey::GridTable::Codes {
                            // Column 6, row 5 gives remuneration 2, gender 2 and degree 3: women
                            // paid by the college whose highest degree is a masters.
                            return {(c - LectFirstCol) / 2 + 1, (c - LectFirstCol) % 2 + 1, r - 2};
                        }));
    setPrint({.title = QStringLiteral(" Staff Count Information "),
              .grids = {{gridPage4_2, 300, 3000}, {gridLectureStaff, 300, 8000}}});
}

void frmPage4::onStaff()
{
    // Straight to the personnel list: unsaved changes here are dropped.
    leave({QString::fromLatin1(survey::questionnaire::PersonnelList), false});
}

} // namespace institution

using institution::frmPage4;
ORV_REGISTER_FORM(frmPage4)
