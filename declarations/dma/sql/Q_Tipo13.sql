-- 13: per company registration, exits ("S") then entries ("E"): fixed
-- assets, material for use and other operations; every document of the
-- month gives its registration a line, even with zero amounts. Accounting
-- values summed with Nulls as 0; NULOS_DOCUMENTOS names each document whose
-- value a field sums was Null.
-- Read from DMA_TIPO13, its groups summed from Q_Tipo13Linhas.
SELECT :ANO ANO_REFERENCIA, :MES MES_REFERENCIA, IE INSCRICAO_ESTADUAL, STATUS, COMPRA_ATIVO_IMOBILIZADO,
       AQUISICAO_MATERIAL_USO, OUTRAS, NULOS_DOCUMENTOS
  FROM DMA_TIPO13
 ORDER BY IE, STATUS DESC
