-- CR01: the period's first day, the server's time, the program's versions
-- as four digits (dots and commas removed).
SELECT strftime('%Y%m%d', :DATA_INICIAL) DATAGERACAO,
       strftime('%H%M%S', SYSDATE()) HORAGERACAO,
       CAST(NULLIF(replace(replace(trim(IFNULL(E.VERSAO_FRONT_END, '')), '.', ''), ',', ''), '') AS INTEGER) VERSAOFRONTEND,
       CAST(NULLIF(replace(replace(trim(IFNULL(E.VERSAO_PREF, '')), '.', ''), ',', ''), '') AS INTEGER) VERSAOPREF
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
