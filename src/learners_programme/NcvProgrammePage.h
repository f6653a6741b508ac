#pragma once
// Tables 3.8 to 3.10: state-funded students in the 19 NC(V) programmes at
// Level 2, 3 or 4, by population group and gender, each against its control
// total of table 2.5. One page family: frmPage8, frmPage9 and frmPage9_1
// differ only in what their Level gives.
#include "survey/HeadcountGrid.h"
#include "survey/SurveyPage.h"

namespace learners_programme {

class NcvProgrammePage : public survey::SurveyPage {
    Q_OBJECT
public:
    // What one NC(V) level's page has of its own.
    struct Level {
        const char* window;
        int registrationType;      // 9, 10 or 11
        const char* number;        // "3.8"
        QString heading;
        QString controlLabel;      // "Control Total: Table 2.5.7: Level 2"
        QString banner;            // above the grid; none when empty
        QString printTitle;
        int widthTwips, heightTwips;
        double row20Maximum;
    };
    static const Level& level(const QString& window);

    explicit NcvProgrammePage(const Level& level);

    static survey::HeadcountGridSpec gridSpec(const Level& level);
    static grid::GridLayout ncvLayout(const Level& level);
    const Level& ownLevel() const { return level_; }

    QLabel* Label2 = nullptr;
    grid::SurveyGrid* vaSpread1 = nullptr;  // the banner, on frmPage8 only
    grid::SurveyGrid* gridNCV = nullptr;    // gridPage8_2 on frmPage9_1
    survey::ControlTotal* controlTotal = nullptr;

private:
    const Level& level_;
};

class frmPage8 : public NcvProgrammePage {
    Q_OBJECT
public:
    frmPage8();
    QLineEdit* txtL2 = nullptr;
};

class frmPage9 : public NcvProgrammePage {
    Q_OBJECT
public:
    frmPage9();
    QLineEdit* txtL3 = nullptr;
};

class frmPage9_1 : public NcvProgrammePage {
    Q_OBJECT
public:
    frmPage9_1();
    QLineEdit* txtL4 = nullptr;
    grid::SurveyGrid* gridPage8_2 = nullptr;
};

} // namespace learners_programme
