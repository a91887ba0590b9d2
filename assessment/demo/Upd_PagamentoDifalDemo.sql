-- The payment data of the demo's DIFAL ('D', obligation '000') and FCP ('F',
-- obligation '006') rows, with the GNRE revenue codes of each by assessment,
-- due on the 10th of the next month; the origin's share of the DIFAL (a 'D'
-- row of the company's own state, 2016 to 2018) is paid with the state's own
-- ICMS revenue code of the assessment.
UPDATE KORVA_FIS.APURACAO_DIFAL
   SET ID_TABELA_OBRIGACAO_ICMS = (SELECT o.ID_TABELA_OBRIGACAO_ICMS FROM KORVA_FIS.TABELA_OBRIGACAO_ICMS o
                                    WHERE o.CODIGO_OBRIGACAO =
                                          CASE KORVA_FIS.APURACAO_DIFAL.ORIGEM WHEN 'F' THEN '006' ELSE '000' END),
       CODIGO_RECEITA_EFD = CASE
         WHEN ORIGEM = 'D' AND trim(UF) = (SELECT trim(e.UF) FROM KORVA_FIS.APURACAO_ICMS a
                                             JOIN KORVA_FIS.EMPRESA e ON e.CODIGO_EMPRESA = a.CODIGO_EMPRESA
                                            WHERE a.ID_APURACAO_ICMS = :ID)
           THEN (SELECT a.CODIGO_RECEITA_EFD FROM KORVA_FIS.APURACAO_ICMS a WHERE a.ID_APURACAO_ICMS = :ID)
         WHEN ORIGEM = 'F' THEN '100129' ELSE '100102' END,
       DATA_VENCIMENTO_RECOLHER = (SELECT date(a.DATA_FINAL, '+10 days') FROM KORVA_FIS.APURACAO_ICMS a
                                    WHERE a.ID_APURACAO_ICMS = :ID)
 WHERE ID_APURACAO_ICMS = :ID AND ID_TABELA_OBRIGACAO_ICMS IS NULL
