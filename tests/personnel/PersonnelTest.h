#pragma once
// What the personnel tests share: a site whose staff members are stored
// as the staff pages store them, beside other sites; a click on a grid cell
// as the user makes it; stand-ins for staff pages this build does not have;
// and the sheets the staff survey gives one staff member with the staff
// pages of this build.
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

// A staff page that shows its key and prints nothing: stands in for a
// staff page another part of the tool provides.
class StandInStaffPage : public survey::StaffPage {
public:
    explicit StandInStaffPage(const QString& name)
        : StaffPage({.name = name, .designCaption = name, .pageTitle = name, .buttons = staffButtons()})
    {
    }
    void printStaffSurvey() override {}
};

inline void ensureStaffPage(const QString& name)
{
    auto& reg = forms::Registry::instance();
    if (!reg.has(name))
        reg.add(name, [name] { return static_cast<forms::Form*>(new StandInStaffPage(name)); });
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

// The sheets of one staff member's staff survey with the staff pages of
// this build: a page that ends with a page break puts what follows on a new
// sheet (the personal data, the first checklist and the two teaching pages
// do; the second checklist and the last page do not).
inline int sheetsPerStaffMember()
{
    const bool breaks[] = {true, true, false, true, true, false};
    int sheets = 0;
    bool broken = true;
    const auto& pages = survey::questionnaire::staffPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!forms::Registry::instance().has(QString::fromLatin1(pages[i].window)))
            continue;
        if (broken)
            ++sheets;
        broken = breaks[i];
    }
    return sheets;
}

} // namespace personneltest
