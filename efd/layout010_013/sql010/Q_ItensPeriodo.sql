-- Item rows of "010": K255 names the items of the remittances for processing
-- (exits of the company's own issue without C170), so they stay items. The
-- remittance is the document's note (SEQUENCIAL_NOTA of EFD_NOTA_C100), so
-- that the rows are read from the period's item index alone.
/*REPLACE REMESSAS_K*/
                 AND S.ID_NOTA_FISCAL NOT IN (SELECT C.ID_NOTA_FISCAL FROM EFD_NOTA_C100 C
                                               WHERE C.FONTE = 'S'
                                                 AND NOT IFNULL(C.SEQUENCIAL_NOTA NOT IN (
                                                       SELECT R.SEQUENCIAL_NOTA_SAIDA
                                                         FROM KORVA_PCP.TABELA_PCP_REM_BENEFICIAMENTO R
                                                        WHERE R.SEQUENCIAL_NOTA_SAIDA IS NOT NULL), 0))/*END*/
