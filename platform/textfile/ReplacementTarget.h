#pragma once
// The temporary file beside a target that every writer of a user's file fills and renames
// over the target once it is complete (AnsiTextFile, the reports' SafeFileTarget).
//
// create() resolves a symbolic link (the file it points at is replaced), refuses a folder and
// any file a database connection of the process has open (see FilesInUse.h), removes the
// temporaries that earlier runs of the same target left behind (killed runs; a temporary of a
// run still writing is locked and stays) and creates a new one, locked while it lives. Its
// name is the target's with ".<hex>.tmp" added, the name shortened (with a hash of the whole
// name) where that would pass the file system's limit. commit() puts the data on disk,
// renames and syncs the folder, so the new file survives a power loss. Without commit() the
// temporary is removed. Every failure throws TextFileError naming the file.
#include <textfile/TextFileError.h>

#include <QString>

#include <string>

namespace textfile {

class ReplacementTarget {
public:
    explicit ReplacementTarget(const QString& targetPath);
    ~ReplacementTarget(); // discards unless commit() ran; never throws
    ReplacementTarget(const ReplacementTarget&) = delete;
    ReplacementTarget& operator=(const ReplacementTarget&) = delete;

    // Creates the temporary file and returns its descriptor (owned by this object).
    int create();
    // fsync, close, rename over the target, fsync the folder.
    void commit();
    // Closes and removes the temporary file; the target is untouched.
    void discard();

    int fd() const { return fd_; }
    const QString& targetPath() const { return targetPath_; }
    QString tempPath() const;

    // The name of the target's temporaries without the "<hex>.tmp" part (ends with ".").
    static std::string temporaryStem(const std::string& fileName);

private:
    [[noreturn]] void fail(const char* what, int error) const;
    void removeStaleTemporaries(const std::string& folder, const std::string& stem) const;

    QString targetPath_;
    std::string targetName_; // native encoding, symbolic link resolved
    std::string folder_;
    std::string tempName_;
    int fd_ = -1;
};

} // namespace textfile
