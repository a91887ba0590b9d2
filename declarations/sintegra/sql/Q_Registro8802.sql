-- 88-02 (Mato Grosso do Sul): exit items; none in GRF mode. Nulls count as
-- 0, an item without CFOP 0000, as the layout says.
-- A batch of Q_Registro8802Ordem's sets at a time (:LOTE, [set, 'S',
-- rowid, keys...] per row: B), each row read by its rowid; rows of equal
-- keys in their sorted order.
WITH B AS MATERIALIZED (
  SELECT J.value ->> 0 CONJUNTO, J.value ->> 2 ID FROM json_each(:LOTE) J
)
SELECT strftime('%Y%m', S.DATA_EMISSAO) CAMPO03, S.DESCRICAO CAMPO05,
       CAST(S.CFOP AS INTEGER) CAMPO06, S.UNIDADE_MEDIDA CAMPO07,
       CAST(round(IFNULL(S.QUANTIDADE, 0) * 1000) AS INTEGER) CAMPO08,
       IFNULL(S.VALOR_CONTABIL, 0) CAMPO10, IFNULL(S.BASE_CALCULO_ICMS, 0) CAMPO11, IFNULL(S.VALOR_ICMS, 0) CAMPO12,
       CAST(round(IFNULL(S.ALIQUOTA_ICMS, 0) * 100) AS INTEGER) CAMPO13, S.NUMERO DOCUMENTO
  FROM B
 CROSS JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S ON S.rowid = B.ID
 ORDER BY B.CONJUNTO, B.ID
