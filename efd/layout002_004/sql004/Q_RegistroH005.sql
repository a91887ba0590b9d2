-- H005: the inventory at the period's end, VL_INV the sum of the H010 lines
-- written (summed in cents by the pre-pass).
SELECT :DATA_FINAL DT_INV, :VL_INV VL_INV
