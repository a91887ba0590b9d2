-- 1010 (from no table): the indicators of 1100, 1400, 1601 and 1700 as the
-- run found their rows (:IND_EXP, :IND_VA, :IND_CART, :IND_FORM); every
-- other register of the block is not written, so its indicator is "N".
SELECT :IND_EXP IND_EXP, 'N' IND_CCRF, 'N' IND_COMB, 'N' IND_USINA, :IND_VA IND_VA, 'N' IND_EE,
       :IND_CART IND_CART, :IND_FORM IND_FORM, 'N' IND_AER, 'N' IND_GIAF1, 'N' IND_GIAF3, 'N' IND_GIAF4,
       'N' IND_REST_RESSARC_COMPL_ICMS
