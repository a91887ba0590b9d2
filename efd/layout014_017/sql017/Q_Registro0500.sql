-- 0500: the accounts the file names: the acquisition accounts of the
-- categories of the goods of 0300 (EFD_CIAP_BEM) and the inventory's account
-- of H010 (:CONTA_INVENTARIO, Null without H010 lines), ordered by
-- classification; DT_ALT the account's creation date, else the period end.
SELECT date(COALESCE(CC.DATA_CADASTRO, :DATA_FINAL)) DT_ALT,
       CC.GRUPO COD_NAT_CC,
       CASE WHEN korva_fis.pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) = 0 THEN 'A' ELSE 'S' END IND_CTA,
       korva_fis.pkg_conta_contabil.nivel(CC.CLASSIFICACAO) NIVEL,
       CC.CLASSIFICACAO COD_CTA,
       KORVA.SEM_ACENTO(KORVA.RETIRA_ESPACOS(CC.DESCRICAO)) NOME_CTA
  FROM KORVA_FIS.CONTA_CONTABIL CC
 WHERE CC.CODIGO_CONTA_CONTABIL IN (
         SELECT CA.CODIGO_CONTA_AQUISICAO
           FROM EFD_CIAP_BEM T
           JOIN KORVA_FIS.BEM B ON B.ID_BEM = T.ID_BEM
           JOIN KORVA_FIS.CATEGORIA_BEM CA ON CA.ID_CATEGORIA_BEM = B.ID_CATEGORIA_BEM
         UNION
         /*BEGIN CONTA_INVENTARIO*/SELECT :CONTA_INVENTARIO/*END CONTA_INVENTARIO*/)
 ORDER BY CC.CLASSIFICACAO
