-- The documents of register C100 (EFD_NOTA_C100) in the order of their
-- lines, as C100 gives them to its children: the parent of the collections
-- that read their C110, C113 and C160 rows before block 0 is written.
SELECT N.POSICAO, N.ID_NOTA_FISCAL, N.COD_MOD
  FROM EFD_NOTA_C100 N
 ORDER BY N.POSICAO
