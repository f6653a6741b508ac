/*
 * Runs a questionnaire page from construction to closing: it builds the frames and buttons from
 * the declared settings, loads stored answers into grids, saves them back, prints them and moves
 * on to another window. Activation resets the grids when the database or keys have changed, then
 * loads and fills the control totals. The reads recorded in reads_ during loading are what a save
 * compares with the file inside its transaction, so a save depends on a complete load before it.
 * Errors from the page's steps mostly end in one trap that reports them and turns them into a
 * false result. The free functions at the end serve page construction, writing table titles and
 * total formulas into grid layouts.
 */
#include "survey/SurveyPage.h"

#include "platform/messages/MessageBox.h"
#include "platform/print/Printer.h"
#include "core/CaptureContext.h"
#include "core/modExtendedMsgBox.h"
#include "core/modGeneral.h"
#include "survey/Questionnaire.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace survey {

// Only a platform::Error carries a description of its own; for other exceptions the bytes of
// what() are read in the system's local encoding.
QString errorDescription(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const platform::Error*>(&e))
        return error->description();
    return QString::fromLocal8Bit(e.what());
}

// The base takes the name before declared is moved into spec_. next_ and previous_ then look up
// spec_.name, so spec_ must stay declared ahead of them in the class: members are initialised in
// declaration order.
SurveyPage::SurveyPage(PageSpec declared, QWidget* parent)
    : forms::Form(declared.name, parent), spec_(std::move(declared)),
      next_{questionnaire::next(spec_.name)}, previous_{questionnaire::previous(spec_.name)},
      menu_{QString::fromLatin1(questionnaire::MainMenu), true, true}
{
    setWindowTitle(spec_.designCaption);

    auto* outer = new QHBoxLayout(this);
    gridFrame = new QFrame(this);
    gridFrame->setFrameShape(QFrame::StyledPanel);
    // The page's widgets stack from the top; what is left stays below them.
    auto* column = new QVBoxLayout(gridFrame);
    gridArea = new QVBoxLayout;
    column->addLayout(gridArea);
    column->addStretch(1);
    buttonFrame = new QFrame(this);
    buttonFrame->setFrameShape(QFrame::StyledPanel);
    buttonArea = new QVBoxLayout(buttonFrame);
    outer->addWidget(gridFrame, 1);
    outer->addWidget(buttonFrame, 0);

    const PageButtons& b = spec_.buttons;
    // An empty caption yields nullptr, which is why the cmd pointers are tested before use
    // elsewhere. A button outside the button frame gets gridFrame as parent but no place in a
    // layout; the page has to position it.
    auto add = [this](const QString& caption, bool inFrame, auto handler) -> forms::CommandButton* {
        if (caption.isEmpty())
            return nullptr;
        auto* button = new forms::CommandButton(caption, inFrame ? buttonFrame : gridFrame);
        if (inFrame)
            buttonArea->addWidget(button);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    cmdSave = add(b.save, b.saveInButtonFrame, [this] { storePage(); });
    // next_ is read when the button is clicked, not here, so a setNext call later in a derived
    // constructor still takes effect. The same holds for previous_ and menu_.
    cmdNext = add(b.next, true, [this] { leave(next_); });
    cmdPrevious = add(b.previous, true, [this] { leave(previous_); });
    cmdMenu = add(b.menu, true, [this] { leave(menu_); });
    cmdPrintPage = add(b.print, true, [this] { onPrintPage(); });

    lblTab = new QLabel(QStringLiteral("TAB button to move between controls"), buttonFrame);
    lblEnter = new QLabel(QStringLiteral("ENTER to move between cells on grids"), buttonFrame);
    for (QLabel* l : {lblTab, lblEnter}) {
        l->setWordWrap(true);
        buttonArea->addWidget(l);
    }
    // This stretch must remain the last item of the frame, because addControlTotal inserts the
    // legend at count minus one.
    buttonArea->addStretch(1);
}

SurveyPage::~SurveyPage() = default;

void SurveyPage::Form_Load()
{
    if (spec_.captionAtLoad)
        setWindowTitle(caption());
    if (spec_.connection == OpensConnection::AtLoad)
        core::OpenDatabaseConnection();
}

// Runs without handling errors itself; activate decides how they are told. A failure while
// connecting or placing the cursor also leaves loaded_ false, but does not fill loadError_.
void SurveyPage::activationSteps()
{
    if (spec_.connection == OpensConnection::AtActivation)
        core::OpenDatabaseConnection();
    if (firstCell_) {
        auto [g, col, row] = *firstCell_;
        placeCursor(g, col, row);
    }
    try {
        beforeLoad();
        GetPage();
    } catch (const std::exception& e) {
        loadError_ = errorDescription(e);
        // Rethrown so that activate reports it; the text kept in loadError_ serves a later attempt
        // to save.
        throw;
    }
    // The answers are on screen: a total that fails from here on is
    // reported and leaves them savable.
    loaded_ = true;
    fillControlTotals();
}

void SurveyPage::fillControlTotals()
{
    // Every box is filled before the first check runs, so a check that throws cannot leave later
    // boxes empty.
    for (const auto& t : totals_)
        t->fill();
    for (const auto& t : totals_)
        t->check();
}

bool SurveyPage::activate()
{
    // A window that stayed loaded must not carry one site's (or one staff
    // member's) answers into another's: the load only writes cells that
    // have rows, so the grids start again from design.
    const std::pair<QString, db::Params> now{core::ctx().DatabasePath, keys().values()};
    // The first activation has nothing to reset. Returning under the same database and keys keeps
    // the grids and loads over them, while a change of either one clears them first.
    if (shown_ && *shown_ != now)
        resetToDesign();
    // Set before the load, so a load that stops halfway also counts as belonging to these keys,
    // and its partial answers are cleared when the keys change.
    shown_ = now;
    loaded_ = false;
    loadError_.clear();
    // The plain branch below does not pass through trap, which has a Reporting of its own, so this
    // one covers both ways of loading.
    PageReads::Reporting reporting(reads_);
    if (spec_.plainLoadErrors) {
        try {
            activationSteps();
        } catch (const std::exception& e) {
            msg::PlainMsgBox(errorDescription(e));
        }
    } else {
        trap(spec_.loadProcedure, [this] { activationSteps(); });
    }
    // The trap's own result would not do here: when a control total fails after the load, the trap
    // returns false but loaded_ is true and the answers can still be saved.
    return loaded_;
}

void SurveyPage::Form_Activate()
{
    activate();
    afterActivate();
}

bool SurveyPage::activateUnseen()
{
    // The result is taken before afterActivate, which also runs after a failed load and does not
    // alter what is returned.
    const bool loaded = activate();
    afterActivate();
    return loaded;
}

// Both conditions are needed: loaded_ covers the last activation, while a failed table can also be
// recorded by a read in a handler long after the activation succeeded.
bool SurveyPage::answersRead() const { return loaded_ && reads_.failedTable().isEmpty(); }

QString SurveyPage::caption() const { return core::PageCaption(spec_.pageTitle); }

bool SurveyPage::Form_QueryUnload() { return core::MayLeaveUnsaved(cmdSave); }

// A page without declared tables returns before asking for the connection or keys. Otherwise the
// keys are read once, so that all tables load under the same ones.
void SurveyPage::GetPage()
{
    if (tables_.empty())
        return;
    auto& conn = core::SurveyConnection();
    const Keys k = keys();
    for (const GridTable& t : tables_)
        t.load(conn, k);
}

// Does not commit: saveOverWhatWasRead holds the transaction around it, so an exception from one
// table also undoes the tables written before it.
void SurveyPage::SavePage()
{
    if (tables_.empty())
        return;
    auto& conn = core::SurveyConnection();
    const Keys k = keys();
    for (const GridTable& t : tables_)
        t.save(conn, k);
}

void SurveyPage::setFirstCell(grid::SurveyGrid* g, int col, int row) { firstCell_.emplace(g, col, row); }

// The reference points into a vector that may move its elements when it grows, so finish the
// settings of one table before adding the next.
GridTable& SurveyPage::addTable(GridTable table)
{
    tables_.push_back(std::move(table));
    return tables_.back();
}

ControlTotal* SurveyPage::addControlTotal(ControlTotalSpec declared)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(declared.label, gridFrame);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* box = new QLineEdit(gridFrame);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(bold);
    box->setMaximumWidth(twips(1500));
    box->setAccessibleName(declared.label);
    label->setBuddy(box);
    row->addStretch(1);
    row->addWidget(label);
    row->addWidget(box);
    gridArea->addLayout(row);
    if (!lblLegend) {
        lblLegend = new QLabel(ControlTotalLegend, buttonFrame);
        lblLegend->setWordWrap(true);
        lblLegend->setFont(bold);
        lblLegend->setStyleSheet(QStringLiteral("color: %1").arg(Colours::toQColor(Colours::DarkRed).name()));
        // As wide as the buttons above it, however long: the grids keep the
        // width of the window.
        QSizePolicy narrow(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // A new QSizePolicy has this off, and without it the layout would not give the wrapped
        // text the extra height it needs when the frame is narrow.
        narrow.setHeightForWidth(true);
        lblLegend->setSizePolicy(narrow);
        // Below the hints, above the stretch that closes the frame.
        buttonArea->insertWidget(buttonArea->count() - 1, lblLegend);
    }
    // declared is moved only now, after its label has been used above. The returned pointer stays
    // valid as more totals are added, since the vector holds owners and not the objects
    // themselves.
    totals_.push_back(std::make_unique<ControlTotal>(std::move(declared), label, box));
    return totals_.back().get();
}

void SurveyPage::setPrint(PrintSpec declared) { print_ = std::move(declared); }

void SurveyPage::markUnsaved()
{
    if (cmdSave)
        cmdSave->setBackColor(Colours::Yellow);
}

void SurveyPage::clearUnsaved()
{
    if (cmdSave)
        cmdSave->setBackColor(Colours::ButtonFace);
}

// A page without a save button never counts as unsaved.
bool SurveyPage::isUnsaved() const { return cmdSave && cmdSave->isYellow(); }

db::Connection& openConnection()
{
    auto& c = core::ctx();
    // The null test comes first so that the other two are asked only of an existing connection.
    // One that is open to a different file than DatabasePath is replaced too.
    if (!c.SurveyConnection || !c.SurveyConnection->isOpen() || c.SurveyConnection->path() != c.DatabasePath)
        core::OpenDatabaseConnection();
    return core::SurveyConnection();
}

bool trapErrors(const QString& location, const QString& procedure, const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const platform::Error*>(&e);
        // Exceptions that are not platform errors are reported with number 0.
        core::ShowErrorReport(location, errorDescription(e), procedure, error ? double(error->number()) : 0);
    }
    return false;
}

