-- MT ESTOQUE: stock values per GIA class from the document rows of
-- GIA_ESTOQUE_RUN (Q_ESTOQUE_LINHAS); FINAL adds the period's documents to
-- INICIAL; empty without any document.
SELECT P.PERIODO,
       sum(CASE WHEN CLASSE = 'PR' THEN TRIBUTADA END) valrMateriaPrimaTributada,
       sum(CASE WHEN CLASSE = 'PR' THEN ISENTA END) valrMateriaPrimaIsenta,
       sum(CASE WHEN CLASSE = 'PR' THEN OUTRAS END) valrMateriaPrimaOutras,
       sum(CASE WHEN CLASSE = 'ME' THEN TRIBUTADA END) valrMercadoriaTributada,
       sum(CASE WHEN CLASSE = 'ME' THEN ISENTA END) valrMercadoriaIsenta,
       sum(CASE WHEN CLASSE = 'ME' THEN OUTRAS END) valrMercadoriaOutras,
       sum(CASE WHEN CLASSE = 'PA' THEN TRIBUTADA END) valrProdutosAcabadosTributada,
       sum(CASE WHEN CLASSE = 'PA' THEN ISENTA END) valrProdutosAcabadosIsenta,
       sum(CASE WHEN CLASSE = 'PA' THEN OUTRAS END) valrProdutosAcabadosOutras,
       sum(CASE WHEN CLASSE = 'PE' THEN TRIBUTADA END) valrProdutosElaboracaoTributada,
       sum(CASE WHEN CLASSE = 'PE' THEN ISENTA END) valrProdutosElaboracaoIsenta,
       sum(CASE WHEN CLASSE = 'PE' THEN OUTRAS END) valrProdutosElaboracaoOutras,
       sum(CASE WHEN CLASSE = 'MC' THEN OUTRAS END) valrMaterialConsumoOutras,
       sum(CASE WHEN CLASSE = 'BA' THEN OUTRAS END) valrBensAtivoOutras
  FROM (SELECT 'INICIAL' PERIODO, 1 ORDEM UNION ALL SELECT 'FINAL', 2) P
  LEFT JOIN GIA_ESTOQUE_RUN MOV ON P.PERIODO = 'FINAL' OR MOV.ANTES = 1
 GROUP BY P.PERIODO, P.ORDEM
 ORDER BY P.ORDEM
