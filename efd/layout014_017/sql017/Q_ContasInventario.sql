-- The active accounts of the window's company or of the companies it is a
-- branch of, for the inventory's account; :CONTA Null lists them all.
SELECT CC.CONTA "Conta Contábil", CC.DESCRICAO "Descrição", CC.CODIGO_CONTA_CONTABIL CODIGO_CONTA_CONTABIL
  FROM KORVA_FIS.CONTA_CONTABIL CC
 WHERE CC.ATIVA = 1
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND (:CONTA IS NULL OR CC.CONTA = :CONTA)
 ORDER BY CC.CONTA
