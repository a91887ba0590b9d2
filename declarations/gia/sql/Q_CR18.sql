-- CR18: distinct outgoing documents with exempt ICMS to the free-trade
-- zones (GIA state codes 01, 03, 04, 23, 24) of their municipalities, per
-- CFOP and state, ordered by document number; the document's total as
-- stored (a Null is recorded by its field).
SELECT DISTINCT S.CFOP_INT CFOP, S.CODIGO_UF_GIA UF, S.SEQUENCIAL_NOTA,
       CAST(KORVA.SO_NUMERO(S.NUMERO) AS INTEGER) NF,
       strftime('%Y%m%d', S.DATA_EMISSAO) DATA,
       S.VALOR_TOTAL VALOR,
       replace(replace(replace(trim(IFNULL(S.CPF_CNPJ, '')), '.', ''), '-', ''), '/', '') CNPJ_DEST,
       IFNULL(S.CODIGO_DOMICILIO_TRIBUTARIO, 0) MUNICIPIO_DEST
  FROM GIA_SAIDA_RUN S
 WHERE IFNULL(S.ISENTA_VALOR_CONTABIL, 0) <> 1
   AND S.CFOP_INTEIRO = 1 AND S.CFOP_INT > 6000 AND S.CFOP_INT < 7000 AND S.CFOP_INT NOT IN (6107, 6108)
   AND S.CODIGO_UF_GIA IN (1, 3, 4, 23, 24)
   AND S.CODIGO_DOMICILIO_TRIBUTARIO IN (1, 105, 107, 255, 301, 307, 605, 615, 9841, 9843, 9847, 99998, 99999)
   AND IFNULL(S.VALOR_ICMS_ISENTAS, 0) > 0
 ORDER BY S.CFOP_INT, S.CODIGO_UF_GIA, NF, S.SEQUENCIAL_NOTA
