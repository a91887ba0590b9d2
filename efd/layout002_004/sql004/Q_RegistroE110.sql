-- E110: the sums over the own-ICMS assessments (TIPO 'P') of the run's
-- companies inside the period (from its first day to the end of its last
-- month); a row of zeros when there is none. The adjustment totals are the
-- assessment lines by their history: debits (TIPO 'D', no reversal) and
-- credits (TIPO 'C', no reversal); the reversals and the deduction are the
-- assessment's own totals, which its reversal and deduction lines make.
WITH A AS (
  SELECT A.*
    FROM KORVA_FIS.APURACAO_ICMS A
   WHERE A.TIPO = 'P'
     AND A.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND date(A.DATA_INICIAL) >= date(:DATA_INICIAL)
     AND date(A.DATA_FINAL) <= date(:DATA_FINAL, 'start of month', '+1 month', '-1 day')
),
L AS (
  SELECT SUM(CASE WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 0 THEN IFNULL(I.VALOR, 0) ELSE 0 END) DEBITOS,
         SUM(CASE WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 0 THEN IFNULL(I.VALOR, 0) ELSE 0 END) CREDITOS
    FROM A
    JOIN KORVA_FIS.APURACAO_ICMS_ITEM I ON I.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS
    JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
)
SELECT IFNULL(SUM(IFNULL(A.VALOR_SAIDA, 0)), 0) VL_TOT_DEBITOS,
       0 VL_AJ_DEBITOS,
       IFNULL((SELECT DEBITOS FROM L), 0) VL_TOT_AJ_DEBITOS,
       IFNULL(SUM(IFNULL(A.ESTORNO_CREDITO, 0)), 0) VL_ESTORNOS_CRED,
       IFNULL(SUM(IFNULL(A.VALOR_ENTRADA, 0)), 0) VL_TOT_CREDITOS,
       0 VL_AJ_CREDITOS,
       IFNULL((SELECT CREDITOS FROM L), 0) VL_TOT_AJ_CREDITOS,
       IFNULL(SUM(IFNULL(A.ESTORNO_DEBITO, 0)), 0) VL_ESTORNOS_DEB,
       IFNULL(SUM(IFNULL(A.SALDO_CREDOR_PERIODO_ANTERIOR, 0)), 0) VL_SLD_CREDOR_ANT,
       IFNULL(SUM(IFNULL(A.SALDO_DEVEDOR, 0)), 0) VL_SLD_APURADO,
       IFNULL(SUM(IFNULL(A.DEDUCAO, 0)), 0) VL_TOT_DED,
       IFNULL(SUM(IFNULL(A.IMPOSTO_RECOLHER, 0)), 0) VL_ICMS_RECOLHER,
       IFNULL(SUM(IFNULL(A.SALDO_CREDOR_TRANSPORTAR, 0)), 0) VL_SLD_CREDOR_TRANSPORTAR,
       0 DEB_ESP
  FROM A
