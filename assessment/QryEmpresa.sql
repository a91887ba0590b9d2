-- One row per company group: the companies with the same trimmed CNPJ, shown
-- by the lowest company code when the user may access that company. A company
-- without a CNPJ is a group of its own. Ordered by company code as a number.
SELECT EMP.CODIGO_EMPRESA AS CODIGO_EMPRESA,
       '( ' || printf('%02d', EMP.CODIGO_EMPRESA) || ') ' || EMP.RAZAO_SOCIAL AS RAZAO,
       '(CNPJ: ' || coalesce(GRP.CGC, '') || ') ' || EMP.RAZAO_SOCIAL AS RAZAO_SOCIAL,
       EMP.UF AS UF,
       EMP.VERSAO_PREF AS VERSAO_PREF,
       GRP.CGC AS CGC,
       EMP.DATA_VIGENCIA_BLOCO_K AS DATA_VIGENCIA_BLOCO_K,
       GRP.QTDE_CGC AS QTDE_CGC,
       substr(GRP.LISTA_EMPRESA, 1, 60) AS LISTA_EMPRESA
  FROM (SELECT GRUPO,
               min(CODIGO_EMPRESA) AS CODIGO_EMPRESA,
               substr(korva.formata_cnpj(min(CGC_LIMPO)), 1, 22) AS CGC,
               count(CGC_LIMPO) AS QTDE_CGC,
               group_concat(CODIGO_EMPRESA, ',') AS LISTA_EMPRESA
          FROM (SELECT CASE WHEN nullif(trim(CGC), '') IS NULL THEN '#' || CODIGO_EMPRESA
                            ELSE trim(CGC) END AS GRUPO,
                       nullif(trim(CGC), '') AS CGC_LIMPO,
                       CODIGO_EMPRESA
                  FROM KORVA_FIS.EMPRESA
                 ORDER BY CODIGO_EMPRESA)
         GROUP BY GRUPO) GRP
  JOIN KORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = GRP.CODIGO_EMPRESA
 WHERE korva.permissao_empresa(EMP.CODIGO_EMPRESA) = 1
 ORDER BY EMP.CODIGO_EMPRESA
