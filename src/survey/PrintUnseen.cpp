#include "survey/PrintUnseen.h"

#include "platform/Error.h"
#include "platform/forms/Form.h"

namespace survey {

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
        page->activateUnseen();
        page->printUnseen();
    });
}

bool printStaffUnseen(const QString& name, const QString& educatorId)
{
    return withUnseen(name, [&](forms::Form& f) {
        auto* page = dynamic_cast<UnseenStaffPage*>(&f);
        if (!page)
            throw platform::Error(QStringLiteral("The window %1 is not a staff page.").arg(name), 0);
        page->setEducatorId(educatorId);
        page->activateUnseen();
        page->printStaffSurvey();
    });
}

} // namespace survey
