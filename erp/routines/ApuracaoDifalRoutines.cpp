// KORVA_FIS.PKG_APURACAO_DIFAL.APURAR_DIFAL(p_id_apuracao_icms): the rate
// difference (DIFAL) and the poverty fund (FCP) owed to the states of
// destination of interstate sales to final consumers; one
// KORVA_FIS.APURACAO_DIFAL row per state and ORIGEM ('D' DIFAL, 'F' FCP).
//
// Over the regular documents (COD_SIT not 02 to 05) of the assessment's
// period and company group, the state being the participant's (UF), with
// V = VALOR_ICMS_DIFERENCIAL for 'D' and VALOR_FCP for 'F':
//
//   VALOR_SAIDA_DIFAL / _FCP        = round2(sum V of the exits issued in the period, not
//                                     cancelled or denied)                      -- debit
//   VALOR_ENTRADA_DIFAL / _FCP      = round2(sum V of the entries of the period whose CFOP
//                                     returns a sale)                           -- credit
//   SALDO_CREDOR_PERIODO_ANTERIOR   = SALDO_CREDOR_TRANSPORTAR of the same state and origin
//                                     in the principal assessment starting one month earlier
//   VALOR_DEVOLUCAO_DIFAL           = 0 (the returns are the entries' credit, counted once;
//                                     the EFD's E310 has no field of its own for them)
//
// and, with the row's adjustment lines (KORVA_FIS.APURACAO_DIFAL_ITEM by the
// history's TIPO and ESTORNO):
//
//   D = debit + other debits (D,0) + credit reversals (C,1)
//   C = credit + other credits (C,0) + debit reversals (D,1) + opening balance
//   E = deductions (E,0)
//   SALDO_DEVEDOR    = D - C when positive, else 0
//   IMPOSTO_RECOLHER = D - C - E when D - C is positive, else D - C (negative: the credit
//                      the summary carries to the next period)
//
// From 2016 to 2018 the DIFAL of a document is shared between the states
// (constitutional amendment 87/2015): the destination's share is 40 % of it
// in 2016, 60 % in 2017, 80 % in 2018 (all of it from 2019), rounded to the
// cent per document, and the rest is the origin's, a 'D' row of the
// company's own state (a return's credit shared the same way). The FCP is
// the destination's alone.
//
// The use-and-consumption DIFAL of entries (the company's own state) is not
// part of these rows. A row is updated in place, so its lines and payment
// data stay; a state and origin without movement or opening balance is
// removed unless it holds lines or payment data.
#include "ApuracaoRoutinesComum.h"
#include "Session.h"

#include <QMap>

