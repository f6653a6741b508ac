/*
 * Runs a callable and turns an exception from it into an error report and a false result; an
 * exception of neither caught type passes on to the caller.
 */
#include "survey/Trap.h"

#include "platform/Error.h"
#include "shell/modExtendedMsgBox.h"

namespace survey {

bool reportErrors(const QString& location, const QString& procedure, const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const platform::Error& e) {
        shell::ShowErrorReport(location, e.description(), procedure, double(e.number()));
    } catch (const std::exception& e) {
        // A standard exception carries no number, so the report gets 0.
        shell::ShowErrorReport(location, QString::fromLocal8Bit(e.what()), procedure, 0);
    }
    return false;
}

} // namespace survey
