-- The document rows of the MS records 01 and 04 (the run's GIA_MS_RUN, which
-- Q_Operacoes and Q_DiferencialAliquota sum): outgoing documents that count
-- in the accounting value and incoming ones, with a CFOP, under the CFOP rule (1602 and
-- 5602 out; 5927 out unless the company is of São Paulo, the earlier
-- generation: always). The amounts under the 01 field each feeds, Null as
-- stored; GRUPO_ZERO 1 when the amounts of the row's CFOP, state and rate
-- add up to zero (record 01 leaves that group out). DIFERENCIAL 1 for an
-- incoming row with a rate differential (record 04), of group X (states RS,
-- SC, PR, SP, RJ and MG) or Y (every other).
WITH L AS (
  SELECT 'S' DIRECAO, S.NUMERO, S.CFOP_INT CFOP, trim(IFNULL(S.UF, '')) UF, IFNULL(S.ALIQUOTA_ICMS, 0) ALIQUOTA,
         S.VALOR_CONTABIL ValorContabil, S.BASE_CALCULO_ICMS BaseCalcIntegral, S.VALOR_ICMS Imposto,
         S.VALOR_ICMS_ISENTAS IsentaNaoTributada, S.VALOR_ICMS_OUTRAS Outras,
         S.BASE_CALCULO_ICMS_ST BaseCalcSubstTrib, S.VALOR_ICMS_ST ImpostoRetidoSubstTrib,
         0 DIFERENCIAL, NULL ALIQUOTA_DIFERENCIAL, NULL BASE_DIFERENCIAL, NULL ICMS_DIFERENCIAL, S.UF_EMPRESA
    FROM GIA_SAIDA_RUN S
   WHERE IFNULL(S.ISENTA_VALOR_CONTABIL, 0) <> 1
  UNION ALL
  SELECT 'E', N.NUMERO, N.CFOP_INT, trim(IFNULL(N.UF, '')), IFNULL(N.ALIQUOTA_ICMS, 0),
         N.VALOR_CONTABIL, N.BASE_CALCULO_ICMS, N.VALOR_ICMS, N.VALOR_ICMS_ISENTAS, N.VALOR_ICMS_OUTRAS,
         N.BASE_CALCULO_ICMS_ST, N.VALOR_ICMS_ST,
         CASE WHEN IFNULL(N.BASE_CALCULO_DIFERENCIAL, 0) > 0 OR IFNULL(N.VALOR_ICMS_DIFERENCIAL, 0) > 0 THEN 1 ELSE 0 END,
         N.DIFERENCIAL_ALIQUOTA_ICMS, N.BASE_CALCULO_DIFERENCIAL, N.VALOR_ICMS_DIFERENCIAL, N.UF_EMPRESA
    FROM GIA_ENTRADA_RUN N
)
SELECT L.*,
       CASE WHEN sum(IFNULL(ValorContabil, 0) + IFNULL(BaseCalcIntegral, 0) + IFNULL(Imposto, 0)
                     + IFNULL(IsentaNaoTributada, 0) + IFNULL(Outras, 0) + IFNULL(ImpostoRetidoSubstTrib, 0))
                 OVER (PARTITION BY CFOP, UF, ALIQUOTA) = 0
            THEN 1 ELSE 0 END GRUPO_ZERO,
       CASE WHEN UF IN ('RS', 'SC', 'PR', 'SP', 'RJ', 'MG') THEN 'X' ELSE 'Y' END GRUPO
  FROM L
 WHERE CFOP IS NOT NULL AND CFOP NOT IN (1602, 5602)
   /*GIA0210(I)*/ AND NOT (CFOP = 5927 AND IFNULL(UF_EMPRESA, ' ') <> 'SP') /*GIA0210(F)*/
   /*GIA_ANTERIOR(R) AND CFOP <> 5927 GIA_ANTERIOR(R)*/
