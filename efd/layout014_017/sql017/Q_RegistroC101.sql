-- C101: the shares of an interstate sale to a final consumer, for the
-- documents of EFD_NOTA_C100 in their order (POSICAO): the document totals
-- of a regular electronic document to a participant of another state
-- (destination ICMS and internal destination rate above 0). An entry gives
-- back such a sale: its sender and destination totals are read the other way
-- round. Amounts truncated to the cent. Control column: POSICAO.
WITH TOTAIS AS (
  SELECT P.POSICAO, V.FONTE, V.FCP_DESTINO, V.ICMS_DESTINO, V.ICMS_REMETENTE
    FROM EFD_NOTA_C100 P
    JOIN EFD_VENDA_INTERESTADUAL V ON V.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL/*BEGIN FONTES*//*END FONTES*/
)
SELECT TRUNC(IFNULL(T.FCP_DESTINO, 0), 2) VL_FCP_UF_DEST,
       TRUNC(IFNULL(CASE WHEN T.FONTE = 'E' THEN T.ICMS_REMETENTE ELSE T.ICMS_DESTINO END, 0), 2) VL_ICMS_UF_DEST,
       TRUNC(IFNULL(CASE WHEN T.FONTE = 'E' THEN T.ICMS_DESTINO ELSE T.ICMS_REMETENTE END, 0), 2) VL_ICMS_UF_REM,
       T.POSICAO POSICAO
  FROM TOTAIS T
 GROUP BY T.POSICAO, T.FONTE, T.FCP_DESTINO, T.ICMS_DESTINO, T.ICMS_REMETENTE
 ORDER BY T.POSICAO, T.FONTE, T.FCP_DESTINO, T.ICMS_DESTINO, T.ICMS_REMETENTE
