#pragma once
// The frame every questionnaire page shares, and the steps it lives
// through. A page declares at construction what is its own (PageSpec: its
// buttons and their captions, where they lead and whether leaving asks,
// its connection, its procedure texts; then its grids and whether they
// mark the page unsaved, the first cell of its activation, its tables and
// records, its control totals, its print) and the engine does the rest:
// caption and connection at load; at activation the design state for
// another site, the first cell, the load, then the control totals and the
// colour check; the unsaved mark; Save in one transaction, and only over
// the answers the page read (a page may refuse it first, and a record
// never replaces a stored one the page does not show without the user's
// word); leaving through LeaveForm; Print Page through
// the printer dialog; the error trap that reports with the window's own
// name.
//
// A page saves only over what it read. An activation whose load failed
// leaves the page unable to save until a later one reads everything it
// shows (its save would replace stored answers the grids do not show). And
// the save compares, inside its transaction, the rows its loads read with
// the file: when another program, or another window of this one, has saved
// over them since, the user is asked before they are replaced.
#include "platform/db/DbError.h"
#include "platform/forms/Form.h"
#include "platform/grid/SurveyGrid.h"
#include "platform/print/Printer.h"
#include "survey/ControlTotal.h"
#include "survey/GridTable.h"
#include "survey/Keys.h"
#include "survey/PrintUnseen.h"
#include "survey/StoredRows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace survey {

// Where a button leads: the window it shows, whether LeaveForm asks first
// when the page holds unsaved answers, and whether it is the main menu
// (which then opens in Edit mode). An empty target: the button stays put.
// handOver, when set, is given the target (loaded, not yet shown) before
// this page closes: a staff page passes its key on. Its false keeps this
// page open and shows nothing. A leave with a question of its own asks that
// one (AskUserQuestion) instead of the LeaveForm question.
struct Leave {
    QString target;
    bool asks = true;
    bool toMenu = false;
    std::function<bool(forms::Form& target)> handOver = {};
    QString question = {};
};

// The buttons of the right frame, by caption; an empty caption means the
// page has no such button. A page whose save button stands among its own
// widgets (the hostel page) places cmdSave itself.
struct PageButtons {
    QString save = QStringLiteral("Save");
    QString next = QStringLiteral("Next Page");
    QString previous = QStringLiteral("Previous Page");
    QString menu = QStringLiteral("Menu");
    QString print = QStringLiteral("Print Page");
    bool saveInButtonFrame = true;
};

// When the page opens its connection: at load (most pages), at every
// activation, or never (it works on the one the window before it opened).
enum class OpensConnection { AtLoad, AtActivation, Never };

struct PageSpec {
    QString name;           // the window's name: "frmPage8"
    QString designCaption;  // the caption until the load sets it
    QString pageTitle;      // passed to PageCaption
    PageButtons buttons{};
    OpensConnection connection = OpensConnection::AtLoad;
    bool captionAtLoad = true;
    QString loadProcedure = QStringLiteral("GetPage Routine");
    QString saveProcedure = QStringLiteral("SavePage Routine");
    // Print Page asks for the printer first; false prints at once on the
    // current printer.
    bool printerDialog = true;
    // A load error is told in a plain message box (its description only)
    // instead of the error report.
    bool plainLoadErrors = false;
};

// Whether a grid's Change sets the unsaved mark.
enum class Marks { Unsaved, Nothing };

// The page print: the heading's two lines, the grids with their places,
// the orientation, and whether an error inside ends the print quietly (the
// rule) or reaches the caller.
struct PrintedGrid {
    const grid::SurveyGrid* grid;
    double left, top;
};
struct PrintSpec {
    QString emisLabel = QStringLiteral(" Campus EMIS NUMBER: ");
    QString title;
    std::vector<PrintedGrid> grids;
    print::Orientation orientation = print::Portrait;
    bool errorsReachCaller = false;
    // The heading's first line when it is more than the label and the
    // campus EMIS number (a staff page adds the staff member's ID), read
    // at each print, and where that line starts.
    std::function<QString()> firstLine = {};
    double firstLineX = 500;
};

class SurveyPage : public forms::Form, public virtual UnseenPage {
    Q_OBJECT
public:
    explicit SurveyPage(PageSpec declared, QWidget* parent = nullptr);
    ~SurveyPage() override;

    // The caption from PageCaption(pageTitle) and the connection, as declared.
    void Form_Load() override;
    // The activation's steps under the page's load procedure trap.
    void Form_Activate() override;
    // Whether the last activation read everything the page shows (and no
    // load since has failed): only then does Save store anything.
    bool answersRead() const;
    // Closing the window by its frame asks the LeaveForm question first, so
    // unsaved answers are not dropped without a word.
    bool Form_QueryUnload() override;
    // Prints the page as one print job: the declared heading and grids.
    virtual void Printpage();

