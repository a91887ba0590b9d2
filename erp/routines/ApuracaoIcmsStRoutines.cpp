// KORVA_FIS.PKG_APURACAO_ICMS_ST.APURAR_ICMS_ST(p_id_apuracao_icms): the ICMS
// withheld by tax substitution, one KORVA_FIS.APURACAO_ICMS_ST row per state.
//
// Over the regular documents (COD_SIT not 02 to 05) of the assessment's
// period and company group, the state being the participant's (UF):
//
//   VALOR_SAIDA                    = round2(sum VALOR_ICMS_ST of the exits issued in the
//                                    period, not cancelled or denied)      -- the debit
//   VALOR_DEVOLUCAO_ICMS_ST        = round2(sum VALOR_ICMS_ST of the entries of the period
//                                    whose CFOP returns a sale)            -- the credit
//   VALOR_ENTRADA                  = 0 (the EFD's E210 has no field for it: the
//                                    credits of entries are the returns)
//   SALDO_CREDOR_PERIODO_ANTERIOR  = SALDO_CREDOR_TRANSPORTAR of the same state's row of the
//                                    principal assessment starting one month earlier
//
// A state's row is updated in place, so its adjustment lines and payment data
// stay; a state without movement or opening balance is removed unless it
// holds lines or payment data (then its values become 0). The totals, amount
// to pay and balance to carry are the summary's (closing writes them back).
#include "ApuracaoRoutinesComum.h"
#include "Session.h"

#include <QMap>

