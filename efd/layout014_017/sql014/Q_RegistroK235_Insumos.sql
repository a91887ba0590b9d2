-- K235 (inputs) of "014": joint orders are ordinary ones, and a requisition
-- needs no production table.
/*REPLACE CONJUNTA*//*END*/
/*REPLACE TABELA*/LEFT JOIN/*END*/
