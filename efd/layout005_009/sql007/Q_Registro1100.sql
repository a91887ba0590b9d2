-- 1100 of "007": the invoices by bill-of-lading date; the assessment's
-- switch for the endorsement date is not read.
/*REPLACE DATA_1100*/I.DATA_CONHECIMENTO/*END*/
