-- Q_Relatorio: the heading of the books: the company of the assessment, its
-- CNPJ and state registration without punctuation, and the database user.
-- :CODIGO_EMPRESA
SELECT e.RAZAO_SOCIAL,
       replace(replace(replace(replace(replace(trim(e.CGC), '.', ''), '-', ''), '/', ''), '\', ''), ';', '') AS CGC,
       replace(replace(replace(replace(replace(trim(e.INSCRICAO_ESTADUAL), '.', ''), '-', ''), '/', ''), '\', ''), ';', '')
                                                                                                   AS INSCRICAO_ESTADUAL,
       user                                                                                      AS USUARIO
  FROM KORVA_FIS.EMPRESA e
 WHERE e.CODIGO_EMPRESA = :CODIGO_EMPRESA