    // Driven without being shown (the campus print): the same steps, their
    // errors reported by the page as when it is opened; false when the load
    // failed (then the page has nothing to print).
    bool activateUnseen() override;
    void printUnseen() override { Printpage(); }
    void backToDesign() override { resetToDesign(); }

    // The unsaved mark: cmdSave's back colour.
    void markUnsaved();
    void clearUnsaved();
    bool isUnsaved() const;

    const QString& pageTitle() const { return spec_.pageTitle; }
    const std::vector<std::unique_ptr<ControlTotal>>& controlTotals() const { return totals_; }
    // The keys the page loads and saves under, read afresh at each call.
    virtual Keys keys() const { return Keys::current(); }

    forms::CommandButton* cmdSave = nullptr;
    forms::CommandButton* cmdNext = nullptr;
    forms::CommandButton* cmdPrevious = nullptr;
    forms::CommandButton* cmdMenu = nullptr;
    forms::CommandButton* cmdPrintPage = nullptr;
    QLabel* lblTab = nullptr;
    QLabel* lblEnter = nullptr;
    // The legend beside the control totals; nullptr on a page without any.
    QLabel* lblLegend = nullptr;

protected:
    // ---- declared at construction -------------------------------------------
    // Next, Previous and Menu. Next and Previous follow the questionnaire
    // order unless a page says otherwise; Menu goes to the main menu.
    void setNext(Leave leave) { next_ = std::move(leave); }
    void setPrevious(Leave leave) { previous_ = std::move(leave); }
    void setMenu(Leave leave) { menu_ = std::move(leave); }
    // The cell the cursor goes to at each activation.
    void setFirstCell(grid::SurveyGrid* g, int col, int row);
    // A table the load and save walk, in order; returns it for more settings.
    virtual GridTable& addTable(GridTable table);
    // A control total: its label and box at this place of the grid frame,
    // the legend in the button frame with the first one.
    ControlTotal* addControlTotal(ControlTotalSpec declared);
    void setPrint(PrintSpec declared);

    // Widgets of the grid frame, added below what is there: a label (word
    // wrapped), a one-cell banner grid (on white unless said otherwise), and
    // a page grid.
    QLabel* addLabel(const QString& text, bool bold = false, Colours::Bgr colour = Colours::Black);
    grid::SurveyGrid* addBanner(const QString& text, Colours::Bgr backColour = Colours::White);
    grid::SurveyGrid* addGrid(const grid::GridLayout& layout, Marks marks = Marks::Unsaved);
    // A grid placed by the page itself (beside another widget), kept with
    // the others for the design state and the mark.
    grid::SurveyGrid* makeGrid(const grid::GridLayout& layout, Marks marks = Marks::Unsaved);
    // Thin margins round the frames, for a page whose grids fill its
    // designed size: 4 pixels, and `side` left and right inside the grid frame.
    void useThinMargins(int side = 6);
    // No taller than its rows (or its first rowsShown), so the widgets below
    // follow close, and at least minTwips tall where that is less.
    static void fitHeight(grid::SurveyGrid* g, int rowsShown = 0, int minTwips = 11100);
    // At least as wide as its shown columns (and the scroll bar beside them
    // when fitHeight left it scrolling), so that the frames beside it never
    // squeeze it into scrolling sideways.
    static void fitWidth(grid::SurveyGrid* g);

    // ---- the steps ------------------------------------------------------------
    // The load and store of the page's answers: by default the declared
    // tables in order. A page with steps of its own overrides them; they
    // run under the traps and the transaction of the engine.
    virtual void GetPage();
    virtual void SavePage();
    // The control totals of the activation, after the load: the declared
    // boxes filled from their sources and their cells coloured. A page with
    // a total of its own adds it here, so that a failing total leaves the
    // loaded answers on screen and savable.
    virtual void fillControlTotals();
    // After the trapped activation, whatever its outcome.
    virtual void afterActivate() {}
    // After a save that went through.
    virtual void afterSave() {}
    // Checks the answers before a save; false stops it (the page has shown
    // its message) and the page keeps its mark.
    virtual bool answersAccepted() { return true; }
    // At each activation, before the load, under its trap.
    virtual void beforeLoad() {}
    // Inside the save's transaction, before anything is compared or
    // written: why the save must not go ahead (told once the transaction
    // has ended; nothing is stored and the page keeps its mark), or empty.
    virtual QString saveRefusal(db::Connection&) { return {}; }
    // Inside the save's transaction, after SavePage has written.
    virtual void savedInTransaction(db::Connection&) {}

