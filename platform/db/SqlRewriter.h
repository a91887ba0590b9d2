#pragma once
// Rewrites the ERP's schema-qualified names into the stand-in's object names.
//
// Every unquoted dotted name whose first part is a known ERP schema (any case)
// becomes one quoted upper-case identifier, cut at the longest known object so
// that the remaining parts stay column references:
//   KORVA_FIS.EMPRESA.CGC        -> "KORVA_FIS.EMPRESA".CGC
//   korva.pkg_korva.get_empresa  -> "KORVA.PKG_KORVA.GET_EMPRESA"
//   KORVA_FIS.SQ_X.NEXTVAL       -> NEXTVAL('KORVA_FIS.SQ_X')
// A function named without parentheses (Oracle style) is called with none; an
// unknown name followed by "(" is taken whole as a function name.
// Bare SYSDATE and USER become calls of the functions of the same name.
// Text in string literals, quoted identifiers, comments and parameter names
// is never touched.
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace kdb {

class SqlRewriter {
public:
    enum class Kind { None, Relation, Function };
    // Receives an upper-case dotted name and tells what the database holds
    // under it. A known function named without arguments gets "()".
    using KnownObject = std::function<Kind(const QString&)>;

    static const QStringList& schemas();
    static bool isSchema(const QString& name);

    // unresolved, when given, is set when a schema-qualified name matched no known object.
    static QString rewrite(const QString& sql, const KnownObject& isKnown, bool* unresolved = nullptr);
};

} // namespace kdb
