-- The CIAP credit of each demo month with a CIAP instalment, as the fiscal
-- department takes it: an adjustment line of other credits typed into the
-- assessment (E111), of the month's ICMS_APROP of its CIAP book (G110: the
-- instalments times the share of taxed and exported exits). The entry of a
-- good gives no credit of its own.
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, CODIGO_SUBITEM, DESCRICAO_FUNDAMENTACAO_LEGAL,
  TIPO, ESTORNO, EXTRA_APURACAO, EFD_GIA, DIEF, CODIGO_AJUSTE) VALUES
  (8, 'Crédito do ativo permanente - CIAP', '007.02', 'Parcela do crédito do ICMS do ativo permanente (CIAP)',
   'C', 0, 0, 1, 0, 'MS020002');
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR, OBSERVACAO,
  CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES
  (160391, 16003, 8, 259.69, 'CIAP: parcela 10/48 da câmara CIAP-1501', 'MS020002', 'M', 0),
  (190391, 19003, 8, 1180.69, 'CIAP: parcela 1/48 da câmara CIAP-0002', 'MS020002', 'M', 0),
  (200391, 20003, 8, 1179.66, 'CIAP: parcela 13/48 da câmara CIAP-0002', 'MS020002', 'M', 0),
  (210391, 21003, 8, 1175.51, 'CIAP: parcela 25/48 da câmara CIAP-0002', 'MS020002', 'M', 0),
  (220391, 22003, 8, 1178.38, 'CIAP: parcela 37/48 da câmara CIAP-0002', 'MS020002', 'M', 0),
  (230191, 1, 8, 1412.29, 'CIAP: parcelas de janeiro (CIAP-0001 8/48, CIAP-0002 47/48)', 'MS020002', 'M', 0),
  (230291, 2, 8, 1422.65, 'CIAP: parcelas de fevereiro (CIAP-0001 9/48, CIAP-0002 48/48)', 'MS020002', 'M', 0),
  (230391, 3, 8, 157.66, 'CIAP: parcela 10/48 do tanque CIAP-0001', 'MS020002', 'M', 0);
