-- Report: the fields the writer could not write as the layout says (key 21:
-- register, field, problem, document and value, tab-separated).
SELECT C.CARACTER PROBLEMA FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 21
