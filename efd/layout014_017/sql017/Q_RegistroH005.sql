-- H005: the inventory of the base date, its total VL_INV (the sum of the
-- H010 lines, summed in cents by the collection) and the motive 01 (end of
-- the period).
SELECT /*BEGIN DT_INV*/:DATA_BASE/*END DT_INV*/ DT_INV, :VL_INV VL_INV, '01' MOT_INV
