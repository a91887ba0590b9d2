-- 0100: the fiscal-year configuration of the head company of the run's
-- companies (a branch of KORVA_FIS.FILIAL maps to its head; without any
-- branch among them each company stands for itself) covering the period,
-- with the accounting office's city by its postal code's digits. No row: the run
-- refuses (no configuration for the period).
WITH L AS (
  SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN
),
F AS (
  SELECT F.CODIGO_EMPRESA
    FROM KORVA_FIS.FILIAL F
   WHERE F.CODIGO_EMPRESA_FILIAL IN (SELECT CODIGO_EMPRESA FROM L)
     AND IFNULL(F.COLIGADA, 0) = 0
),
M AS (
  SELECT CODIGO_EMPRESA FROM F
  UNION
  SELECT CODIGO_EMPRESA FROM L WHERE NOT EXISTS (SELECT 1 FROM F)
)
SELECT KORVA.RETIRA_ESPACOS(X.CONTADOR_NOME) NOME,
       trim(replace(replace(replace(replace(X.CONTADOR_CPF, '-', ''), '.', ''), '/', ''), ' ', '')) CPF,
       substr(trim(replace(replace(replace(replace(X.CONTADOR_CRC, '-', ''), '.', ''), '/', ''), ' ', '')), 1, 15) CRC,
       trim(replace(replace(replace(replace(X.CNPJ_ESCRITORIO_CONTABIL, '-', ''), '.', ''), '/', ''), ' ', '')) CNPJ,
       KORVA.RETIRA_ESPACOS(replace(replace(X.CEP_ESCRITORIO_CONTABIL, '.', ''), '-', '')) CEP,
       KORVA.RETIRA_ESPACOS(X.END_ESCRITORIO_CONTABIL) "END",
       KORVA.RETIRA_ESPACOS(X.NUM_ESCRITORIO_CONTABIL) NUM,
       KORVA.RETIRA_ESPACOS(X.COMPL_ESCRITORIO_CONTABIL) COMPL,
       KORVA.RETIRA_ESPACOS(X.BAIRRO_ESCRITORIO_CONTABIL) BAIRRO,
       trim(replace(replace(replace(replace(X.FONE_ESCRITORIO_CONTABIL, '-', ''), '(', ''), ')', ''), ' ', '')) FONE,
       trim(replace(replace(replace(replace(X.FAX_ESCRITORIO_CONTABIL, '-', ''), '(', ''), ')', ''), ' ', '')) FAX,
       KORVA.RETIRA_ESPACOS(X.EMAIL_ESCRITORIO_CONTABIL) EMAIL,
       LPAD(CI.CODIGO_IBGE, 7, '0') COD_MUN
  FROM KORVA_FIS.CONFIGURACAO_EXERCICIO X
  LEFT JOIN KORVA_FIN.CEP C ON KORVA.SO_NUMERO(C.CEP) = KORVA.SO_NUMERO(X.CEP_ESCRITORIO_CONTABIL)
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE
 WHERE X.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM M)
   AND date(X.DATA_INICIO) <= date(:DATA_INICIAL)
   AND date(X.DATA_FINAL) >= date(:DATA_FINAL)
 ORDER BY X.CODIGO_EMPRESA, X.DATA_INICIO
 LIMIT 1
