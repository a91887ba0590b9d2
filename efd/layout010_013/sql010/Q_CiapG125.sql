-- G125 of "010": the appropriation of a good takes every instalment dated in
-- the period, active or not.
/*REPLACE APROPRIADAS*//*END*/