bool SurveyPage::trap(const QString& procedure, const std::function<void()>& body)
{
    // Copied first: a body may unload this window.
    const QString location = formName();
    // What the page's handlers read and write is what its save compares.
    PageReads::Reporting reporting(reads_);
    return trapErrors(location, procedure, body);
}

void SurveyPage::onUserCellEnter(grid::SurveyGrid* g, std::function<void(int col, int row)> handler)
{
    // The counter is tested when the signal arrives, so one connection serves both the user's
    // moves and the page's own.
    connect(g, &grid::SurveyGrid::CellEnter, this, [this, handler = std::move(handler)](int col, int row) {
        if (placingCursor_ == 0)
            handler(col, row);
    });
}

void SurveyPage::placeCursor(grid::SurveyGrid* g, int col, int row)
{
    // A counter and not a flag, so that calls may nest: a placement inside resetToDesign goes from
    // 1 to 2 and back to 1, and the handlers stay quiet until the outer step ends.
    ++placingCursor_;
    g->SetActiveCell(col, row);
    --placingCursor_;
}

bool SurveyPage::storePage()
{
    // The grids do not show everything stored: a save would replace answers
    // the user never saw.
    if (!answersRead()) {
        tellNotRead();
        return false;
    }
    if (!answersAccepted())
        return false;
    // Refreshes the colours only; no result is looked at, so totals that disagree do not stop the
    // save.
    for (const auto& t : totals_)
        t->check();
    // One transaction: a failing statement leaves the stored rows as they
    // were, and the mark stays until a save has gone through.
    bool stored = false;
    // Two results are needed: completed is false when an error was reported, while stored is false
    // when the save was refused or the user declined. Either way the unsaved mark stays.
    const bool completed = trap(spec_.saveProcedure, [&] { stored = saveOverWhatWasRead(); });
    if (!completed || !stored)
        return false;
    clearUnsaved();
    afterSave();
    return true;
}

