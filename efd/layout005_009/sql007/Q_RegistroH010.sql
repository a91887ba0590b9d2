-- H010 of "007": the layout's fixed account on every line; no account is
-- chosen in its window.
/*REPLACE COD_CTA*/'246'/*END*/
