// The connection a repeated step works on: the open one to the survey in
// use, a new one when there is none or it is to another file.
#include "support/TestSupport.h"

#include "core/CaptureContext.h"
#include "survey/SurveyPage.h"

namespace {

class OpenConnection : public testsupport::AppTest {};

TEST_F(OpenConnection, KeepsAnOpenConnectionToTheSurveyAndOpensOneOtherwise)
{
    openSite(100000001, 100000101);
    db::Connection* open = &core::SurveyConnection();
    EXPECT_EQ(&survey::openConnection(), open) << "the open one is kept";

    core::CloseDatabaseConnection();
    db::Connection& fresh = survey::openConnection();
    EXPECT_TRUE(fresh.isOpen());
    EXPECT_EQ(fresh.path(), dbPath);

    // Another survey chosen since: a connection to it.
    const QString other = tool->newSurvey("Other");
    core::ctx().DatabasePath = other;
    EXPECT_EQ(survey::openConnection().path(), other);

    // A survey that does not open: its failure reported, the statement's
    // own failure left to the caller.
    errorReportsExpected = true;
    core::ctx().DatabasePath = tool->path() + "/missing.mdb";
    db::Connection& failed = survey::openConnection();
    EXPECT_FALSE(failed.isOpen());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("Location: modDatabaseConnection"));
}

} // namespace
