-- 0000 of "007": register 1400 is written on every run, whatever the
-- assessment's switch.
/*REPLACE GERA_BLOCO_1400*/1/*END*/
