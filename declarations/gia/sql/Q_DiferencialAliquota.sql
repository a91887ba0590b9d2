-- MS record 04: incoming documents with a rate differential, the origin
-- states RS, SC, PR, SP, RJ and MG as group X, every other as group Y.
SELECT CAST(round(IFNULL(max(CASE WHEN X = 1 THEN ALIQUOTA END), 0) * 100) AS INTEGER) AliquotaX,
       CAST(round(IFNULL(max(CASE WHEN X = 0 THEN ALIQUOTA END), 0) * 100) AS INTEGER) AliquotaY,
       sum(CASE WHEN X = 1 THEN BASE ELSE 0 END) BaseCalculoX,
       sum(CASE WHEN X = 0 THEN BASE ELSE 0 END) BaseCalculoY,
       sum(CASE WHEN X = 1 THEN ICMS ELSE 0 END) ICMSApuradoX,
       sum(CASE WHEN X = 0 THEN ICMS ELSE 0 END) ICMSApuradoY
  FROM (SELECT CASE WHEN trim(N.UF) IN ('RS', 'SC', 'PR', 'SP', 'RJ', 'MG') THEN 1 ELSE 0 END X,
               IFNULL(N.DIFERENCIAL_ALIQUOTA_ICMS, 0) ALIQUOTA,
               IFNULL(N.BASE_CALCULO_DIFERENCIAL, 0) BASE,
               IFNULL(N.VALOR_ICMS_DIFERENCIAL, 0) ICMS
          FROM GIA_ENTRADA_RUN N
         WHERE N.CFOP_INT NOT IN (1602, 5602)
           /*GIA0210(I)*/ AND NOT (N.CFOP_INT = 5927 AND IFNULL(N.UF_EMPRESA, ' ') <> 'SP') /*GIA0210(F)*/
           /*GIA_ANTERIOR(R) AND N.CFOP_INT <> 5927 GIA_ANTERIOR(R)*/
           AND (IFNULL(N.BASE_CALCULO_DIFERENCIAL, 0) > 0 OR IFNULL(N.VALOR_ICMS_DIFERENCIAL, 0) > 0))
HAVING count(*) > 0
