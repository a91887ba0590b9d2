-- The rows of Q_Operacoes that GIA_OPERACOES sums per CFOP, rate and state
-- (SomaGrupos).
SELECT CFOP, ALIQUOTA, UF, ValorContabil, BaseCalcIntegral, Imposto, IsentaNaoTributada, Outras, BaseCalcSubstTrib,
       ImpostoRetidoSubstTrib
  FROM GIA_MS_RUN
 WHERE GRUPO_ZERO = 0
