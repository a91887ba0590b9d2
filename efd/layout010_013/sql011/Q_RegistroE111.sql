-- E111 of "011": every line described by its history, FEEF lines included.
/*REPLACE DESCR_FEEF*/R.DESCRICAO/*END*/
