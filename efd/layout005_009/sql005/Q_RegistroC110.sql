-- C110 of "005": one line per document, its texts in text order joined by
-- "; ", so no document has two lines of one COD_INF.
/*REPLACE TEXTOS_DO_DOCUMENTO*/(SELECT POSICAO, ID_NOTA_FISCAL, group_concat(TXT, '; ') TXT
          FROM (SELECT POSICAO, ID_NOTA_FISCAL, TXT FROM TEXTOS ORDER BY POSICAO, TXT)
         GROUP BY POSICAO, ID_NOTA_FISCAL)/*END*/
