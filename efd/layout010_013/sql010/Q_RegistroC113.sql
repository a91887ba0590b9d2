-- C113 of "010": the entries and exits a document gives back as a return,
-- only exits of model 65 left out; no producers' notes of a settlement, no
-- NFC-e an exit note refers to.
/*REPLACE PRODUTORES*//*END*/
/*REPLACE NFCE_REFERENCIADA*//*END*/
/*REPLACE MODELOS_SAIDA*/('65')/*END*/
