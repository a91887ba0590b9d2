-- The documents of C100 in "016": denied and voided numbers ('04', '05') of
-- the invoice views come too (written as cancelled ones: identification
-- only), and after the documents (FONTE 'V') the voided NF-e (model 55) and
-- NFC-e (model 65) numbers of the run's companies that the period's voiding
-- requests name, with no note: own issue, series and number only (a number
-- the views already hold as voided is written once, from them). An NF-e
-- number is an exit unless the request says otherwise or its series is one of
-- the company's entry series (raw material, returns of exits) and none of its
-- exit series (notes, returns of entries and of raw material, services).
/*REPLACE SEM_NEGADAS*//*END*/
/*REPLACE INUTILIZADAS*/
  UNION ALL
  SELECT 'V', NULL, I.IND_OPER, 0, NULL, I.MODELO, '05', I.SERIE, I.NUMERO, NULL, NULL, NULL, NULL, NULL, NULL,
         NULL, 0, NULL, NULL, 0, I.CODIGO_EMPRESA
    FROM (SELECT X.CODIGO_EMPRESA, '55' MODELO, X.SERIE, X.NUMERO,
                 COALESCE(X.INDICADOR_OPERACAO,
                          CASE WHEN trim(X.SERIE) IN (trim(P.SERIE), trim(P.SERIE_DEVOLUCAO_ENTRADA),
                                                      trim(P.SERIE_DEV_MATERIA_PRIMA), trim(P.SERIE_NFSE)) THEN 1
                               WHEN trim(X.SERIE) IN (trim(P.SERIE_MATERIA_PRIMA), trim(P.SERIE_DEVOLUCAO_SAIDA)) THEN 0
                               ELSE 1 END) IND_OPER
            FROM KORVA_MAT.PKG_INUTILIZACAO_NFE.PPL_INUTILIZACAO_NFE(:DATA_INICIAL, :DATA_FINAL) X
            LEFT JOIN KORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = X.CODIGO_EMPRESA
          UNION ALL
          SELECT X.CODIGO_EMPRESA, '65', X.SERIE, X.NUMERO, 1
            FROM KORVA_PDV.PKG_INUTILIZACAO_NFCE.PPL_INUTILIZACAO_NFCE(:DATA_INICIAL, :DATA_FINAL) X) I
   WHERE I.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND NOT EXISTS (SELECT 1 FROM EFD_DOCUMENTO_C100 D
                       LEFT JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S ON D.FONTE = 'S' AND S.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL
                       LEFT JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS N
                         ON D.FONTE = 'E' AND N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL AND IFNULL(N.EMITENTE, 0) = 0
                      WHERE COALESCE(S.COD_SIT, N.COD_SIT) = '05'
                        AND COALESCE(S.CODIGO_EMPRESA, N.CODIGO_EMPRESA) = I.CODIGO_EMPRESA
                        AND trim(COALESCE(S.MODELO, N.MODELO)) = I.MODELO
                        AND trim(COALESCE(S.SERIE, N.SERIE)) = trim(I.SERIE)
                        AND CAST(COALESCE(S.NUMERO, N.NUMERO) AS INTEGER) = I.NUMERO)
/*END*/
