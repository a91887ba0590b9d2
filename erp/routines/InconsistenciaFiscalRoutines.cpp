// KORVA_FIS.PKG_INCONSISTENCIA_FISCAL.PPL_INCONSISTENCIA_FISCAL, the ERP's
// pipelined function of a period's inconsistent documents, as a table-valued
// function (an eponymous virtual table of the same name):
//
//   SELECT ... FROM KORVA_FIS.PKG_INCONSISTENCIA_FISCAL.PPL_INCONSISTENCIA_FISCAL(
//       :P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL, :P_CONSOLIDAR_EMPRESA_CNPJ)
//
// The stand-in's rule: a document of the invoice views is inconsistent while
// its electronic invoice is not through the authorisation, SITUACAO_NFE 'D'
// ("Em Digitação") or 'P' ("Em Processamento"). Exits are dated by
// DATA_EMISSAO, entries by DATA_SAIDA_ENTRADA (date parts, both ends
// included). One row per document (the views hold one row per item), exits
// first, then by company, date and number. P_CONSOLIDAR_EMPRESA_CNPJ = 1 reads
// every company with the trimmed CNPJ of P_CODIGO_EMPRESA; anything else (or
// the argument left out) the company alone. A missing company or date gives
// no rows. FORMA_EMISSAO is the issue form's name: 1 "Normal",
// 2 "Contigencia", 3 "SCAN", 4 "DPEC", 5 "FS-DA", 6 "SVC-AN", 7 "SVC-RS",
// 9 "Off-line"; any other value as stored. Every row is of the "ICMS/IPI"
// assessment (APURACAO).
#include "FuncaoTabela.h"
#include "Session.h"

namespace erp {

namespace {

constexpr const char* kNome = "KORVA_FIS.PKG_INCONSISTENCIA_FISCAL.PPL_INCONSISTENCIA_FISCAL";

// ?1 company, ?2 first day, ?3 last day, ?4 consolidation. The CASE lists are
// the stand-in's names of the pending states and of the issue forms.
const char* const kSql = R"SQL(
WITH EMPRESAS AS (
  SELECT E.CODIGO_EMPRESA FROM "KORVA_FIS.EMPRESA" E
   WHERE E.CODIGO_EMPRESA = ?1
      OR (coalesce(?4, 0) = 1
          AND nullif(trim(E.CGC), '') = (SELECT nullif(trim(X.CGC), '') FROM "KORVA_FIS.EMPRESA" X
                                          WHERE X.CODIGO_EMPRESA = ?1))
),
DOCUMENTOS AS (
  SELECT 1 AS ORDEM, 'Saída' AS TIPO, N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA, N.NUMERO, N.SERIE, N.MODELO, N.ESPECIE,
         N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA, N.SITUACAO_NFE, N.FORMA_EMISSAO, N.REGISTRO_EFD
    FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" N
   WHERE date(N.DATA_EMISSAO) BETWEEN date(?2) AND date(?3)
  UNION ALL
  SELECT 2 AS ORDEM, 'Entrada' AS TIPO, N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA, N.NUMERO, N.SERIE, N.MODELO, N.ESPECIE,
         N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA, N.SITUACAO_NFE, N.FORMA_EMISSAO, N.REGISTRO_EFD
    FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" N
   WHERE date(N.DATA_SAIDA_ENTRADA) BETWEEN date(?2) AND date(?3)
)
SELECT D.TIPO,
       CASE trim(D.MODELO) WHEN '55' THEN 'NF-e' WHEN '65' THEN 'NFC-e' ELSE 'Nota Fiscal' END,
       D.CODIGO_EMPRESA, D.REGISTRO_EFD, NULL, D.MODELO, D.ESPECIE, D.SERIE, D.NUMERO,
       CASE trim(D.FORMA_EMISSAO) WHEN '1' THEN 'Normal' WHEN '2' THEN 'Contigencia' WHEN '3' THEN 'SCAN'
            WHEN '4' THEN 'DPEC' WHEN '5' THEN 'FS-DA' WHEN '6' THEN 'SVC-AN' WHEN '7' THEN 'SVC-RS'
            WHEN '9' THEN 'Off-line' ELSE D.FORMA_EMISSAO END,
       D.DATA_EMISSAO, D.DATA_SAIDA_ENTRADA,
       CASE D.SITUACAO_NFE WHEN 'D' THEN 'Em Digitação' ELSE 'Em Processamento' END,
       CASE D.SITUACAO_NFE WHEN 'D' THEN 'Nota "Em Digitação"' ELSE 'Nota "Em Processamento"' END,
       'ICMS/IPI'
  FROM DOCUMENTOS D
 WHERE D.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EMPRESAS)
   AND D.SITUACAO_NFE IN ('D', 'P')
 GROUP BY D.ORDEM, D.CODIGO_EMPRESA, coalesce(D.SEQUENCIAL_NOTA, D.NUMERO), D.SERIE, D.MODELO
 ORDER BY D.ORDEM, D.CODIGO_EMPRESA,
          min(date(CASE D.ORDEM WHEN 1 THEN D.DATA_EMISSAO ELSE D.DATA_SAIDA_ENTRADA END)), D.NUMERO
)SQL";

void registerInconsistenciaFiscalRoutines(sqlite3* db)
{
    registraFuncaoTabela(db, {kNome,
                              {"TIPO", "ORIGEM", "CODIGO_EMPRESA", "BLOCO_EFD", "PDV", "MODELO", "ESPECIE", "SERIE",
                               "DOCUMENTO", "FORMA_EMISSAO", "DATA_EMISSAO", "DATA_SAIDA_ENTRADA", "SITUACAO",
                               "DESCRICAO_INCONSISTENCIA", "APURACAO"},
                              {"P_CODIGO_EMPRESA", "P_DATA_INICIAL", "P_DATA_FINAL", "P_CONSOLIDAR_EMPRESA_CNPJ"},
                              3,
                              kSql});
}

const RoutineRegistration regInconsistenciaFiscalRoutines(&registerInconsistenciaFiscalRoutines);

} // namespace

} // namespace erp
