#pragma once
// Whether this process may change a survey file: what the file system does
// when asked, not what the file's mode bits say.
#include <QString>

namespace db {

enum class WriteAccess {
    Writable,       // the file opens for writing and its folder takes a new file
    FileRefused,    // the file can be read at most: it does not open for writing
    FolderRefused,  // the file opens for writing, but its folder takes no new file
    NoFile,         // there is no file at the path
};

// Asks the file system whether a save into the file at `path` can work: the
// file must open for writing, and its folder must let a file be made and
// removed, as the engine makes its rollback journal beside the file at every
// save and deletes it at the commit. The mode bits alone cannot tell: a
// process with the right to override them writes a read-only file, and a
// network share has rules of its own. Changes nothing: the file is opened
// without truncating and closed unwritten, and the scratch file is removed.
WriteAccess writeAccess(const QString& path);

} // namespace db
