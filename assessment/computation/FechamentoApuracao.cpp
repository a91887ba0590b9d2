#include "FechamentoApuracao.h"

#include "GravaApuracaoIPI.h"
#include "GravaResumoEstados.h"
#include "ResumoApuracao.h"
#include "ResumoEstados.h"

#include <framework/core/FrameworkError.h>

#include <db/Transaction.h>
#include <db/Value.h>

namespace {

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(kdb::isoDate(d)) : QVariant();
}

[[noreturn]] void recusa(const QString& texto)
{
    throw FrameworkError(texto);
}

bool semCodigoObrigacao(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
}

bool semTexto(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

// A due date of 0 (the editor's empty value) counts as none.
bool semData(const QVariant& v)
{
    return semTexto(v) || v.toString().trimmed() == QLatin1String("0") || !kdb::parseDate(v.toString()).isValid();
}

void verificaPagamento(const QVariant& obrigacao, const QVariant& receita, const QVariant& vencimento,
                       const QString& para, FaltaPagamento::Imposto imposto, const QString& uf = {})
{
    using Campo = FaltaPagamento::Campo;
    if (semCodigoObrigacao(obrigacao))
        throw FaltaPagamento(QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ") +
                                 para,
                             imposto, uf, Campo::Obrigacao);
    if (semTexto(receita))
        throw FaltaPagamento(QStringLiteral("Operação não permitida! Por favor informe o Código Receita para o ") + para,
                             imposto, uf, Campo::Receita);
    if (semData(vencimento))
        throw FaltaPagamento(
            QStringLiteral("Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o ") +
                para,
            imposto, uf, Campo::Vencimento);
}

FaltaPagamento::Imposto impostoDe(ResumoEstados::Tipo t)
{
    switch (t) {
    case ResumoEstados::Tipo::IcmsSt:
        return FaltaPagamento::Imposto::IcmsSt;
    case ResumoEstados::Tipo::Difal:
        return FaltaPagamento::Imposto::Difal;
    case ResumoEstados::Tipo::Fcp:
        break;
    }
    return FaltaPagamento::Imposto::Fcp;
}

void verificaEstados(const ResumoEstados& resumo)
{
    for (const ResumoEstados::Linha& l : resumo.linhas())
        if (l.aPagarNoFechamento(resumo.tipo()) > 0)
            verificaPagamento(l.idTabelaObrigacaoIcms, l.codigoReceitaEfd, l.dataVencimentoRecolher,
                              ResumoEstados::nome(resumo.tipo()) + QStringLiteral(" (") + l.uf + QStringLiteral(")."),
                              impostoDe(resumo.tipo()), l.uf);
}

} // namespace

FechamentoApuracao::FechamentoApuracao(kdb::Connection& db)
    : db_(db)
{
}

bool FechamentoApuracao::ExisteApuracaoAnterior(const DadosApuracao& a, const QDate& dataInicial)
{
    return db_.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS"
                                          " WHERE CODIGO_EMPRESA = :EMPRESA AND TIPO = 'P' AND ID_APURACAO_ICMS <> :ID"
                                          " AND substr(DATA_FINAL, 1, 10) < :DATA"
                                          " AND NULLIF(trim(DATA_FECHAMENTO), '') IS NULL"),
                           {{QStringLiteral("EMPRESA"), a.codigoEmpresa},
                            {QStringLiteral("ID"), a.id},
                            {QStringLiteral("DATA"), data(dataInicial)}})
               .toInt() > 0;
}

bool FechamentoApuracao::ExisteApuracaoPosterior(const DadosApuracao& a, const QDate& dataFinal)
{
    return db_.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS"
                                          " WHERE CODIGO_EMPRESA = :EMPRESA AND TIPO = 'P' AND ID_APURACAO_ICMS <> :ID"
                                          " AND substr(DATA_INICIAL, 1, 10) > :DATA"
                                          " AND NULLIF(trim(DATA_FECHAMENTO), '') IS NOT NULL"),
                           {{QStringLiteral("EMPRESA"), a.codigoEmpresa},
                            {QStringLiteral("ID"), a.id},
                            {QStringLiteral("DATA"), data(dataFinal)}})
               .toInt() > 0;
}

