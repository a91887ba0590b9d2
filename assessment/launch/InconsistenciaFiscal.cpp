/*
 * Derives the three forms of the inconsistency query from one SQL resource and counts its rows.
 * The count wraps the same text and binds through liga(), so it keeps to the rows that the plain
 * query lists.
 */
#include "InconsistenciaFiscal.h"

#include "../SqlResource.h"

#include <db/Query.h>
#include <db/SqlSections.h>

InconsistenciaFiscal::InconsistenciaFiscal(kdb::Connection& db, const QVariant& codigoEmpresa,
                                           const QDate& dataInicial, const QDate& dataFinal)
    : db_(db)
    , codigoEmpresa_(codigoEmpresa)
    , dataInicial_(dataInicial)
    , dataFinal_(dataFinal)
{
}

QString InconsistenciaFiscal::sql(Forma forma)
{
    QString texto = assessmentSql(QStringLiteral("launch/Q_InconsistenciaFiscal.sql"));
    // Todas matches neither comparison, so both sections get false; each other form passes true
    // for just one.
    texto = kdb::alternaHintsSQL(texto, {QStringLiteral("EMISSAO_NORMAL")}, forma == Forma::ForaDeContingencia);
    return kdb::alternaHintsSQL(texto, {QStringLiteral("EMISSAO_CONTINGENCIA")}, forma == Forma::EmContingencia);
}

int InconsistenciaFiscal::conta(Forma forma) const
{
    kdb::Query q(db_);
    // The line break keeps the closing parenthesis out of a "--" comment that might end the
    // resource's text.
    q.setSql(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM (") + sql(forma) + QStringLiteral("\n)"));
    liga(q);
    q.open();
    const int total = q.eof() ? 0 : q.field(QStringLiteral("TOTAL")).asInt();
    q.close();
    return total;
}
