-- Company 1's stock at the end of 2010, the inventory of block H of the EFD
-- files of 2011 (base date 31/12/2010): December's purchases, production,
-- requisitions and sales in the dispatch warehouse (1) and the supplies
-- warehouse (2). The pasteurized milk and the fresh cheese are sold and the
-- raw milk and the bottles go to production in the first days of January,
-- so that the stock of the later years starts again from nothing.
--
-- At 31/12/2010, valued as the inventory values them:
--   1001 pasteurized milk    3 200 UN at the last production cost 2,72    8 704,00
--   1002 fresh cheese          420 KG at the last production cost 20,80   8 736,00
--   M200 raw milk            6 000 LT at the moving average 2,014815     12 088,89
--        (30 000 at 1,95, 28 000 to production, 25 000 at 2,02)
--   M201 plastic bottle      6 000 UN at the moving average 0,28          1 680,00
--                                                                        31 208,89

-- The principal product of each finished material.
UPDATE "KORVA_VEN.PRODUTO" SET PRINCIPAL = 1 WHERE CODIGO_PRODUTO IN ('1001', '1002');

INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_MATERIAL,
  CODIGO_ALMOXARIFADO, DATA_SALDO, OPERACAO, ORIGEM, QUANTIDADE, VALOR_UNITARIO) VALUES
  (201001, 1, 201, 2, '2010-12-01', 'E', 'C', 15000, 0.28),
  (201002, 1, 200, 2, '2010-12-06', 'E', 'C', 30000, 1.95),
  (201003, 1, 200, 2, '2010-12-08', 'S', 'R', 28000, NULL),
  (201004, 1, 100, 1, '2010-12-09', 'E', 'P', 27000, 2.65),
  (201005, 1, 101, 1, '2010-12-14', 'E', 'P', 900, 20.80),
  (201006, 1, 100, 1, '2010-12-15', 'S', 'V', 25500, NULL),
  (201007, 1, 201, 2, '2010-12-20', 'S', 'R', 9000, NULL),
  (201008, 1, 200, 2, '2010-12-20', 'E', 'C', 25000, 2.02),
  (201009, 1, 101, 1, '2010-12-22', 'S', 'V', 480, NULL),
  (201010, 1, 200, 2, '2010-12-27', 'S', 'R', 21000, NULL),
  (201011, 1, 100, 1, '2010-12-28', 'E', 'P', 18000, 2.72),
  (201012, 1, 100, 1, '2010-12-30', 'S', 'V', 16300, NULL),
  -- January 2011: the year-end stock leaves.
  (201101, 1, 200, 2, '2011-01-03', 'S', 'R', 6000, NULL),
  (201102, 1, 201, 2, '2011-01-03', 'S', 'R', 6000, NULL),
  (201103, 1, 100, 1, '2011-01-04', 'S', 'V', 3200, NULL),
  (201104, 1, 101, 1, '2011-01-10', 'S', 'V', 420, NULL);
