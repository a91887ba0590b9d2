-- A consumption line put aside under its parent row, to be summed per key.
INSERT INTO EFD_CONSUMO_K (DATA, COD_ITEM, QTD) VALUES (:DATA, :COD_ITEM, :QTD)
