#include "platform/db/WriteAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace db {

WriteAccess writeAccess(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return WriteAccess::NoFile;
    {
        // Append: a plain WriteOnly would truncate the file.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            return QFileInfo::exists(path) ? WriteAccess::FileRefused : WriteAccess::NoFile;
    }
    // A name of its own, made exclusively: a journal already beside the file
    // belongs to an unfinished save and must not be touched.
    QTemporaryFile scratch(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                           QStringLiteral("-write-check-XXXXXX"));
    scratch.setAutoRemove(false);
    if (!scratch.open())
        return WriteAccess::FolderRefused;
    scratch.close();
    // A share may let a file be made but not deleted, and the engine deletes
    // its journal at every commit.
    return scratch.remove() ? WriteAccess::Writable : WriteAccess::FolderRefused;
}

} // namespace db
