#pragma once
// The kind of a dataset's columns (text, number, date) as the windows need it
// for criteria and editing: from the declared column types of the query, and
// from the values held when the query gives none (expressions).
#include <db/Dataset.h>

#include <QVector>

namespace widgets {

enum class FieldKind { Text, Number, Date };

class FieldKinds {
public:
    // "DATE", "TIMESTAMP" -> Date; "CHAR", "TEXT", "CLOB" -> Text; numeric names -> Number;
    // ok false when the declaration says nothing (empty).
    static FieldKind fromDeclared(const QString& declared, bool* ok);
    // From the first non-Null value of the column: ISO date texts are dates; Text when all Null.
    static FieldKind infer(const kdb::Dataset& ds, int column);
    // Every column of an open dataset: declared types of its SQL (read without fetching
    // rows), the held values where the declaration is silent or the probe fails.
    static QVector<FieldKind> probe(kdb::Dataset& ds);
};

} // namespace widgets
