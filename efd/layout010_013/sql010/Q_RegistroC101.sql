-- C101 of "010": exits only (an entry giving such a sale back has none).
/*REPLACE FONTES*/ AND V.FONTE = 'S'/*END*/