bool SurveyPage::saveOverWhatWasRead()
{
    db::Connection& conn = core::SurveyConnection();
    // What the save writes counts as read only once it is committed.
    struct Writes {
        PageReads& reads;
        bool committed = false;
        // Runs on every way out, including an exception on its way to trap, so writes that were
        // never committed do not pass for answers read.
        ~Writes()
        {
            if (!committed)
                reads.dropWrites();
        }
    } writes{reads_};
    // Each round is a whole new transaction. Say the page read A and another program stored B: the
    // user is asked, B is accepted as the state to compare with, and the next round finds B
    // unchanged and saves. Had C been stored meanwhile, that round would ask again.
    for (;;) {
        PageReads::Comparison compared;
        QString refused;
        try {
            // The write lock from the start: nobody can save between the
            // comparison and the rows that replace what was compared.
            db::Transaction t(conn);
            // The reason is kept in a variable outside the try, so the message appears only after
            // the transaction has ended.
            refused = saveRefusal(conn);
            if (refused.isEmpty()) {
                compared = reads_.compare(conn);
                if (!compared.changed) {
                    SavePage();
                    // Comes before the commit, so an exception thrown by the page's own step
                    // undoes the rows of SavePage as well.
                    savedInTransaction(conn);
                    t.Commit();
                    // Only after Commit has returned: if the commit throws, this is skipped and
                    // the guard drops the recorded writes.
                    reads_.commitWrites(conn);
                    writes.committed = true;
                    return true;
                }
            }
            // Rolled back here: the file is not held while the user decides.
        } catch (const NotShown& unshown) {
            // Rolled back: nothing of this try is stored.
            reads_.dropWrites();
            if (!core::AskUserQuestion(unshown.question()))
                return false;
            // The next round starts with a fresh transaction and repeats the refusal check and the
            // comparison, as the file may have changed while the question was open.
            unshown.accept();
            continue;
        }
        if (!refused.isEmpty()) {
            core::ShowUserMessage(refused);
            return false;
        }
        // Reached only when the comparison found a change; an unchanged file has already led to a
        // save and a return.
        if (!core::AskUserQuestion(ChangedSinceReadQuestion))
            return false;
        // Replace what the file held when compared; a save by someone else
        // while the question was open is asked about again.
        reads_.accept(std::move(compared));
    }
}

