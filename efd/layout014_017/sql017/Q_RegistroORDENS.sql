-- The orders of EFD_PRODUCAO_K that are written one line per product, with
-- the quantity less the product's leftovers weighed back at deboning in
-- tables of the order's kind programmed within the order's dates (0 when
-- none). An order's end is empty while one of its tables is open at the
-- period end; DT_INICIO to DT_FINAL is the range of its consumption queries
-- (an open order's ends at the period end), QTDE_ENC their produced quantity.
-- Sections:
--   K230: production, one line per product, process, cost order and
--         AGRUPAMENTO (and per start and end date unless TIPO_AGRUPAMENTO is
--         0): the earliest start, the latest end; leftovers of tables that
--         are no reclassification; controls TIPO_PROCESSO, QTDE, QTDE_SOBRA,
--         AGRUPAMENTO.
--   K260: reprocessing, one line per table and product (and cost order and
--         AGRUPAMENTO); leftovers of reprocessing tables; QTD_SAIDA the weight
--         of the product's lots weighed at deboning for the table, or QTD_RET
--         without such lots; control ID_TABELA_PCP.
WITH ORDENS AS (
  SELECT /*K260(R) K.ID_TABELA_PCP, K260(R)*/
         K.CODIGO_PRODUTO, K.TIPO_PROCESSO, K.ORDEM_CUSTO, K.AGRUPAMENTO, K.COD_DOC_OP,
         MIN(K.DT_INI) DT_INI,
         CASE WHEN COUNT(*) > COUNT(K.DT_FIN) THEN NULL ELSE MAX(K.DT_FIN) END DT_FIN,
         SUM(K.QTDE) QTDE
    FROM EFD_PRODUCAO_K K
   WHERE K.REGISTRO = /*K230(I)*/ 'K230' /*K230(F)*/ /*K260(R) 'K260' K260(R)*/
   GROUP BY /*K260(R) K.ID_TABELA_PCP, K260(R)*/
            K.CODIGO_PRODUTO, K.TIPO_PROCESSO, K.ORDEM_CUSTO, K.AGRUPAMENTO, K.COD_DOC_OP
            /*K230(I)*/ , CASE WHEN IFNULL(:TIPO_AGRUPAMENTO, 0) <> 0 THEN K.DT_INI END,
            CASE WHEN IFNULL(:TIPO_AGRUPAMENTO, 0) <> 0 THEN K.DT_FIN END /*K230(F)*/
),
SOBRAS AS (
  SELECT O.*,
         (SELECT IFNULL(SUM(CASE WHEN P.CODIGO_UNIDADE_MEDIDA = 'KG' THEN LE.PESO ELSE LE.QUANTIDADE END), 0)
            FROM KORVA_PEC.PESAGEM_DESOSSA PD
            JOIN KORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO
            JOIN KORVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = OP.ID_TABELA_PCP
            JOIN KORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
            JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
            JOIN KORVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = LE.ID_PARAMETRO_LOTE
            JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO
            JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = LE.CODIGO_PRODUTO
            LEFT JOIN KORVA_PCP.PRODUTO_PCP PP ON PP.CODIGO_PRODUTO = LE.CODIGO_PRODUTO
            LEFT JOIN KORVA_PCP.GRUPO G ON G.ID_GRUPO = PP.ID_GRUPO
           WHERE LE.CODIGO_PRODUTO = O.CODIGO_PRODUTO
             AND PL.ORIGEM = 'P' AND PL.RENDIMENTO = 1 AND PL.SOBRA_PRODUCAO = 1
             AND IFNULL(G.APURACAO_RENDIMENTO, 'P') = 'P'
             AND IFNULL(T.PRODUCAO_CONJUNTA, 0) = 0
             AND /*K230(I)*/ IFNULL(T.OPERACAO, ' ') <> 'C' /*K230(F)*/ /*K260(R) T.OPERACAO = 'R' K260(R)*/
             AND IFNULL(L.TIPO_PROCESSO, ' ') <> 'B'
             AND date(T.DATA_PROGRAMACAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
             AND date(T.DATA_PROGRAMACAO) BETWEEN O.DT_INI AND IFNULL(O.DT_FIN, date(:DATA_FINAL))
             AND A.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)) QTDE_SOBRA
         /*K260(R) , (SELECT SUM(IFNULL(PD.PESO, 0))
            FROM KORVA_PEC.PESAGEM_DESOSSA PD
            JOIN KORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO
            JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
           WHERE OP.ID_TABELA_PCP = O.ID_TABELA_PCP AND LE.CODIGO_PRODUTO = O.CODIGO_PRODUTO) PESO_SAIDA K260(R)*/
    FROM ORDENS O
)
/*K230(I)*/
SELECT S.DT_INI DT_INI_OP,
       S.DT_FIN DT_FIN_OP,
       S.COD_DOC_OP COD_DOC_OP,
       substr(S.CODIGO_PRODUTO, 1, 60) COD_ITEM,
       S.QTDE - S.QTDE_SOBRA QTD_ENC,
       S.TIPO_PROCESSO, S.QTDE, S.QTDE_SOBRA, S.AGRUPAMENTO,
       S.DT_INI DT_INICIO,
       IFNULL(S.DT_FIN, date(:DATA_FINAL)) DT_FINAL,
       S.QTDE - S.QTDE_SOBRA QTDE_ENC,
       'P' TIPO_MATERIAL
  FROM SOBRAS S
 ORDER BY S.COD_DOC_OP, S.DT_INI, S.CODIGO_PRODUTO
/*K230(F)*/
/*K260(R)
SELECT CAST(CAST(S.ID_TABELA_PCP AS INTEGER) AS TEXT) COD_OP_OS,
       substr(S.CODIGO_PRODUTO, 1, 60) COD_ITEM,
       S.DT_INI DT_SAIDA,
       IFNULL(S.PESO_SAIDA, S.QTDE - S.QTDE_SOBRA) QTD_SAIDA,
       S.DT_FIN DT_RET,
       S.QTDE - S.QTDE_SOBRA QTD_RET,
       S.ID_TABELA_PCP ID_TABELA_PCP,
       S.DT_INI DT_INICIO,
       IFNULL(S.DT_FIN, date(::DATA_FINAL)) DT_FINAL,
       S.QTDE - S.QTDE_SOBRA QTDE_ENC,
       'P' TIPO_MATERIAL
  FROM SOBRAS S
 ORDER BY S.ID_TABELA_PCP, S.CODIGO_PRODUTO
K260(R)*/
