-- 1100: one line per export invoice whose export was endorsed in the period
-- (DT_AVB is required and never after the period's end: the month the export
-- is concluded) and that has a finished order shipped in one of its
-- containers with a regular exit note of the run's companies. IND_DOC 1 for
-- a simplified declaration, else 0; NRO_DE the declaration's digits; NRO_RE
-- (its first 12 digits) and DT_RE only for a declaration (IND_DOC 0); the
-- bill of lading's date for DT_RE and DT_CHC. Control column: ID_INVOICE.
SELECT CASE WHEN I.TIPO_DECLARACAO = 1 THEN 1 ELSE 0 END IND_DOC,
       substr(KORVA.SO_NUMERO(I.NUMERO_DECLARACAO), 1, 11) NRO_DE,
       date(I.DATA_DECLARACAO) DT_DE,
       0 NAT_EXP,
       CASE WHEN IFNULL(I.TIPO_DECLARACAO, 0) <> 1
            THEN NULLIF(substr(KORVA.SO_NUMERO(I.REGISTRO_EXPORTACAO), 1, 12), '') END NRO_RE,
       CASE WHEN IFNULL(I.TIPO_DECLARACAO, 0) <> 1 THEN date(I.DATA_CONHECIMENTO) END DT_RE,
       trim(I.NUMERO_CONHECIMENTO) CHC_EMB,
       date(I.DATA_CONHECIMENTO) DT_CHC,
       date(I.DATA_AVERBACAO) DT_AVB,
       '10' TP_CHC,
       COALESCE(NULLIF(trim(P.CODIGO_SISCOMEX), ''), substr(trim(P.CODIGO_BACEN), 1, 3)) PAIS,
       I.ID_INVOICE ID_INVOICE
  FROM KORVA_VEN.INVOICE I
  JOIN KORVA_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
  LEFT JOIN KORVA_FIS.PAIS P ON P.CODIGO_PAIS = O.CODIGO_PAIS_DESTINO
 WHERE date(I.DATA_AVERBACAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
   AND EXISTS (SELECT 1
                 FROM KORVA_VEN.CONTAINER C
                 JOIN KORVA_VEN.PEDIDO PE ON PE.ID_CONTAINER = C.ID_CONTAINER AND PE.SITUACAO = 'F'
                 JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_PEDIDO = PE.ID_PEDIDO
                 JOIN KORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
                WHERE C.ID_INVOICE = I.ID_INVOICE
                  AND NS.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
                  AND IFNULL(N.SITUACAO, '') NOT IN ('C', 'G'))
 ORDER BY I.ID_INVOICE
