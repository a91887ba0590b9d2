-- QryResumo: the sums behind the ICMS and IPI result of an assessment (one row).
-- Sections: PRINCIPAL (an assessment with its partials) or PARCIAL (a partial alone).
-- :DATA_INICIAL, :DATA_FINAL  the period (ISO dates; the last day counts whole)
-- :CODIGO_EMPRESA             the company group's representative
-- :ID_APURACAO                the assessment; a principal's partials' lines count with it,
--                             a partial's own lines only
-- :ID_APURACAO_PRINCIPAL      PARCIAL: its principal, never the source of the opening balance
-- Invoices: every company with the same trimmed CNPJ (and the company itself).
-- Lines: a principal's copies of partial lines (ID_APURACAO_ICMS_ITEM_PARCIAL)
-- are left out, the partial's own lines count once. A partial's automatic
-- lines (AUTOMATICO 1) do not count in its principal: they come from the
-- partial's documents, which the principal's own automatic lines already
-- cover for the whole month, so a document counts once. Null EXTRA_APURACAO reads 0,
-- Null ORIGEM 'M'. ResumoApuracao rounds each column once, to 2 decimals half
-- away from zero.
--   D = debit + other debits + credit reversals            TOTAL_DEBITO_IMPOSTO_*
--   S = credit + other credits + debit reversals           SUBTOTAL_*
--   C = S + previous credit balance                        TOTAL_CREDITO_IMPOSTO_*
--   SALDO_DEVEDOR_* = D - C when positive, else 0
--   ICMS: to pay D - C - deductions when positive, else 0; carried -(D - C - deductions)
--         when negative, else 0
--   IPI:  to pay SALDO_DEVEDOR_IPI - deductions (negative when they exceed it); carried
--         -(D - C) when negative, else 0 (the deductions do not enter)
-- Previous balance: PRINCIPAL: the principal assessment starting one month earlier
-- (ICMS and its IPI row). PARCIAL: from the stretch between the first day of the
-- month of the day before the partial starts and that day: the latest assessment
-- of the company starting there (ICMS, its principal left out), the latest IPI row
-- starting there (IPI, the principal left out too).
-- DEBITOS_EXTRA_APURACAO is shown and enters no total. A sign is read on the
-- amount rounded to the cent, so binary noise never makes a balance.
WITH grupo AS (
  SELECT e.CODIGO_EMPRESA
    FROM KORVA_FIS.EMPRESA e
   WHERE e.CODIGO_EMPRESA = :CODIGO_EMPRESA
      OR NULLIF(trim(e.CGC), '') = (SELECT NULLIF(trim(p.CGC), '')
                                      FROM KORVA_FIS.EMPRESA p
                                     WHERE p.CODIGO_EMPRESA = :CODIGO_EMPRESA)
),
/*PRINCIPAL(I)*/apuracoes AS (
  SELECT :ID_APURACAO AS ID
  UNION
  SELECT r.ID_APURACAO_ICMS_PARCIAL
    FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS r
   WHERE r.ID_APURACAO_ICMS_PRINCIPAL = :ID_APURACAO
),/*PRINCIPAL(F)*//*PARCIAL(R)
trecho AS (
  SELECT date(::DATA_INICIAL, '-1 day', 'start of month') AS INICIO, date(::DATA_INICIAL, '-1 day') AS FIM
), PARCIAL(R)*/
linhas_icms AS (
  SELECT h.TIPO,
         COALESCE(h.ESTORNO, 0)                     AS ESTORNO,
         COALESCE(h.EXTRA_APURACAO, 0)              AS EXTRA,
         NULLIF(trim(i.ORIGEM), '')                 AS ORIGEM_GRAVADA,
         COALESCE(NULLIF(trim(i.ORIGEM), ''), 'M')  AS ORIGEM,
         COALESCE(i.VALOR, 0)                       AS VALOR
    FROM KORVA_FIS.APURACAO_ICMS_ITEM i
    JOIN KORVA_FIS.HISTORICO_ICMS h ON h.ID_HISTORICO_ICMS = i.ID_HISTORICO_ICMS
   WHERE /*PRINCIPAL(I)*/i.ID_APURACAO_ICMS IN (SELECT ID FROM apuracoes)
     AND i.ID_APURACAO_ICMS_ITEM_PARCIAL IS NULL
     AND (i.ID_APURACAO_ICMS = :ID_APURACAO OR COALESCE(i.AUTOMATICO, 0) = 0)/*PRINCIPAL(F)*//*PARCIAL(R) i.ID_APURACAO_ICMS = ::ID_APURACAO PARCIAL(R)*/
),
linhas_ipi AS (
  SELECT h.TIPO, COALESCE(h.ESTORNO, 0) AS ESTORNO, COALESCE(i.VALOR, 0) AS VALOR
    FROM KORVA_FIS.APURACAO_IPI_ITEM i
    JOIN KORVA_FIS.HISTORICO_IPI h ON h.ID_HISTORICO_IPI = i.ID_HISTORICO_IPI
   WHERE /*PRINCIPAL(I)*/i.ID_APURACAO_IPI IN (SELECT ID FROM apuracoes)/*PRINCIPAL(F)*//*PARCIAL(R) i.ID_APURACAO_IPI = ::ID_APURACAO PARCIAL(R)*/
),
saidas AS (
  SELECT COALESCE(SUM(VALOR_ICMS), 0) AS ICMS, COALESCE(SUM(VLR_IPI_ITEM), 0) AS IPI
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS
   WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM grupo)
     AND DATA_EMISSAO >= :DATA_INICIAL AND DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
),
entradas AS (
  SELECT COALESCE(SUM(VALOR_ICMS), 0) AS ICMS, COALESCE(SUM(VLR_IPI_ITEM), 0) AS IPI
    FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS
   WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM grupo)
     AND DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
),
/*PRINCIPAL(I)*/
-- The principal assessment (never a partial) that starts exactly one month earlier.
anterior AS (
  SELECT a.ID_APURACAO_ICMS AS ID, COALESCE(a.SALDO_CREDOR_TRANSPORTAR, 0) AS SALDO
    FROM KORVA_FIS.APURACAO_ICMS a
   WHERE a.CODIGO_EMPRESA = :CODIGO_EMPRESA
     AND substr(a.DATA_INICIAL, 1, 10) = substr(ADD_MONTHS(:DATA_INICIAL, -1), 1, 10)
     AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS r
                      WHERE r.ID_APURACAO_ICMS_PARCIAL = a.ID_APURACAO_ICMS)
   ORDER BY a.ID_APURACAO_ICMS
   LIMIT 1
),
/*PRINCIPAL(F)*/
somas AS (
  SELECT
    saidas.ICMS AS VALOR_IMPOSTO_ICMS_DEBITO,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_icms
      WHERE TIPO = 'D' AND ESTORNO = 0 AND EXTRA = 0 AND ORIGEM <> 'F') AS OUTROS_DEBITOS_ICMS,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_icms
      WHERE /*PRINCIPAL(I)*/ORIGEM IN ('F', 'U', 'M') AND ESTORNO = 0 AND EXTRA = 1
        AND (TIPO = 'D' OR ORIGEM = 'U')/*PRINCIPAL(F)*//*PARCIAL(R) TIPO = 'D' AND ESTORNO = 0 AND EXTRA = 1 AND ORIGEM <> 'I' PARCIAL(R)*/) AS DEBITOS_EXTRA_APURACAO,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_icms WHERE TIPO = 'C' AND ESTORNO = 1) AS ESTORNOS_CREDITO_ICMS,
    entradas.ICMS AS VALOR_IMPOSTO_ICMS_CREDITO,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_icms WHERE TIPO = 'C' AND ESTORNO = 0) AS OUTROS_CREDITO_ICMS,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_icms WHERE TIPO = 'D' AND ESTORNO = 1) AS ESTORNOS_DEBITO_ICMS,
    /*PRINCIPAL(I)*/COALESCE((SELECT SALDO FROM anterior), 0)/*PRINCIPAL(F)*//*PARCIAL(R)
    COALESCE((SELECT COALESCE(a.SALDO_CREDOR_TRANSPORTAR, 0)
                FROM KORVA_FIS.APURACAO_ICMS a, trecho
               WHERE a.CODIGO_EMPRESA = ::CODIGO_EMPRESA
                 AND a.ID_APURACAO_ICMS <> ::ID_APURACAO_PRINCIPAL
                 AND substr(a.DATA_INICIAL, 1, 10) BETWEEN trecho.INICIO AND trecho.FIM
               ORDER BY a.DATA_INICIAL DESC, a.ID_APURACAO_ICMS DESC
               LIMIT 1), 0) PARCIAL(R)*/ AS SALDO_CREDOR_ICMS,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_icms
      WHERE TIPO = 'E' AND ESTORNO = 0/*PRINCIPAL(I)*/ AND ORIGEM_GRAVADA IS NOT NULL AND ORIGEM_GRAVADA <> 'U'/*PRINCIPAL(F)*/) AS DEDUCAO_ICMS,
    saidas.IPI AS VALOR_IMPOSTO_IPI_DEBITO,
    entradas.IPI AS VALOR_IMPOSTO_IPI_CREDITO,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_ipi WHERE TIPO = 'D' AND ESTORNO = 0) AS OUTROS_DEBITOS_IPI,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_ipi WHERE TIPO = 'C' AND ESTORNO = 1) AS ESTORNOS_CREDITO_IPI,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_ipi WHERE TIPO = 'C' AND ESTORNO = 0) AS OUTROS_CREDITO_IPI,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_ipi WHERE TIPO = 'D' AND ESTORNO = 1) AS ESTORNOS_DEBITO_IPI,
    (SELECT COALESCE(SUM(VALOR), 0) FROM linhas_ipi WHERE TIPO = 'E' AND ESTORNO = 0) AS DEDUCAO_IPI,
    COALESCE((SELECT COALESCE(p.SALDO_CREDOR_TRANSPORTAR, 0)
                FROM KORVA_FIS.APURACAO_IPI p/*PRINCIPAL(I)*/
               WHERE p.ID_APURACAO_IPI = (SELECT ID FROM anterior)
                 AND p.CODIGO_EMPRESA = :CODIGO_EMPRESA), 0)/*PRINCIPAL(F)*//*PARCIAL(R), trecho
               WHERE p.CODIGO_EMPRESA = ::CODIGO_EMPRESA
                 AND p.ID_APURACAO_IPI <> ::ID_APURACAO_PRINCIPAL
                 AND substr(p.DATA_INICIAL, 1, 10) BETWEEN trecho.INICIO AND trecho.FIM
               ORDER BY p.DATA_INICIAL DESC, p.ID_APURACAO_IPI DESC
               LIMIT 1), 0) PARCIAL(R)*/ AS SALDO_CREDOR_IPI
    FROM saidas, entradas
),
totais AS (
  SELECT s.*,
         VALOR_IMPOSTO_ICMS_DEBITO + OUTROS_DEBITOS_ICMS + ESTORNOS_CREDITO_ICMS     AS D_ICMS,
         VALOR_IMPOSTO_ICMS_CREDITO + OUTROS_CREDITO_ICMS + ESTORNOS_DEBITO_ICMS    AS S_ICMS,
         VALOR_IMPOSTO_IPI_DEBITO + OUTROS_DEBITOS_IPI + ESTORNOS_CREDITO_IPI       AS D_IPI,
         VALOR_IMPOSTO_IPI_CREDITO + OUTROS_CREDITO_IPI + ESTORNOS_DEBITO_IPI       AS S_IPI
    FROM somas s
),
saldos AS (
  SELECT t.*,
         D_ICMS - (S_ICMS + SALDO_CREDOR_ICMS)                 AS SALDO_ICMS,
         D_ICMS - (S_ICMS + SALDO_CREDOR_ICMS) - DEDUCAO_ICMS  AS LIQUIDO_ICMS,
         D_IPI - (S_IPI + SALDO_CREDOR_IPI)                    AS SALDO_IPI
    FROM totais t
)
SELECT VALOR_IMPOSTO_ICMS_DEBITO,
       OUTROS_DEBITOS_ICMS,
       ESTORNOS_CREDITO_ICMS,
       D_ICMS AS TOTAL_DEBITO_IMPOSTO_ICMS,
       VALOR_IMPOSTO_ICMS_CREDITO,
       OUTROS_CREDITO_ICMS,
       ESTORNOS_DEBITO_ICMS,
       0 AS DEVOLUCAO_ICMS,
       S_ICMS AS SUBTOTAL_ICMS,
       SALDO_CREDOR_ICMS,
       S_ICMS + SALDO_CREDOR_ICMS AS TOTAL_CREDITO_IMPOSTO_ICMS,
       CASE WHEN round(SALDO_ICMS, 2) > 0 THEN SALDO_ICMS ELSE 0 END AS SALDO_DEVEDOR_ICMS,
       DEDUCAO_ICMS,
       CASE WHEN round(LIQUIDO_ICMS, 2) > 0 THEN LIQUIDO_ICMS ELSE 0 END AS IMPOSTO_RECOLHER_ICMS,
       CASE WHEN round(LIQUIDO_ICMS, 2) < 0 THEN -LIQUIDO_ICMS ELSE 0 END AS SALDOCR_TRANS_SEGUINTE_ICMS,
       DEBITOS_EXTRA_APURACAO,
       VALOR_IMPOSTO_IPI_DEBITO,
       OUTROS_DEBITOS_IPI,
       ESTORNOS_CREDITO_IPI,
       D_IPI AS TOTAL_DEBITO_IMPOSTO_IPI,
       VALOR_IMPOSTO_IPI_CREDITO,
       OUTROS_CREDITO_IPI,
       ESTORNOS_DEBITO_IPI,
       0 AS DEVOLUCAO_IPI,
       S_IPI AS SUBTOTAL_IPI,
       SALDO_CREDOR_IPI,
       S_IPI + SALDO_CREDOR_IPI AS TOTAL_CREDITO_IMPOSTO_IPI,
       CASE WHEN round(SALDO_IPI, 2) > 0 THEN SALDO_IPI ELSE 0 END AS SALDO_DEVEDOR_IPI,
       DEDUCAO_IPI,
       CASE WHEN round(SALDO_IPI, 2) > 0 THEN SALDO_IPI ELSE 0 END - DEDUCAO_IPI AS IMPOSTO_RECOLHER_IPI,
       CASE WHEN round(SALDO_IPI, 2) < 0 THEN -SALDO_IPI ELSE 0 END AS SALDOCR_TRANS_SEGUINTE_IPI
  FROM saldos
