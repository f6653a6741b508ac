/*
 * Creates registered windows by name without showing them, loads them for the current keys and
 * prints them. The single-page functions go through withUnseen, which owns the page for one call,
 * while StaffSurveyRun keeps its pages for many staff members. Before a page loads, its label is
 * handed to the active PrintRun. Messages about entries without room are then collected under that
 * label, and tell() shows them together.
 */
#include "survey/PrintUnseen.h"

#include "platform/Error.h"
#include "platform/forms/Form.h"
#include "core/modExtendedMsgBox.h"
#include "survey/Questionnaire.h"

namespace survey {

// The page is held by a unique_ptr, so it is dropped also when body throws; the exception goes on
// to the caller.
bool withUnseen(const QString& name, const std::function<void(forms::Form&)>& body)
{
    std::unique_ptr<forms::Form> page = forms::Registry::instance().create(name);
    if (!page)
        return false;
    body(*page);
    return true;
}

bool printUnseen(const QString& name)
{
    return withUnseen(name, [&](forms::Form& f) {
        auto* page = dynamic_cast<UnseenPage*>(&f);
        if (!page)
            throw platform::Error(QStringLiteral("The window %1 cannot be printed unseen.").arg(name), 0);
        // Named before the activation, because the load itself may report entries left off, and
        // they are filed under the name current at that moment.
        PrintRun::printing(pageLabel(name));
        // A page whose load failed has reported it; half its answers are
        // not printed as if they were all.
        if (page->activateUnseen())
            page->printUnseen();
    });
}

namespace {

// Form and UnseenStaffPage are unrelated types, so the cast succeeds only for a page class that
// derives from both.
UnseenStaffPage& staffPage(forms::Form& f)
{
    auto* page = dynamic_cast<UnseenStaffPage*>(&f);
    if (!page)
        throw platform::Error(QStringLiteral("The window %1 is not a staff page.").arg(f.formName()), 0);
    return *page;
}

void drawStaffMember(const QString& name, UnseenStaffPage& page, const QString& educatorId)
{
    // The key has to be set first: the activation loads the answers of the key the page then
    // holds.
    page.setEducatorId(educatorId);
    PrintRun::printing(QStringLiteral("Staff member %1, %2").arg(educatorId, pageLabel(name)));
    if (page.activateUnseen())
        page.printStaffSurvey();
}

} // namespace

bool printStaffUnseen(const QString& name, const QString& educatorId)
{
    return withUnseen(name, [&](forms::Form& f) { drawStaffMember(name, staffPage(f), educatorId); });
}

// Constructor and destructor are defined here because the header only forward-declares
// forms::Form, and destroying the map's unique_ptrs needs the complete type.
StaffSurveyRun::StaffSurveyRun() = default;
StaffSurveyRun::~StaffSurveyRun() = default;

bool StaffSurveyRun::print(const QString& name, const QString& educatorId)
{
    auto it = pages_.find(name);
    // A null result is stored too, so a window that does not exist is looked up in the registry
    // once per run.
    if (it == pages_.end())
        it = pages_.emplace(name, forms::Registry::instance().create(name)).first;
    if (!it->second)
        return false;
    UnseenStaffPage& page = staffPage(*it->second);
    // Another key puts the page back to its design on its own.
    if (page.EducatorId() == educatorId)
        page.backToDesign();
    drawStaffMember(name, page, educatorId);
    return true;
}

namespace {
// The innermost run of this thread; null means messages go straight to the screen.
thread_local PrintRun* activeRun = nullptr;
} // namespace

// Runs nest: each remembers the one before it and restores it at its end, so they must end in the
// reverse order of their start.
PrintRun::PrintRun() : previous_(activeRun) { activeRun = this; }

PrintRun::~PrintRun() { activeRun = previous_; }

void PrintRun::printing(const QString& who)
{
    if (activeRun)
        activeRun->who_ = who;
}

void PrintRun::tell() const
{
    if (leftOff_.isEmpty())
        return;
    core::ShowUserMessage(QStringLiteral("Some stored entries were left off the printed sheets: their pages have "
                                         "no room for them, or cannot show them. They stay stored as they "
                                         "are.\r\n\r\n") +
                          leftOff_.join(QStringLiteral("\r\n")));
}

QString counted(int n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

QString staysStored(int n)
{
    return n == 1 ? QStringLiteral("It stays stored as it is and is kept when you save.")
                  : QStringLiteral("They stay stored as they are and are kept when you save.");
}

// With 10 shown of 12 stored the run's line reads "room for 10 of the 12 entries stored, 2 left
// off".
void tellNotShown(const QString& onScreen, int shown, int stored, const QString& one, const QString& many)
{
    tellNotShown(onScreen, QStringLiteral("room for %1 of the %2 stored, %3 left off")
                               .arg(shown)
                               .arg(counted(stored, one, many))
                               .arg(stored - shown));
}

void tellNotShown(const QString& onScreen, const QString& afterRun)
{
    if (!activeRun) {
        core::ShowUserMessage(onScreen);
        return;
    }
    activeRun->leftOff_ << (activeRun->who_.isEmpty() ? QStringLiteral("A page") : activeRun->who_) +
                               QStringLiteral(": ") + afterRun;
}

QString pageLabel(const QString& window)
{
    for (const auto* list : {&questionnaire::pages(), &questionnaire::staffPages()})
        for (const questionnaire::Page& p : *list)
            if (window == QLatin1String(p.window))
                return QString::fromLatin1(p.label);
    return window;
}

} // namespace survey
