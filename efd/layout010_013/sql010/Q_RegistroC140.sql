-- C140 of "010": a payable title with a supplier advance is one of the
-- others, with its own value.
/*REPLACE RAMO_ADIANTAMENTO*/2/*END*/
/*REPLACE VALOR_ADIANTAMENTO*/P.VALOR/*END*/
