-- Placeholder until the register's selection is written.
SELECT 'C400' AS REG WHERE 0 = 1
