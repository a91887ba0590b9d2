-- G125: the movements of the period of the run's companies' CIAP goods not
-- written off before it, by good and instalment, rows without one last:
-- - per good and instalment of its ledger rows of the period, "IM" on the
--   acquisition date for a good acquired in the period, else "SI" on the
--   first day, with the good's CIAP ICMS and the instalment;
-- - "BA" on the ledger row's date when it is the good's last instalment
--   (the closing row, or the 48th);
-- - "OT" on the write-off date for a good written off in the period.
-- Control columns: ID_BEM (G130), SALDO_IN_ICMS (G110).
WITH P AS (
  SELECT B.ID_BEM, substr(B.CODIGO_BEM, 1, 15) COD_IND_BEM, date(B.DATA_AQUISICAO) AQUISICAO,
         date(B.DATA_BAIXA) BAIXA, IFNULL(B.VALOR_ORIGINAL_CIAP, 0) VALOR_CIAP, date(C.DATA_MOVIMENTO) DATA_MOV,
         C.NUMERO_PARCELA, C.VALOR_PARCELA, IFNULL(C.ATIVO, 1) ATIVO
    FROM KORVA_FIS.CONTA_CORRENTE_CIAP C
    JOIN KORVA_FIS.BEM B ON B.ID_BEM = C.ID_BEM
   WHERE B.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND date(C.DATA_MOVIMENTO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     AND (B.DATA_BAIXA IS NULL OR date(B.DATA_BAIXA) >= date(:DATA_INICIAL))
),
M AS (
  SELECT DISTINCT ID_BEM, COD_IND_BEM,
         CASE WHEN AQUISICAO BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL) THEN AQUISICAO
              ELSE date(:DATA_INICIAL) END DT_MOV,
         CASE WHEN AQUISICAO BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL) THEN 'IM' ELSE 'SI' END TIPO_MOV,
         VALOR_CIAP VL_IMOB_ICMS_OP, 0 VL_IMOB_ICMS_ST, 0 VL_IMOB_ICMS_FRT, 0 VL_IMOB_ICMS_DIF,
         substr('000' || CAST(NUMERO_PARCELA AS INTEGER), -3) NUM_PARC, VALOR_PARCELA VL_PARC_PASS
    FROM P
  UNION ALL
  SELECT DISTINCT ID_BEM, COD_IND_BEM, DATA_MOV, 'BA', NULL, NULL, NULL, NULL, NULL, NULL
    FROM P
   WHERE ATIVO = 0 OR NUMERO_PARCELA >= 48
  UNION ALL
  SELECT DISTINCT ID_BEM, COD_IND_BEM, BAIXA, 'OT', NULL, NULL, NULL, NULL, NULL, NULL
    FROM P
   WHERE BAIXA BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     AND NOT (ATIVO = 0 OR NUMERO_PARCELA >= 48)
)
SELECT M.COD_IND_BEM, M.DT_MOV, M.TIPO_MOV, M.VL_IMOB_ICMS_OP, M.VL_IMOB_ICMS_ST, M.VL_IMOB_ICMS_FRT,
       M.VL_IMOB_ICMS_DIF, M.NUM_PARC, M.VL_PARC_PASS, M.ID_BEM,
       (SELECT round(IFNULL(SUM(S.VL_IMOB_ICMS_OP), 0), 2) FROM M S WHERE S.TIPO_MOV = 'SI') SALDO_IN_ICMS
  FROM M
 ORDER BY M.COD_IND_BEM, M.NUM_PARC IS NULL, M.NUM_PARC, M.TIPO_MOV DESC
