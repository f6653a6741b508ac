/*
 * Works out where the tool's files stand: the other paths, the data folder and the password lookup
 * all derive from toolFolder(). The chosen folder and the cached password live for the whole run.
 */
#include "core/ToolFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace core {
namespace {

QString& chosenFolder()
{
    static QString folder;
    return folder;
}

struct PasswordCache {
    bool read = false;
    QString folder;
    QString password;
};

PasswordCache& passwordCache()
{
    static PasswordCache cache;
    return cache;
}

} // namespace

QString toolFolder()
{
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    // applicationDirPath needs an application object; without one the current directory serves.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setToolFolder(const QString& path) { chosenFolder() = path; }

QString dataFolder() { return toolFolder() + "/" + DataFolderName; }

bool makeDataFolder()
{
    const QString folder = dataFolder();
    if (QFileInfo(folder).isDir())
        return true;
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString templatePath() { return toolFolder() + "/" + TemplateFileName; }

QString databasePassword()
{
    PasswordCache& cache = passwordCache();
    const QString folder = toolFolder();
    // The cache is tied to its folder, so setToolFolder with another path causes a fresh read,
    // while an edit to the same survey.ini goes unnoticed.
    if (!cache.read || cache.folder != folder) {
        const QSettings ini(folder + "/" + ConfigFileName, QSettings::IniFormat);
        cache.password = ini.value("Database/Password").toString();
        cache.folder = folder;
        cache.read = true;
    }
    return cache.password;
}

} // namespace core
