-- The state whose adjustment code table the lines' codes come from: the
-- state of the ST row (:IMPOSTO 'ST') or of the DIFAL / FCP row ('DIFAL'),
-- the assessment company's state otherwise.
-- :IMPOSTO, :ID_APURACAO (the window's parent row), :CODIGO_EMPRESA
SELECT trim(CASE :IMPOSTO
              WHEN 'ST' THEN (SELECT s.UF FROM KORVA_FIS.APURACAO_ICMS_ST s
                               WHERE s.ID_APURACAO_ICMS_ST = :ID_APURACAO)
              WHEN 'DIFAL' THEN (SELECT d.UF FROM KORVA_FIS.APURACAO_DIFAL d
                                  WHERE d.ID_APURACAO_DIFAL = :ID_APURACAO)
              ELSE (SELECT e.UF FROM KORVA_FIS.EMPRESA e WHERE e.CODIGO_EMPRESA = :CODIGO_EMPRESA)
            END) AS UF
  FROM DUAL
