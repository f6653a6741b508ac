#pragma once
// Routines the questionnaire pages share.
#include "platform/Numbers.h"

#include <QString>
#include <cstdint>

namespace forms {
class Form;
class CommandButton;
}

namespace core {

// When saveButton is yellow asks "You have NOT saved your data. ..."; No
// gives false and the window stays. Otherwise the window is unloaded and
// the result is true.
bool LeaveForm(forms::CommandButton* saveButton, forms::Form* window);
// The question of LeaveForm alone: true when saveButton is not yellow or
// the user answers Yes.
bool MayLeaveUnsaved(forms::CommandButton* saveButton);

// Every single quote doubled.
QString EscapeQuotes(const QString& text);

// " ORV ANNUAL Survey -  Emis Number : " and the campus EMIS number.
QString PageCaption(const QString& pageTitle);

// The site's table 2.5 total of one registration type in ActiveSurveyYear.
std::int32_t GetRegistrationTotal(std::int16_t typeCD);
// The site's table 2.3 total in ActiveSurveyYear.
std::int32_t GetEnrolmentTotal();

// The number a text begins with, blanks ignored; 0 when it begins with none.
double numberOfText(const QString& text);
// A number in plain decimal form with "." before any fraction.
using platform::plainNumber;

} // namespace core
