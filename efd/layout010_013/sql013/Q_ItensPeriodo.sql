-- Item rows of "013": no transport entries with DIFAL (the layout writes no
-- D197 to name their items).
/*REPLACE TRANSPORTE_DIFAL*//*END*/
-- Nor the items of the transport exits with FUNDERSUL.
/*REPLACE ITEM_SAIDA*/S.GERAREGISTROITEM = 1/*END*/
