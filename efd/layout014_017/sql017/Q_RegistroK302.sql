-- K302 (under K300): the materials of Q_RegistroRETORNOS returned for the
-- joint tables, without DT_CONS and COD_INS_SUBST.
/*BASE Q_RegistroRETORNOS*/
/*REPLACE TABELAS*/AND IFNULL(T.PRODUCAO_CONJUNTA, 0) = 1/*END*/
/*REPLACE DT_CONS*//*END*/
/*REPLACE COLUNA_COD_INS_SUBST*//*END*/
