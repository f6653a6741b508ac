#pragma once
// The General Information page (questions 1.1 to 1.16): updates the site's
// register row and rewrites its SETA rows.
#include "institution/SurveyPage.h"

#include <QVariant>
#include <vector>

namespace institution {

// Layouts of the record-style pages as data: labels and answer cells, each
// possibly a merged block; every other cell is locked.
namespace recordgrid {

struct Label {
    int col, row, col2, row2;
    QString text;
    Label(int c, int r, const QString& t) : col(c), row(r), col2(c), row2(r), text(t) {}
    Label(int c, int r, int c2, const QString& t) : col(c), row(r), col2(c2), row2(r), text(t) {}
    Label(int c, int r, int c2, int r2, const QString& t) : col(c), row(r), col2(c2), row2(r2), text(t) {}
};

struct Answer {
    int col, row, col2;
    grid::CellType type;
    bool locked = false;
};

// A grid of cols x rows with headers hidden, everything locked but the
// answers, widths and heights given per column and row.
grid::GridLayoutBuilder build(int cols, int rows, const std::vector<Label>& labels,
                              const std::vector<Answer>& answers,
                              const std::vector<std::pair<int, double>>& colWidths,
                              const std::vector<std::pair<int, double>>& rowHeights);

// A grid of the page no taller than its rows (or its first rowsShown), and
// at least as tall as the window's design gives it when that is less.
void fit(grid::SurveyGrid* g, int heightTwips, int rowsShown = 0);

// The stored street is "number name": split at the first blank. False (and
// nothing changed) when it is null or holds no blank.
bool splitStreet(const QVariant& stored, QString& number, QString& name);

// The GIS limits of the site and hostel pages, on the numbers the two cell
// texts read as (an empty cell reads 0 and is refused): the longitude first.
// A refusal shows its message and gives false.
bool gisAccepted(const QString& longitude, const QString& latitude);

} // namespace recordgrid

class frmPage2 : public SurveyPage {
    Q_OBJECT
public:
    frmPage2();

    // The load, then the default campus name, the cursor and the EMIS cells.
    void Form_Activate() override;
    // Prints the four grids under the " EMIS NUMBER: " heading as one job;
    // an error inside ends the job without a report.
    void Printpage() override;

    static int GetSetaId(const QString& name);
    static QString GetSetaName(int code);

    grid::SurveyGrid* gridPage2_1 = nullptr;
    grid::SurveyGrid* gridGeneralInfo = nullptr;
    grid::SurveyGrid* gridSETA = nullptr;
    grid::SurveyGrid* gridGISCoordinate = nullptr;

protected:
    void GetPage() override;
    // The SETA rows and the update of the register row; runs inside the
    // save's transaction, so any error leaves the stored rows as they were.
    void SavePage() override;
    // The four required answers, the GIS limits, then SavePage in one
    // transaction; the mark clears only after a save that stored.
    void onSave() override;

private:
    bool requiredAnswersGiven();
    // The grids that hold register columns: site, general, GIS.
    grid::SurveyGrid* registerGrid(int which) const;
};

} // namespace institution
