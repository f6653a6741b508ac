/*
 * Wraps msg::ExtendedMsgBox in fixed combinations of buttons, title and icon, and turns a
 * question's answer into a bool. Both error reports end in the same box.
 */
#include "core/modExtendedMsgBox.h"

#include "platform/Error.h"
#include "platform/messages/MessageBox.h"
#include "core/modGeneral.h"

namespace core {
namespace {

// The second button, No, is the default, so pressing Enter straight away declines.
constexpr int YesNoDefaultNo = msg::Flags::YesNo | msg::Flags::DefaultButton2;  // &H104

} // namespace

void ShowUserMessage(const QString& text)
{
    msg::ExtendedMsgBox(text, msg::Flags::OkOnly, QStringLiteral("User Message"), msg::Icon::Message);
}

bool AskUserQuestion(const QString& text)
{
    // Only an explicit No gives false; every other result counts as agreement.
    return msg::ExtendedMsgBox(text, YesNoDefaultNo, QStringLiteral("User Question?"), msg::Icon::Question) !=
           msg::IdNo;
}

bool AskUserWarning(const QString& text)
{
    return msg::ExtendedMsgBox(text, YesNoDefaultNo, QStringLiteral("User Warning"), msg::Icon::Stop) != msg::IdNo;
}

void ShowErrorReport(const QString& location, const QString& description, const QString& procedure, double number)
{
    const QString prompt = "Error Description: " + description + "\r\n" + "Location: " + location + "\r\n" +
                           "Procedure: " + procedure;
    msg::ExtendedMsgBox(prompt, msg::Flags::OkOnly, "Error : " + plainNumber(number), msg::Icon::Error);
}

void ShowErrorReport(const QString& location, const std::exception& error, const QString& procedure)
{
    // The cast finds the platform's error type behind the std::exception reference; it gives null
    // for other types, which have only what() to show.
    if (const auto* e = dynamic_cast<const platform::Error*>(&error))
        ShowErrorReport(location, e->description(), procedure, double(e->number()));
    else
        ShowErrorReport(location, QString::fromLocal8Bit(error.what()), procedure, 0);
}

} // namespace core
