-- CR25 to CR28: the reimbursement rows of the occurrence lines, each with
-- the CR20 it belongs to; the run keeps the types each subitem declares.
-- IE without its dots (a registration with other characters stops the run
-- at its field), the note number as digits, the months of CR26 as AAAAMM,
-- the value as stored (a Null is recorded by its field).
SELECT O.CHAVE_CR20, substr(trim(R.TIPO_TABELA), 2) CR,
       replace(trim(IFNULL(R.IE, '')), '.', '') IE,
       trim(IFNULL(R.NOTA_FISCAL, '')) NOTA_FISCAL,
       strftime('%Y%m', R.DATA_INICIAL) MES_INICIAL,
       strftime('%Y%m', R.DATA_FINAL) MES_FINAL,
       trim(IFNULL(R.CODIGO_AUTORIZACAO, '')) CODIGO_AUTORIZACAO,
       R.VALOR VALOR
  FROM GIA_OCORRENCIA_RUN O
  JOIN KORVA_FIS.RESSARCIMENTO R ON R.ID_APURACAO_ICMS_ITEM = O.ID_APURACAO_ICMS_ITEM
 WHERE upper(trim(R.TIPO_TABELA)) IN ('Q25', 'Q26', 'Q27', 'Q28')
 ORDER BY O.CHAVE_CR20,
          /*GIA_ANTERIOR(R) R.TIPO_TABELA, R.IE, R.NOTA_FISCAL, GIA_ANTERIOR(R)*/
          R.CODIGO_AUTORIZACAO, R.ID_RESSARCIMENTO
