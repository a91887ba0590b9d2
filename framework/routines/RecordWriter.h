#pragma once
// The record writer of the declaration files: one row (or one list of values)
// as one line of a text file, values joined by a separator, ended by CR LF.
//
// Modes: 1 the separator before the first value and after every value; 9 after
// every value; 0 between values only; any other mode after every value, with
// values untrimmed. Values are trimmed of blanks and control characters at both
// ends when the separator, so trimmed, is not empty and the mode is 1 or 9.
//
// Whatever the mode, a value never breaks its line or adds a field: CR, LF and
// TAB inside it become a blank, and so does every occurrence of the separator
// when the separator is not blank (before trimming).
//
// A value's text: Null empty, text unchanged, integers plainly, doubles through
// textfile::formatUnformatted (decimal comma, no binary noise).
//
// Write errors of the file throw TextFileError. The file is neither flushed
// nor committed here.
#include <QString>
#include <QStringList>

class AnsiTextFile;
namespace kdb {
class Query;
}

// Writes the current row of an open query. count > 0: its first `count`
// columns (mode 0 puts no separator after the last). count <= 0: the columns
// before the first one whose untrimmed text is exactly "#FIM#", each followed
// by the separator in every mode, mode 0 included.
// Throws FrameworkError, with nothing written, when the query is not open, has
// fewer than `count` columns, or (count <= 0) has no "#FIM#" column in this row.
void GravaLinhaRegistro(kdb::Query& query, int count, const QString& separator, AnsiTextFile& file, int mode);

// Writes already formatted values, all of them, by the rules of count > 0.
void GravaLinhaRegistro(const QStringList& values, const QString& separator, AnsiTextFile& file, int mode);
