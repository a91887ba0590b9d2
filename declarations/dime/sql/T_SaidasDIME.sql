-- The month's exits as DIME counts them (by their emission date), cancelled
-- and denied documents and those exempt from the accounting value left out.
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS N
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM DECL_EMPRESA_RUN)
     AND IFNULL(N.SITUACAO_NFE, '') NOT IN ('C', 'G')
     AND IFNULL(N.ISENTA_VALOR_CONTABIL, 0) <> 1
     AND substr(N.DATA_EMISSAO, 1, 10) BETWEEN :INICIO_MES AND :ULTIMO_DIA
