#include "CalculoApuracaoParcial.h"

#include "ApuracaoParcialVinculo.h"
#include "ResumoParcial.h"

#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/computation/GravaApuracaoIPI.h>
#include <assessment/computation/GravaResumoEstados.h>
#include <assessment/computation/RecusaApuracao.h>
#include <assessment/computation/ResumoEstados.h>

#include <framework/core/FrameworkError.h>

#include <db/Transaction.h>
#include <db/Value.h>

namespace {

bool semValor(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

// The payment data of an amount due; `para` ends the message ("ICMS Próprio.", "ICMS ST (MS).").
void verificaPagamento(const QVariant& obrigacao, const QVariant& receita, const QVariant& vencimento,
                       const QString& para)
{
    if (semValor(obrigacao) || obrigacao.toDouble() == 0)
        throw FrameworkError(QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ") + para);
    if (semValor(receita))
        throw FrameworkError(QStringLiteral("Operação não permitida! Por favor informe o Código Receita para o ") + para);
    if (semValor(vencimento) || vencimento.toString().trimmed() == QLatin1String("0")
        || !kdb::parseDate(vencimento.toString()).isValid())
        throw FrameworkError(
            QStringLiteral("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o ") + para);
}

} // namespace

CalculoApuracaoParcial::CalculoApuracaoParcial(kdb::Connection& db)
    : db_(db)
{
}

CalculoApuracaoParcial::Resultado CalculoApuracaoParcial::Apura(double idParcial, const QDate& vencimentoIcms,
                                                                const QDate& hoje,
                                                                const QDate& vencimentoFundeinfraPrincipal)
{
    Resultado r;
    CalculoApuracao calculo(db_);
    DadosApuracao p;
    {
        kdb::Transaction t(db_, kdb::Transaction::Mode::Write);
        const DadosApuracao a = DadosApuracao::le(db_, idParcial);
        if (a.fechada)
            throw RecusaApuracao(QString::fromUtf8(kParcialFechada));
        r.idPrincipal = ApuracaoParcialVinculo::principal(db_, idParcial);
        if (r.idPrincipal == 0)
            throw FrameworkError(QStringLiteral("Apuração %1 não é uma apuração parcial.").arg(idParcial, 0, 'f', 0));
        p = DadosApuracao::le(db_, r.idPrincipal);
        db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ANO = :ANO, MES = :MES WHERE ID_APURACAO_ICMS = :ID"),
                    {{QStringLiteral("ANO"), a.dataInicial.year()},
                     {QStringLiteral("MES"), a.dataInicial.month()},
                     {QStringLiteral("ID"), idParcial}});
        calculo.GerarApuracaoIcmsFeef(p.codigoEmpresa, p.id, idParcial, a.dataInicial, a.dataFinal);
        calculo.GerarApuracaoFundeinfra(p.codigoEmpresa, p.id, idParcial, a.dataInicial, a.dataFinal,
                                        vencimentoIcms.isValid() ? vencimentoIcms : hoje);
        calculo.Pr_GerarApuracaoCreditoPresumido(p.codigoEmpresa, p.id, idParcial, a.dataInicial, a.dataFinal);
        calculo.GerarApuracaoIcmsST(idParcial);
        calculo.GerarApuracaoDIFAL(idParcial);
        t.commit();
    }

    kdb::Transaction t(db_, kdb::Transaction::Mode::Write);
    // The stamp is the partial's own: the principal keeps its last computation.
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET USUARIO_APURACAO = USER, DATA_APURACAO = SYSDATE"
                               " WHERE ID_APURACAO_ICMS = :ID"),
                {{QStringLiteral("ID"), idParcial}});
    concluiNaTransacao(idParcial);
    // A principal never computed is computed with it, as its own button would.
    if (!DadosApuracao::le(db_, r.idPrincipal).apurada) {
        calculo.ApuraNaTransacao(r.idPrincipal, vencimentoFundeinfraPrincipal);
        r.principalApurada = true;
    }
    t.commit();
    if (r.principalApurada)
        r.avisos = calculo.AvisosDiferencialAliquota(r.idPrincipal);
    return r;
}

