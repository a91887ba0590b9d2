-- C141 of "010": a payable title with a supplier advance is one of the
-- others (its own due date and value).
/*REPLACE ADIANTAMENTO*/0/*END*/
