-- H005: the inventory's date (the base date; the period's last day without
-- one) and VL_INV, the sum of the H010 lines written (summed in cents by the
-- pre-pass).
SELECT :DATA_BASE DT_INV, :VL_INV VL_INV
