-- The documents of register C100 into the connection's temporary table
-- EFD_NOTA_C100 (filled once before block 0's collections; C100, its
-- children and the collections read it): one row per document of the period
-- routed to C100, entries by their entry date and exits by their emission
-- date, denied and voided numbers ('04', '05') left out, numbered by POSICAO
-- in the order of the C100 lines (source, date, number, id: the rows are
-- inserted in that order into the emptied table, whose rowid POSICAO is);
-- its own columns
-- (type, issuer, participant, model, situation, series, number, key, dates,
-- state, totals) as its first item row (the least ID_ITEM_NOTA under the
-- same period rules) holds them. The documents come from EFD_DOCUMENTO_C100
-- (filled by Q_DocumentosC100 just before), in its order: of each document
-- only its first row is read, by the document's index.
-- The sums of its rows (SOMA_CONTABIL to COFINS, DESONERADA) stay at 0 here:
-- C170's walk of the rows sums them as it reads them, and C100's line is
-- written with them once they are known.
-- SEQUENCIAL_NOTA is the document's note; OBSERVADA comes from
-- EFD_DOCUMENTO_C100. CANCELADA is 1 for a cancelled document ('02', '03');
-- COD_MOD the EFD model (an unknown one as '55'); DATA_EMI and DATA_ENT the
-- emission and entry days, each standing in for the other. INTERESTADUAL is
-- 1 for an interstate sale to a final consumer (a row in
-- EFD_VENDA_INTERESTADUAL), whose FCP C101 carries. CODIGO_EMPRESA is the
-- first row's company (one of the run's).
INSERT INTO EFD_NOTA_C100 (POSICAO, FONTE, ID_NOTA_FISCAL, TIPO_DOCUMENTO, EMITENTE, ID_ENTIDADE, MODELO, COD_MOD,
  COD_SIT, CANCELADA, SERIE, NUMERO, CHAVE, DATA_EMI, DATA_ENT, UF, ORIGEM, FORMA_PAGAMENTO, MODALIDADE_FRETE,
  VALOR_TOTAL, TOTAL_PRODUTOS, SEQUENCIAL_NOTA, OBSERVADA, INTERESTADUAL, CODIGO_EMPRESA)
WITH DOCUMENTOS AS (
  SELECT 'E' FONTE, D.ID_NOTA_FISCAL,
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
         D.OBSERVADA OBSERVADA,
         N.CODIGO_EMPRESA CODIGO_EMPRESA
    FROM EFD_DOCUMENTO_C100 D
   CROSS JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS N
   WHERE D.FONTE = 'E'
     AND N.rowid = (SELECT F.rowid FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS F
                     WHERE F.ID_NOTA_FISCAL IS D.ID_NOTA_FISCAL
                       AND F.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
                       -- the date as stored ("+" drops the column's numeric affinity: the bounds are
                       -- not converted again on every row)
                       AND +F.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND +F.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
                       AND F.REGISTRO_EFD = 'C100'/*BEGIN SEM_NEGADAS*/
                       AND IFNULL(F.COD_SIT, '00') NOT IN ('04', '05')/*END SEM_NEGADAS*/
                     ORDER BY F.ID_ITEM_NOTA LIMIT 1)
  UNION ALL
  SELECT 'S', D.ID_NOTA_FISCAL,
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
         D.OBSERVADA,
         S.CODIGO_EMPRESA
    FROM EFD_DOCUMENTO_C100 D
   CROSS JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE D.FONTE = 'S'
     AND S.rowid = (SELECT F.rowid FROM KORVA_FIS.V_NOTA_SAIDA_ICMS F
                     WHERE F.ID_NOTA_FISCAL IS D.ID_NOTA_FISCAL
                       AND F.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
                       AND +F.DATA_EMISSAO >= :DATA_INICIAL AND +F.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
                       AND F.REGISTRO_EFD = 'C100'/*BEGIN SEM_NEGADAS*/
                       AND IFNULL(F.COD_SIT, '00') NOT IN ('04', '05')/*END SEM_NEGADAS*/
                     ORDER BY F.ID_ITEM_NOTA LIMIT 1)/*BEGIN INUTILIZADAS*//*END INUTILIZADAS*/
),
CABECALHOS AS (
  SELECT D.*,
         CASE WHEN IFNULL(D.COD_SIT, '00') IN ('02', '03', '04', '05') THEN 1 ELSE 0 END CANCELADA,
         CASE WHEN D.MODELO IN ('01', '1B', '04', '55', '65') THEN D.MODELO ELSE '55' END COD_MOD,
         substr(IFNULL(D.DATA_EMISSAO, D.DATA_SAIDA_ENTRADA), 1, 10) DATA_EMI,
         substr(IFNULL(D.DATA_SAIDA_ENTRADA, D.DATA_EMISSAO), 1, 10) DATA_ENT
    FROM DOCUMENTOS D
)
SELECT NULL,
       C.FONTE, C.ID_NOTA_FISCAL, C.TIPO_DOCUMENTO, C.EMITENTE, C.ID_ENTIDADE, C.MODELO, C.COD_MOD,
       C.COD_SIT, C.CANCELADA, C.SERIE, C.NUMERO, C.CHAVE, C.DATA_EMI, C.DATA_ENT, C.UF, C.ORIGEM, C.FORMA_PAGAMENTO,
       C.MODALIDADE_FRETE, C.VALOR_TOTAL, C.TOTAL_PRODUTOS, C.SEQUENCIAL_NOTA, C.OBSERVADA,
       EXISTS (SELECT 1 FROM EFD_VENDA_INTERESTADUAL V WHERE V.ID_NOTA_FISCAL = C.ID_NOTA_FISCAL), C.CODIGO_EMPRESA
  FROM CABECALHOS C
 ORDER BY C.FONTE, CASE WHEN C.FONTE = 'E' THEN C.DATA_ENT ELSE C.DATA_EMI END, C.NUMERO, C.ID_NOTA_FISCAL
