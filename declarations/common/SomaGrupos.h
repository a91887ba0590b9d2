#pragma once
// Groups of a query's rows summed in C++ as the rows come (kdb::Grouping,
// SQLite's comparison and SUM), in place of a GROUP BY that sorts every row,
// then written to a temporary table that holds one row per group. Each
// group's sums and texts take its rows in the query's order (a GROUP BY's
// sorter keeps that order within a group), so the amounts add up as they
// did. Keys that are Null are a group of their own, as GROUP BY makes them;
// the table reads them back as Null.
#include <db/Connection.h>

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace decl {

class SomaGrupos {
public:
    enum class Tipo {
        Soma,  // SUM(value): Nulls left out, Null when every value is
        Junta, // the texts joined in the rows' order (Nulls left out)
        Maior, // MAX(value): Nulls left out, the first of equal values kept
    };
    struct Valor {
        QString nome;
        Tipo tipo;
    };

    // The groups are read from the temporary view `nome` (keys Null again,
    // in the keys' order), kept in the table `nome`_RUN; `chaves` the
    // group's columns, `valores` the columns summed or joined.
    SomaGrupos(QString nome, QStringList chaves, QList<Valor> valores);

    // The columns `somas` summed, then the columns `juntas` joined.
    static QList<Valor> valores(std::initializer_list<const char*> somas,
                                std::initializer_list<const char*> juntas = {});

    // Empties the table (creating it and the view when missing) and sums
    // into it the rows of `linhas`, a query whose columns include the keys
    // and the values by name.
    void soma(kdb::Connection& db, const QString& linhas, const kdb::Params& params) const;

private:
    QString nome_;
    QString tabela_;
    QStringList chaves_;
    QList<Valor> valores_;
};

} // namespace decl
