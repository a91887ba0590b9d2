-- The payment data of the demo's ICMS ST rows, as its fiscal department
-- enters them: ST on exits to its own state ('002') or to another ('999'),
-- the GNRE revenue code of ST by assessment, due on the 10th of the next month.
UPDATE KORVA_FIS.APURACAO_ICMS_ST
   SET ID_TABELA_OBRIGACAO_ICMS = (SELECT o.ID_TABELA_OBRIGACAO_ICMS FROM KORVA_FIS.TABELA_OBRIGACAO_ICMS o
                                    WHERE o.CODIGO_OBRIGACAO =
                                          CASE WHEN KORVA_FIS.APURACAO_ICMS_ST.UF =
                                                    (SELECT e.UF FROM KORVA_FIS.APURACAO_ICMS a
                                                       JOIN KORVA_FIS.EMPRESA e ON e.CODIGO_EMPRESA = a.CODIGO_EMPRESA
                                                      WHERE a.ID_APURACAO_ICMS = :ID)
                                               THEN '002' ELSE '999' END),
       CODIGO_RECEITA_EFD = '100099',
       DATA_VENCIMENTO_RECOLHER = (SELECT date(a.DATA_FINAL, '+10 days') FROM KORVA_FIS.APURACAO_ICMS a
                                    WHERE a.ID_APURACAO_ICMS = :ID)
 WHERE ID_APURACAO_ICMS = :ID AND ID_TABELA_OBRIGACAO_ICMS IS NULL
