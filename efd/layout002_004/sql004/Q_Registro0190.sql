-- 0190: the units block 0 and the documents name: the units of the period's
-- C170 lines and their items' inventory units (Q_IncluirItensC170), the
-- inventory's and 1105's units (key 11), those of 1400's items
-- (EFD_VALOR_1400) and the transport service's of D110 (EFD_SERVICO_D110);
-- the description is the unit's, or "Unidade" and
-- the code for a unit the register lacks (the guide forbids DESCR = UNID).
WITH U AS (
  SELECT X.UNID UNID FROM EFD_ITEM_C170 X WHERE X.F0190 = 1
  UNION
  SELECT X.UNID_INV FROM EFD_ITEM_C170 X WHERE X.F0200 = 1
  UNION
  SELECT trim(K.CARACTER) FROM KORVA.CLAUSULA_IN K WHERE K.CHAVE = 11
  UNION
  SELECT V.UNID_INV FROM EFD_VALOR_1400 V
  UNION
  SELECT 'UN' FROM EFD_SERVICO_D110
)
SELECT '0190' REG, U.UNID UNID,
       IFNULL(NULLIF(KORVA.RETIRA_ESPACOS(M.DESCRICAO), U.UNID), 'Unidade ' || U.UNID) DESCR
  FROM U
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA M ON trim(M.CODIGO_UNIDADE_MEDIDA) = U.UNID
 WHERE IFNULL(U.UNID, '') <> ''
 ORDER BY U.UNID
