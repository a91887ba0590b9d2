-- 0100 of "006": the e-mail of the entity with the accountant's CPF only,
-- none taken from the accounting office.
/*REPLACE EMAIL_ESCRITORIO*/, NULL)/*END*/
