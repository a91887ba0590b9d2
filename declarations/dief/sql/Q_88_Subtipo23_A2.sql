-- 88-23 (annex II): the group's documents with an ST operation, summed per
-- nature, operation type, ST operation, participant, state and municipality.
-- Entries inside the state (CFOP 1xxx, ST operations other than 2; ST value
-- for operation 1) and from outside it (2xxx, 3xxx; ST value for 1, 2 and 4)
-- are summed together, by entry date; then the exits inside the state
-- (5xxx, by emission date; ST value for operation 1). Amounts summed with
-- Nulls as 0; NULOS_DOCUMENTOS names each document whose accounting value,
-- or ST value where its operation counts it, was Null.
-- Read from DIEF_8823_A2, its groups summed from Q_88_Subtipo23_A2Linhas.
SELECT V_NATUREZA, V_TIPO_OPERACAO, V_N_OPERACAO, CPF_CNPJ, TIPO_PESSOA, V_UF, V_VALOR_CONTABIL, V_VALOR_ICMS_ST,
       V_COD_MUNICIPIO, NULOS_DOCUMENTOS
FROM DIEF_8823_A2
ORDER BY V_NATUREZA, V_TIPO_OPERACAO, V_N_OPERACAO, CPF_CNPJ, V_UF, V_COD_MUNICIPIO
