#pragma once
// A lighter base fixture for the core's own routines: a tool folder with a
// fresh template, a fresh capture context and scripted message boxes, but
// no printer or windows, so these tests link without those layers.
#include "support/TestSupport.h"

#include "core/CaptureContext.h"

namespace testsupport {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::resetContext();
        tool = std::make_unique<ToolFolder>();
        msg::setBackend(&boxes);
    }

    void TearDown() override
    {
        core::resetContext();
        msg::setBackend(nullptr);
        expectNoUnexpectedBoxes(boxes, errorReportsExpected);
        tool.reset();
    }

    // A new survey in the tool folder made the current database, with the
    // site (college, campus) chosen for 2013; the connection is open.
    QString openSurvey(double college, double campus)
    {
        dbPath = tool->newSurvey();
        auto& c = core::ctx();
        c.DatabasePath = dbPath;
        c.CollegeEmis = college;
        c.CampusEmis = campus;
        c.ActiveSurveyYear = 2013;
        core::OpenDatabaseConnection();
        return dbPath;
    }

    std::unique_ptr<ToolFolder> tool;
    QString dbPath;
    msg::ScriptedBackend boxes;
    // Set by a test that provokes an error report on purpose.
    bool errorReportsExpected = false;
};

} // namespace testsupport
