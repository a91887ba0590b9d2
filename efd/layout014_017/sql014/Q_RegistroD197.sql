-- D197 of "014": the FUNDERSUL adjustment under the code of Mato Grosso do Sul's table.
/*REPLACE FUNDERSUL*/'MS70000002'/*END*/
