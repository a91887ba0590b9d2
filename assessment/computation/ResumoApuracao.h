#pragma once
// The ICMS and IPI result of an assessment, as the summary query QryResumo
// gives it: never stored by the computation, worked out on every open from
// the invoice views and the adjustment lines; closing copies it into the
// assessment row and KORVA_FIS.APURACAO_IPI.
//
// The query works out every column (the arithmetic is written at the top of
// QryResumo.sql); this class rounds each once to 2 decimals, half away from
// zero, which is what closing copies and what the checks compare. Values are
// read by the query's column names (colunas()).
#include <db/Connection.h>
#include <db/Query.h>

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

class ResumoApuracao {
public:
    // All zeros (the row being inserted opens the summary with company 0 and id 0).
    ResumoApuracao();

    // Opens QryResumo for the period, company group and assessment. Throws kdb::DbError.
    static ResumoApuracao abre(kdb::Connection& db, const QDate& dataInicial, const QDate& dataFinal,
                               double codigoEmpresa, double idApuracao);

    // The summary of an open query with the same columns (a partial's summary);
    // all zeros when it has no row.
    static ResumoApuracao deQuery(kdb::Query& aberta);

    // The value of a column; throws FrameworkError for a name that is not a column.
    double valor(const QString& coluna) const;
    double operator[](const QString& coluna) const { return valor(coluna); }

    // Every column, in the order of the results box (ICMS, then IPI).
    static const QStringList& colunas();
    // The result columns of one tax, named with its suffix ("ICMS", "IPI",
    // "DIFAL"): debits, other debits, reversals of credit, total debit,
    // credits, other credits, reversals of debit, returns, subtotal, credit
    // balance, total credit, debit balance, deduction, tax to pay and the
    // balance carried to the next period. The states' summaries name theirs
    // alike.
    static QStringList colunasDoImposto(const QString& imposto);
    // The text of the query file: the assessment with its partials, or with
    // parcial a partial alone (its PARCIAL sections, :ID_APURACAO_PRINCIPAL).
    static QString sql(bool parcial = false);

private:
    QHash<QString, double> valores_;
};
