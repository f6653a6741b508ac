#pragma once
// What the personnel tests share: a site whose staff members are stored
// as the staff pages store them, beside other sites; a click on a grid cell
// as the user makes it; and the sheets the staff survey gives one staff
// member.
#include "support/PageTest.h"
#include "support/TestSupport.h"

#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"
#include "platform/print/Printer.h"
#include "survey/Questionnaire.h"
#include "survey/StaffPage.h"

#include <QTest>
#include <ostream>

namespace personneltest {

inline constexpr double College = 200000001, Campus = 200000002;

// A staff member's row of tbl_staffdetail, every required answer given.
struct Staff {
    QString id;
    QString surname;
    QString initials = QStringLiteral("AB");
    double college = College;
    double campus = Campus;
    int citizen = 1;
    QString persal = QString();
    QString employee = QString();
};

inline void addStaff(const QString& dbPath, const Staff& s)
{
    testsupport::execute(dbPath,
                         "insert into tbl_staffdetail (CollegeEmisNumber, CampusEmisNumber, SiteType, StaffCategoryCD, "
                         "Title, Initials, Surname, IDnumber, citizenstatusCD, PersalNo, GenderCD, dateofbirth, "
                         "DisabilityCD, RemunerationCD, employeenumber, SurveyYear) "
                         "values (?, ?, 2, 1, 'MR', ?, ?, ?, ?, ?, 1, '1970-05-17', 7, 1, ?, 2013)",
                         {s.college, s.campus, s.initials.isNull() ? QVariant() : QVariant(s.initials), s.surname, s.id,
                          s.citizen, s.persal, s.employee});
}

// A click on a cell, as the user makes it.
inline void clickCell(grid::SurveyGrid* g, int col, int row)
{
    const QModelIndex cell = g->model()->index(row - 1, col - 1);
    g->scrollTo(cell);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
}

// A printed sheet's lines and grids, apart.
struct PrintedSheet {
    std::vector<print::TextRun> lines;
    std::vector<print::RecordingBackend::Item> grids;
};
inline PrintedSheet split(const print::RecordingBackend::Sheet& sheet)
{
    PrintedSheet out;
    for (const auto& it : sheet.items)
        it.kind == print::RecordingBackend::Item::Text ? out.lines.push_back(it.run) : out.grids.push_back(it);
    return out;
}

// The first line of a staff page's print: Times New Roman 12 bold at x 140,
// y 130.
inline void expectStaffHeading(const print::TextRun& line, const QString& text)
{
    EXPECT_EQ(line.text, text);
    EXPECT_DOUBLE_EQ(line.x, 140);
    EXPECT_DOUBLE_EQ(line.y, 130);
    EXPECT_EQ(line.font, "Times New Roman");
    EXPECT_DOUBLE_EQ(line.size, 12);
    EXPECT_TRUE(line.bold);
}

// The sheets of one staff member's staff survey: a page that ends with a
// page break puts what follows on a new sheet (the personal data, the first
// checklist and the two teaching pages do; the second checklist and the
// last page do not), so the six staff pages take five sheets.
inline constexpr int SheetsPerStaffMember = 5;

} // namespace personneltest
