-- 0600: the active cost centres of the goods of 0300; DT_ALT the creation
-- date, never after the period's end (the period's end without one).
-- Control column: ALTERADA_EM, the date of a cost centre created or changed
-- after the period (the report).
SELECT min(date(COALESCE(OC.DATA_CADASTRO, :DATA_FINAL)), date(:DATA_FINAL)) DT_ALT,
       substr(OC.CODIGO, 1, 60) COD_CCUS,
       substr(OC.DESCRICAO, 1, 60) CCUS,
       CASE WHEN date(OC.DATA_CADASTRO) > date(:DATA_FINAL)
            THEN strftime('%d/%m/%Y', OC.DATA_CADASTRO) END ALTERADA_EM
  FROM KORVA_GER.OBJETO_CUSTO OC
 WHERE IFNULL(OC.ATIVO, 1) = 1
   AND OC.ID_OBJETO_CUSTO IN (
         SELECT B.ID_OBJETO_CUSTO
           FROM KORVA_FIS.BEM B
          WHERE B.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
            AND (B.DATA_BAIXA IS NULL OR date(B.DATA_BAIXA) >= date(:DATA_INICIAL))
            AND EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CORRENTE_CIAP C
                         WHERE C.ID_BEM = B.ID_BEM
                           AND date(C.DATA_MOVIMENTO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)))
 ORDER BY OC.CODIGO
