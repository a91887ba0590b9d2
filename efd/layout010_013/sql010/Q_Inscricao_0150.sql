-- 0150 of "010": a document's participant takes its CNPJ or CPF by the
-- entity's type alone, from the document's own row of the views (the
-- entity's when the row has none).
/*REPLACE CNPJ_POR_TAMANHO*//*END*/
/*REPLACE CPF_POR_TAMANHO*//*END*/
/*REPLACE DOCUMENTO_NOTA*/COALESCE(
                    (SELECT MAX(V.CPF_CNPJ) FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS V
                      WHERE R.ORIGEM_NOTA = 'E' AND V.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL),
                    (SELECT MAX(V.CPF_CNPJ) FROM KORVA_FIS.V_NOTA_SAIDA_ICMS V
                      WHERE R.ORIGEM_NOTA = 'S' AND V.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL),
                    EN.CPF_CNPJ)/*END*/
