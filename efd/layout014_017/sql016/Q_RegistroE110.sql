-- E110 of "016": no DIFAL adjustment or extra-assessment DIFAL parts, and
-- extra-assessment histories count as any other.
/*REPLACE PARTES_DIFAL*/0 AJUSTE_DIFAL, 0 EXTRA_DIFAL/*END*/
/*REPLACE EXTRA_APURACAO*/0 EXTRA,/*END*/
