-- A consumption line put aside under its parent row, to be summed per key.
INSERT INTO EFD_CONSUMO_K (DATA, COD_ITEM, QTD, COD_INS_SUBST) VALUES (:DATA, :COD_ITEM, :QTD, :COD_INS_SUBST)
