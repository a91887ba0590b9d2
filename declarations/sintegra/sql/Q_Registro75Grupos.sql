-- 75's groups of the exits (ORIGEM 0) and entries (1) of the period: one row
-- per code, description and rates, with the largest NCM and unit and the
-- sum of the ST base in the rows' order. A code or description that is Null
-- keeps its flag 0 (a group of its own, first, as GROUP BY orders Null).
CREATE TEMP TABLE IF NOT EXISTS SINTEGRA_75_RUN (
  ORIGEM, CODIGO_NULO, CODIGO, DESCRICAO_NULA, DESCRICAO, IPI, ICMS, REDUCAO, NCM, UNIDADE, BC_ST,
  PRIMARY KEY (ORIGEM, CODIGO_NULO, CODIGO, DESCRICAO_NULA, DESCRICAO, IPI, ICMS, REDUCAO)
) WITHOUT ROWID
