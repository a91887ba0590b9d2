-- Placeholder until the register's selection is written.
SELECT 'C100' AS REG WHERE 0 = 1
