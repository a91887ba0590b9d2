-- 24 (quadro 03): the entries' items 010 to 050 and the exits' 060 to 100.
-- Amounts summed with Nulls as 0; NULOS_DOCUMENTOS names each document whose
-- accounting value, counted base or ICMS an item sums was Null (exempt and
-- other amounts are empty where none apply).
WITH ENTRADAS AS (
  SELECT N.VALOR_CONTABIL VC,
         CASE WHEN N.ORIGEM = 'FE' AND IFNULL(P.IMPRIME_IMPOSTO_LIVROS, 1) = 0
                   AND IFNULL(N.IMPRIME_NOTA_DEVOLUCAO, 0) = 0 THEN 1 ELSE 0 END FE,
         N.BASE_CALCULO_ICMS BASE, round(N.VALOR_ICMS, 2) ICMS,
         IFNULL(N.VALOR_ICMS_ISENTAS, 0) ISENTAS, IFNULL(N.VALOR_ICMS_OUTRAS, 0) OUTRAS,
         'nota de entrada ' || IFNULL(N.NUMERO, '') DOC
/*INCLUI T_EntradasDIME*/
),
SAIDAS AS (
  SELECT N.VALOR_CONTABIL VC, N.BASE_CALCULO_ICMS BASE, N.VALOR_ICMS ICMS,
         IFNULL(N.VALOR_ICMS_ISENTAS, 0) ISENTAS, IFNULL(N.VALOR_ICMS_OUTRAS, 0) OUTRAS,
         'nota de saída ' || IFNULL(N.NUMERO, '') DOC
/*INCLUI T_SaidasPorCfopDIME*/
)
SELECT E.I010, E.I020, E.I030, E.I040, E.I050, S.I060, S.I070, S.I080, S.I090, S.I100,
       IFNULL(E.NULOS, '') || IFNULL(S.NULOS, '') NULOS_DOCUMENTOS
  FROM (SELECT TOTAL(VC) I010, TOTAL(CASE WHEN FE = 1 THEN 0 ELSE IFNULL(BASE, 0) END) I020,
               TOTAL(CASE WHEN FE = 1 THEN 0 ELSE IFNULL(ICMS, 0) END) I030,
               TOTAL(CASE WHEN FE = 1 THEN 0 ELSE ISENTAS END) I040,
               TOTAL(CASE WHEN OUTRAS > 0 THEN OUTRAS WHEN FE = 1 THEN IFNULL(VC, 0) ELSE 0 END) I050,
               group_concat(CASE WHEN VC IS NULL THEN 'I010' || char(9) || DOC || char(10) ELSE '' END
                            || CASE WHEN BASE IS NULL AND FE = 0 THEN 'I020' || char(9) || DOC || char(10) ELSE '' END
                            || CASE WHEN ICMS IS NULL AND FE = 0 THEN 'I030' || char(9) || DOC || char(10) ELSE '' END
                            || CASE WHEN VC IS NULL AND FE = 1 AND OUTRAS <= 0 THEN 'I050' || char(9) || DOC || char(10)
                                    ELSE '' END, '') NULOS
          FROM ENTRADAS) E,
       (SELECT TOTAL(VC) I060, TOTAL(BASE) I070, TOTAL(ICMS) I080, TOTAL(ISENTAS) I090,
               TOTAL(OUTRAS) I100,
               group_concat(CASE WHEN VC IS NULL THEN 'I060' || char(9) || DOC || char(10) ELSE '' END
                            || CASE WHEN BASE IS NULL THEN 'I070' || char(9) || DOC || char(10) ELSE '' END
                            || CASE WHEN ICMS IS NULL THEN 'I080' || char(9) || DOC || char(10) ELSE '' END, '') NULOS
          FROM SAIDAS) S