void SurveyPage::tellNotRead() const
{
    // The error that stopped the load takes precedence over the name of a failed table. When
    // neither is known, the brackets are left out of the message.
    QString what = loadError_;
    if (what.isEmpty())
        what = reads_.failedTable();
    core::ShowUserMessage(
        QStringLiteral("The answers stored for this page could not all be read") +
        (what.isEmpty() ? QString() : QStringLiteral(" (") + what + QLatin1Char(')')) +
        QStringLiteral(", so saving now would replace answers that are not shown. Nothing has been saved: the "
                       "stored answers are kept as they are.\r\n\r\nClose the page and open it again to load "
                       "them, then save your changes."));
}

void SurveyPage::onPrintPage()
{
    // An exception from the dialog skips the print. Errors inside the print itself get this far
    // only when the page declares errorsReachCaller.
    trap(QStringLiteral("Print Routine"), [this] {
        if (spec_.printerDialog)
            print::PrinterDialog::ShowPrinter(this);
        Printpage();
    });
}

bool SurveyPage::leave(const Leave& where)
{
    // Nowhere to go yet (a window not in this build): stay rather than
    // close the only window.
    if (where.target.isEmpty() || !forms::Registry::instance().has(where.target))
        return false;
    // where usually refers to next_, previous_ or menu_ of this very window, so it must be copied
    // before Unload.
    const Leave to = where;  // leaving destroys this window
    if (to.asks) {
        // With a question of its own, a page without unsaved answers leaves unasked.
        const bool mayGo = to.question.isEmpty() ? core::MayLeaveUnsaved(cmdSave)
                                                 : !isUnsaved() || core::AskUserQuestion(to.question);
        if (!mayGo)
            return false;
    }
    // Comes after the question, so a user who decides to stay has not caused anything to be handed
    // to the target.
    if (to.handOver) {
        forms::Form* target = forms::form(to.target);
        if (!target || !to.handOver(*target))
            return false;
    }
    // From here on only the local copy and global state may be used, no members of the page.
    Unload();
    if (to.toMenu)
        core::ctx().EditMode = QStringLiteral("Edit");
    forms::showForm(to.target);
    return true;
}