namespace erp {

namespace {

using namespace apuracao;

struct ValoresSt {
    double saida = 0;
    double devolucao = 0;
    double anterior = 0;
    bool vazio() const { return saida == 0 && devolucao == 0 && anterior == 0; }
};

void apuraIcmsSt(sqlite3* db, double idApuracao)
{
    const Apuracao ap = leApuracao(db, idApuracao);
    const QVariantList args{ap.empresa, 1, valorData(ap.inicio), valorData(ap.fim)};
    QMap<QString, ValoresSt> estados;

    forEachRow(db,
               QStringLiteral("SELECT trim(UF), SUM(VALOR_ICMS_ST) FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" WHERE ") +
                   condicaoGrupo() + QStringLiteral(" AND ") + condicaoPeriodoRegular(QStringLiteral("DATA_EMISSAO")) +
                   QStringLiteral(" AND COALESCE(SITUACAO_NFE, ' ') NOT IN ('C', 'G') AND COALESCE(VALOR_ICMS_ST, 0) <> 0"
                                  " GROUP BY trim(UF)"),
               args, [&](const QVariantList& r) { estados[r.value(0).toString()].saida = arredonda(r.value(1).toDouble()); });
    forEachRow(db,
               QStringLiteral("SELECT trim(UF), SUM(VALOR_ICMS_ST) FROM \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" WHERE ") +
                   condicaoGrupo() + QStringLiteral(" AND ") + condicaoPeriodoRegular(QStringLiteral("DATA_SAIDA_ENTRADA")) +
                   QStringLiteral(" AND ") + condicaoCfopDevolucao() +
                   QStringLiteral(" AND COALESCE(VALOR_ICMS_ST, 0) <> 0 GROUP BY trim(UF)"),
               args,
               [&](const QVariantList& r) { estados[r.value(0).toString()].devolucao = arredonda(r.value(1).toDouble()); });
    const double anterior = apuracaoAnterior(db, ap.empresa, ap.inicio);
    if (anterior != 0)
        forEachRow(db,
                   QStringLiteral("SELECT trim(UF), SUM(COALESCE(SALDO_CREDOR_TRANSPORTAR, 0))"
                                  " FROM \"KORVA_FIS.APURACAO_ICMS_ST\" WHERE ID_APURACAO_ICMS = ?1 GROUP BY trim(UF)"
                                  " HAVING SUM(COALESCE(SALDO_CREDOR_TRANSPORTAR, 0)) <> 0"),
                   {anterior},
                   [&](const QVariantList& r) { estados[r.value(0).toString()].anterior = arredonda(r.value(1).toDouble()); });

    // The rows the assessment already has, and whether each must stay.
    struct Existente {
        double id;
        bool manter;
    };
    QMap<QString, Existente> existentes;
    std::vector<double> duplicadas;
    forEachRow(db,
               QStringLiteral("SELECT s.ID_APURACAO_ICMS_ST, trim(s.UF),"
                              " (EXISTS (SELECT 1 FROM \"KORVA_FIS.APURACAO_ICMS_ST_ITEM\" i"
                              "          WHERE i.ID_APURACAO_ICMS_ST = s.ID_APURACAO_ICMS_ST)"
                              "  OR COALESCE(s.ID_TABELA_OBRIGACAO_ICMS, 0) <> 0"
                              "  OR trim(COALESCE(s.CODIGO_RECEITA_EFD, '')) <> ''"
                              "  OR s.DATA_VENCIMENTO_RECOLHER IS NOT NULL)"
                              " FROM \"KORVA_FIS.APURACAO_ICMS_ST\" s WHERE s.ID_APURACAO_ICMS = ?1"
                              " ORDER BY s.ID_APURACAO_ICMS_ST"),
               {idApuracao}, [&](const QVariantList& r) {
                   const QString uf = r.value(1).toString();
                   if (existentes.contains(uf))
                       duplicadas.push_back(r.value(0).toDouble());
                   else
                       existentes.insert(uf, Existente{r.value(0).toDouble(), r.value(2).toInt() != 0});
               });
    for (double id : duplicadas)
        if (selectValue(db, QStringLiteral("SELECT COUNT(*) FROM \"KORVA_FIS.APURACAO_ICMS_ST_ITEM\" WHERE ID_APURACAO_ICMS_ST = ?1"),
                        {id})
                .toInt() == 0)
            execSql(db, QStringLiteral("DELETE FROM \"KORVA_FIS.APURACAO_ICMS_ST\" WHERE ID_APURACAO_ICMS_ST = ?1"), {id});

    for (auto it = existentes.cbegin(); it != existentes.cend(); ++it)
        if (!estados.contains(it.key()) && it->manter)
            estados.insert(it.key(), ValoresSt{});

    for (auto it = estados.cbegin(); it != estados.cend(); ++it) {
        const auto ex = existentes.constFind(it.key());
        if (it->vazio() && (ex == existentes.cend() || !ex->manter)) {
            if (ex != existentes.cend())
                execSql(db, QStringLiteral("DELETE FROM \"KORVA_FIS.APURACAO_ICMS_ST\" WHERE ID_APURACAO_ICMS_ST = ?1"),
                        {ex->id});
            continue;
        }
        if (ex != existentes.cend()) {
            execSql(db,
                    QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS_ST\" SET VALOR_SAIDA = ?2, VALOR_ENTRADA = 0,"
                                   " VALOR_DEVOLUCAO_ICMS_ST = ?3, SALDO_CREDOR_PERIODO_ANTERIOR = ?4"
                                   " WHERE ID_APURACAO_ICMS_ST = ?1"),
                    {ex->id, it->saida, it->devolucao, it->anterior});
        } else {
            execSql(db,
                    QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST\" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF,"
                                   " VALOR_SAIDA, VALOR_ENTRADA, VALOR_DEVOLUCAO_ICMS_ST, SALDO_CREDOR_PERIODO_ANTERIOR)"
                                   " VALUES (?1, ?2, ?3, ?4, 0, ?5, ?6)"),
                    {proximo(db, "KORVA_FIS.SQ_APURACAO_ICMS_ST"), idApuracao, it.key(), it->saida, it->devolucao,
                     it->anterior});
        }
    }
    // States of rows that no longer move and hold nothing of the user's.
    for (auto it = existentes.cbegin(); it != existentes.cend(); ++it)
        if (!estados.contains(it.key()) && !it->manter)
            execSql(db, QStringLiteral("DELETE FROM \"KORVA_FIS.APURACAO_ICMS_ST\" WHERE ID_APURACAO_ICMS_ST = ?1"),
                    {it->id});
}

} // namespace

void registerApuracaoIcmsStRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_FIS.PKG_APURACAO_ICMS_ST.APURAR_ICMS_ST", 1, [](Session&, sqlite3* h, const QVariantList& a) {
        apuraIcmsSt(h, a.value(0).toDouble());
        return QVariant();
    });
}

namespace {
const RoutineRegistration regApuracaoIcmsStRoutines(&registerApuracaoIcmsStRoutines);
}

} // namespace erp
