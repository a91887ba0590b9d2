#pragma once
// The temporary file beside a target that every writer of a user's file fills and renames
// over the target once it is complete (AnsiTextFile, the reports' SafeFileTarget).
//
// create() resolves a symbolic link (the file it points at is replaced), refuses a folder and
// any file a database connection of the process has open (see FilesInUse.h), removes the
// temporaries that earlier runs of the same target left behind (killed runs; a temporary of a
// run still writing is locked and stays) and creates a new one, locked while it lives. Its
// name is the target's with ".<hex>.tmp" added, the name shortened (with a hash of the whole
// name) where that would pass the file system's limit; a target whose own name passes it is
// refused, before anything is written. commit() puts the data on disk, renames and syncs the
// folder, so the new file survives a power loss; a failure after the rename says that the
// new file replaced the earlier one (replaced()). Without commit() the temporary is removed.
// Every failure throws TextFileError naming the file.
//
// Every file the program replaces or removes passes the one in-use check (requireNotInUse).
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
    // Puts the data written so far on disk (fsync), so a full disk shows before any rename.
    void sync();
    // fsync, close, rename over the target, fsync the folder.
    void commit();
    // The rename over the target happened (also when commit() then failed on the folder).
    bool replaced() const { return replaced_; }
    // Closes and removes the temporary file; the target is untouched.
    void discard();

    int fd() const { return fd_; }
    const QString& targetPath() const { return targetPath_; }
    QString tempPath() const;

    // Throws TextFileError when the path names a file a database connection of the process has
    // open (FilesInUse.h); the message names `shown` (the path when empty).
    static void requireNotInUse(const QString& path, const QString& shown = {});
    // Removes the file at the path (a missing one is no error) after requireNotInUse(). Throws
    // TextFileError when it is in use, a folder, or cannot be removed.
    static void remove(const QString& path);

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
    bool replaced_ = false;
};

} // namespace textfile
