#pragma once
// Tagged optional sections of a statement text, switched on or off.
//   live:    /*TAG(I)*/ ... /*TAG(F)*/   (runs)
//   removed: /*TAG(R) ... TAG(R)*/       (one comment; every ':' inside doubled)
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kdb {

class SqlSectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Switches every section of each tag to the requested form. A section already
// in that form, and text outside the markers, stay as they are. Each end marker
// is looked for after its own start marker; a start without its end, an end
// without its start, an end before its start, or a start repeated before its
// end throws SqlSectionError.
QString alternaHintsSQL(const QString& sql, const QStringList& tags, bool on);

} // namespace kdb
