// LeaveForm of the general routines, apart from the rest of them so that
// code which never leaves a window links without the windows' layer.
#include "platform/forms/Form.h"
#include "platform/messages/MessageBox.h"
#include "core/modGeneral.h"

namespace core {

bool MayLeaveUnsaved(forms::CommandButton* saveButton)
{
    if (!saveButton || !saveButton->isYellow())
        return true;
    const int answer = msg::ExtendedMsgBox(
        QStringLiteral("You have NOT saved your data. Are you sure you want to continue without saving?"),
        msg::Flags::YesNo | msg::Flags::DefaultButton2, QStringLiteral("Data has NOT been Saved"), msg::Icon::Stop);
    return answer != msg::IdNo;
}

bool LeaveForm(forms::CommandButton* saveButton, forms::Form* window)
{
    if (!MayLeaveUnsaved(saveButton))
        return false;
    if (window)
        window->Unload();
    return true;
}

} // namespace core
