-- MS record 01: the document rows of GIA_MS_RUN (Q_MS_LINHAS) per CFOP,
-- participant state and ICMS rate, Nulls counted as 0; groups whose amounts
-- add up to zero left out.
SELECT CFOP Cfop_Codigo,
       CAST(round(ALIQUOTA * 100) AS INTEGER) CargaTribLiquida,
       UF UF_Sigla,
       IFNULL(sum(ValorContabil), 0) ValorContabil, IFNULL(sum(BaseCalcIntegral), 0) BaseCalcIntegral,
       IFNULL(sum(Imposto), 0) Imposto, IFNULL(sum(IsentaNaoTributada), 0) IsentaNaoTributada,
       IFNULL(sum(Outras), 0) Outras, IFNULL(sum(BaseCalcSubstTrib), 0) BaseCalcSubstTrib,
       IFNULL(sum(ImpostoRetidoSubstTrib), 0) ImpostoRetidoSubstTrib
  FROM GIA_MS_RUN
 WHERE GRUPO_ZERO = 0
 GROUP BY CFOP, ALIQUOTA, UF
 ORDER BY CFOP, UF, ALIQUOTA
