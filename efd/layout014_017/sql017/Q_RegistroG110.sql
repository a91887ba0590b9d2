-- G110: one line when block G has G125 lines. SALDO_IN_ICMS sums the four
-- VL_IMOB values of the "SI" lines, SOM_PARC their VL_PARC_PASS; the exits
-- of the company group issued in the period (regular documents of C100,
-- C400, C500, D100 and D500): VL_TRIB_EXP the ICMS bases of the taxed items
-- plus the value of the export items (CFOP 7xxx), VL_TOTAL the value of
-- every item, both in cents; IND_PER_SAI their ratio to 8 decimals (0
-- without exits), ICMS_APROP SOM_PARC times that ratio. No other credits
-- (G126): SOM_ICMS_OC 0.
WITH G AS (
  SELECT round(IFNULL(SUM(CASE WHEN TIPO_MOV IN ('SI', 'CI')
                               THEN IFNULL(VL_IMOB_ICMS_OP, 0) + IFNULL(VL_IMOB_ICMS_ST, 0)
                                    + IFNULL(VL_IMOB_ICMS_FRT, 0) + IFNULL(VL_IMOB_ICMS_DIF, 0) END), 0), 2) SALDO,
         round(IFNULL(SUM(VL_PARC_PASS), 0), 2) SOM_PARC,
         COUNT(*) LINHAS
    FROM EFD_CIAP_G125
),
SAIDAS AS (
  SELECT round(IFNULL(SUM(CASE WHEN substr(S.CFOP, 1, 1) = '7' THEN IFNULL(S.VALOR_CONTABIL, S.TOTAL_ITEM)
                               WHEN S.VALOR_ICMS > 0 THEN S.BASE_CALCULO_ICMS ELSE 0 END), 0), 2) TRIB_EXP,
         round(IFNULL(SUM(IFNULL(S.VALOR_CONTABIL, S.TOTAL_ITEM)), 0), 2) TOTAL
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND S.DATA_EMISSAO >= :DATA_INICIAL AND S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
     AND S.REGISTRO_EFD IN ('C100', 'C400', 'C500', 'D100', 'D500')
     AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
),
INDICE AS (
  SELECT TRIB_EXP, TOTAL,
         CASE WHEN TOTAL > 0 THEN /*BEGIN INDICE*/round(min(TRIB_EXP / TOTAL, 1), 8)/*END INDICE*/ ELSE 0 END IND
    FROM SAIDAS
)
SELECT :DATA_INICIAL DT_INI,
       :DATA_FINAL DT_FIN,
       G.SALDO SALDO_IN_ICMS,
       G.SOM_PARC SOM_PARC,
       I.TRIB_EXP VL_TRIB_EXP,
       I.TOTAL VL_TOTAL,
       I.IND IND_PER_SAI,
       round(G.SOM_PARC * I.IND, 2) ICMS_APROP,
       0 SOM_ICMS_OC
  FROM G, INDICE I
 WHERE G.LINHAS > 0
