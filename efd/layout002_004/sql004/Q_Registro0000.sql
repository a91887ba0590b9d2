-- 0000: the company the file is of, with its postal code and city (no row
-- without them).
SELECT :COD_VER COD_VER,
       :CODIGO_FINALIDADE COD_FIN,
       date(:DATA_INICIAL) DT_INI,
       date(:DATA_FINAL) DT_FIN,
       substr(E.RAZAO_SOCIAL, 1, 100) NOME,
       CASE WHEN E.TIPO_PESSOA = 'J' THEN trim(replace(replace(replace(E.CGC, '.', ''), '-', ''), '/', '')) END CNPJ,
       CASE WHEN E.TIPO_PESSOA = 'F' THEN trim(replace(replace(replace(E.CGC, '.', ''), '-', ''), '/', '')) END CPF,
       E.UF UF,
       trim(replace(replace(replace(E.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', '')) IE,
       LPAD(CI.CODIGO_IBGE, 7, '0') COD_MUN,
       E.INSCRICAO_MUNICIPAL IM,
       NULL SUFRAMA,
       IFNULL(NULLIF(trim(E.PERFIL_EFD), ''), 'B') IND_PERFIL,
       '0' IND_ATIV
  FROM KORVA_FIS.EMPRESA E
  JOIN KORVA_FIN.CEP C ON C.CEP = E.CEP
  JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
