-- D100 of "015": the municipalities of a regular document of model 57, 63 or
-- 67 only, not of every regular exit.
/*REPLACE SAIDAS_MUNICIPIO*//*END*/
