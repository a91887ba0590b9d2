#pragma once
// The ICMS and IPI result of a partial assessment (QryResumo.sql with its
// PARCIAL sections, the columns of the principal's summary): its own lines
// only, the documents of its own period, and the opening balances of the
// assessments that start in the month before it (see the query's head).
// Throws kdb::DbError.
#include <assessment/computation/ResumoApuracao.h>

#include <db/Connection.h>

#include <QDate>

class ResumoParcial {
public:
    static ResumoApuracao abre(kdb::Connection& db, const QDate& dataInicial, const QDate& dataFinal,
                               double codigoEmpresa, double idParcial, double idPrincipal);
    static QString sql();
    // Binds the query's five parameters (a kdb::Query or kdb::Dataset over sql()).
    template <class Consulta>
    static void liga(Consulta& c, const QVariant& dataInicial, const QVariant& dataFinal, const QVariant& codigoEmpresa,
                     const QVariant& idParcial, const QVariant& idPrincipal)
    {
        c.setParam(QStringLiteral("DATA_INICIAL"), dataInicial);
        c.setParam(QStringLiteral("DATA_FINAL"), dataFinal);
        c.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
        c.setParam(QStringLiteral("ID_APURACAO"), idParcial);
        c.setParam(QStringLiteral("ID_APURACAO_PRINCIPAL"), idPrincipal);
    }
};
