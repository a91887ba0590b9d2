-- 51 (quadro 51): the entries with ICMS ST of the company in key 1 by their
-- book date (the entry date): 010 the ST base, 030 their IPI, 040 the ST
-- credited; 980 and 990 the sums of their groups. Sums count Nulls as 0;
-- NULOS_DOCUMENTOS names each document whose ST base or ST was Null (IPI is
-- empty where none applies).
SELECT B I010, 0 I020, IPI I030, ST I040, 0 I050, B + IPI + ST I980, 0 I060, 0 I070, 0 I080, 0 I090, 0 I990,
       NULOS NULOS_DOCUMENTOS
  FROM (SELECT IFNULL(SUM(N.BASE_CALCULO_ICMS_ST), 0) B, IFNULL(SUM(N.VLR_IPI_ITEM), 0) IPI,
               IFNULL(SUM(N.VALOR_ICMS_ST), 0) ST,
               group_concat(CASE WHEN N.BASE_CALCULO_ICMS_ST IS NULL
                                 THEN 'I010' || char(9) || 'nota de entrada ' || IFNULL(N.NUMERO, '') || char(10) ELSE '' END
                            || CASE WHEN N.VALOR_ICMS_ST IS NULL
                                    THEN 'I040' || char(9) || 'nota de entrada ' || IFNULL(N.NUMERO, '') || char(10)
                                    ELSE '' END, '') NULOS
          FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
         WHERE N.CODIGO_EMPRESA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1)
           AND IFNULL(N.SITUACAO_NFE, '') NOT IN ('C', 'G')
           AND IFNULL(N.ISENTA_VALOR_CONTABIL, 0) <> 1
           AND IFNULL(N.BASE_CALCULO_ICMS_ST, 0) + IFNULL(N.VALOR_ICMS_ST, 0) <> 0
           AND substr(IFNULL(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO), 1, 10) BETWEEN :INICIO_MES AND :ULTIMO_DIA)
