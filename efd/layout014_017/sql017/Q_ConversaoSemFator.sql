-- Conversion units written with the factor 1 for want of a registered factor.
SELECT UNID_CONV, CODIGO_MATERIAL FROM EFD_CONVERSAO_0220 WHERE COM_FATOR = 0
