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

QStringList ResumoApuracao::colunasDoImposto(const QString& imposto)
{
    QStringList l;
    for (const char* padrao :
         {"VALOR_IMPOSTO_%1_DEBITO", "OUTROS_DEBITOS_%1", "ESTORNOS_CREDITO_%1", "TOTAL_DEBITO_IMPOSTO_%1",
          "VALOR_IMPOSTO_%1_CREDITO", "OUTROS_CREDITO_%1", "ESTORNOS_DEBITO_%1", "DEVOLUCAO_%1", "SUBTOTAL_%1",
          "SALDO_CREDOR_%1", "TOTAL_CREDITO_IMPOSTO_%1", "SALDO_DEVEDOR_%1", "DEDUCAO_%1", "IMPOSTO_RECOLHER_%1",
          "SALDOCR_TRANS_SEGUINTE_%1"})
        l << QString::fromLatin1(padrao).arg(imposto);
    return l;
}

const QStringList& ResumoApuracao::colunas()
{
    static const QStringList l = colunasDoImposto(QStringLiteral("ICMS"))
                               + QStringList{QStringLiteral("DEBITOS_EXTRA_APURACAO")}
                               + colunasDoImposto(QStringLiteral("IPI"));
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
    q.setParam(QStringLiteral("DATA_INICIAL"),
               dataInicial.isValid() ? QVariant(kdb::isoDate(dataInicial)) : QVariant());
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
