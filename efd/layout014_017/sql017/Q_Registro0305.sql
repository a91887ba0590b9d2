-- 0305: the good's cost centre, location note ("." when none) and useful
-- life in months.
SELECT OC.CODIGO COD_CCUS,
       substr(IFNULL(NULLIF(trim(B.OBSERVACAO_LOCALIZACAO), ''), '.'), 1, 255) FUNC,
       CAST(B.VIDA_UTIL * 12 AS INTEGER) VIDA_UTIL
  FROM KORVA_FIS.BEM B
  LEFT JOIN KORVA_GER.OBJETO_CUSTO OC ON OC.ID_OBJETO_CUSTO = B.ID_OBJETO_CUSTO
 WHERE B.ID_BEM = :ID_BEM
