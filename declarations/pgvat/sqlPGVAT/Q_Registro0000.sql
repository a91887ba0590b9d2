-- 0000: the producer, the assessment's company; no row when its postal code
-- has no city (the run refuses before writing).
SELECT 'PRODCRED' PRODCRED,
       '01' COD_VER,
       printf('%02d', :CODIGO_FINALIDADE + 1) COD_FIN,
       strftime('%m%Y', A.DATA_INICIAL) PERIODO,
       substr(E.RAZAO_SOCIAL, 1, 100) NOME_PRODUTOR,
       CASE WHEN IFNULL(E.TIPO_PESSOA, 'J') = 'J'
            THEN replace(replace(replace(E.CGC, '.', ''), '-', ''), '/', '') ELSE ' ' END CNPJ,
       IFNULL(NULLIF(trim(replace(replace(replace(E.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', '')), ''), ' ') IE,
       E.CODIGO_EMPRESA CODIGO_EMPRESA
  FROM KORVA_FIS.APURACAO_ICMS A
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA
  JOIN KORVA_FIN.CEP C ON C.CEP = E.CEP
  JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE
 WHERE A.ID_APURACAO_ICMS = :ID_APURACAO_ICMS
