-- C116: the CF-e SAT (model 59) an exit note typed on the exit-note screen
-- refers to, with the SAT serial of the coupon's equipment (the coupon's own,
-- else the one the note names).
SELECT 'C116' REG,
       trim(NF.MODELO) COD_MOD,
       IFNULL(substr(trim(P.SAT_NUMERO_SERIE_EQUIPAMENTO), 1, 9), ' ') NR_SAT,
       IFNULL(trim(NF.CHAVE_ACESSO), ' ') CHV_CFE,
       IFNULL(substr(trim(NF.NUMERO), 1, 6), ' ') NUM_CFE,
       IFNULL(strftime('%d%m%Y', substr(NF.DATA_EMISSAO, 1, 10)), ' ') DT_DOC
  FROM (SELECT DISTINCT S.SEQUENCIAL_NOTA FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S WHERE S.ID_NOTA_FISCAL = :id_nota_fiscal) S
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL_REFERENCIADA
  LEFT JOIN KORVA_FIN.PDV P ON P.SEQUENCIAL_PDV = COALESCE(NF.SEQUENCIAL_PDV, NS.SEQUENCIAL_PDV)
 WHERE NS.ORIGEM = 'M'
   AND trim(NF.MODELO) = '59'
