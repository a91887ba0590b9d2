-- C113 of "012": four sources, without the purchase entries of the cattle
-- settlement a complement entry belongs to.
/*REPLACE COMPLEMENTO*//*END*/
