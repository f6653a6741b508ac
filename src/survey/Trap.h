#pragma once
// The error trap of every window: a platform or database error raised by
// the body is reported (ShowErrorReport) with the window's name, the
// error's description, the procedure text and the error's number, and the
// window carries on in the state it has reached.
#include <QString>
#include <functional>

namespace survey {

// Runs body under the trap; returns whether it completed.
bool reportErrors(const QString& location, const QString& procedure, const std::function<void()>& body);

} // namespace survey
