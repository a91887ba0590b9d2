// KORVA_FIS.PKG_APURACAO_ICMS: the state funds of an assessment, written as
// automatic lines of KORVA_FIS.APURACAO_ICMS_ITEM.
//
//   APURAR_FEEF(codigo_empresa, p_data_inicio, p_data_fim, p_id_apuracao_icms,
//               p_id_apuracao_parcial, p_consolidar_empresa_cnpj)       ORIGEM 'F'
//   APURAR_FUNDERSUL(the same)                                            ORIGEM 'U'
//   APURAR_FUNDEINFRA(codigo_empresa, p_data_inicio, p_data_fim, p_id_apuracao_icms,
//                     p_id_apuracao_parcial, p_data_vencimento)           ORIGEM 'I'
//   CALCULA_VENCIMENTO_FUNDEINFRA(codigo_empresa, data)                   a date
//
// Each fund is configured by the rows of KORVA_VEN.CATEGORIA_AJUSTES_EFD of
// its purpose ('FE', 'FU', 'FI') for the company's state: a sales order
// category, the history code and adjustment code of the fund's line and the
// fund's rate. The arithmetic, per (history, adjustment code):
//
//   fund = round2( sum over the purpose's categories of
//                    sum(VALOR_CONTABIL of the period's exits of that category) * PERCENTUAL / 100 )
//
// counting exit documents issued in the period (DATA_EMISSAO) that are regular
// (COD_SIT not 02 to 05) and neither cancelled nor denied (SITUACAO_NFE not C
// or G); FEEF and FUNDERSUL over the company group when consolidating,
// FUNDEINFRA over the company alone and only when its KORVA_VEN.PARAMETROS
// row has RECOLHIMENTO_FUNDEINFRA 'A' and GERAR_CONTRIBUICAO_FUNDEINFRA 1.
// A fund of 0 writes no line. Lines go to the partial when
// p_id_apuracao_parcial is not 0, else to p_id_apuracao_icms; the FUNDEINFRA
// lines of a partial are also copied into its principal.
//
// Due dates: FEEF the 5th and FUNDERSUL the 10th of the month after the
// period; FUNDEINFRA p_data_vencimento when given, else
// CALCULA_VENCIMENTO_FUNDEINFRA: the 20th of the month after `data`, a
// Saturday or Sunday moved to the Monday after. A due date already stored on
// a line is kept unless the run is given one.
#include "ApuracaoRoutinesComum.h"
#include "Session.h"

#include <QHash>
#include <QStringList>

