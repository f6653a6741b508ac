#pragma once
// What the two age tables (3.16 and 3.17) share besides the page frame:
// the row highlight. Entering a data cell paints the highlighted columns of
// its row yellow and every other data row white again; the page's own
// cursor placement paints nothing, and a print never shows the highlight.
#include "survey/SurveyPage.h"

namespace learners_detail {

class AgeTablePage : public survey::SurveyPage {
    Q_OBJECT
public:
    // Prints the page with no row highlighted.
    void Printpage() override;

    // The row shown highlighted; 0 for none.
    int highlightedRow() const { return highlighted_; }

protected:
    using SurveyPage::SurveyPage;

    // The highlight of g: columns col..col2 of the data rows row..row2.
    void highlightRows(grid::SurveyGrid* g, int col, int col2, int row, int row2);
    // The design state has no row highlighted.
    void resetToDesign() override;

private:
    void paint(int row, Colours::Bgr colour);
    void enter(int row);

    grid::SurveyGrid* grid_ = nullptr;
    int col_ = 0, col2_ = 0, row_ = 0, row2_ = 0;
    int highlighted_ = 0;
};

// The age tables' input cells: whole numbers from 0 up, of the design's size.
void ageCounts(grid::GridLayoutBuilder& b, const grid::CellRange& cells);
// The rows firstRow..lastRow by age, from 16 on: the year of birth in 2013
// in column 1 (">=1997" first, "<=" the last year), the age in ageCol
// ("</=16" first, ">/=" the last age), and "TOTALS" at both ends of the row
// below them.
void yearOfBirthRows(grid::GridLayoutBuilder& b, int firstRow, int lastRow, int ageCol);

} // namespace learners_detail
