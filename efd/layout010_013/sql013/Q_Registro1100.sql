-- 1100 of "013": NAT_EXP 0 (the layout writes no indirect export's 1110);
-- NRO_RE and DT_RE whatever the declaration's type.
/*REPLACE NAT_EXP*/0/*END*/
/*REPLACE SO_DE*//*END*/
/*REPLACE SO_DE_FIM*//*END*/
