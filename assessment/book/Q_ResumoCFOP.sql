-- Q_ResumoCFOP, Q_ResumoCFOPSaidas, Q_ResumoCFOPIPI, Q_ResumoCFOPIPISaida: the
-- book's invoices by CFOP for the company group, ordered by CFOP. Entries
-- (section ENTRADA) by DATA_SAIDA_ENTRADA, exits (section SAIDA, without
-- cancelled 'C' and denied 'G' notes) by DATA_EMISSAO. The ICMS columns
-- (section ICMS) or the IPI columns (section IPI, ST and DIFAL at 0). DIFAL is
-- the view's VALOR_ICMS_DIFERENCIAL.
-- :DATA_INICIAL, :DATA_FINAL  the period (ISO dates; the last day counts whole)
-- :CODIGO_EMPRESA             the company group's representative
WITH grupo AS (
  SELECT e.CODIGO_EMPRESA
    FROM KORVA_FIS.EMPRESA e
   WHERE e.CODIGO_EMPRESA = :CODIGO_EMPRESA
      OR NULLIF(trim(e.CGC), '') = (SELECT NULLIF(trim(p.CGC), '')
                                      FROM KORVA_FIS.EMPRESA p
                                     WHERE p.CODIGO_EMPRESA = :CODIGO_EMPRESA)
)
SELECT n.CFOP                                          AS CFOP,
       COALESCE(SUM(n.VALOR_CONTABIL), 0)              AS VALOR_CONTABIL,
       /*ICMS(I)*/
       COALESCE(SUM(n.BASE_CALCULO_ICMS), 0)           AS BASE_CALCULO,
       COALESCE(SUM(n.VALOR_ICMS), 0)                  AS IMPOSTO,
       COALESCE(SUM(n.VALOR_ICMS_ISENTAS), 0)          AS ISENTAS,
       COALESCE(SUM(n.VALOR_ICMS_OUTRAS), 0)           AS OUTRAS,
       COALESCE(SUM(n.VLR_IPI_ITEM), 0)                AS IPI,
       COALESCE(SUM(n.VALOR_ICMS_ST), 0)               AS SUBSTITUICAO,
       COALESCE(SUM(n.VALOR_ICMS_DIFERENCIAL), 0)      AS DIFAL
       /*ICMS(F)*/
       /*IPI(R)
       COALESCE(SUM(n.BASE_CALCULO_IPI), 0)            AS BASE_CALCULO,
       COALESCE(SUM(n.VLR_IPI_ITEM), 0)                AS IMPOSTO,
       COALESCE(SUM(n.VALOR_IPI_ISENTAS), 0)           AS ISENTAS,
       COALESCE(SUM(n.VALOR_IPI_OUTRAS), 0)            AS OUTRAS,
       COALESCE(SUM(n.VLR_IPI_ITEM), 0)                AS IPI,
       0                                               AS SUBSTITUICAO,
       0                                               AS DIFAL
       IPI(R)*/
  FROM
       /*ENTRADA(I)*/ KORVA_FIS.V_NOTA_ENTRADA_ICMS n /*ENTRADA(F)*/
       /*SAIDA(R) KORVA_FIS.V_NOTA_SAIDA_ICMS n SAIDA(R)*/
 WHERE n.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM grupo)
       /*ENTRADA(I)*/
   AND n.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND n.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
       /*ENTRADA(F)*/
       /*SAIDA(R)
   AND n.DATA_EMISSAO >= ::DATA_INICIAL AND n.DATA_EMISSAO < date(::DATA_FINAL, '+1 day')
   AND COALESCE(n.SITUACAO_NFE, ' ') NOT IN ('C', 'G')
       SAIDA(R)*/
 GROUP BY n.CFOP
 ORDER BY n.CFOP