namespace erp {

namespace {

using namespace apuracao;

struct Fundo {
    const char* finalidade;
    const char* origem;
    const char* observacao;
    bool somenteEmpresa;
};

constexpr Fundo kFeef{"FE", "F", "FEEF - Fundo Estadual de Equilíbrio Fiscal", false};
constexpr Fundo kFundersul{"FU", "U", "FUNDERSUL - Fundo de Desenvolvimento do Sistema Rodoviário", false};
constexpr Fundo kFundeinfra{"FI", "I", "FUNDEINFRA - Fundo Estadual de Infraestrutura", true};

QDate vencimentoFundeinfra(const QDate& data)
{
    QDate d = diaDoMesSeguinte(data, 20);
    if (!d.isValid())
        return d;
    if (d.dayOfWeek() == Qt::Saturday)
        d = d.addDays(2);
    else if (d.dayOfWeek() == Qt::Sunday)
        d = d.addDays(1);
    return d;
}

std::vector<LinhaAutomatica> linhasDoFundo(sqlite3* db, const Fundo& f, double empresa, bool consolidar,
                                           const QDate& inicio, const QDate& fim)
{
    const QString uf = ufEmpresa(db, empresa);
    std::vector<LinhaAutomatica> linhas;
    QHash<QString, std::size_t> porChave;
    const QString somaSaidas =
        QStringLiteral("SELECT COALESCE(SUM(VALOR_CONTABIL), 0) FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" WHERE ")
        + condicaoGrupo() + QStringLiteral(" AND ") + condicaoPeriodoRegular(QStringLiteral("DATA_EMISSAO"))
        + QStringLiteral(" AND COALESCE(SITUACAO_NFE, ' ') NOT IN ('C', 'G') AND ID_CATEGORIA = ?5");
    std::vector<QVariantList> categorias;
    forEachRow(db,
               QStringLiteral("SELECT ID_CATEGORIA, ID_HISTORICO_ICMS, trim(COALESCE(CODIGO_AJUSTE_DOC_FISCAL, '')),"
                              " COALESCE(PERCENTUAL, 0) FROM \"KORVA_VEN.CATEGORIA_AJUSTES_EFD\""
                              " WHERE FINALIDADE = ?1 AND trim(UF) = ?2 ORDER BY ID_CATEGORIA_AJUSTES_EFD"),
               {QString::fromLatin1(f.finalidade), uf}, [&](const QVariantList& r) { categorias.push_back(r); });
    std::vector<double> brutos;
    for (const QVariantList& c : categorias) {
        const double base = selectValue(db, somaSaidas,
                                        {empresa, (consolidar && !f.somenteEmpresa) ? 1 : 0, valorData(inicio),
                                         valorData(fim), c.value(0)})
                                .toDouble();
        const double parcela = base * c.value(3).toDouble() / 100.0;
        const QString chave = c.value(1).toString() + QLatin1Char('|') + c.value(2).toString();
        auto it = porChave.find(chave);
        if (it == porChave.end()) {
            LinhaAutomatica l;
            l.idHistorico = c.value(1).toDouble();
            l.codigoAjuste = c.value(2).toString();
            l.observacao = QString::fromUtf8(f.observacao);
            porChave.insert(chave, linhas.size());
            linhas.push_back(l);
            brutos.push_back(parcela);
        } else {
            brutos[*it] += parcela;
        }
    }
    std::vector<LinhaAutomatica> comValor;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        linhas[i].valor = arredonda(brutos[i]);
        if (linhas[i].valor != 0)
            comValor.push_back(linhas[i]);
    }
    return comValor;
}

bool geraFundeinfra(sqlite3* db, double empresa)
{
    return selectValue(db,
                       QStringLiteral(
                           "SELECT COUNT(*) FROM \"KORVA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = ?1"
                           " AND RECOLHIMENTO_FUNDEINFRA = 'A' AND COALESCE(GERAR_CONTRIBUICAO_FUNDEINFRA, 0) = 1"),
                       {empresa})
               .toInt()
         > 0;
}

// One run of a fund for an assessment (or its partial).
void apuraFundo(sqlite3* db, const Fundo& f, const QVariantList& a, bool consolidar, const QDate& vencimentoDado,
                QDate (*vencimentoPadrao)(const QDate& fim))
{
    const ArgumentosApuracao ap = leArgumentosApuracao(db, a);

    std::vector<LinhaAutomatica> linhas;
    if (!f.somenteEmpresa || geraFundeinfra(db, ap.empresa))
        linhas = linhasDoFundo(db, f, ap.empresa, consolidar, ap.inicio, ap.fim);
    for (LinhaAutomatica& l : linhas)
        l.vencimentoPadrao = vencimentoPadrao(ap.fim);
    substituiLinhasAutomaticas(db, ap.alvo, QString::fromLatin1(f.origem), linhas, vencimentoDado);
    if (ap.idParcial != 0 && f.somenteEmpresa)
        copiaLinhasParaPrincipal(db, ap.idApuracao, ap.idParcial, QString::fromLatin1(f.origem));
}

QDate vencimentoFeef(const QDate& fim)
{
    return diaDoMesSeguinte(fim, 5);
}

QDate vencimentoFundersul(const QDate& fim)
{
    return diaDoMesSeguinte(fim, 10);
}

} // namespace

void registerApurarFundosRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_FIS.PKG_APURACAO_ICMS.APURAR_FEEF", 6, [](Session&, sqlite3* h, const QVariantList& a) {
        apuraFundo(h, kFeef, a, a.value(5).toInt() == 1, {}, vencimentoFeef);
        return QVariant();
    });
    defineRoutine(db, "KORVA_FIS.PKG_APURACAO_ICMS.APURAR_FUNDERSUL", 6,
                  [](Session&, sqlite3* h, const QVariantList& a) {
                      apuraFundo(h, kFundersul, a, a.value(5).toInt() == 1, {}, vencimentoFundersul);
                      return QVariant();
                  });
    defineRoutine(db, "KORVA_FIS.PKG_APURACAO_ICMS.APURAR_FUNDEINFRA", 6,
                  [](Session&, sqlite3* h, const QVariantList& a) {
                      apuraFundo(h, kFundeinfra, a, false, argData(a.value(5)), vencimentoFundeinfra);
                      return QVariant();
                  });
    defineRoutine(
        db, "KORVA_FIS.PKG_APURACAO_ICMS.CALCULA_VENCIMENTO_FUNDEINFRA", 2,
        [](Session&, sqlite3*, const QVariantList& a) { return valorData(vencimentoFundeinfra(argData(a.value(1)))); },
        true);
}

namespace {
const RoutineRegistration regApurarFundosRoutines(&registerApurarFundosRoutines);
}

} // namespace erp
