-- MS record 02: the company's main assessment of exactly the period, when it
-- has adjustment lines above 0 (the later generation: of codes that go to
-- the GIA and not to the DIEF), with the lines' sums by type and reversal.
SELECT A.VALOR_SAIDA SaidPrestDebImposto,
       sum(CASE WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 0 THEN I.VALOR ELSE 0 END) OutrosDeb,
       sum(CASE WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 1 THEN I.VALOR ELSE 0 END) EstornoCred,
       A.TOTAL_DEBITO TotalDeb,
       A.VALOR_ENTRADA EntrAquisCredImposto,
       A.SALDO_CREDOR_PERIODO_ANTERIOR SaldoCredorExAnterior,
       sum(CASE WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 0 THEN I.VALOR ELSE 0 END) OutrosCred,
       sum(CASE WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 1 THEN I.VALOR ELSE 0 END) EstornoDeb,
       A.TOTAL_CREDITO TotalCred,
       A.SALDO_DEVEDOR SaldoDevedor,
       A.DEDUCAO Deducoes,
       A.IMPOSTO_RECOLHER ImpostoRecolher,
       A.SALDO_CREDOR_TRANSPORTAR SaldoCredorTransportar
  FROM KORVA_FIS.APURACAO_ICMS A
  JOIN KORVA_FIS.APURACAO_ICMS_ITEM I ON I.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS
  JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND A.TIPO = 'P'
   AND A.DATA_INICIAL = :DATA_INICIAL AND A.DATA_FINAL = :DATA_FINAL
   AND IFNULL(I.VALOR, 0) > 0
   /*GIA0210(I)*/ AND IFNULL(H.EFD_GIA, 0) = 1 AND IFNULL(H.DIEF, 0) = 0 /*GIA0210(F)*/
 GROUP BY A.ID_APURACAO_ICMS
 ORDER BY A.ID_APURACAO_ICMS
 LIMIT 1
