-- E116 of "016": the DIFAL of entries that E110 counts as a special debit:
-- the rows routed to C100 under GERAR_REGISTRO_C197 1 and those routed to D100
-- under GERAR_REGISTRO_D197 1, each with its switch's count as ICMS ('I', the
-- default). So E110's VL_ICMS_RECOLHER plus DEB_ESP is the sum of E116.
/*REPLACE CHAVES_DIFAL*/
         IFNULL(E.GERAR_REGISTRO_C197, 0) GERA_C197,
         IFNULL(E.GERAR_REGISTRO_D197, 0) GERA_D197,
         COALESCE(NULLIF(trim(E.CONS_DIF_ALIQUOTA_C197), ''), 'I') CONS_C197,
         COALESCE(NULLIF(trim(E.CONS_DIF_ALIQUOTA_D197), ''), 'I') CONS_D197,/*END*/
/*REPLACE FILTRO_DIFAL*/((N.REGISTRO_EFD = 'C100' AND AP.GERA_C197 = 1 AND AP.CONS_C197 = 'I')
       OR (N.REGISTRO_EFD = 'D100' AND AP.GERA_D197 = 1 AND AP.CONS_D197 = 'I'))/*END*/
