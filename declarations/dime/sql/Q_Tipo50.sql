-- 50: exits of the month by state, split between non-contributors (persons,
-- abroad, exempt registrations) and contributors. Amounts summed with Nulls
-- as 0; NULOS_DOCUMENTOS names each document whose accounting value or base
-- was Null (exempt, other and ST amounts are empty where none apply).
WITH ITENS AS (
  SELECT N.UF UF, IFNULL(N.VALOR_CONTABIL, 0) VC, IFNULL(N.BASE_CALCULO_ICMS, 0) BASE,
         N.VALOR_CONTABIL IS NULL VC_NULO, N.BASE_CALCULO_ICMS IS NULL BASE_NULA,
         'nota de saída ' || IFNULL(N.NUMERO, '') DOC,
         IFNULL(N.VALOR_ICMS_ISENTAS, 0) + IFNULL(N.VALOR_ICMS_OUTRAS, 0) OUTRAS, IFNULL(N.VALOR_ICMS_ST, 0) ST,
         CASE WHEN N.TIPO_PESSOA IN ('F', 'E') OR upper(IFNULL(N.RG_INSCRICAO, '')) LIKE 'I%' THEN 1 ELSE 0 END NC
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS N
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM DECL_EMPRESA_RUN)
     AND IFNULL(N.SITUACAO_NFE, '') NOT IN ('C', 'G')
     AND IFNULL(N.ISENTA_VALOR_CONTABIL, 0) <> 1
     AND substr(N.DATA_EMISSAO, 1, 10) BETWEEN :INICIO_MES AND :ULTIMO_DIA
)
SELECT UF SIGLA_ESTADO,
       SUM(CASE WHEN NC = 1 THEN VC ELSE 0 END) VALOR_CONTABIL_NAO_CONTR,
       SUM(CASE WHEN NC = 0 THEN VC ELSE 0 END) VALOR_CONTABIL_CONTR,
       SUM(CASE WHEN NC = 1 THEN BASE ELSE 0 END) BASE_CALCULO_NAO_CONTR,
       SUM(CASE WHEN NC = 0 THEN BASE ELSE 0 END) BASE_CALCULO_CONTR,
       SUM(OUTRAS) OUTRAS, SUM(ST) ICMSST,
       group_concat(CASE WHEN VC_NULO THEN 'VALOR_CONTABIL' || CASE WHEN NC = 1 THEN '_NAO' ELSE '' END || '_CONTR'
                              || char(9) || DOC || char(10) ELSE '' END
                    || CASE WHEN BASE_NULA THEN 'BASE_CALCULO' || CASE WHEN NC = 1 THEN '_NAO' ELSE '' END || '_CONTR'
                              || char(9) || DOC || char(10) ELSE '' END, '') NULOS_DOCUMENTOS
  FROM ITENS
 GROUP BY UF
 ORDER BY UF