void SurveyPage::watch(grid::SurveyGrid* g, Marks marks)
{
    // Keeps the layout as it is at this moment; resetToDesign returns to it, so later changes to
    // the grid are not part of the design state.
    designs_.emplace_back(g, g->gridLayout());
    if (marks == Marks::Unsaved)
        connect(g, &grid::SurveyGrid::Change, this, [this](int, int) { markUnsaved(); });
}

QLabel* SurveyPage::addLabel(const QString& text, bool bold, Colours::Bgr colour)
{
    auto* l = new QLabel(text, gridFrame);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    // Black sets no style sheet, which leaves the label the text colour of its palette.
    if (colour != Colours::Black)
        l->setStyleSheet(QStringLiteral("color: %1").arg(Colours::toQColor(colour).name()));
    gridArea->addWidget(l);
    return l;
}

// A text with two line breaks counts as three lines and gets a row three default heights tall. The
// grid is not passed to watch, so it neither sets the unsaved mark nor is put back by
// resetToDesign.
grid::SurveyGrid* SurveyPage::addBanner(const QString& text, Colours::Bgr backColour)
{
    grid::GridLayoutBuilder b(1, 1);
    b.hideHeaders().lockAll().colWidth(1, 124).bold({1, 1, 1, 1}).text(1, 1, text);
    if (backColour != Colours::White)
        b.backColor({1, 1, 1, 1}, backColour);
    // A banner of several lines is as tall as its lines.
    if (const qsizetype lines = text.count(QLatin1Char('\n')) + 1; lines > 1)
        b.rowHeight(1, b.layout().defaultRowHeight * double(lines));
    auto* g = new grid::SurveyGrid(b.build(), gridFrame);
    fitHeight(g);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The banner's one cell spans the frame, however wide the window is.
    g->horizontalHeader()->setStretchLastSection(true);
    gridArea->addWidget(g);
    return g;
}

grid::SurveyGrid* SurveyPage::makeGrid(const grid::GridLayout& layout, Marks marks)
{
    auto* g = new grid::SurveyGrid(layout, gridFrame);
    fitHeight(g);
    watch(g, marks);
    return g;
}

grid::SurveyGrid* SurveyPage::addGrid(const grid::GridLayout& layout, Marks marks)
{
    grid::SurveyGrid* g = makeGrid(layout, marks);
    gridArea->addWidget(g);
    return g;
}

void SurveyPage::useThinMargins(int side)
{
    layout()->setContentsMargins(4, 4, 4, 4);
    gridFrame->layout()->setContentsMargins(side, 4, side, 4);
}

// With a frame width of 1, a header of 20 and three rows of 20, the height is 4 + 20 + 60 = 84.
// rowsShown must not exceed the grid's rows; 0 takes the length of all rows.
void SurveyPage::fitHeight(grid::SurveyGrid* g, int rowsShown, int minTwips)
{
    int h = 2 * g->frameWidth() + 2;
    // isHidden and not isVisible, because before the window is shown isVisible is false even for a
    // header that will appear.
    if (!g->horizontalHeader()->isHidden())
        h += g->horizontalHeader()->height();
    if (rowsShown > 0) {
        for (int r = 0; r < rowsShown; ++r)
            h += g->rowHeight(r);
    } else {
        h += g->verticalHeader()->length();
    }
    g->setMaximumHeight(h);
    // Tall grids scroll inside a window of the designed size.
    g->setMinimumHeight(std::min(h, twips(minTwips)));
}

