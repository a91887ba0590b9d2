-- 0100: the assessment's accountant and accounting office. No row when the
-- company has no postal code with a city: the run stops at its configuration check.
SELECT KORVA.RETIRA_ESPACOS(A.NOME_CONTADOR) NOME,
       LPAD(replace(replace(replace(replace(A.CPF_CONTADOR, '-', ''), '.', ''), '/', ''), ' ', ''), 11, '0') CPF,
       replace(replace(replace(replace(A.CRC_CONTADOR, '-', ''), '.', ''), '/', ''), ' ', '') CRC,
       CASE WHEN ES.TIPO_PESSOA = 'J'
            THEN replace(replace(replace(replace(ES.CPF_CNPJ, '-', ''), '.', ''), '/', ''), ' ', '') END CNPJ,
       substr(replace(replace(KORVA.RETIRA_ESPACOS(ES.CEP), '.', ''), '-', ''), 1, 8) CEP,
       KORVA.RETIRA_ESPACOS(ES.ENDERECO) "END",
       KORVA.RETIRA_ESPACOS(ES.NUMERO) NUM,
       KORVA.RETIRA_ESPACOS(ES.COMPLEMENTO) COMPL,
       KORVA.RETIRA_ESPACOS(ES.BAIRRO) BAIRRO,
       replace(replace(replace(replace(ES.TELEFONE, '-', ''), '(', ''), ')', ''), ' ', '') FONE,
       replace(replace(replace(replace(ES.FAX, '-', ''), '(', ''), ')', ''), ' ', '') FAX,
       substr(trim(COALESCE((SELECT C.E_MAIL
                               FROM KORVA_VEN.ENTIDADE C
                              WHERE KORVA.SO_NUMERO(C.CPF_CNPJ) = KORVA.SO_NUMERO(A.CPF_CONTADOR)
                                AND trim(IFNULL(C.E_MAIL, '')) <> ''
                              LIMIT 1)/*BEGIN EMAIL_ESCRITORIO*/, ES.E_MAIL)/*END EMAIL_ESCRITORIO*/), 1, 100) EMAIL,
       LPAD(COALESCE(CIE.CODIGO_IBGE, CIC.CODIGO_IBGE), 7, '0') COD_MUN
  FROM KORVA_FIS.APURACAO_ICMS A
  JOIN KORVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = A.CODIGO_EMPRESA
  JOIN KORVA_FIN.CEP CC ON CC.CEP = EM.CEP
  JOIN KORVA_FIN.CIDADE CIC ON CIC.CODIGO_CIDADE = CC.CODIGO_CIDADE
  LEFT JOIN KORVA_VEN.ENTIDADE ES ON ES.ID_ENTIDADE = A.ID_ENTIDADE_ESCRITORIO
  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = ES.CEP
  LEFT JOIN KORVA_FIN.CIDADE CIE ON CIE.CODIGO_CIDADE = CE.CODIGO_CIDADE
 WHERE A.ID_APURACAO_ICMS = :ID_APURACAO_ICMS
 LIMIT 1
