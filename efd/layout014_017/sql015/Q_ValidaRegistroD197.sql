-- The D197 check of "015": the adjustment code is the category's alone, so an
-- entry lacks it whatever its item says.
/*REPLACE AJUSTE_ITEM*//*END*/
