-- CR05: the company's registration and CNPJ as digits (a CPF is
-- zero-filled by its field), the reference month and the previous credit
-- balance of the assessments inside the period, truncated to cents (0
-- without one); APURACOES_SALDO_NULO lists the assessments whose balance is
-- Null (summed as 0).
SELECT substr(replace(replace(trim(IFNULL(E.INSCRICAO_ESTADUAL, '')), '.', ''), '-', ''), 1, 12) IE,
       replace(replace(replace(trim(IFNULL(E.CGC, '')), '.', ''), '-', ''), '/', '') CGC,
       strftime('%Y%m', :DATA_INICIAL) REFGIA,
       /*GIA0210(I)*/
       (SELECT IFNULL(sum(A.SALDO_CREDOR_PERIODO_ANTERIOR), 0)
          FROM KORVA_FIS.APURACAO_ICMS A
         WHERE A.CODIGO_EMPRESA = E.CODIGO_EMPRESA
           AND A.DATA_INICIAL >= :DATA_INICIAL AND A.DATA_FINAL <= :DATA_FINAL)
       /*GIA0210(F)*/
       /*GIA_ANTERIOR(R) 0 GIA_ANTERIOR(R)*/
       SALDOCREDPERIODOANT,
       /*GIA0210(I)*/
       (SELECT group_concat(A.ID_APURACAO_ICMS, ' ')
          FROM KORVA_FIS.APURACAO_ICMS A
         WHERE A.CODIGO_EMPRESA = E.CODIGO_EMPRESA
           AND A.DATA_INICIAL >= :DATA_INICIAL AND A.DATA_FINAL <= :DATA_FINAL
           AND A.SALDO_CREDOR_PERIODO_ANTERIOR IS NULL)
       /*GIA0210(F)*/
       /*GIA_ANTERIOR(R) NULL GIA_ANTERIOR(R)*/
       APURACOES_SALDO_NULO,
       replace(replace(replace(trim(IFNULL(E.CGC, '')), '.', ''), '-', ''), '/', '') ORIGEMSOFTWARE
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
