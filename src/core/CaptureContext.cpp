/*
 * Owns the one CaptureContext that all windows share, and manages the database connection inside
 * it. A window calls OpenDatabaseConnection first and then reaches the database through
 * SurveyConnection().
 */
#include "core/CaptureContext.h"

#include "core/ToolFolder.h"
#include "core/modExtendedMsgBox.h"

#include "platform/Numbers.h"

#include <cmath>

namespace core {

CaptureContext& ctx()
{
    static CaptureContext context;
    return context;
}

void resetContext()
{
    CaptureContext& c = ctx();
    if (c.SurveyConnection)
        c.SurveyConnection->Close();
    // Assigning an empty context also destroys the connection object, so references obtained from
    // SurveyConnection() dangle afterwards.
    c = CaptureContext{};
}

void OpenDatabaseConnection()
{
    CaptureContext& c = ctx();
    // The connection replaced is closed, never left open beside the new one.
    if (c.SurveyConnection)
        c.SurveyConnection->Close();
    // Stored before Open runs, so after a failed open SurveyConnection() returns this unopened
    // object rather than raising its own error.
    c.SurveyConnection = std::make_unique<db::Connection>();
    try {
        c.SurveyConnection->Open(c.DatabasePath, databasePassword());
    } catch (const db::DbError& e) {
        ShowErrorReport("modDatabaseConnection", e.description(), "Database Access Error", double(e.number()));
    }
}

void CloseDatabaseConnection()
{
    CaptureContext& c = ctx();
    // A connection that never opened cannot be closed: it stays, silently.
    if (!c.SurveyConnection || !c.SurveyConnection->isOpen())
        return;
    c.SurveyConnection->Close();
    c.SurveyConnection.reset();
}

db::Connection& SurveyConnection()
{
    CaptureContext& c = ctx();
    if (!c.SurveyConnection)
        throw db::DbError(QStringLiteral("There is no connection to the survey database."), db::ErrorNumber::NotOpen);
    return *c.SurveyConnection;
}

// Rounds first, so 1234.6 gives "1235".
QString emisText(double emis) { return platform::plainNumber(std::round(emis)); }

} // namespace core
