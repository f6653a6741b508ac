#pragma once
// A tool folder for a benchmark: the built template and survey.ini copied
// into a temporary folder, a fresh survey beside them, and the tool pointed
// at it.
#include "shell/ToolFolder.h"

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
        for (const char* f : {shell::TemplateFileName, shell::ConfigFileName})
            QFile::copy(bin + "/" + f, dir.path() + "/" + f);
        survey = dir.path() + "/Bench.mdb";
        QFile::copy(bin + "/" + shell::TemplateFileName, survey);
        QFile(survey).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        password = QSettings(dir.path() + "/" + shell::ConfigFileName, QSettings::IniFormat)
                       .value("Database/Password")
                       .toString();
        shell::setToolFolder(dir.path());
    }
};
