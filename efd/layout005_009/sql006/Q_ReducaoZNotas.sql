-- The Z reductions' documents in "006": those of the equipment's note
-- series, whatever equipment the exit note names.
/*REPLACE EQUIPAMENTO*/S.SERIE = RZ.SERIE_NOTA/*END*/
