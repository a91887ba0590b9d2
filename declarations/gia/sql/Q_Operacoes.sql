-- MS record 01: the document rows of GIA_MS_RUN (Q_MS_LINHAS) per CFOP,
-- participant state and ICMS rate, Nulls counted as 0; groups whose amounts
-- add up to zero left out.
-- Read from GIA_OPERACOES, its groups summed from Q_OperacoesLinhas.
SELECT CFOP Cfop_Codigo,
       CAST(round(ALIQUOTA * 100) AS INTEGER) CargaTribLiquida,
       UF UF_Sigla,
       IFNULL(ValorContabil, 0) ValorContabil, IFNULL(BaseCalcIntegral, 0) BaseCalcIntegral,
       IFNULL(Imposto, 0) Imposto, IFNULL(IsentaNaoTributada, 0) IsentaNaoTributada,
       IFNULL(Outras, 0) Outras, IFNULL(BaseCalcSubstTrib, 0) BaseCalcSubstTrib,
       IFNULL(ImpostoRetidoSubstTrib, 0) ImpostoRetidoSubstTrib
  FROM GIA_OPERACOES
 ORDER BY CFOP, UF, ALIQUOTA
