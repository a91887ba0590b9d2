-- C420: the totalisers of the reduction (:ID_REDUCAO_Z) by code,
-- description and tax burden, in code order: the code's first 7
-- characters, the accumulated values summed; for a totaliser with a tax
-- burden NR_TOT the number of the reduction's groups of its code and
-- DESCR_NR_TOT that number, " - " and its description. Control column:
-- ID_REDUCAO_Z (binds C425 with COD_TOT_PAR).
WITH T AS (
  SELECT T.CODIGO, T.DESCRICAO, IFNULL(T.POSSUI_CARGA_TRIBUTARIA, 0) CARGA, SUM(I.VALOR_ACUMULADO) VALOR
    FROM KORVA_FIS.REDUCAO_Z_ITEM I
    JOIN KORVA_FIS.TIPO_TOTALIZADOR_ECF T ON T.ID_TIPO_TOTALIZADOR_ECF = I.ID_TIPO_TOTALIZADOR_ECF
   WHERE I.ID_REDUCAO_Z = :ID_REDUCAO_Z
   GROUP BY T.CODIGO, T.DESCRICAO, IFNULL(T.POSSUI_CARGA_TRIBUTARIA, 0)
),
G AS (
  SELECT T.*, (SELECT COUNT(*) FROM T O WHERE O.CODIGO = T.CODIGO) NUMERO FROM T
)
SELECT 'C420' REG, substr(trim(G.CODIGO), 1, 7) COD_TOT_PAR, G.VALOR VLR_ACUM_TOT,
       CASE WHEN G.CARGA <> 0 THEN G.NUMERO END NR_TOT,
       CASE WHEN G.CARGA <> 0 THEN G.NUMERO || ' - ' || IFNULL(trim(G.DESCRICAO), '') END DESCR_NR_TOT,
       CAST(:ID_REDUCAO_Z AS INTEGER) ID_REDUCAO_Z
  FROM G
 ORDER BY G.CODIGO, G.DESCRICAO
