#pragma once
// The frame every questionnaire page shares: the grid frame on the left, the
// button frame on the right (Save, Next Page, Previous Page, Menu, Print
// Page and the two hints), the caption and connection at load, the unsaved
// mark on cmdSave, leaving through LeaveForm, Print Page through the printer
// dialog, the print heading and the error trap that reports with the
// window's own name. A page adds its grids, its table mappings and what it
// does otherwise.
#include "institution/GridTable.h"
#include "platform/db/DbError.h"
#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"

#include <QLabel>
#include <QFrame>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <vector>

namespace institution {

// Which buttons the right frame carries and their captions. Declared
// outside SurveyPage so its defaults can serve as a default argument there.
struct PageButtons {
    bool save = true;
    bool next = true;
    bool previous = true;
    bool menu = true;
    bool print = true;
    QString previousCaption = QStringLiteral("Previous Page");
};

class SurveyPage : public forms::Form {
    Q_OBJECT
public:
    using Buttons = PageButtons;

    SurveyPage(const QString& name, const QString& designCaption, const QString& pageTitle,
               const Buttons& buttons = Buttons{}, QWidget* parent = nullptr);

    // Caption from PageCaption(pageTitle), then a new connection.
    void Form_Load() override;
    // GetPage under the "GetPage Routine" trap. When the database or site
    // has changed since the last activation, the grids go back to their
    // design state first, so no answers of another site stay on show.
    void Form_Activate() override;
    // Closing the window by its frame asks the LeaveForm question first, so
    // unsaved answers are not dropped without a word.
    bool Form_QueryUnload() override;
    // Prints the page as one print job.
    virtual void Printpage() = 0;

    // The unsaved mark: cmdSave's back colour.
    void markUnsaved();
    void clearUnsaved();
    bool isUnsaved() const;

    forms::CommandButton* cmdSave = nullptr;
    forms::CommandButton* cmdNext = nullptr;
    forms::CommandButton* cmdPrevious = nullptr;
    forms::CommandButton* cmdMenu = nullptr;
    forms::CommandButton* cmdPrintPage = nullptr;
    QLabel* lblTab = nullptr;
    QLabel* lblEnter = nullptr;

protected:
    // By default the page's tables (addTable) in order: each loaded, or
    // saved, in turn. A page with its own steps overrides them.
    virtual void GetPage();
    virtual void SavePage();

    // A table the default GetPage and SavePage walk; returns it for more
    // settings. The grids it names must be watched (design state, mark).
    GridTable& addTable(GridTable table);
    const std::vector<GridTable>& tables() const { return tables_; }

    // Pages that work on the connection the window before them opened.
    void setOpensConnection(bool on) { opensConnection_ = on; }

    // Runs body as one print job (print::Job): an error inside ends the job
    // without a report and nothing half drawn is printed.
    void printJob(const std::function<void()>& body);
    // The orientation of the page's print jobs: portrait unless set.
    void setPrintOrientation(print::Orientation o) { printOrientation_ = o; }
    print::Orientation printOrientation() const { return printOrientation_; }

    // Puts every watched grid back to its design state and drops the mark.
    void resetToDesign();

    // Runs body; a platform or database error is reported with this window's
    // name, the error's description, the procedure text and its number.
    // Returns whether body completed.
    bool trap(const QString& procedure, const std::function<void()>& body);

    // Save: storePage; a page that checks its answers first overrides it.
    virtual void onSave();
    // SavePage in one transaction under "SavePage Routine"; the mark is
    // cleared only when it went through. Returns whether it did.
    bool storePage();
    // Print Page: the printer dialog, then Printpage, under "Print Routine".
    virtual void onPrintPage();
    // LeaveForm(cmdSave, this); when it allows, shows target. menu sets the
    // main menu's EditMode to "Edit" first.
    bool leaveTo(const QString& target, bool menu = false);
    // Default targets of Next, Previous and Menu (Menu goes to frmMainMenu).
    void setTargets(const QString& next, const QString& previous);

    // A grid's Change sets the unsaved mark.
    void watch(grid::SurveyGrid* g);

    // The heading of every page print: Times New Roman 12 bold, at x 500
    // y 130 the label and the campus EMIS number, an empty line, at x 500 the
    // title line, an empty line, bold off.
    void printHeading(const QString& emisLabel, const QString& title);
    // Draws page 1 of a grid at left, top down to the printer's width/height.
    void drawGrid(const grid::SurveyGrid* g, double left, double top);

    // Widgets of the grid frame, added below what is there: a label (word
    // wrapped), a one-cell banner grid, and a page grid that marks the page
    // unsaved on Change.
    QLabel* addLabel(const QString& text, bool bold = false, Colours::Bgr colour = Colours::Black);
    grid::SurveyGrid* addBanner(const QString& text);
    grid::SurveyGrid* addGrid(const grid::GridLayout& layout);
    // No taller than its rows, so the widgets below follow close.
    static void fitHeight(grid::SurveyGrid* g);

    // The frames: add the page's widgets to gridArea.
    QFrame* gridFrame = nullptr;
    QVBoxLayout* gridArea = nullptr;
    QFrame* buttonFrame = nullptr;
    QVBoxLayout* buttonArea = nullptr;

private:
    QString pageTitle_;
    QString next_, previous_;
    bool opensConnection_ = true;
    print::Orientation printOrientation_ = print::Portrait;
    std::vector<GridTable> tables_;
    std::vector<std::pair<grid::SurveyGrid*, grid::GridLayout>> designs_;
    // The database and site whose answers the grids hold, once loaded.
    std::optional<std::pair<QString, SiteKey>> shown_;
};

// A table's title row: its number in (col, 1) and its heading beside it,
// merged up to lastCol.
void tableTitle(grid::GridLayoutBuilder& b, int col, const QString& number, const QString& heading, int lastCol);

// Total formulas of a block: for each row of row..row2 the sum of its
// columns col..col2 in totalCol; for each column of col..col2 the sum of its
// rows row..row2 in totalRow.
void sumRows(grid::GridLayoutBuilder& b, int col, int col2, int row, int row2, int totalCol);
void sumColumns(grid::GridLayoutBuilder& b, int col, int col2, int row, int row2, int totalRow);

// The control-total colour check: green when the number of the grand-total
// cell's text equals the number of the control total, red otherwise.
void CheckControlTotal(grid::SurveyGrid* g, int col, int row, double controlTotal);
// The same with the control total as the text of its box.
void CheckControlTotal(grid::SurveyGrid* g, int col, int row, const QString& controlTotalText);

} // namespace institution
