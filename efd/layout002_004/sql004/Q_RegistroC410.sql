-- C410: always one line per reduction (:ID_REDUCAO_Z): the PIS and COFINS of
-- the items of its documents (Q_ReducaoZNotas) that C460 writes with
-- values (not cancelled, denied or voided); both empty without such items.
SELECT 'C410' REG, SUM(I.VALOR_PIS) VL_PIS, SUM(I.VALOR_COFINS) VL_COFINS
  FROM (SELECT 1) UM
  LEFT JOIN EFD_REDUCAO_NOTA R ON R.ID_REDUCAO_Z = :ID_REDUCAO_Z
  LEFT JOIN KORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL
        AND IFNULL(N.SITUACAO, '') <> 'C' AND NOT (IFNULL(N.SITUACAO, '') = 'G' AND N.EMITENTE = 0)
  LEFT JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
