-- C160: the carriage of the bound exit note whose category goes to the book
-- and to C160: its other party, none when the note's CNPJ is the issuing
-- company's and the company is a carrier (its own shipment), its plate,
-- volumes and weights.
SELECT 'C160' REG,
       CASE WHEN IFNULL(KORVA.SO_NUMERO(N.CPF_CNPJ_DESTINATARIO), '')
                 = IFNULL((SELECT KORVA.SO_NUMERO(E.CGC) FROM KORVA_FIS.EMPRESA E
                            WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND E.RAMO_ATIVIDADE = 'TRAN'), '')
            THEN NULL ELSE CAST(N.ID_ENTIDADE_DEST AS TEXT) END COD_PART,
       N.PLACA VEIC_ID, N.QUANTIDADE_VOLUMES QTD_VOL, N.PESO_BRUTO PESO_BRT, N.PESO_LIQUIDO PESO_LIQ,
       N.UF_PLACA UF_ID
  FROM KORVA_NFE.NOTA_FISCAL N
  JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
 WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND N.TIPO_DOCUMENTO = 1
   AND C.EFD_REGISTROC160 = 1 AND C.LIVRO_FISCAL = 1
