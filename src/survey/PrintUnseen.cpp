/*
 * Creates windows by name from the form registry and drives them through activation and printing
 * without showing them. withUnseen() owns an instance for one call, and the two single-page
 * functions build on it. StaffSurveyRun instead keeps its instances by name and reuses them from
 * one staff member to the next.
 */
#include "survey/PrintUnseen.h"

#include "platform/Error.h"
#include "platform/forms/Form.h"

namespace survey {

bool withUnseen(const QString& name, const std::function<void(forms::Form&)>& body)
{
    // The unique_ptr drops the page on return and also when body throws.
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
        page->activateUnseen();
        page->printUnseen();
    });
}

namespace {

UnseenStaffPage& staffPage(forms::Form& f)
{
    // The window is known here as a Form, so the cast finds the staff interface at run time and
    // fails for other windows.
    auto* page = dynamic_cast<UnseenStaffPage*>(&f);
    if (!page)
        throw platform::Error(QStringLiteral("The window %1 is not a staff page.").arg(f.formName()), 0);
    return *page;
}

void drawStaffMember(UnseenStaffPage& page, const QString& educatorId)
{
    // The key must be set before the activation, which works for the current keys, and printing
    // comes last.
    page.setEducatorId(educatorId);
    page.activateUnseen();
    page.printStaffSurvey();
}

} // namespace

bool printStaffUnseen(const QString& name, const QString& educatorId)
{
    return withUnseen(name, [&](forms::Form& f) { drawStaffMember(staffPage(f), educatorId); });
}

StaffSurveyRun::StaffSurveyRun() = default;
// Defined here, where Form is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete one.
StaffSurveyRun::~StaffSurveyRun() = default;

bool StaffSurveyRun::print(const QString& name, const QString& educatorId)
{
    auto it = pages_.find(name);
    // A name the registry cannot create is stored as nullptr, so later calls for it return false
    // without another attempt.
    if (it == pages_.end())
        it = pages_.emplace(name, forms::Registry::instance().create(name)).first;
    if (!it->second)
        return false;
    UnseenStaffPage& page = staffPage(*it->second);
    // Another key puts the page back to its design on its own.
    if (page.EducatorId() == educatorId)
        page.backToDesign();
    drawStaffMember(page, educatorId);
    return true;
}

} // namespace survey
