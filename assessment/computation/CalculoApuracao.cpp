#include "CalculoApuracao.h"

#include "GravaApuracaoIPI.h"
#include "RecusaApuracao.h"
#include "ResumoApuracao.h"

#include <assessment/SqlResource.h>

#include <db/Query.h>
#include <db/Transaction.h>
#include <db/Value.h>

namespace {

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(kdb::isoDate(d)) : QVariant();
}

// The parameters every automatic-line routine of the assessment takes; the
// names of the company and last-day parameters differ between routines.
kdb::Params rotina(double codigoEmpresa, double idApuracao, double idParcial, const QDate& inicio, const QDate& fim,
                   const QString& nomeEmpresa = QStringLiteral("codigo_empresa"),
                   const QString& nomeFim = QStringLiteral("p_data_fim"))
{
    return {{nomeEmpresa, codigoEmpresa},
            {QStringLiteral("p_data_inicio"), data(inicio)},
            {nomeFim, data(fim)},
            {QStringLiteral("p_id_apuracao_icms"), idApuracao},
            {QStringLiteral("p_id_apuracao_parcial"), idParcial},
            {QStringLiteral("p_consolidar_empresa_cnpj"), 1}};
}

} // namespace

CalculoApuracao::CalculoApuracao(kdb::Connection& db)
    : db_(db)
{
}

void CalculoApuracao::GerarApuracaoIcmsFeef(double codigoEmpresa, double idApuracao, double idParcial,
                                            const QDate& inicio, const QDate& fim)
{
    db_.selectValue(QStringLiteral("SELECT korva_fis.pkg_apuracao_icms.apurar_feef(:codigo_empresa, :p_data_inicio,"
                                   " :p_data_fim, :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)"),
                    rotina(codigoEmpresa, idApuracao, idParcial, inicio, fim));
}

bool CalculoApuracao::GerarApuracaoFundersul(double codigoEmpresa, double idApuracao, double idParcial,
                                             const QDate& inicio, const QDate& fim)
{
    if (!inicio.isValid() || inicio < QDate(2019, 3, 1))
        return false;
    db_.selectValue(QStringLiteral("SELECT korva_fis.pkg_apuracao_icms.apurar_fundersul(:codigo_empresa, :p_data_inicio,"
                                   " :p_data_fim, :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_consolidar_empresa_cnpj)"),
                    rotina(codigoEmpresa, idApuracao, idParcial, inicio, fim));
    return true;
}

void CalculoApuracao::GerarApuracaoFundeinfra(double codigoEmpresa, double idApuracao, double idParcial,
                                              const QDate& inicio, const QDate& fim, const QDate& vencimento)
{
    db_.selectValue(QStringLiteral("SELECT korva_fis.pkg_apuracao_icms.apurar_fundeinfra(:codigo_empresa, :p_data_inicio,"
                                   " :p_data_fim, :p_id_apuracao_icms, :p_id_apuracao_parcial, :p_data_vencimento)"),
                    [&] {
                        kdb::Params p = rotina(codigoEmpresa, idApuracao, idParcial, inicio, fim);
                        p.remove(QStringLiteral("p_consolidar_empresa_cnpj"));
                        p.insert(QStringLiteral("p_data_vencimento"), data(vencimento));
                        return p;
                    }());
}

void CalculoApuracao::Pr_GerarApuracaoCreditoPresumido(double codigoEmpresa, double idApuracao, double idParcial,
                                                       const QDate& inicio, const QDate& fim)
{
    db_.selectValue(QStringLiteral("SELECT korva_fis.pkg_apuracao_icms.apurar_credito_presumido(:p_codigo_empresa,"
                                   " :p_data_inicio, :p_data_final, :p_id_apuracao_icms, :p_id_apuracao_parcial,"
                                   " :p_consolidar_empresa_cnpj)"),
                    rotina(codigoEmpresa, idApuracao, idParcial, inicio, fim, QStringLiteral("p_codigo_empresa"),
                           QStringLiteral("p_data_final")));
}

