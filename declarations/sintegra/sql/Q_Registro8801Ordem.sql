-- 88-01's order: for each row that writes a line (Q_Registro8801's
-- filters) the keys its lines sort by, then the company and date (the order in which
-- the period's index gives rows of equal keys), 'E' and the row's rowid.
-- Unsorted: the run sorts the keys and reads each batch's rows by rowid
-- with Q_Registro8801.
SELECT S.DESCRICAO, CAST(S.CFOP AS INTEGER) CFOP, S.UNIDADE_MEDIDA, S.UF, S.QUANTIDADE, S.CODIGO_EMPRESA,
       S.DATA_SAIDA_ENTRADA, 'E' DIRECAO, S.rowid ID_NOTA_FISCAL
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS S
 WHERE S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM SINTEGRA_EMPRESA_RUN)
   AND S.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND S.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
   AND (:UF = '' OR S.UF = :UF) AND :ENTRADA = 'S' AND :REGISTRO_88_GRF = 0
   AND S.REGISTRO_88 = 1 AND S.TIPO_REGISTRO_88 IN ('I', 'L', 'E', 'A')
