-- C170 of "015": the discount and every ICMS, ST, IPI, PIS and COFINS base,
-- rate and value truncated (two decimals; PIS and COFINS rates four), where
-- "016" leaves them to the writer's rounding.
/*REPLACE CORTE2*/TRUNC(/*END*/
/*REPLACE FIM2*/, 2)/*END*/
/*REPLACE CORTE4*/TRUNC(/*END*/
/*REPLACE FIM4*/, 4)/*END*/
