#pragma once
// Tables 3.11 to 3.13: the programmes of Level 5 and higher offered with
// higher-education institutions, and the NSC (Grades 10 to 12) and AET
// (Levels 1 to 4) headcounts by population group and gender, each against
// its control total of table 2.5.
#include "survey/HeadcountGrid.h"
#include "survey/SurveyPage.h"

namespace learners_programme {

class frmOtherProgrammes : public survey::SurveyPage {
    Q_OBJECT
public:
    frmOtherProgrammes();

    static grid::GridLayout level5Layout();
    static const survey::HeadcountGridSpec& nscSpec();
    static const survey::HeadcountGridSpec& aetSpec();

    // The grid rows of table 3.11's programmes, and its answer cell (7,1):
    // "1" when programmes are offered, "2" when not.
    static constexpr int FirstProgrammeRow = 5, LastProgrammeRow = 9;
    static constexpr int AnswerCol = 7, AnswerRow = 1;

    QLabel* Label1 = nullptr;
    QLineEdit* txtL5 = nullptr;
    grid::SurveyGrid* gridlevel5 = nullptr;  // table 3.11
    QLabel* Label2 = nullptr;
    QLineEdit* txtNSC = nullptr;
    grid::SurveyGrid* vaSpread1 = nullptr;
    grid::SurveyGrid* gridNSC = nullptr;     // table 3.12
    QLabel* Label3 = nullptr;
    QLineEdit* txtAET = nullptr;
    grid::SurveyGrid* vaSpread2 = nullptr;
    grid::SurveyGrid* gridAET = nullptr;     // table 3.13

protected:
    void GetPage() override;
    void SavePage() override;

private:
    // The answer of question 3.11 that the page derives: "1" when a
    // programme is loaded or stored, "2" when none is and the cell is empty;
    // otherwise what the user typed. It is never stored.
    void deriveAnswer(bool programmes);
    bool programmeShown() const;
    bool programmeStored() const;
    static bool stores(const QStringList& texts);

    const survey::GridTable* programmes_ = nullptr;
};

} // namespace learners_programme
