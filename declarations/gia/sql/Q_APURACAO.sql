-- MT APURACAO: the company's assessments of exactly the period, one a month
-- of their first day; other debits and credits from the lines of codes that
-- go to the GIA (the earlier generation: of every code), reversals left out,
-- 0 without lines; the assessment's own amounts as stored (a Null is recorded).
SELECT strftime('%m', A.DATA_INICIAL) mesReferencia,
       sum(A.VALOR_SAIDA) valrDebitoImpostoSaidas,
       sum(A.VALOR_ENTRADA) valrCreditoImpostoEntradas,
       sum(IFNULL((SELECT sum(I.VALOR) FROM KORVA_FIS.APURACAO_ICMS_ITEM I
                     JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
                    WHERE I.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS AND H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 0
                      /*GIA0210(I)*/ AND IFNULL(H.EFD_GIA, 0) = 1 /*GIA0210(F)*/), 0)) valrOutrosDebitos,
       sum(IFNULL((SELECT sum(I.VALOR) FROM KORVA_FIS.APURACAO_ICMS_ITEM I
                     JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
                    WHERE I.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS AND H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 0
                      /*GIA0210(I)*/ AND IFNULL(H.EFD_GIA, 0) = 1 /*GIA0210(F)*/), 0)) valrOutrosCreditos,
       sum(A.ESTORNO_CREDITO) valrEstornoCreditos,
       sum(A.ESTORNO_DEBITO) valrEstornoDebitos,
       sum(A.SALDO_CREDOR_PERIODO_ANTERIOR) valrSaldoCredorPeriodoAnterior,
       sum(A.SALDO_CREDOR_TRANSPORTAR) valrSaldoCredorFimPeriodo,
       sum(A.SALDO_DEVEDOR) valrSaldoDevedorFimPeriodo
  FROM KORVA_FIS.APURACAO_ICMS A
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND A.DATA_INICIAL = :DATA_INICIAL AND A.DATA_FINAL = :DATA_FINAL
 GROUP BY strftime('%m', A.DATA_INICIAL)
 ORDER BY 1
