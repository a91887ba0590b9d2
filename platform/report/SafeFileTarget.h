#pragma once
// Writing a file so that the user's file is either the old one or the new, complete one:
// the data goes to a new temporary file beside the target, renamed over the target by
// commit(). Without commit() the temporary file is removed and the target stays as it was.
// The temporary's rules (database files refused, stale temporaries, syncing) are
// textfile::ReplacementTarget's.
#include <textfile/ReplacementTarget.h>

#include <QFile>
#include <QString>

namespace kreport {

class SafeFileTarget {
public:
    // Creates the temporary file. Throws ReportError when the path is empty or names a folder
    // or a database file in use, or its folder does not exist or cannot be written.
    explicit SafeFileTarget(const QString& targetPath);
    ~SafeFileTarget();
    SafeFileTarget(const SafeFileTarget&) = delete;
    SafeFileTarget& operator=(const SafeFileTarget&) = delete;

    // The temporary file, open for writing.
    QFile& file() { return file_; }
    const QString& tempPath() const { return tempPath_; }
    const QString& targetPath() const { return targetPath_; }

    // Closes the temporary file (when still open) and renames it over the target. Throws
    // ReportError when writing or renaming failed; the target then stays as it was.
    void commit();

private:
    QString targetPath_;
    textfile::ReplacementTarget target_;
    QString tempPath_;
    QFile file_;
};

} // namespace kreport
