#pragma once
// The state every window of the tool shares: the survey database in use and
// its one connection, the site being captured and the survey year.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace core {

struct CaptureContext {
    // ModDatabaseConnection
    QString DatabasePath;
    QString DatabaseName;
    std::unique_ptr<db::Connection> SurveyConnection;
    // modGeneral
    double CollegeEmis = 0;
    double CampusEmis = 0;
    std::int16_t ActiveSurveyYear = 0;
    QString ChosenDatabaseName;
    db::Recordset TotalsRecordset;
    // The main menu's mode, "Add" or "Edit": it outlives the menu window.
    QString EditMode;
};

CaptureContext& ctx();
void resetContext();  // for tests: back to the empty start state

// Replaces SurveyConnection with a new connection to DatabasePath, closing
// the one it replaces. A failure is reported ("modDatabaseConnection",
// "Database Access Error") and the failed connection stays in place, so the
// caller's next statement fails into its own handling.
void OpenDatabaseConnection();
// Closes SurveyConnection and drops it; an error ends it silently.
void CloseDatabaseConnection();
// The current connection; raises db::DbError when there is none.
db::Connection& SurveyConnection();

// An EMIS number as plain digits: no decimal point, no exponent.
QString emisText(double emis);

} // namespace core
