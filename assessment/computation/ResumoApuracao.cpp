#include "ResumoApuracao.h"

#include <assessment/SqlResource.h>
#include <framework/core/FrameworkError.h>

#include <db/Query.h>
#include <db/SqlSections.h>
#include <db/Value.h>
#include <textfile/NumberFormat.h>

namespace {

double r2(double v)
{
    return textfile::roundHalfAway(v, 2);
}

} // namespace

ResumoApuracao::ResumoApuracao()
{
    for (const QString& c : colunas())
        valores_.insert(c, 0.0);
}

const QStringList& ResumoApuracao::colunas()
{
    static const QStringList l{
        QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO"),   QStringLiteral("OUTROS_DEBITOS_ICMS"),
        QStringLiteral("ESTORNOS_CREDITO_ICMS"),       QStringLiteral("TOTAL_DEBITO_IMPOSTO_ICMS"),
        QStringLiteral("VALOR_IMPOSTO_ICMS_CREDITO"),  QStringLiteral("OUTROS_CREDITO_ICMS"),
        QStringLiteral("ESTORNOS_DEBITO_ICMS"),        QStringLiteral("DEVOLUCAO_ICMS"),
        QStringLiteral("SUBTOTAL_ICMS"),               QStringLiteral("SALDO_CREDOR_ICMS"),
        QStringLiteral("TOTAL_CREDITO_IMPOSTO_ICMS"),  QStringLiteral("SALDO_DEVEDOR_ICMS"),
        QStringLiteral("DEDUCAO_ICMS"),                QStringLiteral("IMPOSTO_RECOLHER_ICMS"),
        QStringLiteral("SALDOCR_TRANS_SEGUINTE_ICMS"), QStringLiteral("DEBITOS_EXTRA_APURACAO"),
        QStringLiteral("VALOR_IMPOSTO_IPI_DEBITO"),    QStringLiteral("OUTROS_DEBITOS_IPI"),
        QStringLiteral("ESTORNOS_CREDITO_IPI"),        QStringLiteral("TOTAL_DEBITO_IMPOSTO_IPI"),
        QStringLiteral("VALOR_IMPOSTO_IPI_CREDITO"),   QStringLiteral("OUTROS_CREDITO_IPI"),
        QStringLiteral("ESTORNOS_DEBITO_IPI"),         QStringLiteral("DEVOLUCAO_IPI"),
        QStringLiteral("SUBTOTAL_IPI"),                QStringLiteral("SALDO_CREDOR_IPI"),
        QStringLiteral("TOTAL_CREDITO_IMPOSTO_IPI"),   QStringLiteral("SALDO_DEVEDOR_IPI"),
        QStringLiteral("DEDUCAO_IPI"),                 QStringLiteral("IMPOSTO_RECOLHER_IPI"),
        QStringLiteral("SALDOCR_TRANS_SEGUINTE_IPI"),
    };
    return l;
}

QString ResumoApuracao::sql(bool parcial)
{
    const QString sql = assessmentSql(QStringLiteral("computation/QryResumo.sql"));
    return kdb::alternaHintsSQL(kdb::alternaHintsSQL(sql, {QStringLiteral("PRINCIPAL")}, !parcial),
                                {QStringLiteral("PARCIAL")}, parcial);
}

ResumoApuracao ResumoApuracao::abre(kdb::Connection& db, const QDate& dataInicial, const QDate& dataFinal,
                                    double codigoEmpresa, double idApuracao)
{
    kdb::Query q(db, sql());
    q.setParam(QStringLiteral("DATA_INICIAL"), dataInicial.isValid() ? QVariant(kdb::isoDate(dataInicial)) : QVariant());
    q.setParam(QStringLiteral("DATA_FINAL"), dataFinal.isValid() ? QVariant(kdb::isoDate(dataFinal)) : QVariant());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("ID_APURACAO"), idApuracao);
    q.open();
    return deQuery(q);
}

ResumoApuracao ResumoApuracao::deQuery(kdb::Query& q)
{
    ResumoApuracao r;
    if (!q.eof())
        for (const QString& c : colunas())
            r.valores_[c] = r2(q.field(c).asDouble());
    return r;
}

double ResumoApuracao::valor(const QString& coluna) const
{
    const auto it = valores_.constFind(coluna.toUpper());
    if (it == valores_.constEnd())
        throw FrameworkError(QStringLiteral("Coluna desconhecida do resumo da apuração: ") + coluna);
    return *it;
}
