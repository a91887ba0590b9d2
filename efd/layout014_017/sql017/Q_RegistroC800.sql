-- Placeholder until the register's selection is written.
SELECT 'C800' AS REG WHERE 0 = 1
