-- MT ANEXOIII SAIDAS: the interstate outgoing rows of GIA_MT_RUN
-- (Q_MT_LINHAS) per destination state, non-contributors apart, Nulls
-- counted as 0.
SELECT CODIGO_UF_GIA codgUfExtendida,
       IFNULL(sum(CASE WHEN NAO_CONTRIBUINTE = 1 THEN VALOR_CONTABIL END), 0) valrContabilNaoContribuinte,
       IFNULL(sum(CASE WHEN NAO_CONTRIBUINTE = 0 THEN VALOR_CONTABIL END), 0) valrContabilContribuinte,
       IFNULL(sum(CASE WHEN NAO_CONTRIBUINTE = 1 THEN BASE_CALCULO_ICMS END), 0) valrBaseCalculoNaoContribuinte,
       IFNULL(sum(CASE WHEN NAO_CONTRIBUINTE = 0 THEN BASE_CALCULO_ICMS END), 0) valrBaseCalculoContribuinte,
       IFNULL(sum(VALOR_ICMS_OUTRAS), 0) valrOutras,
       IFNULL(sum(VALOR_ICMS_ISENTAS), 0) valrDemaisValores
  FROM GIA_MT_RUN
 WHERE DIRECAO = 'S' AND ANEXOIII = 1
 GROUP BY CODIGO_UF_GIA
 ORDER BY CODIGO_UF_GIA
