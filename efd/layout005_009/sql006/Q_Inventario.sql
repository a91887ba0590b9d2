-- Inventory of "006": a product at its production cost for the base date
-- and warehouse, 0 without one, to six decimals; no unit-value choice.
/*REPLACE VL_UNIT_PRODUTO*/round(IFNULL(KORVA_PCP.PKG_CUSTO_PRODUTO.CUSTO_PRODUTO(P.SEQUENCIAL_PRODUTO, :DATA_BASE,
                                                                     E.CODIGO_ALMOXARIFADO), 0), 6)/*END*/
