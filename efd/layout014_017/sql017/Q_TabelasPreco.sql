-- The live price tables for the price-table lookup.
SELECT NUMERO_TABELA "Número Tabela", DESCRICAO "Descrição"
  FROM KORVA_VEN.TABELA_PRECO
 WHERE CANCELADO = 0
