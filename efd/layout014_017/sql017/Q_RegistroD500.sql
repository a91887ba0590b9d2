-- Placeholder until the register's selection is written.
SELECT 'D500' AS REG WHERE 0 = 1
