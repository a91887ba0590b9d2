-- C895: the book observations of the regular coupons routed to C800 of the
-- bound model (:COD_MOD) and day (:DATA_EMISSAO) of the group's companies
-- whose EFD profile is B or C, one line per distinct text (its largest
-- observation id), by observation id. COD_OBS: the observation id's last six
-- digits, the code register 0460 gives it; TXT_COMPL: the first 247
-- characters of the text, line breaks as blanks, trimmed. The fields of
-- C895, then the control column ID_NOTA_FISCAL (the text's document). The
-- line of a day's cancelled coupons (:CANCELADOS 1) has none.
WITH CUPONS AS (
  SELECT DISTINCT S.ID_NOTA_FISCAL
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
    JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = S.CODIGO_EMPRESA
   WHERE S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND S.DATA_EMISSAO >= :DATA_EMISSAO AND S.DATA_EMISSAO < date(:DATA_EMISSAO, '+1 day')
     AND S.REGISTRO_EFD = 'C800'
     AND trim(S.MODELO) = :COD_MOD
     AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
     AND E.PERFIL_EFD IN ('B', 'C')
     AND :CANCELADOS = 0
),
TEXTOS AS (
  SELECT substr(trim(replace(replace(O.DESCRICAO, char(13), ' '), char(10), ' ')), 1, 247) TXT,
         MAX(O.ID_OBSERVACAO_LIVRO) ID_OBSERVACAO_LIVRO,
         MAX(O.ID_NOTA_FISCAL) ID_NOTA_FISCAL
    FROM KORVA_FIS.OBSERVACAO_LIVRO O
   WHERE O.ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM CUPONS)
     AND trim(IFNULL(O.DESCRICAO, '')) <> ''
   GROUP BY 1
)
SELECT LPAD(substr(CAST(CAST(T.ID_OBSERVACAO_LIVRO AS INTEGER) AS TEXT), -6), 6, '0') COD_OBS,
       T.TXT TXT_COMPL,
       T.ID_NOTA_FISCAL ID_NOTA_FISCAL
  FROM TEXTOS T
 ORDER BY T.ID_OBSERVACAO_LIVRO
