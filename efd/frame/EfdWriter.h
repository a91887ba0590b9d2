#pragma once
// Writes the lines of an EFD file and keeps every count the file needs:
// lines per register, lines of the current block and of the whole file, the
// key-2 rows of block 9, the block closers and block 9 itself.
//
// Line shape: "|" + field 1 + "|" + ... + field n + "|" CR LF, each field
// trimmed; line breaks and tabs inside a field become blanks and a "|" inside a
// field becomes a blank, so a value never changes the field count.
#include "ScratchSet.h"

#include <db/Query.h>

#include <QHash>
#include <QString>
#include <QStringList>

#include <string>

class AnsiTextFile;

namespace efd {

class EfdWriter {
public:
    EfdWriter(AnsiTextFile& file, ScratchSet& scratch);

    // One register line from the first `fields` columns of the query's current
    // row; fields 0: the columns up to the first whose value is "#FIM#". The
    // column numberedField (0-based; -1: none) is written as `number` instead
    // of its value.
    void writeRow(const QString& reg, const kdb::Query& row, int fields, int numberedField = -1, qint64 number = 0);
    // One register line from values already formatted.
    void writeFields(const QString& reg, const QStringList& fields);

    // A block opener resets the block's line count before it is written.
    void beginBlock() { blockLines_ = 0; }
    // "|X990|n|": n counts the opener, the block's lines and the closer.
    void closeBlock(const QString& closer);
    // Stores the count of a register family in key 2 (0 included).
    void storeCount(const QString& reg);
    // Block 9: 9001, a 9900 line per register with lines, 9900 lines for 9900,
    // 9990 and 9999, then 9990 and 9999.
    void writeBlock9();

    qint64 count(const QString& reg) const { return counts_.value(reg); }
    qint64 blockLines() const { return blockLines_; }
    qint64 fileLines() const { return fileLines_; }
    void addBlockLine() { ++blockLines_; }
    void reset();

    // The text of one field value as it is written.
    static QString fieldText(const QVariant& v);

private:
    void emitLine(const QStringList& fields);

    AnsiTextFile& file_;
    ScratchSet& scratch_;
    QHash<QString, qint64> counts_;
    qint64 blockLines_ = 0;
    qint64 fileLines_ = 0;
    std::string line_; // the line being built, reused
};

} // namespace efd
