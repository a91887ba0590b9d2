-- MT ANEXOI: the documents of GIA_ANEXOI_RUN (Q_AnexoI_LINHAS) per GIA
-- municipality, Nulls counted as 0.
SELECT MUNICIPIO codgMunicipio, IFNULL(sum(VALOR), 0) valrContabil
  FROM GIA_ANEXOI_RUN
 GROUP BY MUNICIPIO
 ORDER BY MUNICIPIO
