-- 10: entries of the month by company registration, detail number (the
-- participant's state: Bahia 0, abroad 2, any other or none 1) and detail
-- type (the CFOP's group). Amounts summed with Nulls as 0; NULOS_DOCUMENTOS
-- names each document whose accounting value or counted base was Null
-- (exempt and other amounts are empty where none apply); CFOPS_DOCUMENTOS
-- each document whose CFOP is no entry's, with its CFOP.
-- Read from DMA_TIPO10, its groups summed from Q_Tipo10Linhas.
SELECT :ANO ANO_REFERENCIA, :MES MES_REFERENCIA, IE INSCRICAO_ESTADUAL, NUMERO_DETALHAMENTO, TIPO_DETALHAMENTO,
       VALOR_CONTABIL, BASE_CALCULO, ISENTA, OUTRA, NULOS_DOCUMENTOS, CFOPS_DOCUMENTOS
  FROM DMA_TIPO10
 ORDER BY IE, NUMERO_DETALHAMENTO, TIPO_DETALHAMENTO
