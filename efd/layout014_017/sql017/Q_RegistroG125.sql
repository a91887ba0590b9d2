-- G125: the lines of EFD_CIAP_G125 by good, its appropriation before its
-- exit. Control columns after the 10 fields: ID_BEM (G130).
SELECT COD_IND_BEM, DT_MOV, TIPO_MOV, VL_IMOB_ICMS_OP, VL_IMOB_ICMS_ST, VL_IMOB_ICMS_FRT, VL_IMOB_ICMS_DIF,
       NUM_PARC, VL_PARC_PASS, ID_BEM
  FROM EFD_CIAP_G125
 ORDER BY COD_IND_BEM, ORDEM, ID_BEM
