-- The values of register 1400 of the period into the connection's temporary
-- table EFD_VALOR_1400 (filled before block 0's units and items, which
-- declare its codes), one row per source line:
-- - the items of the run's companies' producer entries (origin "FE") of
--   exempt producers of MT, whose category has its 1400 and book flags,
--   dated by the later of their entry and issue dates (the entry date when
--   either is missing), neither cancelled nor denied by the company: the
--   rows of a principal product or of none, coded "E" and the product (its
--   own code when it already starts with "E"), by the note's municipality;
-- - the exit notes of the run's companies of the period, not cancelled, of
--   such a category, that are a transport record's freight note collected
--   in a city of MT: "SERVICO TRANSPORTE", by the collection city, the
--   note's total.
-- UNID_INV and CODIGO_MATERIAL are the item's, for 0190 and 0200.
INSERT INTO EFD_VALOR_1400 (COD_ITEM, MUN, VALOR, CODIGO_MATERIAL, UNID_INV)
/*BEGIN VALORES*/SELECT CASE WHEN X.PRODUTO LIKE 'E%' THEN X.PRODUTO ELSE 'E' || X.PRODUTO END, X.MUN, X.VALOR, X.MATERIAL,
       X.UNID_INV
  FROM (SELECT trim(COALESCE(P.CODIGO_PRODUTO, IT.CODIGO_PRODUTO)) PRODUTO, N.CODIGO_MUNICIPIO_DEST MUN,
               IFNULL(IT.TOTAL_ITEM, 0) VALOR, IT.CODIGO_MATERIAL MATERIAL, trim(M.CODIGO_UNIDADE_MEDIDA) UNID_INV
          FROM KORVA_NFE.NOTA_FISCAL N
          JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA
          JOIN KORVA_NFE.ITEM_NOTA IT ON IT.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
          LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IT.CODIGO_MATERIAL
          LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
         WHERE N.TIPO_DOCUMENTO = 0
           AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
           AND C.EFD_REGISTRO1400 = 1 AND C.LIVRO_FISCAL = 1
           AND N.ORIGEM = 'FE' AND trim(N.INSCRICAO_ESTADUAL_DESTINATARIO) = 'ISENTO' AND N.UF_DEST = 'MT'
           AND date(CASE WHEN N.DATA_SAIDA_ENTRADA IS NOT NULL AND N.DATA_EMISSAO IS NOT NULL
                         THEN max(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO) ELSE N.DATA_SAIDA_ENTRADA END)
               BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
           AND IFNULL(N.SITUACAO, '') <> 'C'
           AND NOT (IFNULL(N.SITUACAO, '') = 'G' AND N.EMITENTE = 0)
           AND (P.CODIGO_PRODUTO IS NULL OR IFNULL(P.PRINCIPAL, 0) = 1)) X
 WHERE IFNULL(X.PRODUTO, '') <> ''
UNION ALL
SELECT 'SERVICO TRANSPORTE', CI.CODIGO_IBGE, IFNULL(N.VALOR_TOTAL, 0), NULL, 'UN'
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
  JOIN KORVA_PEC.FRETE_CTRC F ON F.SEQUENCIAL_NOTA_SAIDA_FRETE = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = F.CODIGO_CIDADE_COLETA
 WHERE NS.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
   AND IFNULL(N.SITUACAO, '') <> 'C'
   AND C.EFD_REGISTRO1400 = 1 AND C.LIVRO_FISCAL = 1
   AND CI.UF = 'MT'/*END VALORES*/
