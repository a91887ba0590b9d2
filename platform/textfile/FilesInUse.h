#pragma once
// The files that no written file may replace: those a database connection of the process has
// open (its main file, the -wal, -shm and -journal beside it, the attached ones). A connection
// registers a function listing them while it holds its handle; ReplacementTarget asks before
// it creates a temporary file. Paths are compared as files (device and inode: symbolic and
// hard links) and as canonical names (folder resolved, "..", files not yet created).
#include <QString>
#include <QStringList>

#include <functional>

namespace textfile {

using FilesInUseList = std::function<QStringList()>;

void registerFilesInUse(const void* owner, FilesInUseList list);
void unregisterFilesInUse(const void* owner);

// The file in use that the path names, or empty.
QString fileInUse(const QString& path);

} // namespace textfile
