-- MS record 04: the incoming rows of GIA_MS_RUN (Q_MS_LINHAS) with a rate
-- differential, the origin states of group X apart from those of group Y;
-- Nulls counted as 0, a group without documents 0.
SELECT CAST(round(IFNULL(max(CASE WHEN GRUPO = 'X' THEN IFNULL(ALIQUOTA_DIFERENCIAL, 0) END), 0) * 100) AS INTEGER) AliquotaX,
       CAST(round(IFNULL(max(CASE WHEN GRUPO = 'Y' THEN IFNULL(ALIQUOTA_DIFERENCIAL, 0) END), 0) * 100) AS INTEGER) AliquotaY,
       sum(CASE WHEN GRUPO = 'X' THEN IFNULL(BASE_DIFERENCIAL, 0) ELSE 0 END) BaseCalculoX,
       sum(CASE WHEN GRUPO = 'Y' THEN IFNULL(BASE_DIFERENCIAL, 0) ELSE 0 END) BaseCalculoY,
       sum(CASE WHEN GRUPO = 'X' THEN IFNULL(ICMS_DIFERENCIAL, 0) ELSE 0 END) ICMSApuradoX,
       sum(CASE WHEN GRUPO = 'Y' THEN IFNULL(ICMS_DIFERENCIAL, 0) ELSE 0 END) ICMSApuradoY
  FROM GIA_MS_RUN
 WHERE DIFERENCIAL = 1
HAVING count(*) > 0
