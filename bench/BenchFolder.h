#pragma once
// A tool folder for a benchmark: the built template and survey.ini copied
// into a temporary folder, a fresh survey beside them, and the tool pointed
// at it.
#include "platform/db/Connection.h"
#include "core/CaptureContext.h"
#include "core/ToolFolder.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

struct BenchFolder {
    QTemporaryDir dir;
    QString survey;
    QString password;

    BenchFolder()
    {
        const QString bin = QStringLiteral(ORV_BIN_DIR);
        for (const char* f : {core::TemplateFileName, core::ConfigFileName})
            QFile::copy(bin + "/" + f, dir.path() + "/" + f);
        survey = dir.path() + "/Bench.mdb";
        QFile::copy(bin + "/" + core::TemplateFileName, survey);
        QFile(survey).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        password = QSettings(dir.path() + "/" + core::ConfigFileName, QSettings::IniFormat)
                       .value("Database/Password")
                       .toString();
        core::setToolFolder(dir.path());
    }

    // The survey becomes the database in use, with (college, campus) the
    // site being captured for 2013.
    void captureSite(double college, double campus) const
    {
        auto& c = core::ctx();
        c.DatabasePath = survey;
        c.CollegeEmis = college;
        c.CampusEmis = campus;
        c.ActiveSurveyYear = 2013;
    }

    // Makes the survey one of a large collection: `sites` sites of 2013,
    // each with its General Information answered in full and `rows` rows of
    // table 2.5. The template's own register rows go.
    void fillSites(int sites, int rows)
    {
        db::Connection c;
        c.Open(survey, password);
        db::Transaction t(c);
        c.Execute("DELETE FROM tbl_GeneralInformation");
        const QString answer = QStringLiteral("an answer of the usual length %1");
        for (int s = 0; s < sites; ++s) {
            const qlonglong college = 800000000LL + s / 4 * 10, campus = college + s % 4;
            db::Params p{college, campus, QStringLiteral("College %1").arg(s / 4), QStringLiteral("Campus %1").arg(s),
                         s % 4 == 0 ? 1 : 2, 1 + s % 9, QStringLiteral("2013")};
            for (int k = 0; k < 20; ++k)
                p << answer.arg(k);
            c.Execute("INSERT INTO tbl_GeneralInformation (CollegeEmisNumber, CampusEmisNumber, CollegeName, "
                      "CampusName, SiteType, ProvinceCD, SurveyYear, Postal_box, Postal_bag, Postal_office, "
                      "Postal_city, Postal_Code, Physical_Building, Physical_street, Physical_City, Physical_Code, "
                      "Cellphone, email, website, MISProgrammeOther, MISManagerName, Municipalarea, Manager, "
                      "telephone, facsimile, MISTelephone, MISFacsimile) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      p);
            for (int r = 0; r < rows; ++r)
                c.Execute("INSERT INTO tbl_StudentRegistration (CollegeEmisNumber, CampusEmisNumber, "
                          "ProgrammeRegistrationTypeCD, ProgrammeDurationTypeCD, GenderCD, SurveyYear, Quantity) "
                          "VALUES (?, ?, ?, ?, ?, 2013, ?)",
                          {college, campus, 1 + r / 14, 1 + r % 7, 1 + r % 2, r + s});
        }
        t.Commit();
    }
};
