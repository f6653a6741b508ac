#pragma once
// The four kinds of message the tool shows, each with its own icon.
#include <QString>

namespace shell {

void ShowUserMessage(const QString& text);
bool AskUserQuestion(const QString& text);
bool AskUserWarning(const QString& text);
// "Error Description: ..." / "Location: ..." / "Procedure: ..." under the
// title "Error : " and the number.
void ShowErrorReport(const QString& location, const QString& description, const QString& procedure, double number);

} // namespace shell
