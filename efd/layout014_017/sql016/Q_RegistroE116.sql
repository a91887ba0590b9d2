-- E116 of "016": the DIFAL of entries that E110 counts as a special debit,
-- without a switch of its own (the layout has no DIFAL adjustment or
-- extra-assessment switches either). The register's "+" keeps the rows a
-- range of the company's DIFAL index (not every company's C100 and D100 rows).
/*REPLACE FILTRO_DIFAL*/((+N.REGISTRO_EFD = 'C100' AND AP.GERA_C197 = 1 AND AP.CONS_C197 = 'I')
       OR (+N.REGISTRO_EFD = 'D100' AND AP.GERA_D197 = 1 AND AP.CONS_D197 = 'I'))/*END*/
