-- 11: the informant's address and contact (the accountant of the period's
-- fiscal-year configuration, "X" when none). A house number of digits only
-- is the number field; any other stays in the street's text, the number
-- field 0 (NUMERO_ENDERECO: the number as stored, for the run's check).
SELECT CASE WHEN KORVA.SO_NUMERO(IFNULL(E.NUMERO, '')) = trim(IFNULL(E.NUMERO, '')) AND length(trim(E.NUMERO)) BETWEEN 1 AND 5
            THEN trim(IFNULL(E.ENDERECO, ''))
            ELSE trim(IFNULL(E.ENDERECO, '') || ' ' || IFNULL(E.NUMERO, '')) END CAMPO02,
       CASE WHEN KORVA.SO_NUMERO(IFNULL(E.NUMERO, '')) = trim(IFNULL(E.NUMERO, '')) AND length(trim(E.NUMERO)) BETWEEN 1 AND 5
            THEN trim(E.NUMERO) ELSE '0' END CAMPO03,
       trim(IFNULL(E.NUMERO, '')) NUMERO_ENDERECO,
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
