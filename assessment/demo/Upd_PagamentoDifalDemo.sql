-- The payment data of the demo's DIFAL ('D', obligation '000') and FCP ('F',
-- obligation '006') rows, with the GNRE revenue codes of each by assessment,
-- due on the 10th of the next month.
UPDATE KORVA_FIS.APURACAO_DIFAL
   SET ID_TABELA_OBRIGACAO_ICMS = (SELECT o.ID_TABELA_OBRIGACAO_ICMS FROM KORVA_FIS.TABELA_OBRIGACAO_ICMS o
                                    WHERE o.CODIGO_OBRIGACAO =
                                          CASE KORVA_FIS.APURACAO_DIFAL.ORIGEM WHEN 'F' THEN '006' ELSE '000' END),
       CODIGO_RECEITA_EFD = CASE ORIGEM WHEN 'F' THEN '100129' ELSE '100102' END,
       DATA_VENCIMENTO_RECOLHER = (SELECT date(a.DATA_FINAL, '+10 days') FROM KORVA_FIS.APURACAO_ICMS a
                                    WHERE a.ID_APURACAO_ICMS = :ID)
 WHERE ID_APURACAO_ICMS = :ID AND ID_TABELA_OBRIGACAO_ICMS IS NULL
