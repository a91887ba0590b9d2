-- 0500: the acquisition accounts of the categories of the goods of 0300
-- and, with block H's lines (:VL_INV above 0), the run's companies' account
-- classified "246", the one H010 names; by classification; DT_ALT the account's creation date, never after the
-- period's end (the period's end without one). Control column: ALTERADA_EM,
-- the date of an account created or changed after the period (the report).
WITH BENS AS (
  SELECT B.ID_CATEGORIA_BEM
    FROM KORVA_FIS.BEM B
   WHERE B.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND (B.DATA_BAIXA IS NULL OR date(B.DATA_BAIXA) >= date(:DATA_INICIAL))
     AND EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CORRENTE_CIAP C
                  WHERE C.ID_BEM = B.ID_BEM
                    AND date(C.DATA_MOVIMENTO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL))
)
SELECT DISTINCT min(date(COALESCE(CC.DATA_CADASTRO, :DATA_FINAL)), date(:DATA_FINAL)) DT_ALT,
       CC.GRUPO COD_NAT_CC,
       CASE WHEN korva_fis.pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) = 0 THEN 'A' ELSE 'S' END IND_CTA,
       korva_fis.pkg_conta_contabil.nivel(CC.CLASSIFICACAO) NIVEL,
       CC.CLASSIFICACAO COD_CTA,
       KORVA.RETIRA_ESPACOS(substr(KORVA.SEM_ACENTO(CC.DESCRICAO), 1, 60)) NOME_CTA,
       CASE WHEN date(CC.DATA_CADASTRO) > date(:DATA_FINAL)
            THEN strftime('%d/%m/%Y', CC.DATA_CADASTRO) END ALTERADA_EM
  FROM KORVA_FIS.CONTA_CONTABIL CC
 WHERE CC.CODIGO_CONTA_CONTABIL IN (
         SELECT CA.CODIGO_CONTA_AQUISICAO
           FROM BENS
           JOIN KORVA_FIS.CATEGORIA_BEM CA ON CA.ID_CATEGORIA_BEM = BENS.ID_CATEGORIA_BEM
         UNION
         SELECT E.CODIGO_CONTA_CONTABIL
           FROM KORVA_FIS.CONTA_CONTABIL E
          WHERE trim(E.CLASSIFICACAO) = '246' AND IFNULL(CAST(:VL_INV AS REAL), 0) > 0
            AND E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN))
 ORDER BY CC.CLASSIFICACAO
