-- E116 of "012": the ICMS to pay and the FEEF; no FUNDERSUL line.
/*REPLACE ORIGENS_FUNDOS*/('F')/*END*/
