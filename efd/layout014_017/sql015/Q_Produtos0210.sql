-- The products with a technical sheet that 0200 may list: a product of the
-- period's item lines, of a CIAP good's entry or of key 10, or a code that
-- may be a material's ("M" and its code). Only those can bring 0210's
-- components into the scratch.
SELECT DISTINCT F.CODIGO_PRODUTO
  FROM KORVA_PCP.FICHA_TECNICA F
 WHERE F.CODIGO_PRODUTO IN (SELECT trim(L.CODIGO_PRODUTO) FROM EFD_ITEM_PERIODO L)
    OR F.CODIGO_PRODUTO IN (SELECT trim(C.CARACTER) FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 10)
    OR F.CODIGO_PRODUTO IN (SELECT trim(N.CODIGO_PRODUTO)
                              FROM KORVA_FIS.BEM B
                              JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS N ON N.ID_ITEM_ENTRADA = B.ID_ITEM_ENTRADA)
    OR F.CODIGO_PRODUTO LIKE 'M%'
 ORDER BY F.CODIGO_PRODUTO
