-- The documents of EFD_NOTA_C100 that may have a C160 line (models 01 and
-- 04), in the order of their lines: the parent of the collection that reads
-- their carriers for 0150 before block 0 is written.
SELECT N.POSICAO, N.ID_NOTA_FISCAL, N.COD_MOD
  FROM EFD_NOTA_C100 N
 WHERE N.COD_MOD IN ('01', '04')
 ORDER BY N.POSICAO
