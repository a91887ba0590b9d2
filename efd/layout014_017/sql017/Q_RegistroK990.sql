-- K990: the block's line count, given by the run.
SELECT :QTD_LIN_K QTD_LIN_K
