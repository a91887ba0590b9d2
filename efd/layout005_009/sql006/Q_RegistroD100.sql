-- D100 of "006": an exit's CT-e key computed from its freight record
-- (KORVA_PEC.FRETE_CTRC of the transport note): the IBGE code of the
-- company's state, the record's issue date, the company, model 57, the
-- note's series, the CTRC number and the record's id.
/*REPLACE CHAVE_SAIDA*/(SELECT MAX(KORVA_NFE.CHAVE_ACESSO_CTE(KORVA.CODIGO_UF_IBGE(EF.UF), F.DATA_EMISSAO,
                                                          D.CODIGO_EMPRESA, 57, trim(D.SERIE), F.NUMERO_CTRC,
                                                          F.SEQUENCIAL_FRETE_CTRC))
                                 FROM KORVA_PEC.FRETE_CTRC F
                                 JOIN KORVA_FIS.EMPRESA EF ON EF.CODIGO_EMPRESA = D.CODIGO_EMPRESA
                                WHERE F.SEQUENCIAL_NOTA_SAIDA_FRETE = D.SEQUENCIAL_NOTA)/*END*/
