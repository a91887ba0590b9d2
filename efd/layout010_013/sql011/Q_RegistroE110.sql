-- E110 of "011": the FEEF lines (origin 'F') are debit adjustments like any
-- other; nothing is a special debit.
/*REPLACE SEM_FEEF*//*END*/
/*REPLACE DEB_ESP_FUNDOS*/FALSE/*END*/
