-- C400: one line per fiscal-printer equipment with a Z reduction of the
-- run's companies in the period and an exit of its note series whose
-- category goes to C400: the model of its documents ("2D" when it names
-- none), its model, serial and cash-register number cut to 20, 20 and 3
-- characters. Control column: SEQUENCIAL_PDV (binds C405).
SELECT 'C400' REG, COALESCE(NULLIF(trim(M.CODIGO), ''), '2D') COD_MOD, substr(trim(P.MODELO), 1, 20) ECF_MOD,
       substr(trim(P.NUMERO_SERIE), 1, 20) ECF_FAB, substr(trim(P.CODIGO_PDV), 1, 3) ECF_CX,
       P.SEQUENCIAL_PDV SEQUENCIAL_PDV
  FROM KORVA_FIN.PDV P
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = P.ID_MODELO_DOCUMENTO_EFD
 WHERE EXISTS (SELECT 1 FROM KORVA_FIS.REDUCAO_Z R
                WHERE R.SEQUENCIAL_PDV = P.SEQUENCIAL_PDV
                  AND R.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
                  AND date(R.DATA_REDUCAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL))
   AND EXISTS (SELECT 1 FROM KORVA_NFE.NOTA_FISCAL N
                 JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
                WHERE N.TIPO_DOCUMENTO = 1 AND N.SERIE = P.SERIE_NOTA AND C.EFD_REGISTROC400 = 1)
 ORDER BY P.SEQUENCIAL_PDV