void CalculoApuracaoParcial::verificaPagamentos(const DadosApuracao& a)
{
    const double principal = ApuracaoParcialVinculo::principal(db_, a.id);
    const ResumoApuracao resumo = ResumoParcial::abre(db_, a.dataInicial, a.dataFinal, a.codigoEmpresa, a.id, principal);
    if (resumo[QStringLiteral("IMPOSTO_RECOLHER_ICMS")] > 0)
        verificaPagamento(a.idTabelaObrigacaoIcms, a.codigoReceitaEfd, a.dataVencimentoRecolher,
                          QStringLiteral("ICMS Próprio."));
    const struct {
        ResumoEstados::Tipo tipo;
        const char* aPagar;
    } estados[] = {{ResumoEstados::Tipo::IcmsSt, "IMPOSTO_RECOLHER_ICMS"},
                   {ResumoEstados::Tipo::Difal, "IMPOSTO_RECOLHER_DIFAL"},
                   {ResumoEstados::Tipo::Fcp, "IMPOSTO_RECOLHER_DIFAL"}};
    for (const auto& e : estados) {
        const ResumoEstados r = ResumoEstados::abre(db_, e.tipo, a.id);
        for (const ResumoEstados::Linha& l : r.linhas())
            if (l.valor(QString::fromLatin1(e.aPagar)) > 0)
                verificaPagamento(l.idTabelaObrigacaoIcms, l.codigoReceitaEfd, l.dataVencimentoRecolher,
                                  ResumoEstados::nome(e.tipo) + QStringLiteral(" (") + l.uf + QStringLiteral(")."));
    }
}

void CalculoApuracaoParcial::Conclui(double idParcial)
{
    kdb::Transaction t(db_, kdb::Transaction::Mode::Write);
    concluiNaTransacao(idParcial);
    t.commit();
}

void CalculoApuracaoParcial::concluiNaTransacao(double idParcial)
{
    const DadosApuracao a = DadosApuracao::le(db_, idParcial);
    if (FechamentoApuracao(db_).ExisteApuracaoAnteriorDataFechamento(a))
        throw FrameworkError(QString::fromUtf8(FechamentoApuracao::kApurarNovamente));
    verificaPagamentos(a);

    const double principal = ApuracaoParcialVinculo::principal(db_, idParcial);
    const ResumoApuracao resumo = ResumoParcial::abre(db_, a.dataInicial, a.dataFinal, a.codigoEmpresa, idParcial, principal);
    const auto v = [&](const char* coluna) { return QVariant(resumo[QString::fromLatin1(coluna)]); };
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ANO = :ANO, MES = :MES,"
                               " SALDO_CREDOR_PERIODO_ANTERIOR = :SCA, SALDO_CREDOR_TRANSPORTAR = :SCT,"
                               " TOTAL_DEBITO = :TD, TOTAL_CREDITO = :TC, SALDO_DEVEDOR = :SD, IMPOSTO_RECOLHER = :IR,"
                               " DEDUCAO = :DE, ESTORNO_CREDITO = :EC, ESTORNO_DEBITO = :ED, VALOR_SAIDA = :VS,"
                               " VALOR_ENTRADA = :VE WHERE ID_APURACAO_ICMS = :ID"),
                {{QStringLiteral("ID"), idParcial},
                 {QStringLiteral("ANO"), a.dataInicial.year()},
                 {QStringLiteral("MES"), a.dataInicial.month()},
                 {QStringLiteral("SCA"), v("SALDO_CREDOR_ICMS")},
                 {QStringLiteral("SCT"), v("SALDOCR_TRANS_SEGUINTE_ICMS")},
                 {QStringLiteral("TD"), v("TOTAL_DEBITO_IMPOSTO_ICMS")},
                 {QStringLiteral("TC"), v("TOTAL_CREDITO_IMPOSTO_ICMS")},
                 {QStringLiteral("SD"), v("SALDO_DEVEDOR_ICMS")},
                 {QStringLiteral("IR"), v("IMPOSTO_RECOLHER_ICMS")},
                 {QStringLiteral("DE"), v("DEDUCAO_ICMS")},
                 {QStringLiteral("EC"), v("ESTORNOS_CREDITO_ICMS")},
                 {QStringLiteral("ED"), v("ESTORNOS_DEBITO_ICMS")},
                 {QStringLiteral("VS"), v("VALOR_IMPOSTO_ICMS_DEBITO")},
                 {QStringLiteral("VE"), v("VALOR_IMPOSTO_ICMS_CREDITO")}});
    GravaApuracaoIPI::grava(db_, idParcial, a.dataApuracao, resumo);
    // ST, DIFAL ('D') and FCP ('F') each by its own summary: a writer never
    // overwrites the rows of the other origin.
    for (ResumoEstados::Tipo tipo : {ResumoEstados::Tipo::IcmsSt, ResumoEstados::Tipo::Difal, ResumoEstados::Tipo::Fcp})
        GravaResumoEstados::grava(db_, ResumoEstados::abre(db_, tipo, idParcial));
}
