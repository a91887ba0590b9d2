-- Placeholder until the register's selection is written.
SELECT 'C860' AS REG WHERE 0 = 1
