-- C190: the bound note's analytic lines as block C's first pass staged them
-- (Q_ItensC190 grouped, Q_IncluirC190SemItens), in their order, with the
-- note's observation codes for its lines of items and for a line without
-- items (a layout that works them out from the note has them once:
-- MATERIALIZED, read beside each line); the lines in their index's order.
WITH N AS /*BEGIN UMA_VEZ*//*END UMA_VEZ*/ (
  SELECT N.ID_NOTA_FISCAL, /*BEGIN COD_OBS*/NULL/*END COD_OBS*/ COD_OBS,
         /*BEGIN COD_OBS_SEM_ITENS*/NULL/*END COD_OBS_SEM_ITENS*/ COD_OBS_SEM_ITENS
    FROM KORVA_NFE.NOTA_FISCAL N
   WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)
SELECT 'C190' REG, G.CST_ICMS, G.CFOP, G.ALIQ_ICMS, G.VL_OPR, G.VL_BC_ICMS, G.VL_ICMS, G.VL_BC_ICMS_ST, G.VL_ICMS_ST,
       G.VL_RED_BC, G.VL_IPI, CASE WHEN G.SEM_ITENS = 0 THEN N.COD_OBS ELSE N.COD_OBS_SEM_ITENS END COD_OBS
  FROM /*BEGIN LINHAS*/N
  JOIN EFD_GRUPO_C190 G ON G.ID_NOTA_FISCAL = :ID_NOTA_FISCAL/*END LINHAS*/
 ORDER BY G.POSICAO
