-- The assessment book of the demo: 500 pages a book, a new book starting again
-- at page 2.
UPDATE "KORVA.CONFIG_KORVA" SET NUMERO_PAGINA_LIVRO_ENTRADA = 500, PAGINA_INICIAL_LIVRO_ENTRADA = 2;
