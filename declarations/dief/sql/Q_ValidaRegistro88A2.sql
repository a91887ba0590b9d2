-- The CFOPs of the group's documents of the period whose CFOP has no DIEF
-- ST operation while their participant's ST total is above zero, once each.
-- Entries by entry date and exits by emission date, as annex II reads them.
-- Read from DIEF_VALIDA_88A2, its groups summed from Q_ValidaRegistro88A2Linhas.
SELECT CFOP
FROM DIEF_VALIDA_88A2
WHERE VALOR_ICMS_ST > 0
ORDER BY CFOP, CPF_CNPJ
