-- C113 of "015": a document the note gives back is referenced whichever
-- company the return note belongs to.
/*REPLACE MESMA_EMPRESA*//*END*/
