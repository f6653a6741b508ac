/*
 * Gives the teaching pages their common buttons, ways out and print heading and, where a page asks
 * for them, numbered subject lines with a picker. The constructor hands the settings to StaffPage;
 * addPicker creates the lines and the picker together, and loading, saving and resetting work on
 * that pair. Loading and saving use the survey connection without opening it.
 */
#include "personnel/TeachingPage.h"

#include "core/CaptureContext.h"
#include "survey/Questionnaire.h"

namespace personnel {

namespace {
survey::PageButtons teachingButtons(bool hasNext)
{
    survey::PageButtons b;
    b.next = hasNext ? QStringLiteral("Next") : QString();
    b.previous = QStringLiteral("Previous");
    b.menu = QStringLiteral("Staff List");
    return b;
}
} // namespace

TeachingPage::TeachingPage(const QString& name, const QString& designCaption, bool hasNext,
                           const QString& loadProcedure, const QString& saveProcedure)
    : StaffPage({.name = name,
                 .designCaption = designCaption,
                 .pageTitle = QStringLiteral("Staff Details"),
                 .buttons = teachingButtons(hasNext),
                 .connection = survey::OpensConnection::Never,
                 .loadProcedure = loadProcedure,
                 .saveProcedure = saveProcedure})
{
    // Every way out asks before unsaved answers go (Next as the engine sets it).
    setPrevious(toStaffPage(previousStaffPage(name), true));
    setMenu({QString::fromLatin1(survey::questionnaire::PersonnelList), true, false});
}

void TeachingPage::setTeachingPrint(const QString& title, std::vector<survey::PrintedGrid> grids,
                                    bool errorsReachCaller)
{
    setPrint({.title = title,
              .grids = std::move(grids),
              .errorsReachCaller = errorsReachCaller,
              .firstLine = staffHeadingLine(),
              .firstLineX = 140});
}

void TeachingPage::addPicker(grid::SurveyGrid* g, SubjectLines::Setup lines, SubjectPickerSpec declared)
{
    // The lines come first because the picker keeps a reference to them; they must not be replaced
    // while the picker is in use.
    lines_ = std::make_unique<SubjectLines>(g, std::move(lines));
    picker = new SubjectPicker(std::move(declared), *lines_, this, [this] { markUnsaved(); });
}

forms::CommandButton* TeachingPage::addSubjectButton()
{
    auto* b = new forms::CommandButton(QStringLiteral("Add a subject"), gridFrame);
    // The picker is looked up at the click, so the button may be made before addPicker runs.
    connect(b, &QPushButton::clicked, this, [this] { picker->addSubject(); });
    return b;
}

// Needs addPicker to have run, as lines_ is null until then; the same holds for saveLines.
void TeachingPage::loadLines() { lines_->load(core::SurveyConnection(), keys()); }

void TeachingPage::saveLines() { lines_->save(core::SurveyConnection(), keys()); }

void TeachingPage::resetToDesign()
{
    StaffPage::resetToDesign();
    // addPicker sets both objects, so testing the picker covers lines_ too.
    if (picker) {
        lines_->reset();
        picker->reset();
    }
}

} // namespace personnel
