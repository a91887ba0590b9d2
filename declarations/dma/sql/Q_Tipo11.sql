-- 11: exits of the month by company registration, detail number (Bahia or
-- none 0, abroad 2, any other 1) and detail type. Amounts summed with Nulls
-- as 0; NULOS_DOCUMENTOS names each document whose accounting value or base
-- was Null (exempt and other amounts are empty where none apply);
-- CFOPS_DOCUMENTOS each document whose CFOP is no exit's, with its CFOP.
-- Read from DMA_TIPO11, its groups summed from Q_Tipo11Linhas.
SELECT :ANO ANO_REFERENCIA, :MES MES_REFERENCIA, IE INSCRICAO_ESTADUAL, NUMERO_DETALHAMENTO, TIPO_DETALHAMENTO,
       VALOR_CONTABIL, BASE_CALCULO, ISENTA, OUTRA, NULOS_DOCUMENTOS, CFOPS_DOCUMENTOS
  FROM DMA_TIPO11
 ORDER BY IE, NUMERO_DETALHAMENTO, TIPO_DETALHAMENTO
