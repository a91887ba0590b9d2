-- 88-01 (Mato Grosso do Sul): entry items; none in GRF mode. A Null
-- accounting value, base or ICMS reaches the field check (recorded, written
-- 0); an item without CFOP is 0000, as the layout says.
-- A batch of Q_Registro8801Ordem's sets at a time (:LOTE, [set, 'E',
-- rowid, keys...] per row: B), each row read by its rowid; rows of equal
-- keys in their sorted order.
WITH B AS MATERIALIZED (
  SELECT J.value ->> 0 CONJUNTO, J.value ->> 2 ID FROM json_each(:LOTE) J
)
SELECT strftime('%Y%m', S.DATA_SAIDA_ENTRADA) CAMPO03, S.DESCRICAO CAMPO05,
       CAST(S.CFOP AS INTEGER) CAMPO06, S.UF CAMPO07, S.UNIDADE_MEDIDA CAMPO08,
       CAST(round(IFNULL(S.QUANTIDADE, 0) * 1000) AS INTEGER) CAMPO09,
       S.VALOR_CONTABIL CAMPO10, S.BASE_CALCULO_ICMS CAMPO11, S.VALOR_ICMS CAMPO12,
       CAST(round(IFNULL(S.ALIQUOTA_ICMS, 0) * 100) AS INTEGER) CAMPO13, S.NUMERO DOCUMENTO
  FROM B
 CROSS JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS S ON S.rowid = B.ID
 ORDER BY B.CONJUNTO, B.ID
