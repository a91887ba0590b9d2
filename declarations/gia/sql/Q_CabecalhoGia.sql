-- MS record 00 and the prefix of every record: the registration as digits.
SELECT substr(replace(replace(trim(IFNULL(E.INSCRICAO_ESTADUAL, '')), '.', ''), '-', ''), 1, 9) Contrib_InscEstad
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
