-- MT GERAL: the company, its city (postal codes compared without "-") and
-- the fiscal-year configuration of the company that heads it (a branch's
-- head office, else its own): the one holding the period's first day, else
-- the latest that starts before it. No row without city or configuration.
SELECT CAST(NULLIF(replace(replace(trim(IFNULL(E.INSCRICAO_ESTADUAL, '')), '.', ''), '-', ''), '') AS INTEGER) ie,
       E.TIPO_CONTRIBUINTE tipoCont,
       E.RAZAO_SOCIAL razaosocial,
       E.TELEFONE FONE,
       E.ESCRITA_CONTABIL_REGULAR escrtcontabil,
       E.DATA_JUCEMAT datajucemat,
       E.DATA_SEFAZ datasefaz,
       C.CODIGO_GIA municipioOrigem,
       E.CNAE Cnae,
       CFG.CONTADOR_CRC CONTADOR_CRC,
       SYSDATE() dataGeracaoArquivo,
       E.VERSAO_FRONT_END versaoprog
  FROM KORVA_FIS.EMPRESA E
  JOIN KORVA_FIN.CEP CP ON replace(CP.CEP, '-', '') = replace(E.CEP, '-', '')
  JOIN KORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = CP.CODIGO_CIDADE
  JOIN KORVA_FIS.CONFIGURACAO_EXERCICIO CFG
    ON CFG.ID_CONFIGURACAO_EXERCICIO =
       (SELECT X.ID_CONFIGURACAO_EXERCICIO
          FROM KORVA_FIS.CONFIGURACAO_EXERCICIO X
         WHERE X.CODIGO_EMPRESA = IFNULL((SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                           WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA AND IFNULL(F.COLIGADA, 0) = 0
                                           ORDER BY F.CODIGO_EMPRESA LIMIT 1), E.CODIGO_EMPRESA)
           AND X.DATA_INICIO <= :DATA_INICIAL
         ORDER BY CASE WHEN date(X.DATA_FINAL, 'start of month', '+1 month', '-1 day') >= :DATA_INICIAL THEN 0 ELSE 1 END,
                  X.DATA_INICIO DESC
         LIMIT 1)
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY C.CODIGO_CIDADE
 LIMIT 1
