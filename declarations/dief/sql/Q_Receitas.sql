-- The revenue codes the annex III editor's lookup offers.
SELECT CODIGO AS "Código", DESCRICAO AS "Descrição" FROM KORVA_FIS.DIEF_OUTRAS_OBRIGACOES
