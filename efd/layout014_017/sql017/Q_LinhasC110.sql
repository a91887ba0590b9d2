-- C110's lines as the layout's Q_RegistroC110 gave them before block C, in
-- its order (EFD_LINHA_C110, filled by preparaLinhasC110).
SELECT * FROM EFD_LINHA_C110 ORDER BY rowid
