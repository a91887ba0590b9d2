-- Inventory of "003": a material of any type with a principal product under
-- "P" + the product's code, any other under "M" + its code; each once.
/*REPLACE CODIGO_PRODUTO*/SELECT 'P' || P.CODIGO_PRODUTO/*END*/
/*REPLACE TIPO_PRODUTO*//*END*/
/*REPLACE TIPO_MATERIAL*/WHERE NOT EXISTS (SELECT 1 FROM KORVA_VEN.PRODUTO P
                    WHERE P.CODIGO_MATERIAL = E.CODIGO_MATERIAL AND P.PRINCIPAL = 1)/*END*/
