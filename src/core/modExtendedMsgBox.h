#pragma once
// The four kinds of message the tool shows, each with its own icon.
#include <QString>
#include <exception>

namespace core {

void ShowUserMessage(const QString& text);
bool AskUserQuestion(const QString& text);
bool AskUserWarning(const QString& text);
// "Error Description: ..." / "Location: ..." / "Procedure: ..." under the
// title "Error : " and the number.
void ShowErrorReport(const QString& location, const QString& description, const QString& procedure, double number);
// The report of an error a window's trap caught: a provider's or platform
// error with its own description and number, any other with number 0.
void ShowErrorReport(const QString& location, const std::exception& error, const QString& procedure);

} // namespace core
