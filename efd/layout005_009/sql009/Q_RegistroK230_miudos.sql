-- K230 of "009": the offal production orders of the period, as Q_RegistroK230
-- reads the others, from KORVA_FIS.PKG_BLOCO_K.PPL_K230_MIUDOS.
/*BASE Q_RegistroK230*/
/*REPLACE FONTE*/KORVA_FIS.PKG_BLOCO_K.PPL_K230_MIUDOS/*END*/
