-- Report: items without material written with a stand-in NCM, by description (key 9).
SELECT NULL CODIGO, C.CARACTER NOME, NULL DETALHE, NULL UF
  FROM KORVA.CLAUSULA_IN C
 WHERE C.CHAVE = 9
