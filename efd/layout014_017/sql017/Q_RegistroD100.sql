-- Placeholder until the register's selection is written.
SELECT 'D100' AS REG WHERE 0 = 1
