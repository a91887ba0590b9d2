-- 0150 of "016": no bank agencies (1601 has no bank receipts), and an entity
-- of key 13 keeps the registration of a legal entity (any other gets none).
/*REPLACE IE_FE*//*END*/
/*REPLACE AGENCIAS*//*END*/
