-- 09: exits of the month by company registration and participant state
-- (abroad left out); contributors are the participants of Bahia. Amounts
-- summed with Nulls as 0; NULOS_DOCUMENTOS names each document whose
-- accounting value or base was Null (other and ST base amounts are empty
-- where none apply).
-- Read from DMA_TIPO09, its groups summed from Q_Tipo09Linhas.
SELECT :ANO ANO_REFERENCIA, :MES MES_REFERENCIA, IE INSCRICAO_ESTADUAL, UF, VALOR_CONTABIL_NAO_CONTR,
       VALOR_CONTABIL_CONTR, BASE_CALCULO_NAO_CONTRIBUINTE, BASE_CALCULO_CONTRIBUINTE, OUTRA, ICMS_ST,
       NULOS_DOCUMENTOS
  FROM DMA_TIPO09
 ORDER BY IE, UF
