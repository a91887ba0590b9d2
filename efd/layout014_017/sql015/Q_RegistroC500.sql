-- C500 of "015": no exit document for a profile-B issuer, whatever its model.
/*REPLACE PERFIL*/IFNULL(S.IND_PERFIL, '') <> 'B'/*END*/
