-- C100: one line per document of EFD_NOTA_C100 (see Q_IncluirNotasC100), in
-- its order. A cancelled document ('02', '03') keeps its identification and
-- access key only; an NFC-e (model 65) has no participant, ST, IPI, PIS or
-- COFINS. SER of an NF-e or NFC-e has three positions, as its access key
-- holds it: a numeric series left-padded with zeros ("1" -> "001"), "000"
-- when there is none; a series with other characters, as of any other model,
-- is its first 3 characters. VL_DOC is the document total, or the sum of VALOR_CONTABIL of all
-- its rows when it is desonerated; the amounts are truncated to the cent, the
-- dates ISO. EFD_NOTA_C100 holds sums of 0: the amounts that sum the
-- document's rows are written from C170's walk of them once it has read the
-- document (BlocoC100EFD017.cpp), where this query does not leave them empty.
-- Control columns after the fields: POSICAO (the key the merged children
-- follow), ID_NOTA_FISCAL (binds the other children), ID_ENTIDADE, UF (C101)
-- DATA_DOCUMENTO (emission date, Null when cancelled; binds C140 and C141)
-- SEM_PARTICIPANTE (1: the document's participant is not in the ERP's
-- register, so no 0150 can declare it; COD_PART stays empty) and
-- INTERESTADUAL (an interstate sale to a final consumer, see
-- Q_IncluirNotasC100: its FCP stands in C101, not in C191); for the amounts
-- the walk sums: VL_DOC_DESONERADO (1: VL_DOC of a desonerated document is the
-- sum of VALOR_CONTABIL), REGRA_MERC (VL_MERC: 1 the sum of the items, 2 the
-- total when within half a cent of that sum, else the products' total; 0 the
-- total as written here), VALOR_TOTAL and TOTAL_PRODUTOS.
SELECT CAST(C.TIPO_DOCUMENTO AS INTEGER) IND_OPER,
       CAST(C.EMITENTE AS INTEGER) IND_EMIT,
       CASE WHEN /*BEGIN CANCELADA_DOC*/C.CANCELADA/*END CANCELADA_DOC*/ = 1 OR C.MODELO = '65' THEN NULL
            WHEN EN.ID_ENTIDADE IS NOT NULL THEN CAST(C.ID_ENTIDADE AS INTEGER) END COD_PART,
       C.COD_MOD COD_MOD,
       C.COD_SIT COD_SIT,
       CASE WHEN C.COD_MOD IN ('55', '65')
            THEN (SELECT CASE WHEN S.SER NOT GLOB '*[^0-9]*' AND length(ltrim(S.SER, '0')) <= 3
                              THEN substr('000' || ltrim(S.SER, '0'), -3) ELSE substr(S.SER, 1, 3) END
                    FROM (SELECT IFNULL(replace(KORVA.RETIRA_ESPACOS(C.SERIE), ' ', ''), '') SER) S)
            ELSE substr(replace(KORVA.RETIRA_ESPACOS(C.SERIE), ' ', ''), 1, 3) END SER,
       substr(trim(C.NUMERO), 1, 9) NUM_DOC,
       CASE WHEN C.COD_MOD IN ('55', '65') AND (:DATA_INICIAL >= '2012-04-01' OR C.EMITENTE = 0)
            THEN /*BEGIN CHAVE*/C.CHAVE/*END CHAVE*/ END CHV_NFE,
       CASE WHEN /*BEGIN CANCELADA_DOC*/C.CANCELADA/*END CANCELADA_DOC*/ = 0 THEN C.DATA_EMI END DT_DOC,
       CASE WHEN C.CANCELADA = 1 THEN NULL
            WHEN C.TIPO_DOCUMENTO = 1 THEN C.DATA_EMI
            ELSE max(C.DATA_ENT, C.DATA_EMI) END DT_E_S,
       CASE WHEN C.CANCELADA = 0
            THEN TRUNC(/*BEGIN VL_DOC*/CASE WHEN C.DESONERADA = 1 THEN C.SOMA_CONTABIL ELSE IFNULL(C.VALOR_TOTAL, 0) END/*END VL_DOC*/, 2) END VL_DOC,
       CASE WHEN C.CANCELADA = 0 THEN C.FORMA_PAGAMENTO END IND_PGTO,
       CASE WHEN C.CANCELADA = 0 THEN TRUNC(C.DESCONTO, 2) END VL_DESC,
       CASE WHEN C.CANCELADA = 0 THEN 0 END VL_ABAT_NT,
       CASE WHEN C.CANCELADA = 0
            THEN TRUNC(CASE WHEN C.TIPO_DOCUMENTO = 1 THEN C.SOMA_ITENS
                            WHEN C.ORIGEM IN ('FE', 'ES', 'DS') THEN
                              CASE WHEN abs(IFNULL(C.VALOR_TOTAL, 0) - C.SOMA_ITENS) < 0.005 THEN IFNULL(C.VALOR_TOTAL, 0)
                                   ELSE IFNULL(C.TOTAL_PRODUTOS, 0) END
                            ELSE IFNULL(C.VALOR_TOTAL, 0) END, 2) END VL_MERC,
       CASE WHEN C.CANCELADA = 1 THEN NULL
            WHEN C.FONTE = 'S' AND C.MODELO = '65' THEN '9'
            ELSE C.MODALIDADE_FRETE END IND_FRT,
       CASE WHEN C.CANCELADA = 0 THEN TRUNC(C.FRETE, 2) END VL_FRT,
       CASE WHEN C.CANCELADA = 0 THEN 0 END VL_SEG,
       CASE WHEN C.CANCELADA = 0 THEN TRUNC(C.DESPESAS, 2) END VL_OUT_DA,
       CASE WHEN C.CANCELADA = 0 THEN TRUNC(C.BASE_ICMS, 2) END VL_BC_ICMS,
       CASE WHEN C.CANCELADA = 0 THEN TRUNC(C.ICMS, 2) END VL_ICMS,
       CASE WHEN C.CANCELADA = 1 OR C.MODELO = '65' THEN NULL ELSE TRUNC(C.BASE_ST, 2) END VL_BC_ICMS_ST,
       CASE WHEN C.CANCELADA = 1 OR C.MODELO = '65' THEN NULL
            ELSE TRUNC(CASE WHEN C.BASE_ST = 0 THEN 0 ELSE C.ICMS_ST END, 2) END VL_ICMS_ST,
       CASE WHEN C.CANCELADA = 1 OR C.MODELO = '65' THEN NULL ELSE TRUNC(C.IPI, 2) END VL_IPI,
       CASE WHEN C.CANCELADA = 1 OR C.MODELO = '65' THEN NULL ELSE TRUNC(C.PIS, 2) END VL_PIS,
       CASE WHEN C.CANCELADA = 1 OR C.MODELO = '65' THEN NULL ELSE TRUNC(C.COFINS, 2) END VL_COFINS,
       CASE WHEN C.CANCELADA = 1 OR C.MODELO = '65' THEN NULL ELSE 0 END VL_PIS_ST,
       CASE WHEN C.CANCELADA = 1 OR C.MODELO = '65' THEN NULL ELSE 0 END VL_COFINS_ST,
       C.POSICAO POSICAO,
       C.ID_NOTA_FISCAL ID_NOTA_FISCAL,
       C.ID_ENTIDADE ID_ENTIDADE,
       C.UF UF,
       CASE WHEN /*BEGIN CANCELADA_DOC*/C.CANCELADA/*END CANCELADA_DOC*/ = 1 THEN NULL ELSE C.DATA_EMI END DATA_DOCUMENTO,
       CASE WHEN /*BEGIN CANCELADA_DOC*/C.CANCELADA/*END CANCELADA_DOC*/ = 0 AND C.MODELO <> '65' AND C.ID_ENTIDADE IS NOT NULL AND EN.ID_ENTIDADE IS NULL
            THEN 1 ELSE 0 END SEM_PARTICIPANTE,
       C.INTERESTADUAL INTERESTADUAL,
       /*BEGIN VL_DOC_DESONERADO*/1/*END VL_DOC_DESONERADO*/ VL_DOC_DESONERADO,
       CASE WHEN C.TIPO_DOCUMENTO = 1 THEN 1 WHEN C.ORIGEM IN ('FE', 'ES', 'DS') THEN 2 ELSE 0 END REGRA_MERC,
       C.VALOR_TOTAL VALOR_TOTAL,
       C.TOTAL_PRODUTOS TOTAL_PRODUTOS
  FROM /*BEGIN NOTAS*/EFD_NOTA_C100/*END NOTAS*/ C
  LEFT JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE
 ORDER BY C.POSICAO
