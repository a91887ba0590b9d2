-- A row when no target path is given.
SELECT 1 WHERE trim(IFNULL(:CAMINHO_ARQUIVO, '')) = ''
