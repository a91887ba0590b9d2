-- The consumer notes block C writes (EFD_NOTA_CONSUMIDOR, filled once before
-- block 0: C300, C350 and the items of C321 and C370 read it), in a run whose
-- C100 query has a row (:COM_C100 1): the exits of the run's companies issued
-- in the period whose category goes to the book, not cancelled, with a sale
-- item (a CFOP of "5", a positive total); under C300 for profile "B" (Null:
-- "B") when the category goes to C300, under C350 for profile "A" when it
-- goes to C350.
INSERT INTO EFD_NOTA_CONSUMIDOR (ID_NOTA_FISCAL, REGISTRO)
WITH N AS (
  SELECT N.ID_NOTA_FISCAL, C.EFD_REGISTROC300, C.EFD_REGISTROC350,
         IFNULL((SELECT NULLIF(trim(E.PERFIL_EFD), '') FROM KORVA_FIS.EMPRESA E
                  WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA), 'B') PERFIL
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
   WHERE :COM_C100 = 1 AND N.TIPO_DOCUMENTO = 1 AND C.LIVRO_FISCAL = 1
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     AND IFNULL(N.SITUACAO, '') <> 'C'
     -- the items read only for a category that goes to C300 or C350
     AND CASE WHEN C.EFD_REGISTROC300 = 1 OR C.EFD_REGISTROC350 = 1
              THEN EXISTS (SELECT 1 FROM KORVA_NFE.ITEM_NOTA I
                            WHERE I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND I.TOTAL_ITEM > 0
                              AND substr(printf('%04d', CAST(replace(I.CFOP, '.', '') AS INTEGER)), 1, 1) = '5')
              ELSE 0 END
)
SELECT N.ID_NOTA_FISCAL, 'C300' FROM N WHERE N.EFD_REGISTROC300 = 1 AND N.PERFIL = 'B'
UNION ALL
SELECT N.ID_NOTA_FISCAL, 'C350' FROM N WHERE N.EFD_REGISTROC350 = 1 AND N.PERFIL = 'A'
