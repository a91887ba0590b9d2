-- Block K of "014" knows no joint production: joint orders are ordinary ones.
/*REPLACE CONJUNTA*//*END*/
/*REPLACE CONJUNTA_LANCAMENTO*//*END*/
