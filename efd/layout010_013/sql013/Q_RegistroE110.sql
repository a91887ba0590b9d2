-- E110 of "013": every line counts, whatever its history's EFD_GIA; no DIFAL
-- of documents in VL_AJ_CREDITOS or DEB_ESP (C197 writes it in VL_OUTROS,
-- and there is no D197).
/*REPLACE EFD_GIA*/1 EFD_GIA,/*END*/
/*REPLACE DIFAL_DOCUMENTOS*/0 GERA_C197,
         0 GERA_D197,/*END*/
