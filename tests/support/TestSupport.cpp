#include "TestSupport.h"

#include "platform/forms/Form.h"
#include "core/CaptureContext.h"
#include "core/ToolFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#ifndef ORV_BIN_DIR
#error "ORV_BIN_DIR must name the build's bin folder"
#endif

namespace testsupport {

void AppTest::SetUp()
{
    core::resetContext();
    tool = std::make_unique<ToolFolder>();
    msg::setBackend(&boxes);
    auto rec = std::make_unique<print::RecordingBackend>();
    printed = rec.get();
    print::printer().setBackend(std::move(rec));
    // No test may open the real printer dialog: it would wait for a user.
    print::PrinterDialog::script(true);
    QSettings().clear();
}

void AppTest::TearDown()
{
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
    const RegisterSite s = registerSite(binFolder() + "/" + core::TemplateFileName, 2);
    return {s.college, s.campus};
}

std::vector<QVariantMap> AppTest::rows(const QString& sql, const db::Params& params) const
{
    return query(dbPath, sql, params);
}

} // namespace testsupport
