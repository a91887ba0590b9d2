// The ERP's pipelined functions of voided invoice and CT-e numbers, as
// table-valued functions:
//
//   SELECT ... FROM KORVA_MAT.PKG_INUTILIZACAO_NFE.PPL_INUTILIZACAO_NFE(:P_DATA_INICIAL, :P_DATA_FINAL)
//   SELECT ... FROM KORVA_PDV.PKG_INUTILIZACAO_NFCE.PPL_INUTILIZACAO_NFCE(:P_DATA_INICIAL, :P_DATA_FINAL)
//   SELECT ... FROM KORVA_MAT.PKG_INUTILIZACAO_CTE.PPL_INUTILIZACAO_CTE(:P_DATA_INICIAL, :P_DATA_FINAL)
//   SELECT ... FROM KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE(:P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL,
//                                                          :P_TIPO)
//
// One row per voided number (CODIGO_EMPRESA, SERIE, NUMERO) of every company,
// from the voided ranges (KORVA_MAT.INUTILIZACAO_NFE, KORVA_PDV.INUTILIZACAO_NFCE,
// KORVA_FIS.CTE_INUTILIZACAO) registered from the first to the last day (date
// parts, both ends included); a range without its end is its first number.
// The CT-e function of KORVA_FIS.PKG_CTE gives the numbers of its company
// alone; its P_TIPO is accepted and changes nothing. The NF-e function also
// gives INDICADOR_OPERACAO as the range holds it (Null when the request named
// none). Rows by company, series and number; a missing company or date gives
// no rows.
#include "FuncaoTabela.h"
#include "Session.h"

namespace erp {

namespace {

// %1 the table, %2 its operation indicator, %3 the company (NULL: every
// one), %4 and %5 the first and last day (?1 and ?2 unless the company is an
// argument).
QString numeros(const char* tabela, const char* indicador, const char* empresa = "NULL", const char* inicio = "?1",
    const char* fim = "?2")
{
    return QStringLiteral(R"SQL(
WITH RECURSIVE NUMEROS (CODIGO_EMPRESA, SERIE, NUMERO, FINAL, INDICADOR_OPERACAO) AS (
  SELECT I.CODIGO_EMPRESA, I.SERIE, CAST(I.NUMERO_INICIAL AS INTEGER),
         CAST(IFNULL(I.NUMERO_FINAL, I.NUMERO_INICIAL) AS INTEGER), %2
    FROM "%1" I
   WHERE (%3 IS NULL OR I.CODIGO_EMPRESA = %3)
     AND date(I.DATA_CADASTRO) BETWEEN date(%4) AND date(%5)
     AND I.NUMERO_INICIAL IS NOT NULL
  UNION ALL
  SELECT CODIGO_EMPRESA, SERIE, NUMERO + 1, FINAL, INDICADOR_OPERACAO FROM NUMEROS WHERE NUMERO < FINAL
)
SELECT CODIGO_EMPRESA, SERIE, NUMERO, INDICADOR_OPERACAO FROM NUMEROS ORDER BY CODIGO_EMPRESA, SERIE, NUMERO
)SQL")
        .arg(QString::fromLatin1(tabela), QString::fromLatin1(indicador), QString::fromLatin1(empresa),
            QString::fromLatin1(inicio), QString::fromLatin1(fim));
}

void registerInutilizacaoRoutines(sqlite3* db)
{
    // The texts live as long as the program: the functions keep pointers to them.
    static const QByteArray nfe = numeros("KORVA_MAT.INUTILIZACAO_NFE", "I.INDICADOR_OPERACAO").toUtf8();
    static const QByteArray nfce = numeros("KORVA_PDV.INUTILIZACAO_NFCE", "NULL").toUtf8();
    static const QByteArray cte = numeros("KORVA_FIS.CTE_INUTILIZACAO", "NULL").toUtf8();
    static const QByteArray cteEmpresa = numeros("KORVA_FIS.CTE_INUTILIZACAO", "NULL", "?1", "?2", "?3").toUtf8();
    registraFuncaoTabela(db,
        { "KORVA_MAT.PKG_INUTILIZACAO_NFE.PPL_INUTILIZACAO_NFE",
            { "CODIGO_EMPRESA", "SERIE", "NUMERO", "INDICADOR_OPERACAO" },
            { "P_DATA_INICIAL", "P_DATA_FINAL" }, 2, nfe.constData() });
    registraFuncaoTabela(db,
        { "KORVA_PDV.PKG_INUTILIZACAO_NFCE.PPL_INUTILIZACAO_NFCE",
            { "CODIGO_EMPRESA", "SERIE", "NUMERO", "INDICADOR_OPERACAO" },
            { "P_DATA_INICIAL", "P_DATA_FINAL" }, 2, nfce.constData() });
    registraFuncaoTabela(db,
        { "KORVA_MAT.PKG_INUTILIZACAO_CTE.PPL_INUTILIZACAO_CTE", { "CODIGO_EMPRESA", "SERIE", "NUMERO" },
            { "P_DATA_INICIAL", "P_DATA_FINAL" }, 2, cte.constData() });
    registraFuncaoTabela(db,
        { "KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE", { "CODIGO_EMPRESA", "SERIE", "NUMERO" },
            { "P_CODIGO_EMPRESA", "P_DATA_INICIAL", "P_DATA_FINAL", "P_TIPO" }, 3, cteEmpresa.constData() });
}

const RoutineRegistration regInutilizacaoRoutines(&registerInutilizacaoRoutines);

} // namespace

} // namespace erp
