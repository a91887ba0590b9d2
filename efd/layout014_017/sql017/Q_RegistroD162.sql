-- D162: the sales notes carried by the carriages (KORVA_PEC.FRETE_CTRC
-- SEQUENCIAL_NOTA_SAIDA) of an issued transport document (:ID_NOTA_FISCAL),
-- SITUACAO_NFE of the transport document not 'C' or 'G': one line per
-- carried note, from its exit-view rows: the fields of D162. Model, series
-- and number as stored; the document total (else the sum of its rows) and
-- its goods total (else the sum of its items), amounts truncated to cents;
-- volumes truncated to an integer.
WITH CARREGADAS AS (
  SELECT DISTINCT F.SEQUENCIAL_NOTA_SAIDA
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
    JOIN KORVA_PEC.FRETE_CTRC F ON F.SEQUENCIAL_NOTA_SAIDA_FRETE = S.SEQUENCIAL_NOTA
   WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND IFNULL(S.SITUACAO_NFE, ' ') NOT IN ('C', 'G')
     AND F.SEQUENCIAL_NOTA_SAIDA IS NOT NULL
)
SELECT MAX(trim(V.MODELO)) COD_MOD,
       MAX(trim(V.SERIE)) SER,
       MAX(trim(V.NUMERO)) NUM_DOC,
       date(MAX(V.DATA_EMISSAO)) DT_DOC,
       TRUNC(COALESCE(MAX(V.VALOR_TOTAL), SUM(V.VALOR_CONTABIL), 0), 2) VL_DOC,
       TRUNC(COALESCE(MAX(V.TOTAL_PRODUTOS), SUM(V.TOTAL_ITEM), 0), 2) VL_MERC,
       CAST(IFNULL(MAX(V.QUANTIDADE_VOLUMES), 0) AS INTEGER) QTD_VOL,
       TRUNC(IFNULL(MAX(V.PESO_BRUTO), 0), 2) PESO_BRT,
       TRUNC(IFNULL(MAX(V.PESO_LIQUIDO), 0), 2) PESO_LIQ
  FROM CARREGADAS C
  JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS V ON V.SEQUENCIAL_NOTA = C.SEQUENCIAL_NOTA_SAIDA
 GROUP BY C.SEQUENCIAL_NOTA_SAIDA
 ORDER BY C.SEQUENCIAL_NOTA_SAIDA
