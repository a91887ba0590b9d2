-- E116 of "011": the ICMS to pay only, no fund obligation.
/*REPLACE ORIGENS_FUNDOS*/()/*END*/