    // Save: refused when the page has not read everything it shows; the
    // checks, the control-total colours, then SavePage in one transaction
    // under the save procedure, after asking when another program has
    // saved over what the page read; the mark is cleared only when it went
    // through. Returns whether it did.
    bool storePage();
    // Print Page: the printer dialog (unless the page goes without), then
    // Printpage, under "Print Routine".
    void onPrintPage();
    // Leaves as declared; false when the page stays.
    bool leave(const Leave& where);

    // Runs body; a platform or database error is reported with this window's
    // name, the error's description, the procedure text and its number.
    // Returns whether body completed.
    bool trap(const QString& procedure, const std::function<void()>& body);

    // Printing: runs body as one print job with the page's orientation;
    // an error inside ends the job (nothing half drawn is printed) quietly
    // or passes to the caller, as declared.
    void printJob(const std::function<void()>& body);
    // The heading of every page print: Times New Roman 12 bold, at x 500
    // y 130 the label and the campus EMIS number, an empty line, at x 500 the
    // title line, an empty line, bold off.
    void printHeading(const QString& emisLabel, const QString& title);
    // The same with a first line of the page's own, starting at firstX.
    void printHeadingLines(const QString& firstLine, const QString& title, double firstX);
    // Draws page 1 of a grid at left, top down to the printer's width/height.
    void drawGrid(const grid::SurveyGrid* g, double left, double top);

    // The caption the load sets: PageCaption of the page's title.
    virtual QString caption() const;
    // Puts every grid back to its design state and drops the mark.
    virtual void resetToDesign();

    // The user's entering of a cell of g (keys, mouse, Tab): handler gets
    // its column and row. The cursor placed by the page's own steps (the
    // first cell of the activation, a design state, placeCursor) runs
    // nothing, so a page driven unseen is printed as it was loaded.
    void onUserCellEnter(grid::SurveyGrid* g, std::function<void(int col, int row)> handler);
    // Moves the cursor from code: no onUserCellEnter handler runs.
    void placeCursor(grid::SurveyGrid* g, int col, int row);

    const std::vector<GridTable>& tables() const { return tables_; }
    const PageSpec& declared() const { return spec_; }

    // The frames: add the page's widgets to gridArea.
    QFrame* gridFrame = nullptr;
    QVBoxLayout* gridArea = nullptr;
    QFrame* buttonFrame = nullptr;
    QVBoxLayout* buttonArea = nullptr;

private:
    // The activation's steps with the page's own error handling; whether
    // the load went through.
    bool activate();
    void activationSteps();
    // SavePage in the save's transaction, over what the page read; false
    // when the user chose to keep what another program saved.
    bool saveOverWhatWasRead();
    void tellNotRead() const;
    void watch(grid::SurveyGrid* g, Marks marks);
    // Above zero while the page itself moves a cursor.
    int placingCursor_ = 0;

    PageSpec spec_;
    Leave next_, previous_, menu_;
    std::optional<std::tuple<grid::SurveyGrid*, int, int>> firstCell_;
    PrintSpec print_;
    std::vector<GridTable> tables_;
    std::vector<std::unique_ptr<ControlTotal>> totals_;
    std::vector<std::pair<grid::SurveyGrid*, grid::GridLayout>> designs_;
    // The database and keys whose answers the grids hold, once loaded.
    std::optional<std::pair<QString, db::Params>> shown_;
    // What the loads read; whether the last activation's load went through,
    // and what stopped it when it did not.
    PageReads reads_;
    bool loaded_ = false;
    QString loadError_;
};

// The font of every print's heading, Times New Roman 12 bold, and the
// position of its first line.
void headingFont(double x, double y);

// The connection to the survey database in use: the open one when it is
// open to that database, else a new one (OpenDatabaseConnection, which
// reports its own failure; the caller's statement then fails into its trap).
// For steps that would open a connection of their own at every call, such
// as a search run at each key, where a new one costs more than the search.
db::Connection& openConnection();

// What an error says: a platform or database error's description, else the
// text of the exception.
QString errorDescription(const std::exception& e);

// Runs body; a platform or database error is reported with the window's
// name as the location, the error's description, the procedure text and its
// number. Returns whether body completed. The trap of every page, and of
// the windows that are no pages (a dialog over a page).
bool trapErrors(const QString& location, const QString& procedure, const std::function<void()>& body);

// A table's title row: its number in (col, 1) and its heading beside it,
// merged up to lastCol.
void tableTitle(grid::GridLayoutBuilder& b, int col, const QString& number, const QString& heading, int lastCol);

// Total formulas of a block: for each row of row..row2 the sum of its
// columns col..col2 in totalCol; for each column of col..col2 the sum of its
// rows row..row2 in totalRow.
void sumRows(grid::GridLayoutBuilder& b, int col, int col2, int row, int row2, int totalCol);
void sumColumns(grid::GridLayoutBuilder& b, int col, int col2, int row, int row2, int totalRow);

} // namespace survey
