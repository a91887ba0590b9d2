-- The item rows of the period read once per run for 0190, 0200 and the 0220
-- conversions (EFD_ITEM_PERIODO): their distinct combinations of the columns
-- those read, with where they come from (FONTE) and whether the document is
-- cancelled (CANCELADA). FONTE 1: C100 and C400 entries by their entry date;
-- 2: C500 and D500 entries by their entry date (0220 only); 3: C500 and D500
-- entries by the later of their entry and emission dates, and the transport
-- entries with DIFAL that are not cancelled (0190 and 0200 only); 4: exits,
-- with the regular transport exits with FUNDERSUL, whose D197 names the item.
-- ORDEM is the source's rank in 0200 (1 entries, 2 exits, 6 transport
-- entries, whose rate does not count). FONTE 5: the C100 rows of the
-- documents of EFD_NOTA_C100 whose items C170 does not write (NF-e of the
-- company's own issue, exits of model 65) and no C197 line names (an entry's
-- DIFAL with its adjustment code, where the company writes C197; an exit's
-- FUNDERSUL from March 2019): they list no item, unit or conversion, and
-- count in 0200 only for the items other sources list.
INSERT INTO EFD_ITEM_PERIODO (CODIGO_MATERIAL, UNIDADE_MEDIDA, ALIQUOTA_ICMS, ORDEM, CODIGO_PRODUTO, NCM, GTIN,
                              DESCRICAO, FONTE, CANCELADA)
SELECT N.CODIGO_MATERIAL, N.UNIDADE_MEDIDA, N.ALIQUOTA_ICMS, 1, N.CODIGO_PRODUTO, N.NCM, N.GTIN, N.DESCRICAO,
       CASE WHEN N.REGISTRO_EFD = 'C100'
                 AND NOT (IFNULL(N.DIFERENCIAL_ALIQUOTA_ICMS, 0) > 0
                          AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
                          AND (SELECT E.GERAR_REGISTRO_C197 FROM KORVA_FIS.EMPRESA E
                                WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA) = 1
                          AND trim(COALESCE(/*BEGIN ITEM_AJUSTE*/NULLIF(trim(N.COD_AJUSTE_DIFAL), ''), /*END ITEM_AJUSTE*/
                                            (SELECT C.CODIGO_AJUSTE_DIF_ALIQUOTA FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
                                              WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = N.ID_CATEGORIA), '')) <> '')
                 AND N.ID_NOTA_FISCAL IN (SELECT C.ID_NOTA_FISCAL FROM EFD_NOTA_C100 C
                                           WHERE C.FONTE = 'E' AND CAST(C.EMITENTE AS INTEGER) = 0 AND C.COD_MOD = '55')
            THEN 5 WHEN N.REGISTRO_EFD IN ('C100', 'C400') THEN 1 ELSE 2 END,
       IFNULL(N.COD_SIT, '00') IN ('02', '03', '04', '05')
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
 WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND N.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND N.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
   AND N.REGISTRO_EFD IN ('C100', 'C400', 'C500', 'D500')
   AND N.GERAREGISTROITEM = 1
UNION
SELECT N.CODIGO_MATERIAL, N.UNIDADE_MEDIDA, CASE WHEN N.REGISTRO_EFD = 'D100' THEN NULL ELSE N.ALIQUOTA_ICMS END,
       CASE WHEN N.REGISTRO_EFD = 'D100' THEN 6 ELSE 1 END, N.CODIGO_PRODUTO, N.NCM,
       CASE WHEN N.REGISTRO_EFD = 'D100' THEN NULL ELSE N.GTIN END, N.DESCRICAO,
       3, IFNULL(N.COD_SIT, '00') IN ('02', '03', '04', '05')
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
 WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND N.REGISTRO_EFD IN ('C500', 'D500', 'D100')
   AND max(IFNULL(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO), IFNULL(N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA)) >= :DATA_INICIAL
   AND max(IFNULL(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO), IFNULL(N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA))
       < date(:DATA_FINAL, '+1 day')
   AND ((N.REGISTRO_EFD <> 'D100' AND N.GERAREGISTROITEM = 1)
        /*BEGIN TRANSPORTE_DIFAL*/OR (N.REGISTRO_EFD = 'D100' AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
            AND N.DIFERENCIAL_ALIQUOTA_ICMS > 0)/*END TRANSPORTE_DIFAL*/)
UNION
SELECT S.CODIGO_MATERIAL, S.UNIDADE_MEDIDA, S.ALIQUOTA_ICMS, 2, S.CODIGO_PRODUTO, S.NCM, S.GTIN, S.DESCRICAO,
       CASE WHEN S.REGISTRO_EFD = 'C100'
                 AND NOT (IFNULL(S.VALOR_FUNDERSUL, 0) > 0 AND substr(S.DATA_EMISSAO, 1, 10) >= '2019-03-01')
                 AND S.ID_NOTA_FISCAL IN (SELECT C.ID_NOTA_FISCAL FROM EFD_NOTA_C100 C
                                           WHERE C.FONTE = 'S'
                                             AND (C.COD_MOD = '65' OR (CAST(C.EMITENTE AS INTEGER) = 0 AND C.COD_MOD = '55')))/*BEGIN REMESSAS_K*//*END REMESSAS_K*/
            THEN 5 ELSE 4 END,
       IFNULL(S.COD_SIT, '00') IN ('02', '03', '04', '05')
  FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
 WHERE S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND S.DATA_EMISSAO >= :DATA_INICIAL AND S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
   AND S.REGISTRO_EFD IN ('C100', 'C400', 'C500', 'D100', 'D500')
   AND /*BEGIN ITEM_SAIDA*/(S.GERAREGISTROITEM = 1
        OR (S.REGISTRO_EFD = 'D100' AND S.VALOR_FUNDERSUL > 0 AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')))/*END ITEM_SAIDA*/
