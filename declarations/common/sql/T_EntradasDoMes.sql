-- The WHERE of the month's entries of the run's companies over
-- KORVA_FIS.V_NOTA_ENTRADA_ICMS N: by their entry date (as the assessment),
-- cancelled and denied documents left out. Included by /*INCLUI*/.
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM DECL_EMPRESA_RUN)
     AND substr(N.DATA_SAIDA_ENTRADA, 1, 10) BETWEEN :INICIO_MES AND :ULTIMO_DIA
     AND IFNULL(N.SITUACAO_NFE, '') NOT IN ('C', 'G')
