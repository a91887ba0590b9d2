-- E110 of "012": DEB_ESP adds the FEEF debit lines only, not the FUNDERSUL
-- lines (origin 'U'; E116 has no line for them).
/*REPLACE DEB_ESP_FUNDOS*/L.ORIGEM = 'F' AND L.TIPO = 'D'/*END*/
