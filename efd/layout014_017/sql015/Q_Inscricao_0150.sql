-- 0150 of "015": a participant that is no legal entity takes a producer
-- registration on entries only, from its cattle producer's property whose
-- CNPJ is the entity's own as stored; exits and the suppliers of assets get
-- a blank.
/*REPLACE PRODUTOR*/CASE WHEN R.ORIGEM_NOTA = 'E' THEN
                  (SELECT PR.INSCRICAO_ESTADUAL
                     FROM KORVA_PEC.PECUARISTA PE
                     JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PECUARISTA = PE.ID_PECUARISTA
                    WHERE PE.ID_ENTIDADE = EN.ID_ENTIDADE AND PR.CPF_CNPJ = EN.CPF_CNPJ
                    LIMIT 1) END/*END*/
