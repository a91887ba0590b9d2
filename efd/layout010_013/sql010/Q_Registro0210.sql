-- 0210 of "010": every component as its material ("M" and the material's
-- code), a product's too; block 0's collection then lists each one as a
-- material (key 6).
/*REPLACE COMPONENTE*/'M' || CAST(M.CODIGO_MATERIAL AS INTEGER)/*END*/
/*REPLACE TIPO_COMPONENTE*/'M'/*END*/
