-- Item rows of "010": K255 names the items of the remittances for processing
-- (exits of the company's own issue without C170), so they stay items.
/*REPLACE REMESSAS_K*/
                 AND S.SEQUENCIAL_NOTA NOT IN (SELECT R.SEQUENCIAL_NOTA_SAIDA
                                                 FROM KORVA_PCP.TABELA_PCP_REM_BENEFICIAMENTO R
                                                WHERE R.SEQUENCIAL_NOTA_SAIDA IS NOT NULL)/*END*/
