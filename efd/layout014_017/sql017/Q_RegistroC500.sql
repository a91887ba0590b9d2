-- Placeholder until the register's selection is written.
SELECT 'C500' AS REG WHERE 0 = 1
