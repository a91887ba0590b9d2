-- The WHERE of the month's exits of the run's companies over
-- KORVA_FIS.V_NOTA_SAIDA_ICMS N as DMA counts them: by their emission date,
-- documents exempt from the accounting value left out.
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM DECL_EMPRESA_RUN)
     AND N.DATA_EMISSAO >= :INICIO_MES AND N.DATA_EMISSAO < :FIM_MES
     AND IFNULL(N.ISENTA_VALOR_CONTABIL, 0) <> 1