bool FechamentoApuracao::ExisteApuracaoAnteriorDataFechamento(const DadosApuracao& a)
{
    if (!a.apurada)
        return false;
    return db_.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS"
                                          " WHERE CODIGO_EMPRESA = :EMPRESA AND TIPO = 'P' AND ID_APURACAO_ICMS <> :ID"
                                          " AND substr(DATA_FINAL, 1, 10) < :INICIO"
                                          " AND NULLIF(trim(DATA_FECHAMENTO), '') IS NOT NULL"
                                          " AND DATA_FECHAMENTO > :APURACAO"),
                           {{QStringLiteral("EMPRESA"), a.codigoEmpresa},
                            {QStringLiteral("ID"), a.id},
                            {QStringLiteral("INICIO"), data(a.dataInicial)},
                            {QStringLiteral("APURACAO"), kdb::isoDateTime(a.dataApuracao)}})
               .toInt() > 0;
}

void FechamentoApuracao::Fecha(double idApuracao)
{
    // The write lock first: the checks and the summary read below stay true
    // until the commit, whatever another user closes or reopens meanwhile.
    kdb::Transaction t(db_, kdb::Transaction::Mode::Write);
    const DadosApuracao a = DadosApuracao::le(db_, idApuracao);
    if (a.fechada)
        recusa(QString::fromUtf8(kJaFechada));
    if (ExisteApuracaoAnterior(a, a.dataInicial))
        recusa(QString::fromUtf8(kAnterioresEmAberto));
    if (!a.apurada)
        recusa(QString::fromUtf8(kNuncaApurada));
    if (ExisteApuracaoAnteriorDataFechamento(a))
        recusa(QString::fromUtf8(kApurarNovamente));

    const ResumoApuracao resumo = ResumoApuracao::abre(db_, a.dataInicial, a.dataFinal, a.codigoEmpresa, a.id);
    if (resumo[QStringLiteral("IMPOSTO_RECOLHER_ICMS")] > 0)
        verificaPagamento(a.idTabelaObrigacaoIcms, a.codigoReceitaEfd, a.dataVencimentoRecolher,
                          QStringLiteral("ICMS Próprio."), FaltaPagamento::Imposto::Proprio);
    const ResumoEstados st = ResumoEstados::abre(db_, ResumoEstados::Tipo::IcmsSt, a.id);
    verificaEstados(st);
    const ResumoEstados difal = ResumoEstados::abre(db_, ResumoEstados::Tipo::Difal, a.id);
    verificaEstados(difal);
    const ResumoEstados fcp = ResumoEstados::abre(db_, ResumoEstados::Tipo::Fcp, a.id);
    verificaEstados(fcp);

    const auto v = [&](const char* coluna) { return QVariant(resumo[QString::fromLatin1(coluna)]); };
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ANO = :ANO, MES = :MES,"
                               " DATA_FECHAMENTO = SYSDATE, USUARIO_FECHAMENTO = USER,"
                               " SALDO_CREDOR_PERIODO_ANTERIOR = :SALDO_CREDOR_ICMS,"
                               " SALDO_CREDOR_TRANSPORTAR = :SALDOCR_TRANS_SEGUINTE_ICMS,"
                               " TOTAL_DEBITO = :TOTAL_DEBITO_IMPOSTO_ICMS, TOTAL_CREDITO = :TOTAL_CREDITO_IMPOSTO_ICMS,"
                               " SALDO_DEVEDOR = :SALDO_DEVEDOR_ICMS, IMPOSTO_RECOLHER = :IMPOSTO_RECOLHER_ICMS,"
                               " DEDUCAO = :DEDUCAO_ICMS, ESTORNO_CREDITO = :ESTORNOS_CREDITO_ICMS,"
                               " ESTORNO_DEBITO = :ESTORNOS_DEBITO_ICMS, VALOR_SAIDA = :VALOR_IMPOSTO_ICMS_DEBITO,"
                               " VALOR_ENTRADA = :VALOR_IMPOSTO_ICMS_CREDITO"
                               " WHERE ID_APURACAO_ICMS = :ID"),
                {{QStringLiteral("ID"), a.id},
                 {QStringLiteral("ANO"), a.dataInicial.year()},
                 {QStringLiteral("MES"), a.dataInicial.month()},
                 {QStringLiteral("SALDO_CREDOR_ICMS"), v("SALDO_CREDOR_ICMS")},
                 {QStringLiteral("SALDOCR_TRANS_SEGUINTE_ICMS"), v("SALDOCR_TRANS_SEGUINTE_ICMS")},
                 {QStringLiteral("TOTAL_DEBITO_IMPOSTO_ICMS"), v("TOTAL_DEBITO_IMPOSTO_ICMS")},
                 {QStringLiteral("TOTAL_CREDITO_IMPOSTO_ICMS"), v("TOTAL_CREDITO_IMPOSTO_ICMS")},
                 {QStringLiteral("SALDO_DEVEDOR_ICMS"), v("SALDO_DEVEDOR_ICMS")},
                 {QStringLiteral("IMPOSTO_RECOLHER_ICMS"), v("IMPOSTO_RECOLHER_ICMS")},
                 {QStringLiteral("DEDUCAO_ICMS"), v("DEDUCAO_ICMS")},
                 {QStringLiteral("ESTORNOS_CREDITO_ICMS"), v("ESTORNOS_CREDITO_ICMS")},
                 {QStringLiteral("ESTORNOS_DEBITO_ICMS"), v("ESTORNOS_DEBITO_ICMS")},
                 {QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO"), v("VALOR_IMPOSTO_ICMS_DEBITO")},
                 {QStringLiteral("VALOR_IMPOSTO_ICMS_CREDITO"), v("VALOR_IMPOSTO_ICMS_CREDITO")}});
    GravaApuracaoIPI::grava(db_, a.id, a.dataApuracao, resumo);
    GravaResumoEstados::grava(db_, st);
    GravaResumoEstados::grava(db_, difal);
    GravaResumoEstados::grava(db_, fcp);
    // The partials close with their principal, with the same stamps.
    const kdb::Params id{{QStringLiteral("ID"), a.id}};
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET"
                               " DATA_FECHAMENTO = (SELECT p.DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS p"
                               "                     WHERE p.ID_APURACAO_ICMS = :ID),"
                               " USUARIO_FECHAMENTO = (SELECT p.USUARIO_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS p"
                               "                        WHERE p.ID_APURACAO_ICMS = :ID)"
                               " WHERE ID_APURACAO_ICMS IN (SELECT r.ID_APURACAO_ICMS_PARCIAL"
                               "   FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS r WHERE r.ID_APURACAO_ICMS_PRINCIPAL = :ID)"),
                id);
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_IPI SET"
                               " DATA_FECHAMENTO = (SELECT p.DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS p"
                               "                     WHERE p.ID_APURACAO_ICMS = :ID),"
                               " USUARIO_FECHAMENTO = (SELECT p.USUARIO_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS p"
                               "                        WHERE p.ID_APURACAO_ICMS = :ID)"
                               " WHERE ID_APURACAO_IPI IN (SELECT r.ID_APURACAO_ICMS_PARCIAL"
                               "   FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS r WHERE r.ID_APURACAO_ICMS_PRINCIPAL = :ID)"),
                id);
    t.commit();
}

