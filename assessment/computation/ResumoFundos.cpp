#include "ResumoFundos.h"

#include <assessment/SqlResource.h>

#include <db/Query.h>
#include <db/Value.h>
#include <textfile/NumberFormat.h>

std::vector<ResumoFundos::LinhaFundersul> ResumoFundos::fundersul(kdb::Connection& db, double idApuracao)
{
    std::vector<LinhaFundersul> linhas;
    kdb::Query q(db, sqlFundersul());
    q.setParam(QStringLiteral("id_apuracao_icms"), idApuracao);
    for (q.open(); !q.eof(); q.next()) {
        LinhaFundersul l;
        l.idApuracaoIcmsItem = q.field(QStringLiteral("ID_APURACAO_ICMS_ITEM")).asDouble();
        l.dataVencimento = q.field(QStringLiteral("DATA_VENCIMENTO")).asDate();
        l.valor = textfile::roundHalfAway(q.field(QStringLiteral("VALOR")).asDouble(), 2);
        l.idTabelaObrigacaoIcms = q.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")).asString();
        l.codigoReceitaEfd = q.field(QStringLiteral("CODIGO_RECEITA_EFD")).asString();
        linhas.push_back(l);
    }
    return linhas;
}

ResumoFundos::Fundeinfra ResumoFundos::fundeinfra(kdb::Connection& db, double idApuracao, double codigoEmpresa,
                                                  const QDate& dataInicial, const QDate& dataFinal)
{
    Fundeinfra f;
    kdb::Query q(db, sqlFundeinfra());
    q.setParam(QStringLiteral("id_apuracao_icms"), idApuracao);
    q.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    q.setParam(QStringLiteral("data_inicial"), dataInicial.isValid() ? QVariant(kdb::isoDate(dataInicial)) : QVariant());
    q.setParam(QStringLiteral("data_final"), dataFinal.isValid() ? QVariant(kdb::isoDate(dataFinal)) : QVariant());
    q.open();
    if (q.eof())
        return f;
    f.existe = true;
    f.dataVencimento = q.field(QStringLiteral("DATA_VENCIMENTO")).asDate();
    const kdb::Field v = q.field(QStringLiteral("VALOR"));
    if (!v.isNull())
        f.valor = textfile::roundHalfAway(v.asDouble(), 2);
    return f;
}

bool ResumoFundos::GeraContribuicaoFundeinfra(kdb::Connection& db, double codigoEmpresa)
{
    return db.selectValue(QStringLiteral("SELECT COALESCE(GERAR_CONTRIBUICAO_FUNDEINFRA, 0) FROM KORVA_VEN.PARAMETROS"
                                         " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}})
               .toInt() == 1;
}

QString ResumoFundos::sqlFundersul()
{
    return assessmentSql(QStringLiteral("computation/Q_ResumoFundersul.sql"));
}

QString ResumoFundos::sqlFundeinfra()
{
    return assessmentSql(QStringLiteral("computation/Q_ResumoFundeinfra.sql"));
}
