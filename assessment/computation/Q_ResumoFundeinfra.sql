-- Q_ResumoFundeinfra: at most one row: the FUNDEINFRA lines of the assessment
-- (ORIGEM 'I') that an exit document of the company matches through a
-- FUNDEINFRA adjustment category of its state, summed by due date (a line
-- without one takes the computed due date); when there is none, the computed
-- due date alone. Only companies that collect the fund by assessment
-- (KORVA_VEN.PARAMETROS: RECOLHIMENTO_FUNDEINFRA 'A', GERAR_CONTRIBUICAO_FUNDEINFRA 1).
-- :id_apuracao_icms, :codigo_empresa, :data_inicial, :data_final
WITH linhas AS (
  SELECT COALESCE(i.DATA_VENCIMENTO,
                  KORVA_FIS.PKG_APURACAO_ICMS.CALCULA_VENCIMENTO_FUNDEINFRA(a.CODIGO_EMPRESA, a.DATA_FINAL))
           AS DATA_VENCIMENTO,
         COALESCE(i.VALOR, 0) AS VALOR
    FROM KORVA_FIS.APURACAO_ICMS_ITEM i
    JOIN KORVA_FIS.APURACAO_ICMS a ON a.ID_APURACAO_ICMS = i.ID_APURACAO_ICMS
    JOIN KORVA_FIS.EMPRESA e ON e.CODIGO_EMPRESA = a.CODIGO_EMPRESA
    JOIN KORVA_VEN.PARAMETROS pv ON pv.CODIGO_EMPRESA = a.CODIGO_EMPRESA
   WHERE i.ID_APURACAO_ICMS = :id_apuracao_icms
     AND i.ORIGEM = 'I'
     AND pv.RECOLHIMENTO_FUNDEINFRA = 'A'
     AND COALESCE(pv.GERAR_CONTRIBUICAO_FUNDEINFRA, 0) = 1
     AND EXISTS (SELECT 1
                   FROM KORVA_VEN.CATEGORIA_AJUSTES_EFD c
                   JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS n ON n.ID_CATEGORIA = c.ID_CATEGORIA
                  WHERE c.FINALIDADE = 'FI'
                    AND trim(c.UF) = trim(e.UF)
                    AND c.ID_HISTORICO_ICMS = i.ID_HISTORICO_ICMS
                    AND trim(c.CODIGO_AJUSTE_DOC_FISCAL) = trim(i.CODIGO_AJUSTE)
                    AND n.CODIGO_EMPRESA = :codigo_empresa
                    AND n.DATA_EMISSAO >= :data_inicial AND n.DATA_EMISSAO < date(:data_final, '+1 day')
                    AND COALESCE(n.SITUACAO_NFE, ' ') NOT IN ('C', 'G'))
),
resumo AS (
  SELECT 1 AS ORDEM, DATA_VENCIMENTO, SUM(VALOR) AS VALOR FROM linhas GROUP BY DATA_VENCIMENTO
  UNION ALL
  SELECT 2, KORVA_FIS.PKG_APURACAO_ICMS.CALCULA_VENCIMENTO_FUNDEINFRA(:codigo_empresa, :data_final), NULL
)
SELECT DATA_VENCIMENTO, VALOR, 0 AS ZERO
  FROM resumo
 ORDER BY ORDEM, DATA_VENCIMENTO
 LIMIT 1
