#pragma once
// The marker lines of the grid queries and the line edits made around them.
//
// A browse or lookup query carries "/* Clausula WHERE */" (criteria follow it)
// and "/* Clausula ORDER BY */" (the ordering follows it). The title-click
// sort, the filter window and the lookup's word search rewrite the lines
// after those markers and never touch what the caller wrote before them.
#include <QString>
#include <QStringList>

class ClausulasSql {
public:
    static const QString MarcadorWhere; // "/* Clausula WHERE */"
    static const QString MarcadorOrderBy; // "/* Clausula ORDER BY */"

    // The SQL's lines (CR LF and LF both end a line) and back.
    static QStringList linhas(const QString& sql);
    static QString texto(const QStringList& linhas);
    // Index of the last line that contains the text; -1 when none does.
    static int ultimaLinhaCom(const QStringList& linhas, const QString& texto);

    // An identifier in double quotes, inner quotes doubled.
    static QString aspas(const QString& identificador);
    // Text matched literally by GLOB: '*', '?' and '[' are bracketed.
    static QString escapaGlob(const QString& texto);
    // Letters a to z in upper case, others (accented letters) as written; and the reverse.
    static QString maiusculasAZ(const QString& texto);
    static QString minusculasAZ(const QString& texto);

    // Where the title-click sort puts back a missing WHERE marker.
    enum class RegraWhere {
        SeAusenteNoTexto, // the browse window: when the SQL holds no WHERE marker at all
        SeSemOrderBy // query and record windows: when no ORDER BY marker was found
    };
    // The SQL ordered by a column title: the lines from the last ORDER BY marker on
    // (when it stands after the first line) are replaced by the marker and
    // "ORDER BY "FIELD"" followed by a blank and the direction when one is given.
    static QString ordenaPorTitulo(
        const QString& sql, const QString& campo, RegraWhere regra, const QString& direcao = {});

    // True when the SQL has, outside parentheses, strings and comments, a clause after
    // which a WHERE cannot simply be appended (WHERE, GROUP BY, HAVING, ORDER BY,
    // LIMIT, WINDOW, or a compound SELECT).
    static bool temClausulaPropria(const QString& sql);
};