void CalculoApuracao::GerarApuracaoIcmsST(double idApuracao)
{
    db_.selectValue(QStringLiteral("SELECT korva_fis.pkg_apuracao_icms_st.apurar_icms_st(:p_id_apuracao_icms)"),
                    {{QStringLiteral("p_id_apuracao_icms"), idApuracao}});
}

void CalculoApuracao::GerarApuracaoDIFAL(double idApuracao)
{
    db_.selectValue(QStringLiteral("SELECT korva_fis.pkg_apuracao_difal.apurar_difal(:p_id_apuracao_icms)"),
                    {{QStringLiteral("p_id_apuracao_icms"), idApuracao}});
}

CalculoApuracao::Resultado CalculoApuracao::Apura(double idApuracao, const QDate& vencimentoFundeinfra)
{
    Resultado r;
    {
        // One transaction for the whole run, the closed test included; leaving
        // the scope without the commit rolls back every step already taken.
        kdb::Transaction t(db_, kdb::Transaction::Mode::Write);
        r.fundersulApurado = ApuraNaTransacao(idApuracao, vencimentoFundeinfra);
        t.commit();
    }
    r.avisos = AvisosDiferencialAliquota(idApuracao);
    return r;
}

bool CalculoApuracao::ApuraNaTransacao(double idApuracao, const QDate& vencimentoFundeinfra)
{
    const DadosApuracao a = DadosApuracao::le(db_, idApuracao);
    if (a.fechada)
        throw RecusaApuracao(QString::fromUtf8(kTextoApuracaoFechada));
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ANO = :ANO, MES = :MES WHERE ID_APURACAO_ICMS = :ID"),
                {{QStringLiteral("ANO"), a.dataInicial.year()},
                 {QStringLiteral("MES"), a.dataInicial.month()},
                 {QStringLiteral("ID"), idApuracao}});
    GerarApuracaoIcmsFeef(a.codigoEmpresa, idApuracao, 0, a.dataInicial, a.dataFinal);
    const bool fundersul = GerarApuracaoFundersul(a.codigoEmpresa, idApuracao, 0, a.dataInicial, a.dataFinal);
    GerarApuracaoFundeinfra(a.codigoEmpresa, idApuracao, 0, a.dataInicial, a.dataFinal, vencimentoFundeinfra);
    GerarApuracaoIcmsST(idApuracao);
    GerarApuracaoDIFAL(idApuracao);
    Pr_GerarApuracaoCreditoPresumido(a.codigoEmpresa, idApuracao, 0, a.dataInicial, a.dataFinal);

    // The stamp, then the IPI row with it.
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET USUARIO_APURACAO = USER, DATA_APURACAO = SYSDATE"
                               " WHERE ID_APURACAO_ICMS = :ID"),
                {{QStringLiteral("ID"), idApuracao}});
    const DadosApuracao apurada = DadosApuracao::le(db_, idApuracao);
    const ResumoApuracao resumo =
        ResumoApuracao::abre(db_, apurada.dataInicial, apurada.dataFinal, apurada.codigoEmpresa, idApuracao);
    GravaApuracaoIPI::grava(db_, idApuracao, apurada.dataApuracao, resumo);
    return fundersul;
}

QStringList CalculoApuracao::AvisosDiferencialAliquota(double idApuracao)
{
    kdb::Query q(db_, assessmentSql(QStringLiteral("computation/Q_DiferencialAliquota.sql")));
    q.setParam(QStringLiteral("ID_APURACAO_ICMS"), idApuracao);
    q.open();
    if (q.eof())
        return {};
    const bool semObrigacao = q.field(QStringLiteral("ID_TABELA_OBRIGACAO_DIFAL")).asDouble() == 0;
    const bool semReceita = q.field(QStringLiteral("CODIGO_RECEITA_DIFAL")).asString().trimmed().isEmpty();
    if (semObrigacao && semReceita)
        return {QStringLiteral("Código de Obrigação e Código Receita para o Difal não informados nos Parametros Livros"
                               " Fiscais! Por favor verifique!.")};
    if (semObrigacao)
        return {QStringLiteral("Código de Obrigação para o Difal não informados nos Parametros Livros Fiscais! Por favor"
                               " verifique!.")};
    if (semReceita)
        return {QStringLiteral("Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por favor"
                               " verifique!.")};
    return {};
}
