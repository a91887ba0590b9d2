// KORVA_FIS.PKG_BLOCO_K, the ERP's package of block K of layout "009":
//
//   KORVA_FIS.PKG_BLOCO_K.GRAVA_TABELA_PCP(p_data_inicial, p_data_final, p_codigo_empresa, p_id_apuracao_icms)
//       records the period's production orders of the company into
//       KORVA_FIS.BLOCO_K230 for the assessment (its earlier rows replaced):
//       per production table of the company's lines but those of processing
//       by third parties (TIPO_PROCESSO 'B', block K250) and product
//         - a normal order (MIUDOS 0): the table's lots not cancelled
//           (KORVA_PCP.LOTE_ENTRADA) produced in the period, their weight;
//         - an offal order (MIUDOS 1): the entries by hand into the product
//           ledger (KORVA_VEN.CONTA_CORRENTE_PRODUTO of the table's items) of
//           products moved by hand (PRODUTO_PCP.MOVIMENTACAO_PRODUCAO 'M')
//           in the period, their quantity;
//       NUMERO_OP the table's id, DT_INI_OP its programming date, DT_FIN_OP its
//       closing date (Null while open). Returns Null.
//   KORVA_FIS.PKG_BLOCO_K.PPL_K230(data_inicial, data_final, codigo_empresa)
//   KORVA_FIS.PKG_BLOCO_K.PPL_K230_MIUDOS(data_inicial, data_final, codigo_empresa)
//       the recorded normal and offal orders of that period and company as
//       the pipelined functions give them: REG "K230", DT_INI_OP, DT_FIN_OP,
//       NRO_OP, COD_ITEM (the product's code), QTDE, CODIGO_PRODUTO.
#include "FuncaoTabela.h"
#include "Session.h"

namespace erp {

namespace {

const char* const kGrava = R"SQL(
INSERT INTO "KORVA_FIS.BLOCO_K230" (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, ID_TABELA_PCP,
  NUMERO_OP, CODIGO_PRODUTO, MIUDOS, DT_INI_OP, DT_FIN_OP, QTDE)
SELECT ?4, ?3, date(?1), date(?2), T.ID_TABELA_PCP, CAST(CAST(T.ID_TABELA_PCP AS INTEGER) AS TEXT), L.CODIGO_PRODUTO, 0,
       date(T.DATA_PROGRAMACAO), date(T.DATA_FECHAMENTO), SUM(IFNULL(L.PESO, 0))
  FROM "KORVA_PCP.LOTE_ENTRADA" L
  JOIN "KORVA_PCP.TABELA_PCP" T ON T.ID_TABELA_PCP = L.ID_TABELA_PCP
  JOIN "KORVA_PCP.LINHA_PRODUCAO" LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
 WHERE LP.CODIGO_EMPRESA = ?3
   AND IFNULL(LP.TIPO_PROCESSO, ' ') <> 'B'
   AND L.DATA_CANCELAMENTO IS NULL
   AND L.DATA_PRODUCAO >= date(?1) AND L.DATA_PRODUCAO < date(?2, '+1 day')
 GROUP BY T.ID_TABELA_PCP, L.CODIGO_PRODUTO
UNION ALL
SELECT ?4, ?3, date(?1), date(?2), T.ID_TABELA_PCP, CAST(CAST(T.ID_TABELA_PCP AS INTEGER) AS TEXT), CP.CODIGO_PRODUTO, 1,
       date(T.DATA_PROGRAMACAO), date(T.DATA_FECHAMENTO), SUM(IFNULL(CP.QUANTIDADE, 0))
  FROM "KORVA_VEN.CONTA_CORRENTE_PRODUTO" CP
  JOIN "KORVA_PCP.ITEM_TABELA_PCP" IT ON IT.ID_ITEM_TABELA_PCP = CP.ID_ITEM_TABELA_PCP
  JOIN "KORVA_PCP.TABELA_PCP" T ON T.ID_TABELA_PCP = IT.ID_TABELA_PCP
  JOIN "KORVA_PCP.LINHA_PRODUCAO" LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
  JOIN "KORVA_PCP.PRODUTO_PCP" PP ON PP.CODIGO_PRODUTO = CP.CODIGO_PRODUTO
 WHERE LP.CODIGO_EMPRESA = ?3
   AND IFNULL(LP.TIPO_PROCESSO, ' ') <> 'B'
   AND PP.MOVIMENTACAO_PRODUCAO = 'M'
   AND CP.OPERACAO = 'E'
   AND CP.DATA_MOVIMENTO >= date(?1) AND CP.DATA_MOVIMENTO < date(?2, '+1 day')
 GROUP BY T.ID_TABELA_PCP, CP.CODIGO_PRODUTO
)SQL";

// ?1 first day, ?2 last day, ?3 company, ?4 1 for the offal orders.
const char* const kOrdens = R"SQL(
SELECT 'K230', B.DT_INI_OP, B.DT_FIN_OP, B.NUMERO_OP, B.CODIGO_PRODUTO, B.QTDE, B.CODIGO_PRODUTO
  FROM "KORVA_FIS.BLOCO_K230" B
 WHERE B.CODIGO_EMPRESA = ?3 AND B.DATA_INICIAL = date(?1) AND B.DATA_FINAL = date(?2) AND B.MIUDOS = %1
 ORDER BY B.NUMERO_OP, B.CODIGO_PRODUTO
)SQL";

QByteArray ordens(int miudos)
{
    return QString::fromLatin1(kOrdens).arg(miudos).toUtf8();
}

void registerBlocoKRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_FIS.PKG_BLOCO_K.GRAVA_TABELA_PCP", 4, [](Session&, sqlite3* h, const QVariantList& a) {
        for (const QVariant& v : a)
            if (v.isNull())
                raiseApplicationError(20001, QStringLiteral("GRAVA_TABELA_PCP: período, empresa e apuração são obrigatórios"));
        execSql(h, QStringLiteral("DELETE FROM \"KORVA_FIS.BLOCO_K230\" WHERE ID_APURACAO_ICMS = ?1"), {a[3]});
        execSql(h, QString::fromLatin1(kGrava), a);
        return QVariant();
    });
    // The texts live as long as the connection: the registrations keep pointers to them.
    static const QByteArray normais = ordens(0);
    static const QByteArray miudos = ordens(1);
    const std::vector<const char*> colunas{"REG", "DT_INI_OP", "DT_FIN_OP", "NRO_OP", "COD_ITEM", "QTDE", "CODIGO_PRODUTO"};
    const std::vector<const char*> argumentos{"P_DATA_INICIAL", "P_DATA_FINAL", "P_CODIGO_EMPRESA"};
    registraFuncaoTabela(db, {"KORVA_FIS.PKG_BLOCO_K.PPL_K230", colunas, argumentos, 3, normais.constData()});
    registraFuncaoTabela(db, {"KORVA_FIS.PKG_BLOCO_K.PPL_K230_MIUDOS", colunas, argumentos, 3, miudos.constData()});
}

const RoutineRegistration regBlocoKRoutines(&registerBlocoKRoutines);

} // namespace

} // namespace erp
