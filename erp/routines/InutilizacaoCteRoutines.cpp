// The ERP's pipelined function of voided CT-e numbers, as a table-valued
// function under both names the ERP gives it:
//
//   SELECT ... FROM KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE(
//       :P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL, :P_TIPO)
//   SELECT ... FROM KORVA_MAT.PKG_INUTILIZACAO_CTE.PPL_INUTILIZACAO_CTE(
//       :P_DATA_INICIAL, :P_DATA_FINAL)
//
// One row per number of the voided ranges (KORVA_FIS.CTE_INUTILIZACAO)
// registered from the first to the last day (date parts, both ends
// included): the company's own in the first form, every company's in the
// second; by company, series and number. A range without an end is its first
// number. P_TIPO is accepted and changes nothing. A missing company or date
// gives no rows.
#include "Session.h"
#include "TabelaFuncao.h"

namespace erp {

namespace {

// %1 the company (NULL: every one), %2 and %3 the first and last day.
QString sqlNumeros(const char* empresa, const char* inicio, const char* fim)
{
    return QStringLiteral(R"SQL(
WITH RECURSIVE NUMEROS AS (
  SELECT I.CODIGO_EMPRESA, trim(I.SERIE) SERIE, CAST(I.NUMERO_INICIAL AS INTEGER) NUMERO,
         CAST(coalesce(I.NUMERO_FINAL, I.NUMERO_INICIAL) AS INTEGER) ULTIMO, date(I.DATA_CADASTRO) DATA
    FROM "KORVA_FIS.CTE_INUTILIZACAO" I
   WHERE (%1 IS NULL OR I.CODIGO_EMPRESA = %1)
     AND date(I.DATA_CADASTRO) BETWEEN date(%2) AND date(%3)
     AND I.NUMERO_INICIAL IS NOT NULL
  UNION ALL
  SELECT CODIGO_EMPRESA, SERIE, NUMERO + 1, ULTIMO, DATA FROM NUMEROS WHERE NUMERO < ULTIMO
)
SELECT CODIGO_EMPRESA, SERIE, NUMERO, min(DATA)
  FROM NUMEROS
 GROUP BY CODIGO_EMPRESA, SERIE, NUMERO
 ORDER BY CODIGO_EMPRESA, SERIE, NUMERO
)SQL")
        .arg(QString::fromLatin1(empresa), QString::fromLatin1(inicio), QString::fromLatin1(fim));
}

const TabelaFuncao kDaEmpresa { "KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE",
    { "CODIGO_EMPRESA", "SERIE", "NUMERO", "DATA_INUTILIZACAO" },
    { "P_CODIGO_EMPRESA", "P_DATA_INICIAL", "P_DATA_FINAL", "P_TIPO" }, 3, sqlNumeros("?1", "?2", "?3") };

const TabelaFuncao kDoPeriodo { "KORVA_MAT.PKG_INUTILIZACAO_CTE.PPL_INUTILIZACAO_CTE",
    { "CODIGO_EMPRESA", "SERIE", "NUMERO", "DATA_INUTILIZACAO" }, { "P_DATA_INICIAL", "P_DATA_FINAL" }, 2,
    sqlNumeros("NULL", "?1", "?2") };

void registerInutilizacaoCteRoutines(sqlite3* db)
{
    registraTabelaFuncao(db, kDaEmpresa);
    registraTabelaFuncao(db, kDoPeriodo);
}

const RoutineRegistration regInutilizacaoCteRoutines(&registerInutilizacaoCteRoutines);

} // namespace

} // namespace erp
