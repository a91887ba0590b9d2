-- 0500: the acquisition accounts of the categories of the CIAP goods with
-- instalments in the period, ordered by classification; DT_ALT the
-- account's creation date, else today.
SELECT date(COALESCE(CC.DATA_CADASTRO, SYSDATE)) DT_ALT,
       CC.GRUPO COD_NAT_CC,
       CASE WHEN korva_fis.pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) = 0 THEN 'A' ELSE 'S' END IND_CTA,
       korva_fis.pkg_conta_contabil.nivel(CC.CLASSIFICACAO) NIVEL,
       CC.CLASSIFICACAO COD_CTA,
       KORVA.SEM_ACENTO(KORVA.RETIRA_ESPACOS(CC.DESCRICAO)) NOME_CTA
  FROM KORVA_FIS.CONTA_CONTABIL CC
 WHERE CC.CODIGO_CONTA_CONTABIL IN (
         SELECT CA.CODIGO_CONTA_AQUISICAO
           FROM KORVA_FIS.BEM B
           JOIN KORVA_FIS.CATEGORIA_BEM CA ON CA.ID_CATEGORIA_BEM = B.ID_CATEGORIA_BEM
          WHERE B.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
            AND EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CORRENTE_CIAP C
                         WHERE C.ID_BEM = B.ID_BEM
                           AND C.DATA_MOVIMENTO >= :DATA_INICIAL AND C.DATA_MOVIMENTO < date(:DATA_FINAL, '+1 day')))
 ORDER BY CC.CLASSIFICACAO
