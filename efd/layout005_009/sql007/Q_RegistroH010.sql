-- H010 of "007": the layout's fixed account "246" on every line, when the
-- run's companies have an account so classified up to the period's end (the
-- one 0500 declares), else none; no account is chosen in its window.
/*REPLACE COD_CTA*/(SELECT '246' WHERE EXISTS (
         SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL E
          WHERE trim(E.CLASSIFICACAO) = '246'
            AND E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
            AND date(COALESCE(E.DATA_CADASTRO, :DATA_FINAL)) <= date(:DATA_FINAL)))/*END*/
