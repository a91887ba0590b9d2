#include "GravaResumoEstados.h"

void GravaResumoEstados::grava(kdb::Connection& db, const ResumoEstados& resumo)
{
    const bool st = resumo.tipo() == ResumoEstados::Tipo::IcmsSt;
    const QString s = st ? QStringLiteral("ICMS") : QStringLiteral("DIFAL");
    const QString sql =
        st ? QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS_ST SET TOTAL_DEBITO = :TD, OUTRO_DEBITO = :OD,"
                            " TOTAL_CREDITO = :TC, OUTRO_CREDITO = :OC, ESTORNO_CREDITO = :EC, ESTORNO_DEBITO = :ED,"
                            " SALDO_DEVEDOR = :SD, IMPOSTO_RECOLHER = :IR, SALDO_CREDOR_TRANSPORTAR = :SC, DEDUCAO = :DE"
                            " WHERE ID_APURACAO_ICMS_ST = :ID")
           : QStringLiteral("UPDATE KORVA_FIS.APURACAO_DIFAL SET TOTAL_DEBITO = :TD, OUTRO_DEBITO = :OD,"
                            " TOTAL_CREDITO = :TC, OUTRO_CREDITO = :OC, ESTORNO_CREDITO = :EC, ESTORNO_DEBITO = :ED,"
                            " SALDO_DEVEDOR = :SD, IMPOSTO_RECOLHER = :IR, SALDO_CREDOR_TRANSPORTAR = :SC, DEDUCAO = :DE,"
                            " VALOR_DEVOLUCAO_DIFAL = :DV WHERE ID_APURACAO_DIFAL = :ID");
    for (const ResumoEstados::Linha& l : resumo.linhas()) {
        const auto v = [&](const char* nome) { return QVariant(l.valor(QString::fromLatin1(nome).arg(s))); };
        kdb::Params p{{QStringLiteral("ID"), l.id},
                      {QStringLiteral("TD"), v("TOTAL_DEBITO_IMPOSTO_%1")},
                      {QStringLiteral("OD"), v("OUTROS_DEBITOS_%1")},
                      {QStringLiteral("TC"), v("TOTAL_CREDITO_IMPOSTO_%1")},
                      {QStringLiteral("OC"), v("OUTROS_CREDITO_%1")},
                      {QStringLiteral("EC"), v("ESTORNOS_CREDITO_%1")},
                      {QStringLiteral("ED"), v("ESTORNOS_DEBITO_%1")},
                      {QStringLiteral("SD"), v("SALDO_DEVEDOR_%1")},
                      {QStringLiteral("IR"), v("IMPOSTO_RECOLHER_%1")},
                      {QStringLiteral("SC"), v("SALDOCR_TRANS_SEGUINTE_%1")},
                      {QStringLiteral("DE"), v("DEDUCAO_%1")}};
        if (!st)
            p.insert(QStringLiteral("DV"), v("DEVOLUCAO_%1"));
        db.execute(sql, p);
    }
}
