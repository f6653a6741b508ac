// LeaveForm of the general routines, apart from the rest of them so that
// code which never leaves a window links without the windows' layer.
#include "platform/forms/Form.h"
#include "platform/messages/MessageBox.h"
#include "shell/modGeneral.h"

namespace shell {

bool LeaveForm(forms::CommandButton* saveButton, forms::Form* window)
{
    if (saveButton && saveButton->isYellow()) {
        const int answer = msg::ExtendedMsgBox(
            QStringLiteral("You have NOT saved your data. Are you sure you want to continue without saving?"),
            msg::Flags::YesNo | msg::Flags::DefaultButton2, QStringLiteral("Data has NOT been Saved"),
            msg::Icon::Stop);
        if (answer == msg::IdNo)
            return false;
    }
    if (window)
        window->Unload();
    return true;
}

} // namespace shell
