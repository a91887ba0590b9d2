-- C197 of "012": no FUNDERSUL lines of exits (E110's DEB_ESP does not add
-- the fund either).
/*REPLACE FUNDO_SAIDAS*//*END*/
