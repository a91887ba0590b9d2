-- C110's lines as its query gave them in block 0, in that query's order
-- (EFD_LINHA_C110, filled by linhasC110 before the C113 collection): block
-- 0's collection and C110 itself read them from here.
SELECT * FROM EFD_LINHA_C110 ORDER BY rowid