namespace erp {

namespace {

using namespace apuracao;

struct ValoresDifal {
    double saida = 0;
    double entrada = 0;
    double anterior = 0;
    bool vazio() const { return saida == 0 && entrada == 0 && anterior == 0; }
};

using Chave = std::pair<QString, QString>; // UF, ORIGEM

double somaLinhas(sqlite3* db, double idDifal, const char* tipo, int estorno)
{
    return selectValue(db,
                       QStringLiteral("SELECT COALESCE(SUM(i.VALOR), 0) FROM \"KORVA_FIS.APURACAO_DIFAL_ITEM\" i"
                                      " JOIN \"KORVA_FIS.HISTORICO_ICMS\" h ON h.ID_HISTORICO_ICMS = i.ID_HISTORICO_ICMS"
                                      " WHERE i.ID_APURACAO_DIFAL = ?1 AND h.TIPO = ?2 AND COALESCE(h.ESTORNO, 0) = ?3"),
                       {idDifal, QString::fromLatin1(tipo), estorno})
        .toDouble();
}

void gravaSaldos(sqlite3* db, double idDifal, const ValoresDifal& v)
{
    const double debito = v.saida + somaLinhas(db, idDifal, "D", 0) + somaLinhas(db, idDifal, "C", 1);
    const double credito = v.entrada + somaLinhas(db, idDifal, "C", 0) + somaLinhas(db, idDifal, "D", 1) + v.anterior;
    const double deducao = somaLinhas(db, idDifal, "E", 0);
    const double saldo = arredonda(debito - credito);
    const double recolher = saldo > 0 ? arredonda(saldo - deducao) : saldo;
    execSql(db,
            QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_DIFAL\" SET SALDO_DEVEDOR = ?2, IMPOSTO_RECOLHER = ?3, DEDUCAO = ?4"
                           " WHERE ID_APURACAO_DIFAL = ?1"),
            {idDifal, saldo > 0 ? saldo : 0.0, recolher, arredonda(deducao)});
}

// The destination's share of the DIFAL in a year, in percent.
int partilhaDestino(int ano)
{
    if (ano <= 2016)
        return 40;
    if (ano == 2017)
        return 60;
    if (ano == 2018)
        return 80;
    return 100;
}

// Per state: the DIFAL and FCP of the documents, the DIFAL split into the
// destination's and the origin's shares document by document.
struct Partilha {
    double destino = 0;
    double origem = 0;
    double fcp = 0;
};

QMap<QString, Partilha> partilhaPorEstado(sqlite3* db, const QString& sql, const QVariantList& args,
                                          const QString& ufEmpresa, int percentual)
{
    QMap<QString, Partilha> estados;
    forEachRow(db, sql, args, [&](const QVariantList& r) {
        const QString uf = r.value(0).toString();
        const double difal = r.value(2).toDouble();
        Partilha& p = estados[uf];
        p.fcp += r.value(3).toDouble();
        if (percentual == 100 || uf == ufEmpresa) {
            p.destino += difal;
            return;
        }
        const double destino = arredonda(difal * percentual / 100.0);
        p.destino += destino;
        p.origem += arredonda(difal) - destino;
    });
    return estados;
}

void apuraDifal(sqlite3* db, double idApuracao)
{
    const Apuracao ap = leApuracao(db, idApuracao);
    const QVariantList args{ap.empresa, 1, valorData(ap.inicio), valorData(ap.fim)};
    const QString ufEmpresa =
        selectValue(db, QStringLiteral("SELECT trim(UF) FROM \"KORVA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1"),
                    {ap.empresa})
            .toString();
    const int percentual = partilhaDestino(ap.inicio.year());
    QMap<Chave, ValoresDifal> estados;
    const auto soma = [&](const QMap<QString, Partilha>& partilhas, double ValoresDifal::*campo) {
        double origem = 0;
        for (auto it = partilhas.cbegin(); it != partilhas.cend(); ++it) {
            const double difal = arredonda(it->destino);
            const double fcp = arredonda(it->fcp);
            if (difal != 0)
                estados[{it.key(), QStringLiteral("D")}].*campo = difal;
            if (fcp != 0)
                estados[{it.key(), QStringLiteral("F")}].*campo = fcp;
            origem += it->origem;
        }
        origem = arredonda(origem);
        if (origem != 0)
            estados[{ufEmpresa, QStringLiteral("D")}].*campo += origem;
    };

    const QString saidas =
        QStringLiteral("SELECT trim(UF), ID_NOTA_FISCAL, SUM(COALESCE(VALOR_ICMS_DIFERENCIAL, 0)),"
                       " SUM(COALESCE(VALOR_FCP, 0)) FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" WHERE ") +
        condicaoGrupo() + QStringLiteral(" AND ") + condicaoPeriodoRegular(QStringLiteral("DATA_EMISSAO")) +
        QStringLiteral(" AND COALESCE(SITUACAO_NFE, ' ') NOT IN ('C', 'G') GROUP BY trim(UF), ID_NOTA_FISCAL");
    soma(partilhaPorEstado(db, saidas, args, ufEmpresa, percentual), &ValoresDifal::saida);
    const QString devolucoes =
        QStringLiteral("SELECT trim(UF), ID_NOTA_FISCAL, SUM(COALESCE(VALOR_ICMS_DIFERENCIAL, 0)),"
                       " SUM(COALESCE(VALOR_FCP, 0)) FROM \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" WHERE ") +
        condicaoGrupo() + QStringLiteral(" AND ") + condicaoPeriodoRegular(QStringLiteral("DATA_SAIDA_ENTRADA")) +
        QStringLiteral(" AND ") + condicaoCfopDevolucao() + QStringLiteral(" GROUP BY trim(UF), ID_NOTA_FISCAL");
    soma(partilhaPorEstado(db, devolucoes, args, ufEmpresa, percentual), &ValoresDifal::entrada);
    const double anterior = apuracaoAnterior(db, ap.empresa, ap.inicio);
    if (anterior != 0)
        forEachRow(db,
                   QStringLiteral("SELECT trim(UF), ORIGEM, SUM(COALESCE(SALDO_CREDOR_TRANSPORTAR, 0))"
                                  " FROM \"KORVA_FIS.APURACAO_DIFAL\" WHERE ID_APURACAO_ICMS = ?1 AND ORIGEM IN ('D', 'F')"
                                  " GROUP BY trim(UF), ORIGEM HAVING SUM(COALESCE(SALDO_CREDOR_TRANSPORTAR, 0)) <> 0"),
                   {anterior}, [&](const QVariantList& r) {
                       estados[{r.value(0).toString(), r.value(1).toString()}].anterior = arredonda(r.value(2).toDouble());
                   });

    struct Existente {
        double id;
        bool manter;
    };
    QMap<Chave, Existente> existentes;
    std::vector<double> duplicadas;
    forEachRow(db,
               QStringLiteral("SELECT d.ID_APURACAO_DIFAL, trim(d.UF), d.ORIGEM,"
                              " (EXISTS (SELECT 1 FROM \"KORVA_FIS.APURACAO_DIFAL_ITEM\" i"
                              "          WHERE i.ID_APURACAO_DIFAL = d.ID_APURACAO_DIFAL)"
                              "  OR COALESCE(d.ID_TABELA_OBRIGACAO_ICMS, 0) <> 0"
                              "  OR trim(COALESCE(d.CODIGO_RECEITA_EFD, '')) <> ''"
                              "  OR d.DATA_VENCIMENTO_RECOLHER IS NOT NULL)"
                              " FROM \"KORVA_FIS.APURACAO_DIFAL\" d WHERE d.ID_APURACAO_ICMS = ?1 AND d.ORIGEM IN ('D', 'F')"
                              " ORDER BY d.ID_APURACAO_DIFAL"),
               {idApuracao}, [&](const QVariantList& r) {
                   const Chave k{r.value(1).toString(), r.value(2).toString()};
                   if (existentes.contains(k))
                       duplicadas.push_back(r.value(0).toDouble());
                   else
                       existentes.insert(k, Existente{r.value(0).toDouble(), r.value(3).toInt() != 0});
               });
    for (double id : duplicadas)
        if (selectValue(db, QStringLiteral("SELECT COUNT(*) FROM \"KORVA_FIS.APURACAO_DIFAL_ITEM\" WHERE ID_APURACAO_DIFAL = ?1"),
                        {id})
                .toInt() == 0)
            execSql(db, QStringLiteral("DELETE FROM \"KORVA_FIS.APURACAO_DIFAL\" WHERE ID_APURACAO_DIFAL = ?1"), {id});

    for (auto it = existentes.cbegin(); it != existentes.cend(); ++it)
        if (!estados.contains(it.key()) && it->manter)
            estados.insert(it.key(), ValoresDifal{});

    for (auto it = estados.cbegin(); it != estados.cend(); ++it) {
        const auto ex = existentes.constFind(it.key());
        if (it->vazio() && (ex == existentes.cend() || !ex->manter))
            continue;
        const bool difal = it.key().second == QLatin1String("D");
        double id = 0;
        if (ex != existentes.cend()) {
            id = ex->id;
            execSql(db,
                    QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_DIFAL\" SET VALOR_SAIDA_DIFAL = ?2, VALOR_SAIDA_FCP = ?3,"
                                   " VALOR_ENTRADA_DIFAL = ?4, VALOR_ENTRADA_FCP = ?5, SALDO_CREDOR_PERIODO_ANTERIOR = ?6,"
                                   " VALOR_DEVOLUCAO_DIFAL = 0 WHERE ID_APURACAO_DIFAL = ?1"),
                    {id, difal ? it->saida : 0.0, difal ? 0.0 : it->saida, difal ? it->entrada : 0.0,
                     difal ? 0.0 : it->entrada, it->anterior});
        } else {
            id = proximo(db, "KORVA_FIS.SQ_APURACAO_DIFAL");
            execSql(db,
                    QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_DIFAL\" (ID_APURACAO_DIFAL, ID_APURACAO_ICMS, UF, ORIGEM,"
                                   " VALOR_SAIDA_DIFAL, VALOR_SAIDA_FCP, VALOR_ENTRADA_DIFAL, VALOR_ENTRADA_FCP,"
                                   " SALDO_CREDOR_PERIODO_ANTERIOR, VALOR_DEVOLUCAO_DIFAL)"
                                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 0)"),
                    {id, idApuracao, it.key().first, it.key().second, difal ? it->saida : 0.0, difal ? 0.0 : it->saida,
                     difal ? it->entrada : 0.0, difal ? 0.0 : it->entrada, it->anterior});
        }
        gravaSaldos(db, id, *it);
    }
    for (auto it = existentes.cbegin(); it != existentes.cend(); ++it) {
        const auto es = estados.constFind(it.key());
        if (!it->manter && (es == estados.cend() || es->vazio()))
            execSql(db, QStringLiteral("DELETE FROM \"KORVA_FIS.APURACAO_DIFAL\" WHERE ID_APURACAO_DIFAL = ?1"), {it->id});
    }
}

} // namespace

void registerApuracaoDifalRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_FIS.PKG_APURACAO_DIFAL.APURAR_DIFAL", 1, [](Session&, sqlite3* h, const QVariantList& a) {
        apuraDifal(h, a.value(0).toDouble());
        return QVariant();
    });
}

namespace {
const RoutineRegistration regApuracaoDifalRoutines(&registerApuracaoDifalRoutines);
}

} // namespace erp
