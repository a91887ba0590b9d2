-- 1400 of "016": producer entries only (origin "FE"), no supply entries
-- ("ES"); so 0200 lists no item of theirs either.
/*REPLACE ORIGENS*/'FE'/*END*/
