#pragma once
// A text file in Windows-1252 with CR LF line ends, written atomically: lines go to a
// temporary file beside the target, and commit() renames it over the target. Until then an
// earlier file at the target stays as it was; without commit() the temporary file is removed.
// The target's rules (links, folders, database files, stale temporaries, syncing) are
// ReplacementTarget's.
//
// Every text is normalised to NFC and converted through iconv ("CP1252", no transliteration).
// A character that Windows-1252 cannot hold is written as "?" and counted. Output is buffered;
// every failure throws TextFileError. Not copyable; one thread at a time.
#include <textfile/TextFileError.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

namespace textfile {
class ReplacementTarget;
}

class AnsiTextFile {
public:
    explicit AnsiTextFile(const QString& targetPath);
    ~AnsiTextFile(); // discards unless commit() ran; never throws
    AnsiTextFile(const AnsiTextFile&) = delete;
    AnsiTextFile& operator=(const AnsiTextFile&) = delete;

    // Creates the temporary file in the target's folder. Throws TextFileError (reason and path)
    // when the folder is missing or not writable, the target is a folder or a file a database
    // connection has open.
    void open();

    // The text and CR LF.
    void writeLine(const QString& text);
    // The text without a line end, for a line built in pieces; end it with writeLine().
    // NFC is applied per piece, so a combining mark must not start a piece.
    void writeRaw(const QString& text);
    // As writeLine(), from UTF-8; throws TextFileError on malformed UTF-8 (nothing is written).
    void writeLineUtf8(std::string_view utf8);

    // The bytes written so far, as the temporary file holds them (flushed first). Throws
    // TextFileError.
    QByteArray contents();
    // Flushes and puts the lines written so far on disk, so that a full disk shows before any
    // rename. Throws TextFileError (the temporary file is then discarded).
    void sync();
    // Flushes, closes and renames the temporary file over the target. Throws TextFileError;
    // replaced() then tells whether the new file had already replaced the target.
    void commit();
    bool replaced() const;
    // Removes the temporary file; the target is untouched. Safe to call at any time.
    void discard();

    QString targetPath() const { return targetPath_; }
    bool isOpen() const { return fd_ >= 0; }
    qint64 linesWritten() const { return lines_; }
    int unmappableCount() const { return unmappable_; }

private:
    void requireOpen() const;
    void append(const QString& text);
    void appendConverted(const QByteArray& nfcUtf8);
    void appendAscii(const char* data, std::size_t size);
    void appendLineEnd();
    void flushBuffer();
    [[noreturn]] void fail(const char* what, int error, const std::string& path) const;

    QString targetPath_;
    std::unique_ptr<textfile::ReplacementTarget> target_;
    int fd_ = -1; // target_'s descriptor while open
    void* iconv_ = nullptr; // iconv_t, kept out of the header
    std::string buffer_;
    qint64 lines_ = 0;
    int unmappable_ = 0;
};
