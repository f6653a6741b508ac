#include "institution/SurveyPage.h"

#include "platform/print/Printer.h"
#include "shell/CaptureContext.h"
#include "shell/modExtendedMsgBox.h"
#include "shell/modGeneral.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>
#include <cmath>

namespace institution {

SurveyPage::SurveyPage(const QString& name, const QString& designCaption, const QString& pageTitle,
                       const Buttons& buttons, QWidget* parent)
    : forms::Form(name, parent), pageTitle_(pageTitle)
{
    setWindowTitle(designCaption);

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

    auto add = [this](bool wanted, const QString& caption, auto handler) -> forms::CommandButton* {
        if (!wanted)
            return nullptr;
        auto* b = new forms::CommandButton(caption, buttonFrame);
        buttonArea->addWidget(b);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    cmdSave = add(buttons.save, QStringLiteral("Save"), [this] { onSave(); });
    cmdNext = add(buttons.next, QStringLiteral("Next Page"), [this] { leaveTo(next_); });
    cmdPrevious = add(buttons.previous, buttons.previousCaption, [this] { leaveTo(previous_); });
    cmdMenu = add(buttons.menu, QStringLiteral("Menu"), [this] { leaveTo(QStringLiteral("frmMainMenu"), true); });
    cmdPrintPage = add(buttons.print, QStringLiteral("Print Page"), [this] { onPrintPage(); });

    lblTab = new QLabel(QStringLiteral("TAB button to move between controls"), buttonFrame);
    lblEnter = new QLabel(QStringLiteral("ENTER to move between cells on grids"), buttonFrame);
    for (QLabel* l : {lblTab, lblEnter}) {
        l->setWordWrap(true);
        buttonArea->addWidget(l);
    }
    buttonArea->addStretch(1);
}

void SurveyPage::Form_Load()
{
    setWindowTitle(shell::PageCaption(pageTitle_));
    if (opensConnection_)
        shell::OpenDatabaseConnection();
}

void SurveyPage::Form_Activate()
{
    // A window that stayed loaded (a campus print, a staff list over it)
    // must not carry one site's answers into another's: the load only
    // writes cells that have rows, so the grids start again from design.
    const auto& c = shell::ctx();
    const std::pair<QString, SiteKey> now{c.DatabasePath, SiteKey::current()};
    if (shown_ && *shown_ != now)
        resetToDesign();
    shown_ = now;
    trap(QStringLiteral("GetPage Routine"), [this] { GetPage(); });
}

bool SurveyPage::Form_QueryUnload() { return shell::MayLeaveUnsaved(cmdSave); }

void SurveyPage::GetPage()
{
    if (tables_.empty())
        return;
    auto& conn = shell::SurveyConnection();
    const SiteKey site = SiteKey::current();
    for (const GridTable& t : tables_)
        t.load(conn, site);
}

void SurveyPage::SavePage()
{
    if (tables_.empty())
        return;
    auto& conn = shell::SurveyConnection();
    const SiteKey site = SiteKey::current();
    for (const GridTable& t : tables_)
        t.save(conn, site);
}

GridTable& SurveyPage::addTable(GridTable table)
{
    tables_.push_back(std::move(table));
    return tables_.back();
}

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

bool SurveyPage::isUnsaved() const { return cmdSave && cmdSave->isYellow(); }

bool SurveyPage::trap(const QString& procedure, const std::function<void()>& body)
{
    // Copied first: a body may unload this window.
    const QString location = formName();
    try {
        body();
        return true;
    } catch (const platform::Error& e) {
        shell::ShowErrorReport(location, e.description(), procedure, double(e.number()));
    } catch (const std::exception& e) {
        shell::ShowErrorReport(location, QString::fromLocal8Bit(e.what()), procedure, 0);
    }
    return false;
}

void SurveyPage::onSave() { storePage(); }

bool SurveyPage::storePage()
{
    // One transaction: a failing statement leaves the stored rows as they
    // were, and the mark stays until a save has gone through.
    const bool saved = trap(QStringLiteral("SavePage Routine"), [this] {
        db::Transaction t(shell::SurveyConnection());
        SavePage();
        t.Commit();
    });
    if (saved)
        clearUnsaved();
    return saved;
}

void SurveyPage::onPrintPage()
{
    trap(QStringLiteral("Print Routine"), [this] {
        print::PrinterDialog::ShowPrinter(this);
        Printpage();
    });
}

bool SurveyPage::leaveTo(const QString& target, bool menu)
{
    // Nowhere to go yet (a page of a later section not in this build): stay
    // rather than close the only window.
    if (target.isEmpty() || !forms::Registry::instance().has(target))
        return false;
    const QString to = target;  // LeaveForm destroys this window
    if (!shell::LeaveForm(cmdSave, this))
        return false;
    if (menu)
        shell::ctx().EditMode = QStringLiteral("Edit");
    forms::showForm(to);
    return true;
}

void SurveyPage::setTargets(const QString& next, const QString& previous)
{
    next_ = next;
    previous_ = previous;
}

void SurveyPage::watch(grid::SurveyGrid* g)
{
    designs_.emplace_back(g, g->gridLayout());
    connect(g, &grid::SurveyGrid::Change, this, [this](int, int) { markUnsaved(); });
}

QLabel* SurveyPage::addLabel(const QString& text, bool bold, Colours::Bgr colour)
{
    auto* l = new QLabel(text, gridFrame);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    if (colour != Colours::Black)
        l->setStyleSheet(QStringLiteral("color: %1").arg(Colours::toQColor(colour).name()));
    gridArea->addWidget(l);
    return l;
}

grid::SurveyGrid* SurveyPage::addBanner(const QString& text)
{
    grid::GridLayoutBuilder b(1, 1);
    b.hideHeaders().lockAll().colWidth(1, 124).bold({1, 1, 1, 1}).text(1, 1, text);
    auto* g = new grid::SurveyGrid(b.build(), gridFrame);
    fitHeight(g);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The banner's one cell spans the frame, however wide the window is.
    g->horizontalHeader()->setStretchLastSection(true);
    gridArea->addWidget(g);
    return g;
}

grid::SurveyGrid* SurveyPage::addGrid(const grid::GridLayout& layout)
{
    auto* g = new grid::SurveyGrid(layout, gridFrame);
    fitHeight(g);
    gridArea->addWidget(g);
    watch(g);
    return g;
}

void SurveyPage::fitHeight(grid::SurveyGrid* g)
{
    int h = g->verticalHeader()->length() + 2 * g->frameWidth() + 2;
    if (!g->horizontalHeader()->isHidden())
        h += g->horizontalHeader()->height();
    g->setMaximumHeight(h);
    // Tall grids scroll inside a window of the usual size.
    g->setMinimumHeight(std::min(h, 740));
}

void SurveyPage::resetToDesign()
{
    for (auto& [g, layout] : designs_)
        g->setLayout(layout);
    clearUnsaved();
}

void SurveyPage::printHeading(const QString& emisLabel, const QString& title)
{
    auto& p = print::printer();
    p.FontSize = 12;
    p.FontBold = true;
    p.FontName = QStringLiteral("Times New Roman");
    p.CurrentX = 500;
    p.CurrentY = 130;
    p.Print(emisLabel + shell::emisText(shell::ctx().CampusEmis));
    p.Print();
    p.CurrentX = 500;
    p.Print(title);
    p.Print();
    p.FontBold = false;
}

void SurveyPage::drawGrid(const grid::SurveyGrid* g, double left, double top)
{
    auto& p = print::printer();
    g->OwnerPrintDraw(p, left, top, p.Width(), p.Height(), 1);
}

void SurveyPage::printJob(const std::function<void()>& body)
{
    try {
        // Every page print sets its own orientation, so a landscape page
        // printed before never leaves this one cut off.
        print::Job job(printOrientation_);
        body();
        job.EndDoc();
    } catch (const std::exception&) {
        // The job has been aborted by its guard; the print ends quietly.
    }
}

void tableTitle(grid::GridLayoutBuilder& b, int col, const QString& number, const QString& heading, int lastCol)
{
    b.text(col, 1, number).text(col + 1, 1, heading).merge(col + 1, 1, lastCol, 1);
}

void sumRows(grid::GridLayoutBuilder& b, int col, int col2, int row, int row2, int totalCol)
{
    for (int r = row; r <= row2; ++r)
        b.formula(totalCol, r, QStringLiteral("SUM(C%1R%3:C%2R%3)").arg(col).arg(col2).arg(r));
}

void sumColumns(grid::GridLayoutBuilder& b, int col, int col2, int row, int row2, int totalRow)
{
    for (int c = col; c <= col2; ++c)
        b.formula(c, totalRow, QStringLiteral("SUM(C%1R%2:C%1R%3)").arg(c).arg(row).arg(row2));
}

void CheckControlTotal(grid::SurveyGrid* g, int col, int row, double controlTotal)
{
    const double total = shell::numberOfText(g->GetText(col, row));
    // Totals of decimal cells carry binary rounding far below a hundredth;
    // a tolerance that grew with the total would let large totals one
    // learner apart pass as balanced.
    const bool balanced = std::fabs(total - controlTotal) < 1e-6;
    g->setRow(row);
    g->setCol(col);
    g->setBackColor(balanced ? Colours::Green : Colours::Red);
}

void CheckControlTotal(grid::SurveyGrid* g, int col, int row, const QString& controlTotalText)
{
    CheckControlTotal(g, col, row, shell::numberOfText(controlTotalText));
}

} // namespace institution
