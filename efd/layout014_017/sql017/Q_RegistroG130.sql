-- G130: under an entry of a good into CIAP ("SI", "IM", "IA", "MC"), the
-- entry documents of the good (its entry item, documents of C100, C400,
-- C500, D100 and D500), issued by third parties. Control columns after the
-- 9 fields: ID_NOTA_FISCAL and ID_ITEM_NOTA, and the G125 line's four
-- values passed on to G140.
SELECT DISTINCT '1' IND_EMIT,
       CAST(N.ID_ENTIDADE AS INTEGER) COD_PART,
       N.MODELO COD_MOD,
       substr(trim(N.SERIE), 1, 3) SERIE,
       CAST(KORVA.SO_NUMERO(N.NUMERO) AS INTEGER) NUM_DOC,
       NULLIF(trim(N.CHAVE), '') CHV_NFE_CTE,
       substr(N.DATA_EMISSAO, 1, 10) DT_DOC,
       NULL NUM_DA,
       N.ID_NOTA_FISCAL ID_NOTA_FISCAL,
       N.ID_ITEM_NOTA ID_ITEM_NOTA,
       :VL_IMOB_ICMS_OP VL_IMOB_ICMS_OP,
       :VL_IMOB_ICMS_ST VL_IMOB_ICMS_ST,
       :VL_IMOB_ICMS_FRT VL_IMOB_ICMS_FRT,
       :VL_IMOB_ICMS_DIF VL_IMOB_ICMS_DIF
  FROM KORVA_FIS.BEM B
  JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS N ON N.ID_ITEM_ENTRADA = B.ID_ITEM_ENTRADA
 WHERE B.ID_BEM = :ID_BEM
   AND :TIPO_MOV IN ('SI', 'IM', 'IA', 'MC')
   AND N.REGISTRO_EFD IN ('C100', 'C400', 'C500', 'D100', 'D500')
 ORDER BY N.ID_NOTA_FISCAL, N.ID_ITEM_NOTA
