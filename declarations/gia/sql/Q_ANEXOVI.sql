-- MT ANEXOVI: credit lines above 0 of the company's assessments of exactly
-- the period, per month and subitem code (its comma removed, five digits);
-- the later generation only codes that go to the GIA and not to the DIEF.
SELECT strftime('%m', A.DATA_INICIAL) mesReferencia,
       substr('00000' || replace(replace(trim(IFNULL(H.CODIGO_SUBITEM, '')), ',', ''), '.', ''), -5) codgEspecfOutrosCreditos,
       sum(I.VALOR) valrEspecfOutrosCreditos
  FROM KORVA_FIS.APURACAO_ICMS A
  JOIN KORVA_FIS.APURACAO_ICMS_ITEM I ON I.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS
  JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND A.DATA_INICIAL = :DATA_INICIAL AND A.DATA_FINAL = :DATA_FINAL
   AND IFNULL(I.VALOR, 0) > 0 AND H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 0
   /*GIA0210(I)*/ AND IFNULL(H.EFD_GIA, 0) = 1 AND IFNULL(H.DIEF, 0) = 0 /*GIA0210(F)*/
 GROUP BY 1, 2
 ORDER BY 1, 2
