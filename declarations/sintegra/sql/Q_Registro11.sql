-- 11: the informant's address and contact (the accountant of the period's
-- fiscal-year configuration, "X" when none).
SELECT trim(IFNULL(E.ENDERECO, '') || ' ' || IFNULL(E.NUMERO, '')) CAMPO02,
       COALESCE(NULLIF(trim(E.COMPLEMENTO), ''), 'S/N') CAMPO04,
       COALESCE(NULLIF(trim(E.BAIRRO), ''), ' ') CAMPO05,
       replace(IFNULL(E.CEP, ''), '-', '') CAMPO06,
       COALESCE((SELECT NULLIF(trim(X.CONTADOR_NOME), '')
                   FROM KORVA_FIS.CONFIGURACAO_EXERCICIO X
                  WHERE X.CODIGO_EMPRESA = E.CODIGO_EMPRESA
                    AND :DATA_FINAL BETWEEN X.DATA_INICIO AND date(X.DATA_FINAL, 'start of month', '+1 month', '-1 day')
                  ORDER BY X.DATA_INICIO DESC LIMIT 1), 'X') CAMPO07,
       KORVA.SO_NUMERO(IFNULL(E.TELEFONE, '')) CAMPO08
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_MATRIZ
