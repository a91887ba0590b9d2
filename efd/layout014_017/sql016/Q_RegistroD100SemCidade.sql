-- The documents D100 of "016" leaves out for want of their company's city:
-- of every situation, as D100 reads them.
/*REPLACE SITUACAO*//*END*/
