-- Every demo month that writes the returns of sales to E111 names the history
-- of that adjustment, as the fiscal department is asked to when it saves the
-- month ("Devolução de vendas de mercadorias").
UPDATE "KORVA_FIS.APURACAO_ICMS" SET ID_HISTORICO_ICMS = 1
 WHERE DEVOLUCAO_SAIDA_E111 = 1 AND ID_HISTORICO_ICMS IS NULL;
