-- Report: units the file refers to that have no register row (key 17).
SELECT C.CARACTER CODIGO, NULL NOME, NULL DETALHE, NULL UF FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 17
