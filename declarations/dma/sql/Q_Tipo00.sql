-- 00: the person responsible, from the fiscal-year configuration of a
-- declarant: the one whose period covers the reference month (the
-- assessment's company first, then the lowest code); without one, the
-- latest configuration of a declarant. No row: no configuration at all.
SELECT KORVA.SO_NUMERO(C.CONTADOR_CPF) CPF_RESPONSAVEL,
       C.CONTADOR_NOME NOME_RESPONSAVEL,
       C.CODIGO_EMPRESA CODIGO_EMPRESA
  FROM KORVA_FIS.CONFIGURACAO_EXERCICIO C
 WHERE C.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM DMA_DECLARANTE_RUN)
 ORDER BY CASE WHEN :INICIO_MES BETWEEN date(C.DATA_INICIO) AND date(C.DATA_FINAL, 'start of month', '+1 month', '-1 day')
               THEN 0 ELSE 1 END,
          CASE WHEN C.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END,
          C.DATA_INICIO DESC, C.CODIGO_EMPRESA
 LIMIT 1