// Call after fitHeight: a minimum below the maximum is the sign that the grid may scroll. On a
// grid with Qt's default limits that test is true, and room for the scroll bar is added
// regardless.
void SurveyPage::fitWidth(grid::SurveyGrid* g)
{
    int w = 2 * g->frameWidth() + g->horizontalHeader()->length();
    if (!g->verticalHeader()->isHidden())
        w += g->verticalHeader()->width();
    if (g->minimumHeight() < g->maximumHeight())
        w += g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    g->setMinimumWidth(w);
}

void SurveyPage::resetToDesign()
{
    ++placingCursor_;
    for (auto& [g, layout] : designs_)
        g->setLayout(layout);
    --placingCursor_;
    for (const GridTable& t : tables_)
        t.reset();
    for (const auto& t : totals_)
        t->box()->clear();
    // After the grids and tables, so that a mark set while they are put back is dropped too.
    clearUnsaved();
    // Nothing is read until the next activation.
    reads_.forget();
    loaded_ = false;
    loadError_.clear();
}

void SurveyPage::Printpage()
{
    // Heading and grids are drawn in one job, so an error in a later grid also discards the
    // heading.
    printJob([this] {
        const QString first = print_.firstLine ? print_.firstLine()
                                               : print_.emisLabel + core::emisText(core::ctx().CampusEmis);
        printHeadingLines(first, print_.title, print_.firstLineX);
        for (const PrintedGrid& g : print_.grids)
            drawGrid(g.grid, g.left, g.top);
    });
}

void SurveyPage::printHeading(const QString& emisLabel, const QString& title)
{
    printHeadingLines(emisLabel + core::emisText(core::ctx().CampusEmis), title, 500);
}

void headingFont(double x, double y)
{
    auto& p = print::printer();
    p.FontSize = 12;
    p.FontBold = true;
    p.FontName = QStringLiteral("Times New Roman");
    p.CurrentX = x;
    p.CurrentY = y;
}

void SurveyPage::printHeadingLines(const QString& firstLine, const QString& title, double firstX)
{
    headingFont(firstX, 130);
    auto& p = print::printer();
    p.Print(firstLine);
    p.Print();
    // The title starts at 500 even when the first line was given another position.
    p.CurrentX = 500;
    p.Print(title);
    p.Print();
    // Only bold is switched off; the font name and size stay set on the shared printer.
    p.FontBold = false;
}

void SurveyPage::drawGrid(const grid::SurveyGrid* g, double left, double top)
{
    auto& p = print::printer();
    g->OwnerPrintDraw(p, left, top, p.Width(), p.Height(), 1);
}

// An exception skips EndDoc. Unless errorsReachCaller is set it ends here, and the caller cannot
// tell that nothing was printed.
void SurveyPage::printJob(const std::function<void()>& body)
{
    try {
        // Every page print sets its own orientation, so a landscape page
        // printed before never leaves this one cut off.
        print::Job job(print_.orientation);
        body();
        job.EndDoc();
    } catch (const std::exception&) {
        // The job has been aborted by its guard.
        if (print_.errorsReachCaller)
            throw;
    }
}

void tableTitle(grid::GridLayoutBuilder& b, int col, const QString& number, const QString& heading, int lastCol)
{
    // With col 1 and lastCol 8, the number goes to column 1 and the heading to column 2, merged
    // through column 8.
    b.text(col, 1, number).text(col + 1, 1, heading).merge(col + 1, 1, lastCol, 1);
}

void sumRows(grid::GridLayoutBuilder& b, int col, int col2, int row, int row2, int totalCol)
{
    // For columns 2 to 4, row 3 gets SUM(C2R3:C4R3) in totalCol. totalCol must lie outside the
    // summed columns, or the formula would include its own cell.
    for (int r = row; r <= row2; ++r)
        b.formula(totalCol, r, QStringLiteral("SUM(C%1R%3:C%2R%3)").arg(col).arg(col2).arg(r));
}

void sumColumns(grid::GridLayoutBuilder& b, int col, int col2, int row, int row2, int totalRow)
{
    // For rows 3 to 7, column 2 gets SUM(C2R3:C2R7) in totalRow, which must lie outside those
    // rows. An empty range, with col2 below col, writes nothing.
    for (int c = col; c <= col2; ++c)
        b.formula(c, totalRow, QStringLiteral("SUM(C%1R%2:C%1R%3)").arg(c).arg(row).arg(row2));
}

} // namespace survey
