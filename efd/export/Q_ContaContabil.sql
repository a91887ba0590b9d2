-- The account given to the export window: its number and description.
SELECT CONTA, DESCRICAO FROM KORVA_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL = :CODIGO
