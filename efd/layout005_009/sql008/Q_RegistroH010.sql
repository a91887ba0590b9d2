-- H010 of "008": every item in the informant's own possession (IND_PROP 0,
-- no participant), one line per item.
/*REPLACE IND_PROP*/'0'/*END*/
/*REPLACE COD_PART*/NULL/*END*/
/*REPLACE PROPRIEDADE*//*END*/
/*REPLACE ORDEM_PROPRIEDADE*//*END*/
