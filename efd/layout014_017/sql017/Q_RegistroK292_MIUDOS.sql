-- K292 (under each K291 co-product): the offal of Q_RegistroMIUDOS counted
-- by the lots of joint tables, the lots and weighings only of products with a
-- technical sheet, the manual entries of any table; no exit date (K292 has
-- none), in item order.
/*BASE Q_RegistroMIUDOS*/
/*REPLACE CONJUNTA*/AND IFNULL(T.PRODUCAO_CONJUNTA, 0) = 1/*END*/
/*REPLACE FICHA_LOTE*/
     AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = LE.CODIGO_PRODUTO)/*END*/
/*REPLACE FICHA_PESAGEM*/
     AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = W.CODIGO_PRODUTO)/*END*/
/*REPLACE CONJUNTA_LANCAMENTO*//*END*/
/*REPLACE DT_SAIDA*/NULL/*END*/
/*REPLACE ORDEM*//*END*/
