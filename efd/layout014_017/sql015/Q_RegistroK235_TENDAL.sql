-- K235 (hanging) of "015": DT_SAIDA the latest production.
/*REPLACE DT_SAIDA*/MAX(L.DATA)/*END*/