void FechamentoApuracao::Reabre(double idApuracao)
{
    kdb::Transaction t(db_, kdb::Transaction::Mode::Write);
    const DadosApuracao a = DadosApuracao::le(db_, idApuracao);
    if (a.dataInicial.year() < 2012)
        recusa(QString::fromUtf8(kReabrirAntes2012));
    if (ExisteApuracaoPosterior(a, a.dataFinal))
        recusa(QString::fromUtf8(kPosterioresFechados));

    const kdb::Params id{{QStringLiteral("ID"), a.id}};
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET USUARIO_FECHAMENTO = NULL, DATA_FECHAMENTO = NULL"
                               " WHERE ID_APURACAO_ICMS = :ID OR ID_APURACAO_ICMS IN (SELECT r.ID_APURACAO_ICMS_PARCIAL"
                               "   FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS r WHERE r.ID_APURACAO_ICMS_PRINCIPAL = :ID)"),
                id);
    db_.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_IPI SET USUARIO_FECHAMENTO = NULL, DATA_FECHAMENTO = NULL"
                               " WHERE ID_APURACAO_IPI = :ID OR ID_APURACAO_IPI IN (SELECT r.ID_APURACAO_ICMS_PARCIAL"
                               "   FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS r WHERE r.ID_APURACAO_ICMS_PRINCIPAL = :ID)"),
                id);
    t.commit();
}

QString FechamentoApuracao::FechaOuReabre(double idApuracao)
{
    // The choice is read under the same lock as the work it chooses.
    kdb::Transaction t(db_, kdb::Transaction::Mode::Write);
    const bool fechada = DadosApuracao::le(db_, idApuracao).fechada;
    if (fechada)
        Reabre(idApuracao);
    else
        Fecha(idApuracao);
    t.commit();
    return fechada ? QStringLiteral("Fechar") : QStringLiteral("Reabrir");
}
