-- 08: entries of the month by company registration and participant state
-- (states of the region 'DE', abroad, left out). Amounts summed with Nulls
-- as 0; NULOS_DOCUMENTOS names each document whose accounting value, base
-- or item total taken into a field was Null (other and ST base amounts are
-- empty where none apply).
-- Read from DMA_TIPO08, its groups summed from Q_Tipo08Linhas.
SELECT :ANO ANO_REFERENCIA, :MES MES_REFERENCIA, IE INSCRICAO_ESTADUAL, UF, VALOR_CONTABIL, BASE_ICMS, OUTRA,
       ICMS_ST_OUTROS_PRODUTOS, NULOS_DOCUMENTOS
  FROM DMA_TIPO08
 ORDER BY IE, UF
