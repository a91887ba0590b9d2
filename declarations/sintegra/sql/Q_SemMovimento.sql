-- SME / SMS (Mato Grosso do Sul): the head office's identification.
SELECT substr(replace(replace(replace(trim(E.CGC), '.', ''), '/', ''), '-', ''), 1, 14) CAMPO03,
       SINTEGRA_IE_EMPRESA(E.INSCRICAO_ESTADUAL, E.UF) CAMPO04
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_MATRIZ
