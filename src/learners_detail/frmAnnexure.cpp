/*
 * Serves three windows from one class: the page index picks an entry of Ranges, and that entry
 * decides the window's name and size, its labels, its grid rows and the stored codes it works on.
 * qualLayout draws the labels and codeOfCell names the code behind a count cell; both split the
 * range into the same halves, so a change to one must be made in the other. The last page adds a
 * total summed from the database after a load and after a save.
 */
#include "learners_detail/frmAnnexure.h"

#include "platform/db/Recordset.h"
#include "core/CaptureContext.h"
#include "core/CodeLists.h"
#include "core/modGeneral.h"
#include "survey/Questionnaire.h"

#include <array>
#include <cmath>

namespace learners_detail {

namespace {

constexpr int FirstLabelRow = 4;
constexpr int LabelCol = 1, CountCol = 2, GapCol = 3, LabelCol2 = 4, CountCol2 = 5;

// The window designs' titles name other ranges than the pages hold; these
// name the pages' own.
constexpr std::array<frmAnnexure::Range, frmAnnexure::Pages> Ranges{{
    {"frmAnnexure2", 1, 60, "Annexure A (AFG - GAB)", 10890, 9000},
    {"frmAnnexure3", 61, 120, "Annexure A continued (GBR - NIC)", 10905, 9435},
    {"frmAnnexure4", 121, 184, "Annexure A continued (NLD - ZZZ)", 11265, 10095},
}};

// A range must hold an even number of codes, because the halving drops a remainder: 60 codes give
// 30 rows and 64 give 32, while 61 would give 30 and leave the last code without a cell.
int rowsPerColumn(const frmAnnexure::Range& r) { return (r.lastCode - r.firstCode + 1) / 2; }

QString labelOf(int code) { return QString::fromLatin1(core::codes::NationalityLabels[code - 1]); }

// A label row tall enough for its longer label: a line holds about 22
// capitals of the grid font in a label column.
double labelRowHeight(const QString& a, const QString& b)
{
    // 22 characters give one line and 12.75; 23 give two lines and 2 + 9.5 * 2 = 21. Two empty
    // labels give 0 lines and still the height of one.
    const double lines = std::ceil(double(std::max(a.size(), b.size())) / 22.0);
    return lines <= 1 ? 12.75 : 2 + 9.5 * lines;
}

} // namespace

const frmAnnexure::Range& frmAnnexure::range(int page) { return Ranges[std::size_t(page)]; }

int frmAnnexure::lastLabelRow() const { return FirstLabelRow + rowsPerColumn(range(page_)) - 1; }

int frmAnnexure::codeOfCell(int col, int row) const
{
    const Range& r = range(page_);
    // The last page's total cell shares column 5 with the counts, and this check keeps it from
    // getting a code. On the second page row 4 gives 61 in column 2 and 61 + 30 = 91 in column 5;
    // row 33 gives 90 and 120.
    if (row < FirstLabelRow || row > lastLabelRow())
        return 0;
    if (col == CountCol)
        return r.firstCode + row - FirstLabelRow;
    if (col == CountCol2)
        return r.firstCode + rowsPerColumn(r) + row - FirstLabelRow;
    return 0;
}

grid::GridLayout frmAnnexure::qualLayout(int page)
{
    const Range& r = range(page);
    const int perColumn = rowsPerColumn(r);
    const int lastLabel = FirstLabelRow + perColumn - 1;
    const bool last = page == Pages - 1;
    // The 64 codes of the last page fill rows 4 to 35, so its total stands in row 36, the same row
    // totalRow() works out.
    const int maxRows = last ? lastLabel + 1 : lastLabel;

    grid::GridLayoutBuilder b(CountCol2, maxRows);
    b.hideHeaders().lockAll();
    b.colWidth(LabelCol, 25).colWidth(CountCol, 9).colWidth(GapCol, 1.2).colWidth(LabelCol2, 25).colWidth(CountCol2, 9);
    b.rowHeight(1, 25).rowHeight(2, 4).rowHeight(3, 22);
    b.text(1, 1, QStringLiteral("Complete this Annexure A to substantiate the total number of students reported on in "
                                "Table 2.3"))
        .merge(1, 1, CountCol2, 1);
    for (int c : {LabelCol, LabelCol2})
        b.text(c, 3, QStringLiteral("E014 (NATIONALITY)")).text(c + 1, 3, QStringLiteral("Number of Students"));
    b.merge(GapCol, 3, GapCol, lastLabel);
    b.bold({1, 1, CountCol2, 3});
    for (int row = FirstLabelRow; row <= lastLabel; ++row) {
        const QString first = labelOf(r.firstCode + row - FirstLabelRow);
        const QString second = labelOf(r.firstCode + perColumn + row - FirstLabelRow);
        b.text(LabelCol, row, first).text(LabelCol2, row, second);
        b.rowHeight(row, labelRowHeight(first, second));
    }
    for (int c : {CountCol, CountCol2}) {
        b.number({c, FirstLabelRow, c, lastLabel}, 0, 99999999);
        b.unlock({c, FirstLabelRow, c, lastLabel});
    }
    if (last) {
        b.text(1, maxRows, QStringLiteral("TOTAL")).merge(1, maxRows, LabelCol2, maxRows);
        // The total covers three pages of counts, so it gets a wider range than the 99999999 of a
        // single cell.
        b.number({TotalCol, maxRows, TotalCol, maxRows}, -1e12, 1e12);
        b.bold({1, maxRows, CountCol2, maxRows});
    }
    return b.build();
}

frmAnnexure::frmAnnexure(int page)
    : SurveyPage({.name = QString::fromLatin1(range(page).name),
                  .designCaption = QString::fromLatin1(range(page).designCaption),
                  .pageTitle = QStringLiteral("Annexure A"),
                  // They work on the connection the window before them opened,
                  // and keep their design title.
                  .connection = survey::OpensConnection::Never,
                  .captionAtLoad = false,
                  .printerDialog = false}),
      page_(page)
{
    // page_ is set by now, which lastLabelRow() and codeOfCell() below depend on; the base class
    // was built before it and so had to use the parameter.
    gridQual = addGrid(qualLayout(page));
    // The list scrolls in the height the window has for it.
    fitHeight(gridQual, 0, range(page).heightTwips - 750);
    lblFrame2 = new QLabel(QStringLiteral("Annexure A"), buttonFrame);
    QFont bold = lblFrame2->font();
    bold.setBold(true);
    lblFrame2->setFont(bold);
    buttonArea->insertWidget(0, lblFrame2);
    setTwipsSize(range(page).widthTwips, range(page).heightTwips);

    // The first page's Previous leads back to the main menu in the mode it had.
    if (page == 0)
        setPrevious({QString::fromLatin1(survey::questionnaire::MainMenu)});

    std::vector<survey::Cell> order;
    // Left and right cells alternate: the first page lists codes 1, 31, 2, 32 and so on.
    for (int row = FirstLabelRow; row <= lastLabelRow(); ++row)
        order.insert(order.end(), {{CountCol, row}, {CountCol2, row}});
    const Range& r = range(page);
    addTable(survey::GridTable(QStringLiteral("tbl_AnnexureA"), {QStringLiteral("Nationality")})
                 .withoutYear()
                 .where(QStringLiteral("Nationality BETWEEN ? AND ?"), {r.firstCode, r.lastCode})
                 .insertAlso(QStringLiteral("gYear"), survey::YearColumn)
                 .value(QStringLiteral("NumberOfStudents"))
                 .cells(gridQual, order, [this](int c, int row) -> survey::GridTable::Codes {
                     return {codeOfCell(c, row)};
                 }));
    setPrint({.emisLabel = QStringLiteral(" EMIS NUMBER: "),
              .title = QStringLiteral(" Annexure A"),
              .grids = {{gridQual, 600, 1200}}});
}

void frmAnnexure::fillControlTotals()
{
    SurveyPage::fillControlTotals();
    if (!isLastPage())
        return;
    // txtTotal must be read before the check, which compares against it. A save does not read it
    // again.
    txtTotal = core::GetEnrolmentTotal();
    CheckControlTotal();
}

void frmAnnexure::afterSave()
{
    if (isLastPage())
        trap(declared().saveProcedure, [this] { CheckControlTotal(); });
}

void frmAnnexure::CheckControlTotal()
{
    // From the stored rows of all three pages and every year, not the grid:
    // counts typed and not saved do not count.
    const survey::Keys k = keys();
    const QStringList site = survey::siteColumns(false);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT SUM(NumberOfStudents) AS Total FROM tbl_AnnexureA WHERE ") + k.condition(site),
            core::SurveyConnection(), k.params(site));
    const double total = rs.AtEOF() ? 0 : rs.Field(QStringLiteral("Total")).toDouble();
    rs.Close();
    gridQual->SetText(TotalCol, totalRow(), platform::plainNumber(total));
    // The qualifier is needed: a bare CheckControlTotal would find this method, which takes no
    // arguments.
    survey::CheckControlTotal(gridQual, TotalCol, totalRow(), double(txtTotal));
}

namespace {
const bool registered = [] {
    // Each factory captures its own copy of page, since the loop variable is gone by the time a
    // window is created. This runs during static initialisation, which works because Ranges is
    // constexpr and so ready beforehand.
    for (int page = 0; page < frmAnnexure::Pages; ++page)
        forms::Registry::instance().add(QString::fromLatin1(frmAnnexure::range(page).name),
                                        [page] { return static_cast<forms::Form*>(new frmAnnexure(page)); });
    return true;
}();
} // namespace

} // namespace learners_detail
