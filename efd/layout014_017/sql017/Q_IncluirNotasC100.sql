-- The documents of register C100 into the connection's temporary table
-- EFD_NOTA_C100 (filled once before block 0's collections; C100, its
-- children and the collections read it): one row per document of the period
-- routed to C100, entries by their entry date and exits by their emission
-- date, denied and voided numbers ('04', '05') left out, numbered by POSICAO
-- in the order of the C100 lines (source, date, number, id), with the sums
-- of its item rows; its own columns (type, issuer, participant, model,
-- situation, series, number, key, dates, state, totals) as its first item
-- row (the least ID_ITEM_NOTA: SQLite's bare columns beside one MIN) holds
-- them. The documents come from EFD_DOCUMENTO_C100 (filled by
-- Q_DocumentosC100 just before), in its order: each document's rows are read
-- by the document's index and summed as they come, under the same period
-- rules, so that the period's item rows are never sorted.
-- SEQUENCIAL_NOTA is the document's note; OBSERVADA is 1 when a regular row
-- (exits of model 65 left out) has an observation: C110 reads the texts of
-- those documents only. DESONERADA is 1 when an entry row has CST 090 under
-- a special regime with desonerated ICMS; entry items' PIS and COFINS are
-- rounded to the cent one by one before they are summed. CANCELADA is 1 for
-- a cancelled document ('02', '03'); COD_MOD the EFD model (an unknown one
-- as '55'); DATA_EMI and DATA_ENT the emission and entry days, each standing
-- in for the other. INTERESTADUAL is 1 for an interstate sale to a final
-- consumer (a row in EFD_VENDA_INTERESTADUAL), whose FCP C101 carries.
INSERT INTO EFD_NOTA_C100 (POSICAO, FONTE, ID_NOTA_FISCAL, TIPO_DOCUMENTO, EMITENTE, ID_ENTIDADE, MODELO, COD_MOD,
  COD_SIT, CANCELADA, SERIE, NUMERO, CHAVE, DATA_EMI, DATA_ENT, UF, ORIGEM, FORMA_PAGAMENTO, MODALIDADE_FRETE,
  VALOR_TOTAL, TOTAL_PRODUTOS, SEQUENCIAL_NOTA, OBSERVADA, DESONERADA, SOMA_CONTABIL, SOMA_ITENS, DESCONTO, FRETE,
  DESPESAS, BASE_ICMS, ICMS, BASE_ST, ICMS_ST, IPI, PIS, COFINS, INTERESTADUAL)
WITH DOCUMENTOS AS (
  SELECT 'E' FONTE, D.ID_NOTA_FISCAL,
         MIN(N.ID_ITEM_NOTA) PRIMEIRO_ITEM,
         IFNULL(N.TIPO_DOCUMENTO, 0) TIPO_DOCUMENTO,
         IFNULL(N.EMITENTE, 0) EMITENTE,
         N.ID_ENTIDADE ID_ENTIDADE,
         trim(N.MODELO) MODELO,
         N.COD_SIT COD_SIT,
         N.SERIE SERIE,
         N.NUMERO NUMERO,
         N.CHAVE CHAVE,
         N.DATA_EMISSAO DATA_EMISSAO,
         N.DATA_SAIDA_ENTRADA DATA_SAIDA_ENTRADA,
         N.UF UF,
         N.ORIGEM ORIGEM,
         N.FORMA_PAGAMENTO FORMA_PAGAMENTO,
         N.MODALIDADE_FRETE MODALIDADE_FRETE,
         N.VALOR_TOTAL VALOR_TOTAL,
         N.TOTAL_PRODUTOS TOTAL_PRODUTOS,
         N.SEQUENCIAL_NOTA SEQUENCIAL_NOTA,
         -- (the texts are trimmed only where the other tests hold)
         TOTAL(CASE WHEN N.OBSERVACOES IS NOT NULL AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03')
                     AND trim(N.OBSERVACOES) <> '' THEN 1 ELSE 0 END) > 0 OBSERVADA,
         TOTAL(CASE WHEN N.POSSUI_REGIME_ESPECIAL = 1 AND N.VALOR_DESONERACAO_ICMS > 0 AND trim(N.CST_ICMS) = '090'
                  THEN 1 ELSE 0 END) > 0 DESONERADA,
         TOTAL(N.VALOR_CONTABIL) SOMA_CONTABIL,
         TOTAL(N.TOTAL_ITEM) SOMA_ITENS,
         TOTAL(N.VALOR_DESCONTO) DESCONTO,
         TOTAL(N.VALOR_FRETE) FRETE,
         TOTAL(N.DESPESAS_ACESSORIAS) DESPESAS,
         TOTAL(N.BASE_CALCULO_ICMS) BASE_ICMS,
         TOTAL(N.VALOR_ICMS) ICMS,
         TOTAL(N.BASE_CALCULO_ICMS_ST) BASE_ST,
         TOTAL(CASE WHEN N.BASE_CALCULO_ICMS_ST > 0 THEN N.VALOR_ICMS_ST END) ICMS_ST,
         TOTAL(N.VLR_IPI_ITEM) IPI,
         -- entry items are rounded to the cent one by one before they are summed
         TOTAL(KORVA.ARREDONDA(N.VALOR_PIS, 2)) PIS,
         TOTAL(KORVA.ARREDONDA(N.VALOR_COFINS, 2)) COFINS
    FROM EFD_DOCUMENTO_C100 D
   CROSS JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS N
   WHERE D.FONTE = 'E'
     AND N.ID_NOTA_FISCAL IS D.ID_NOTA_FISCAL
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     -- the date as stored ("+" drops the column's numeric affinity: the bounds are not
     -- converted again on every row)
     AND +N.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND +N.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
     AND N.REGISTRO_EFD = 'C100'/*BEGIN SEM_NEGADAS*/
     AND IFNULL(N.COD_SIT, '00') NOT IN ('04', '05')/*END SEM_NEGADAS*/
   GROUP BY D.ID_NOTA_FISCAL
  UNION ALL
  SELECT 'S', D.ID_NOTA_FISCAL,
         MIN(S.ID_ITEM_NOTA),
         IFNULL(S.TIPO_DOCUMENTO, 1),
         IFNULL(S.EMITENTE, 0),
         S.ID_ENTIDADE,
         trim(S.MODELO),
         S.COD_SIT,
         S.SERIE,
         S.NUMERO,
         S.CHAVE,
         S.DATA_EMISSAO,
         S.DATA_SAIDA_ENTRADA,
         S.UF,
         NULL,
         S.FORMA_PAGAMENTO,
         S.MODALIDADE_FRETE,
         S.VALOR_TOTAL,
         S.TOTAL_PRODUTOS,
         S.SEQUENCIAL_NOTA,
         TOTAL(CASE WHEN S.OBSERVACOES IS NOT NULL AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03')
                     AND IFNULL(trim(S.MODELO), '') <> '65' AND trim(S.OBSERVACOES) <> '' THEN 1 ELSE 0 END) > 0,
         0,
         TOTAL(S.VALOR_CONTABIL),
         TOTAL(S.TOTAL_ITEM),
         TOTAL(S.VALOR_DESCONTO),
         TOTAL(S.VALOR_FRETE),
         TOTAL(S.DESPESAS_ACESSORIAS),
         TOTAL(S.BASE_CALCULO_ICMS),
         TOTAL(S.VALOR_ICMS),
         TOTAL(S.BASE_CALCULO_ICMS_ST),
         TOTAL(CASE WHEN S.BASE_CALCULO_ICMS_ST > 0 THEN S.VALOR_ICMS_ST END),
         TOTAL(S.VLR_IPI_ITEM),
         TOTAL(S.VALOR_PIS),
         TOTAL(S.VALOR_COFINS)
    FROM EFD_DOCUMENTO_C100 D
   CROSS JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE D.FONTE = 'S'
     AND S.ID_NOTA_FISCAL IS D.ID_NOTA_FISCAL
     AND S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND +S.DATA_EMISSAO >= :DATA_INICIAL AND +S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
     AND S.REGISTRO_EFD = 'C100'/*BEGIN SEM_NEGADAS*/
     AND IFNULL(S.COD_SIT, '00') NOT IN ('04', '05')/*END SEM_NEGADAS*/
   GROUP BY D.ID_NOTA_FISCAL/*BEGIN INUTILIZADAS*//*END INUTILIZADAS*/
),
CABECALHOS AS (
  SELECT D.*,
         CASE WHEN IFNULL(D.COD_SIT, '00') IN ('02', '03', '04', '05') THEN 1 ELSE 0 END CANCELADA,
         CASE WHEN D.MODELO IN ('01', '1B', '04', '55', '65') THEN D.MODELO ELSE '55' END COD_MOD,
         substr(IFNULL(D.DATA_EMISSAO, D.DATA_SAIDA_ENTRADA), 1, 10) DATA_EMI,
         substr(IFNULL(D.DATA_SAIDA_ENTRADA, D.DATA_EMISSAO), 1, 10) DATA_ENT
    FROM DOCUMENTOS D
)
SELECT ROW_NUMBER() OVER (ORDER BY C.FONTE, CASE WHEN C.FONTE = 'E' THEN C.DATA_ENT ELSE C.DATA_EMI END, C.NUMERO,
                                   C.ID_NOTA_FISCAL),
       C.FONTE, C.ID_NOTA_FISCAL, C.TIPO_DOCUMENTO, C.EMITENTE, C.ID_ENTIDADE, C.MODELO, C.COD_MOD,
       C.COD_SIT, C.CANCELADA, C.SERIE, C.NUMERO, C.CHAVE, C.DATA_EMI, C.DATA_ENT, C.UF, C.ORIGEM, C.FORMA_PAGAMENTO,
       C.MODALIDADE_FRETE, C.VALOR_TOTAL, C.TOTAL_PRODUTOS, C.SEQUENCIAL_NOTA, C.OBSERVADA, C.DESONERADA,
       C.SOMA_CONTABIL, C.SOMA_ITENS, C.DESCONTO, C.FRETE, C.DESPESAS, C.BASE_ICMS, C.ICMS, C.BASE_ST, C.ICMS_ST, C.IPI,
       C.PIS, C.COFINS,
       EXISTS (SELECT 1 FROM EFD_VENDA_INTERESTADUAL V WHERE V.ID_NOTA_FISCAL = C.ID_NOTA_FISCAL)
  FROM CABECALHOS C
