-- The adjustment lines of the GIA occurrences: lines above 0 of the
-- company's assessments of exactly the period; the later generation only
-- those whose code goes to the GIA and not to the DIEF. CHAVE_CR20 ties a
-- line to its CR20: the subitem, own-or-ST flag and texts (later
-- generation) or the line itself (earlier generation).
SELECT ID_APURACAO_ICMS_ITEM, CODIGO_SUBITEM, PROPRIA_OU_ST, VALOR, FLEGAL, OCORRENCIA,
       /*GIA0210(I)*/ CODIGO_SUBITEM || '|' || PROPRIA_OU_ST || '|' || FLEGAL || '|' || OCORRENCIA /*GIA0210(F)*/
       /*GIA_ANTERIOR(R) CAST(ID_APURACAO_ICMS_ITEM AS TEXT) GIA_ANTERIOR(R)*/ CHAVE_CR20
  FROM (SELECT I.ID_APURACAO_ICMS_ITEM, SUB.CODIGO_SUBITEM,
               CASE WHEN A.TIPO = 'S' THEN 1 ELSE 0 END PROPRIA_OU_ST,
               IFNULL(I.VALOR, 0) VALOR,
               CASE WHEN substr(SUB.CODIGO_SUBITEM, -2) = '99' THEN substr(trim(IFNULL(H.DESCRICAO, '')), 1, 100) ELSE '' END FLEGAL,
               CASE WHEN substr(SUB.CODIGO_SUBITEM, -2) = '99'
                    THEN substr(trim(IFNULL(H.DESCRICAO_FUNDAMENTACAO_LEGAL, '')), 1, 300) ELSE '' END OCORRENCIA
          FROM KORVA_FIS.APURACAO_ICMS A
          JOIN KORVA_FIS.APURACAO_ICMS_ITEM I ON I.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS
          JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
          JOIN (SELECT H2.ID_HISTORICO_ICMS,
                       substr('00000' || CASE WHEN CAST(replace(trim(H2.CODIGO_SUBITEM), ',', '.') AS REAL)
                                                   = CAST(CAST(replace(trim(H2.CODIGO_SUBITEM), ',', '.') AS REAL) AS INTEGER)
                                              THEN CAST(CAST(CAST(replace(trim(H2.CODIGO_SUBITEM), ',', '.') AS REAL) AS INTEGER) AS TEXT)
                                              ELSE replace(printf('%.2f', CAST(replace(trim(H2.CODIGO_SUBITEM), ',', '.') AS REAL)), '.', '')
                                         END, -5) CODIGO_SUBITEM
                  FROM KORVA_FIS.HISTORICO_ICMS H2) SUB ON SUB.ID_HISTORICO_ICMS = H.ID_HISTORICO_ICMS
         WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND A.DATA_INICIAL = :DATA_INICIAL AND A.DATA_FINAL = :DATA_FINAL
           AND IFNULL(I.VALOR, 0) > 0
           /*GIA0210(I)*/ AND IFNULL(H.EFD_GIA, 0) = 1 AND IFNULL(H.DIEF, 0) = 0 /*GIA0210(F)*/)
