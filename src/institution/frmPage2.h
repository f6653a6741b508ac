#pragma once
// The General Information page (questions 1.1 to 1.16): updates the site's
// register row and rewrites its SETA rows.
#include "survey/GridTable.h"
#include "survey/RecordMapping.h"
#include "survey/SurveyPage.h"

namespace institution {

class frmPage2 : public survey::SurveyPage {
    Q_OBJECT
public:
    frmPage2();

    static int GetSetaId(const QString& name);
    static QString GetSetaName(int code);

    grid::SurveyGrid* gridPage2_1 = nullptr;
    grid::SurveyGrid* gridGeneralInfo = nullptr;
    grid::SurveyGrid* gridSETA = nullptr;
    grid::SurveyGrid* gridGISCoordinate = nullptr;

protected:
    void GetPage() override;
    // The SETA rows and the update of the register row, in the save's
    // transaction: any error leaves the stored rows as they were.
    void SavePage() override;
    // The four required answers, then the GIS limits.
    bool answersAccepted() override;
    // The default campus name, the focus and the EMIS cells, also after a
    // load that failed.
    void afterActivate() override;

private:
    survey::RecordMapping site_;
    survey::GridTable setas_;
};

} // namespace institution
