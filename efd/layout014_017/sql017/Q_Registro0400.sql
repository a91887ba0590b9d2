-- 0400: every COD_NAT that C170 writes: the CFOPs of the item lines of the
-- documents of EFD_NOTA_C100 that C170 takes (regular documents, items with
-- GERAREGISTROITEM 1 of the run's companies in the period, exits of model 65
-- and NF-e of the company's own issue left out),
-- with the description of the ERP's nature of operation. A CFOP without a
-- nature row keeps an empty DESCR_NAT (recorded by the writer). Each source
-- fills the code of a row only for a CFOP it has not given yet
-- (KORVA.PRIMEIRA_VEZ, tested after its other tests).
WITH CFOPS AS (
  SELECT KORVA.CODIGO_FIXO(N.CFOP, 4) CFOP
    FROM EFD_NOTA_C100 P
    JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS N ON N.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL AND P.FONTE = 'E'
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     -- the date as stored ("+" drops the column's numeric affinity: the bounds are not
     -- converted again on every row)
     AND +N.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND +N.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
     AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
     AND N.GERAREGISTROITEM = 1
     AND NOT (CAST(P.EMITENTE AS INTEGER) = 0 AND P.COD_MOD = '55')
     AND KORVA.PRIMEIRA_VEZ(1, N.CFOP)
  UNION
  SELECT KORVA.CODIGO_FIXO(S.CFOP, 4)
    FROM EFD_NOTA_C100 P
    JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S ON S.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL AND P.FONTE = 'S'
   WHERE S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND +S.DATA_EMISSAO >= :DATA_INICIAL AND +S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
     AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')/*BEGIN SEM_NFCE*/
     AND IFNULL(trim(S.MODELO), ' ') <> '65'/*END SEM_NFCE*/
     AND S.GERAREGISTROITEM = 1
     AND NOT (CAST(P.EMITENTE AS INTEGER) = 0 AND P.COD_MOD = '55')
     AND KORVA.PRIMEIRA_VEZ(2, S.CFOP)
)
SELECT C.CFOP COD_NAT, NT.NOME DESCR_NAT
  FROM CFOPS C
  LEFT JOIN KORVA_MAT.NATUREZA_OPERACAO NT ON NT.CODIGO_NATUREZA_OPERACAO = C.CFOP
 WHERE C.CFOP IS NOT NULL
 ORDER BY C.CFOP
