-- 20: the accountant of the fiscal-year configuration valid in the month, of
-- the head office that lists the company as a branch, else of the company.
SELECT DISTINCT substr(KORVA.SO_NUMERO(trim(C.CONTADOR_CPF)), 1, 11) CPF_CONTADOR,
       trim(C.CONTADOR_NOME) NOME_CONTADOR
  FROM KORVA_FIS.CONFIGURACAO_EXERCICIO C
 WHERE (C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                              WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
        OR (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
            AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))
   AND :INICIO_MES BETWEEN date(C.DATA_INICIO, 'start of month')
                       AND date(C.DATA_FINAL, 'start of month', '+1 month', '-1 day')
