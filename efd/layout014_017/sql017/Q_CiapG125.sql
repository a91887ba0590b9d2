-- The G125 lines of the period into EFD_CIAP_G125 (block 0 lists what they
-- refer to, block G writes them): per good of the company group with CIAP
-- instalments dated in the period,
-- - its appropriation: the active instalments of a good not written off
--   before the period and the closing (inactive) instalment of a good written
--   off in it; "IM" on the acquisition date for a good acquired in the
--   period, else "SI" on the period start; VL_IMOB_ICMS_OP the good's CIAP
--   ICMS (else its entry's ICMS); NUM_PARC the instalment (the last when
--   several), VL_PARC_PASS their values truncated to cents;
-- - for a good written off in the period, its exit: "BA" on the closing
--   instalment's date when it closed its CIAP, else "OT" on the write-off
--   date, with no values (the layout leaves them empty).
INSERT INTO EFD_CIAP_G125 (ID_BEM, ORDEM, COD_IND_BEM, DT_MOV, TIPO_MOV, VL_IMOB_ICMS_OP, VL_IMOB_ICMS_ST,
                           VL_IMOB_ICMS_FRT, VL_IMOB_ICMS_DIF, NUM_PARC, VL_PARC_PASS)
WITH PARCELAS AS (
  SELECT B.ID_BEM, B.CODIGO_BEM, B.DATA_AQUISICAO, B.DATA_BAIXA, B.VALOR_ORIGINAL_CIAP, B.ID_ITEM_ENTRADA,
         C.DATA_MOVIMENTO, C.NUMERO_PARCELA, C.VALOR_PARCELA, IFNULL(C.ATIVO, 1) ATIVO,
         B.DATA_BAIXA IS NOT NULL AND substr(B.DATA_BAIXA, 1, 10) <= :DATA_FINAL BAIXADO
    FROM KORVA_FIS.CONTA_CORRENTE_CIAP C
    JOIN KORVA_FIS.BEM B ON B.ID_BEM = C.ID_BEM
   WHERE C.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND C.DATA_MOVIMENTO >= :DATA_INICIAL AND C.DATA_MOVIMENTO < date(:DATA_FINAL, '+1 day')
     AND (B.DATA_BAIXA IS NULL OR B.DATA_BAIXA >= :DATA_INICIAL)
),
APROPRIADAS AS (
  SELECT * FROM PARCELAS/*BEGIN APROPRIADAS*/ WHERE ATIVO = 1 OR BAIXADO/*END APROPRIADAS*/
)
SELECT A.ID_BEM, 1, substr(A.CODIGO_BEM, 1, 15),
       CASE WHEN substr(A.DATA_AQUISICAO, 1, 10) >= :DATA_INICIAL AND substr(A.DATA_AQUISICAO, 1, 10) <= :DATA_FINAL
            THEN substr(A.DATA_AQUISICAO, 1, 10) ELSE :DATA_INICIAL END,
       CASE WHEN substr(A.DATA_AQUISICAO, 1, 10) >= :DATA_INICIAL AND substr(A.DATA_AQUISICAO, 1, 10) <= :DATA_FINAL
            THEN 'IM' ELSE 'SI' END,
       COALESCE(A.VALOR_ORIGINAL_CIAP,
                (SELECT MAX(N.VALOR_ICMS) FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
                  WHERE N.ID_ITEM_ENTRADA = A.ID_ITEM_ENTRADA), 0),
       0, 0, 0,
       MAX(A.NUMERO_PARCELA),
       /*BEGIN PARCELAS*/SUM(TRUNC(A.VALOR_PARCELA, 2))/*END PARCELAS*/
  FROM APROPRIADAS A
 GROUP BY A.ID_BEM, A.CODIGO_BEM, A.DATA_AQUISICAO, A.VALOR_ORIGINAL_CIAP, A.ID_ITEM_ENTRADA
UNION ALL
SELECT P.ID_BEM, 2, substr(P.CODIGO_BEM, 1, 15),
       CASE WHEN MIN(P.ATIVO) = 0 THEN substr(MAX(CASE WHEN P.ATIVO = 0 THEN P.DATA_MOVIMENTO END), 1, 10)
            ELSE substr(P.DATA_BAIXA, 1, 10) END,
       CASE WHEN MIN(P.ATIVO) = 0 THEN 'BA' ELSE 'OT' END,
       NULL, NULL, NULL, NULL, NULL, NULL
  FROM PARCELAS P
 WHERE P.BAIXADO
 GROUP BY P.ID_BEM, P.CODIGO_BEM, P.DATA_BAIXA
