#pragma once
// Annexure A: the site's students by nationality over three pages, one
// class over their ranges of the nationality list, registered as
// frmAnnexure2 (codes 1-60), frmAnnexure3 (61-120) and frmAnnexure4
// (121-184). The last page also shows the site's total over all three
// pages, coloured against the enrolment total of table 2.3.
//
// The stored rows belong to the site, not to a year: a page's save replaces
// the site's rows of its own codes whatever year they carry, and stamps the
// new ones with the survey year.
#include "survey/SurveyPage.h"

#include <cstdint>

namespace learners_detail {

class frmAnnexure : public survey::SurveyPage {
    Q_OBJECT
public:
    // The three pages, first to last.
    struct Range {
        const char* name;
        int firstCode, lastCode;  // lst_Nationality IDs of its labels
        const char* designCaption;
        int widthTwips, heightTwips;
    };
    static const Range& range(int page);
    static constexpr int Pages = 3;

    explicit frmAnnexure(int page);

    bool isLastPage() const { return page_ == Pages - 1; }
    // The label rows run from row 4; each holds two nationalities, the
    // first half of the range down column 1, the second down column 4.
    int lastLabelRow() const;
    // The TOTAL row of the last page (0 on the others) and its total cell's column.
    int totalRow() const { return isLastPage() ? lastLabelRow() + 1 : 0; }
    static constexpr int TotalCol = 5;
    // The nationality code shown in a count cell (column 2 or 5), 0 for
    // any other cell.
    int codeOfCell(int col, int row) const;

    static grid::GridLayout qualLayout(int page);

    // The Save button's routine.
    void SaveAnnexure() { storePage(); }

    // The enrolment total of table 2.3 read at the last page's activation.
    std::int32_t txtTotal = 0;

    grid::SurveyGrid* gridQual = nullptr;
    QLabel* lblFrame2 = nullptr;

protected:
    // The last page's control total after the load: the enrolment total of
    // table 2.3 and the colour of the stored total against it.
    void fillControlTotals() override;
    void afterSave() override;

private:
    // The site's stored total over all three pages into the TOTAL cell, its
    // colour against txtTotal.
    void CheckControlTotal();

    int page_;
};

} // namespace learners_detail
