// KORVA_FIS.PKG_APURACAO_ICMS.APURAR_CREDITO_PRESUMIDO(p_codigo_empresa,
//   p_data_inicio, p_data_final, p_id_apuracao_icms, p_id_apuracao_parcial,
//   p_consolidar_empresa_cnpj): the presumed (granted) credit of the period as
// automatic lines of the assessment, ORIGEM 'P', TIPO_AJUSTE 'CP'.
//
// The document items carry the codes the user set on them (history
// ID_HISTORICO_CRED_PRESUMIDO, assessment adjustment code
// COD_AJUSTE_PRESUMIDO_APURACAO) and the credit itself. Per history and
// adjustment code:
//
//   line = round2( sum of VALOR_CREDITO_PRESUMIDO, or BASE_CREDITO_PRESUMIDO *
//                  ALIQUOTA_CREDITO_PRESUMIDO / 100 where the value is empty or 0 )
//
// over the regular items (COD_SIT not 02 to 05) that have a history code: the
// entries of the period by DATA_SAIDA_ENTRADA, the exits by DATA_EMISSAO that
// are neither cancelled nor denied; the company group when consolidating.
// The line's adjustment code is the items' code, else the history's own.
// What the line counts as (other credits, deduction) is its history's type.
#include "ApuracaoRoutinesComum.h"
#include "Session.h"

#include <QHash>

namespace erp {

namespace {

using namespace apuracao;

QString somaCredito(const QString& visao, const QString& data, bool saida)
{
    return QStringLiteral("SELECT ID_HISTORICO_CRED_PRESUMIDO, trim(COALESCE(COD_AJUSTE_PRESUMIDO_APURACAO, '')),"
                          " SUM(CASE WHEN COALESCE(VALOR_CREDITO_PRESUMIDO, 0) <> 0 THEN VALOR_CREDITO_PRESUMIDO"
                          " ELSE COALESCE(BASE_CREDITO_PRESUMIDO, 0) * COALESCE(ALIQUOTA_CREDITO_PRESUMIDO, 0) / 100 END)"
                          " FROM \"")
         + visao
         + QStringLiteral("\" WHERE ID_HISTORICO_CRED_PRESUMIDO IS NOT NULL AND ID_HISTORICO_CRED_PRESUMIDO <> 0 AND ")
         + condicaoGrupo() + QStringLiteral(" AND ") + condicaoPeriodoRegular(data)
         + (saida ? QStringLiteral(" AND COALESCE(SITUACAO_NFE, ' ') NOT IN ('C', 'G')") : QString())
         + QStringLiteral(" GROUP BY 1, 2");
}

void apuraCreditoPresumido(sqlite3* db, const QVariantList& a)
{
    const ArgumentosApuracao ap = leArgumentosApuracao(db, a);
    const QVariantList args{ap.empresa, a.value(5).toInt() == 1 ? 1 : 0, valorData(ap.inicio), valorData(ap.fim)};

    std::vector<LinhaAutomatica> linhas;
    std::vector<double> brutos;
    QHash<QString, std::size_t> porChave;
    const auto soma = [&](const QVariantList& r) {
        const QString chave = QString::number(r.value(0).toDouble(), 'f', 0) + QLatin1Char('|') + r.value(1).toString();
        auto it = porChave.find(chave);
        if (it != porChave.end()) {
            brutos[*it] += r.value(2).toDouble();
            return;
        }
        LinhaAutomatica l;
        l.idHistorico = r.value(0).toDouble();
        l.codigoAjuste = r.value(1).toString();
        if (l.codigoAjuste.isEmpty())
            l.codigoAjuste = selectValue(db,
                                         QStringLiteral("SELECT trim(CODIGO_AJUSTE) FROM \"KORVA_FIS.HISTORICO_ICMS\""
                                                        " WHERE ID_HISTORICO_ICMS = ?1"),
                                         {l.idHistorico})
                                 .toString();
        l.observacao = QStringLiteral("Crédito presumido / outorgado dos documentos do período");
        l.tipoAjuste = QStringLiteral("CP");
        porChave.insert(chave, linhas.size());
        linhas.push_back(l);
        brutos.push_back(r.value(2).toDouble());
    };
    forEachRow(db,
               somaCredito(QStringLiteral("KORVA_FIS.V_NOTA_ENTRADA_ICMS"), QStringLiteral("DATA_SAIDA_ENTRADA"), false),
               args, soma);
    forEachRow(db, somaCredito(QStringLiteral("KORVA_FIS.V_NOTA_SAIDA_ICMS"), QStringLiteral("DATA_EMISSAO"), true),
               args, soma);

    std::vector<LinhaAutomatica> comValor;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        linhas[i].valor = arredonda(brutos[i]);
        if (linhas[i].valor != 0)
            comValor.push_back(linhas[i]);
    }
    substituiLinhasAutomaticas(db, ap.alvo, QStringLiteral("P"), comValor);
}

} // namespace

void registerApuracaoCreditoPresumidoRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_FIS.PKG_APURACAO_ICMS.APURAR_CREDITO_PRESUMIDO", 6,
                  [](Session&, sqlite3* h, const QVariantList& a) {
                      apuraCreditoPresumido(h, a);
                      return QVariant();
                  });
}

namespace {
const RoutineRegistration regApuracaoCreditoPresumidoRoutines(&registerApuracaoCreditoPresumidoRoutines);
}

} // namespace erp
