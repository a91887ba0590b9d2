-- 0600: the active cost objects of the CIAP goods with instalments in the
-- period whose category has an acquisition account; DT_ALT the creation
-- date, else the period end.
SELECT date(COALESCE(OC.DATA_CADASTRO, :DATA_FINAL)) DT_ALT,
       substr(OC.CODIGO, 1, 60) COD_CCUS,
       substr(OC.DESCRICAO, 1, 60) CCUS
  FROM KORVA_GER.OBJETO_CUSTO OC
 WHERE OC.ATIVO = 1
   AND OC.ID_OBJETO_CUSTO IN (
         SELECT B.ID_OBJETO_CUSTO
           FROM KORVA_FIS.BEM B
           JOIN KORVA_FIS.CATEGORIA_BEM CA ON CA.ID_CATEGORIA_BEM = B.ID_CATEGORIA_BEM
          WHERE B.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
            AND CA.CODIGO_CONTA_AQUISICAO IS NOT NULL
            AND EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CORRENTE_CIAP C
                         WHERE C.ID_BEM = B.ID_BEM
                           AND C.DATA_MOVIMENTO >= :DATA_INICIAL AND C.DATA_MOVIMENTO < date(:DATA_FINAL, '+1 day')))
 ORDER BY OC.CODIGO
