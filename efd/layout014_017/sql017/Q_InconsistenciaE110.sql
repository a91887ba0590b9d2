-- Report: the E110 self-check's differences between a field and the lines
-- written (key 20: the field and the difference).
SELECT C.CARACTER CODIGO, KORVA.FORMATA_VALOR(C.NUMERO, 2) NOME, NULL DETALHE, NULL UF
  FROM KORVA.CLAUSULA_IN C
 WHERE C.CHAVE = 20
