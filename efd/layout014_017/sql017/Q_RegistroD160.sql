-- D160: sender and receiver of each carriage (KORVA_PEC.FRETE_CTRC) of an
-- issued transport document (:ID_NOTA_FISCAL), SITUACAO_NFE not 'C' or 'G',
-- one line per distinct pair: the fields of D160. Documents without dots,
-- hyphens, slashes and blanks, first 14 characters; a registration the same
-- way, only for a legal entity that is not "ISENTO"; the city of each one's
-- postal code.
WITH FRETES AS (
  SELECT DISTINCT F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
    JOIN KORVA_PEC.FRETE_CTRC F ON F.SEQUENCIAL_NOTA_SAIDA_FRETE = S.SEQUENCIAL_NOTA
   WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND IFNULL(S.SITUACAO_NFE, ' ') NOT IN ('C', 'G')
),
PARTES AS (
  SELECT F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO,
         replace(replace(replace(replace(R.CPF_CNPJ, '.', ''), '-', ''), '/', ''), ' ', '') DOC_REM,
         CASE WHEN R.TIPO_PESSOA = 'J'
              THEN replace(replace(replace(replace(R.RG_INSCRICAO, '.', ''), '-', ''), '/', ''), ' ', '') END IE_REM,
         CR.CODIGO_IBGE MUN_REM,
         replace(replace(replace(replace(D.CPF_CNPJ, '.', ''), '-', ''), '/', ''), ' ', '') DOC_DEST,
         CASE WHEN D.TIPO_PESSOA = 'J'
              THEN replace(replace(replace(replace(D.RG_INSCRICAO, '.', ''), '-', ''), '/', ''), ' ', '') END IE_DEST,
         CD.CODIGO_IBGE MUN_DEST
    FROM FRETES F
    LEFT JOIN KORVA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
    LEFT JOIN KORVA_FIN.CEP ER ON ER.CEP = R.CEP
    LEFT JOIN KORVA_FIN.CIDADE CR ON CR.CODIGO_CIDADE = ER.CODIGO_CIDADE
    LEFT JOIN KORVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
    LEFT JOIN KORVA_FIN.CEP ED ON ED.CEP = D.CEP
    LEFT JOIN KORVA_FIN.CIDADE CD ON CD.CODIGO_CIDADE = ED.CODIGO_CIDADE
)
SELECT DISTINCT NULL DESPACHO,
       substr(P.DOC_REM, 1, 14) CNPJ_CPF_REM,
       CASE WHEN upper(IFNULL(P.IE_REM, 'ISENTO')) <> 'ISENTO' THEN substr(P.IE_REM, 1, 14) END IE_REM,
       LPAD(CAST(CAST(P.MUN_REM AS INTEGER) AS TEXT), 7, '0') COD_MUN_ORI,
       substr(P.DOC_DEST, 1, 14) CNPJ_CPF_DEST,
       CASE WHEN upper(IFNULL(P.IE_DEST, 'ISENTO')) <> 'ISENTO' THEN substr(P.IE_DEST, 1, 14) END IE_DEST,
       LPAD(CAST(CAST(P.MUN_DEST AS INTEGER) AS TEXT), 7, '0') COD_MUN_DEST
  FROM PARTES P
