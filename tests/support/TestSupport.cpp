/*
 * Test support in two halves: rerunning a case without capabilities, and a fixture that gives each
 * case a fresh environment. For the first, the parent starts its own program again with an
 * environment variable set and a filter for one case; the child sees the variable, drops its
 * capabilities and runs the case body. For the second, SetUp installs the backends and the tool
 * folder, openSite makes a survey current in the shared context, and TearDown undoes this in an
 * order that matters.
 */
#include "TestSupport.h"

#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "core/ToolFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef ORV_BIN_DIR
#error "ORV_BIN_DIR must name the build's bin folder"
#endif

namespace testsupport {

namespace {

constexpr const char* WithoutCapabilities = "ORV_TEST_WITHOUT_CAPABILITIES";

bool capabilities(bool set, __user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3])
{
    // Version 3 spreads 64 capability bits over two 32-bit structs, hence the array. Pid 0 means
    // the calling thread, so the drop must come before other threads start; later ones inherit it.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

void dropCapabilitiesWhenAsked()
{
    if (!qEnvironmentVariableIsSet(WithoutCapabilities))
        return;
    // Effective, permitted and inheritable all empty: nothing can bring one
    // back in this process, and any process may give up its own.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    __user_cap_data_struct now[_LINUX_CAPABILITY_U32S_3] = {};
    // The set is read back rather than taken on trust. If the first call fails, the second is
    // skipped and now stays all zero, but dropped is already false.
    bool dropped = capabilities(true, none) && capabilities(false, now);
    for (const auto& d : now)
        dropped = dropped && d.effective == 0 && d.permitted == 0 && d.inheritable == 0;
    if (!dropped) {
        std::fprintf(stderr, "the capabilities of this test process could not be dropped\n");
        // Ends at once, before any test runs; the non-zero code makes the parent's exit code check
        // fail.
        std::_Exit(3);
    }
}

bool handedToChildWithoutCapabilities()
{
    // Already in the child: returning false lets the case body run and stops it from starting
    // children without end.
    if (qEnvironmentVariableIsSet(WithoutCapabilities))
        return false;
    // Null outside a running test, so call this only from a test body.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromStdString(std::string(test->test_suite_name()) + "." + test->name());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(WithoutCapabilities, "1");
    env.remove("GTEST_OUTPUT");  // the child's result is this case's, not a report of its own
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + name});
    const bool finished = child.waitForFinished(100000);
    const std::string out = QString::fromLocal8Bit(child.readAll()).toStdString();
    EXPECT_TRUE(finished) << "the run without capabilities did not end\n" << out;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out;
    EXPECT_EQ(child.exitCode(), 0) << out;
    // Exit code 0 is not enough: a filter that matches nothing, or a skipped case, also exits with
    // 0.
    EXPECT_TRUE(out.find("[  PASSED  ] 1 test.") != std::string::npos) << "the case did not pass in the child\n"
                                                                       << out;
    // True even when a check above failed: the failure is already recorded against this case, and
    // the body must not run here.
    return true;
}

void AppTest::SetUp()
{
    core::resetContext();
    tool = std::make_unique<ToolFolder>();
    msg::setBackend(&boxes);
    auto rec = std::make_unique<print::RecordingBackend>();
    // Taken before the move, which leaves rec empty.
    printed = rec.get();
    print::printer().setBackend(std::move(rec));
    // No test may open the real printer dialog: it would wait for a user.
    print::PrinterDialog::script(true);
    QSettings().clear();
}

void AppTest::TearDown()
{
    // Windows go first, while the scripted backend is still installed, so a box raised during
    // unloading is still recorded and judged below.
    forms::Registry::instance().unloadAll();
    core::resetContext();
    msg::setBackend(nullptr);
    expectNoUnexpectedBoxes(boxes, errorReportsExpected);
    tool.reset();
}

QString AppTest::openSite(double college, double campus, const QString& name)
{
    dbPath = tool->newSurvey(name);
    auto& c = core::ctx();
    c.DatabasePath = dbPath;
    c.CollegeEmis = college;
    c.CampusEmis = campus;
    c.ActiveSurveyYear = 2013;
    // Runs on a connection of its own, before the tool opens the same file.
    execute(dbPath, "update tbl_GeneralInformation set SurveyYear = '2013' where CampusEmisNumber = ?", {campus});
    core::OpenDatabaseConnection();
    return dbPath;
}

RegisterSite registerSite(const QString& dbPath, int siteType)
{
    const auto r = query(dbPath,
                         "select c.CollegeEmisNumber, c.CampusEmisNumber, c.CollegeName, c.CampusName, "
                         "p.province as Province from lst_college c join lst_Province p on p.ProvinceCD = c.ProvinceCD "
                         "where c.SiteType = ? and c.ProvinceCD < 10 order by c.CollegeEmisNumber, c.CampusEmisNumber",
                         {siteType});
    // With no match the caller gets zeros and empty names, and siteType 0 rather than the type
    // asked for.
    RegisterSite s;
    if (r.empty())
        return s;
    s.college = r[0].value("CollegeEmisNumber").toDouble();
    s.campus = r[0].value("CampusEmisNumber").toDouble();
    s.collegeName = r[0].value("CollegeName").toString();
    s.campusName = r[0].value("CampusName").toString();
    s.province = r[0].value("Province").toString();
    s.siteType = siteType;
    return s;
}

std::pair<double, double> AppTest::firstCampus() const
{
    // Reads the build's template, so it works before openSite has set dbPath.
    const RegisterSite s = registerSite(binFolder() + "/" + core::TemplateFileName, 2);
    return {s.college, s.campus};
}

std::vector<QVariantMap> AppTest::rows(const QString& sql, const db::Params& params) const
{
    return query(dbPath, sql, params);
}

} // namespace testsupport
