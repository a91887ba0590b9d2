-- Source of the 0150 pass: the other party of the notes of the run's
-- companies in the period, neither cancelled nor voided, whose category goes
-- to the book and to 0150 (exits of the fiscal-printer categories left out);
-- entries dated by the later of their entry and issue dates, exits by their
-- issue date; and the suppliers of the CIAP goods' entries G130 names
-- (EFD_NOTA_CIAP), of whatever month. One row per participant, in
-- participant order, with the entity's customer code and its own
-- registration and state as Q_entidade gives them (IE_ENTIDADE, UF_ENTIDADE),
-- read once per distinct row.
WITH N AS (
  SELECT N.ID_ENTIDADE_DEST, N.NOME_DEST, N.CODIGO_PAIS_DEST, N.TIPO_DEST, N.CPF_CNPJ_DESTINATARIO,
         N.INSCRICAO_ESTADUAL_DESTINATARIO, N.CODIGO_MUNICIPIO_DEST, N.SUFRAMA_DEST, N.LOGRADOURO_DEST, N.NUMERO_DEST,
         N.UF_DEST, N.ORIGEM, N.BAIRRO_DEST
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA
   WHERE N.TIPO_DOCUMENTO = 0
     AND C.EFD_REGISTRO0150 = 1 AND C.LIVRO_FISCAL = 1
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND /*BEGIN DATA_ENTRADA*/max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO))/*END DATA_ENTRADA*/ BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     AND IFNULL(N.SITUACAO, '') NOT IN ('C', 'G')
  UNION ALL
  SELECT N.ID_ENTIDADE_DEST, N.NOME_DEST, N.CODIGO_PAIS_DEST, N.TIPO_DEST, N.CPF_CNPJ_DESTINATARIO,
         N.INSCRICAO_ESTADUAL_DESTINATARIO, N.CODIGO_MUNICIPIO_DEST, N.SUFRAMA_DEST, N.LOGRADOURO_DEST, N.NUMERO_DEST,
         N.UF_DEST, N.ORIGEM, N.BAIRRO_DEST
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
   WHERE N.TIPO_DOCUMENTO = 1
     AND C.EFD_REGISTRO0150 = 1 AND C.LIVRO_FISCAL = 1/*BEGIN SEM_ECF*/ AND IFNULL(C.EFD_REGISTROC400, 0) = 0/*END SEM_ECF*/
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     AND IFNULL(N.SITUACAO, '') NOT IN ('C', 'G')
  UNION ALL
  SELECT N.ID_ENTIDADE_DEST, N.NOME_DEST, N.CODIGO_PAIS_DEST, N.TIPO_DEST, N.CPF_CNPJ_DESTINATARIO,
         N.INSCRICAO_ESTADUAL_DESTINATARIO, N.CODIGO_MUNICIPIO_DEST, N.SUFRAMA_DEST, N.LOGRADOURO_DEST, N.NUMERO_DEST,
         N.UF_DEST, N.ORIGEM, N.BAIRRO_DEST
    FROM KORVA_NFE.NOTA_FISCAL N
   WHERE N.ID_NOTA_FISCAL IN (SELECT X.ID_NOTA_FISCAL FROM EFD_NOTA_CIAP X)
),
-- Each distinct row of stored values once, in the order it first comes:
-- equal stored values give equal texts, so P keeps the same rows in the same
-- order and formats each once.
R AS (
  SELECT DISTINCT * FROM N
),
P AS (
  SELECT DISTINCT
         N.ID_ENTIDADE_DEST COD_PART,
         substr(trim(N.NOME_DEST), 1, 100) NOME,
         LPAD(N.CODIGO_PAIS_DEST, 5, '0') COD_PAIS,
         CASE WHEN N.TIPO_DEST = 'J'
              THEN trim(replace(replace(replace(N.CPF_CNPJ_DESTINATARIO, '.', ''), '-', ''), '/', '')) END CNPJ,
         CASE WHEN N.TIPO_DEST = 'F'
              THEN trim(replace(replace(replace(N.CPF_CNPJ_DESTINATARIO, '.', ''), '-', ''), '/', '')) END CPF,
         CASE WHEN upper(trim(N.INSCRICAO_ESTADUAL_DESTINATARIO)) = 'ISENTO' THEN NULL
              WHEN N.TIPO_DEST = 'J' AND LPAD(N.CODIGO_PAIS_DEST, 5, '0') = '01058'
              THEN trim(replace(replace(replace(N.INSCRICAO_ESTADUAL_DESTINATARIO, '.', ''), '-', ''), '/', '')) END IE,
         CASE WHEN N.TIPO_DEST <> 'E' THEN LPAD(N.CODIGO_MUNICIPIO_DEST, 7, '0') END COD_MUN,
         CASE WHEN trim(IFNULL(N.SUFRAMA_DEST, '')) <> '' THEN LPAD(KORVA.SO_NUMERO(trim(N.SUFRAMA_DEST)), 9, '0') END SUFRAMA,
         trim(N.LOGRADOURO_DEST) "END",
         substr(N.NUMERO_DEST, 1, 10) NUM,
         N.TIPO_DEST TIPO,
         NULL COMPL,
         N.UF_DEST UF,
         N.ORIGEM ORIGEM,
         trim(N.BAIRRO_DEST) BAIRRO
    FROM R N
)
SELECT '0150' REG, P.*,
       (SELECT MIN(CL.CODIGO_CLIENTE) FROM KORVA_FIN.CLIENTE CL WHERE CL.ID_ENTIDADE = P.COD_PART) CODIGO_CLIENTE,
       CASE WHEN upper(trim(E.RG_INSCRICAO)) = 'ISENTO' THEN ''
            ELSE trim(replace(replace(replace(E.RG_INSCRICAO, '.', ''), '-', ''), '/', '')) END IE_ENTIDADE,
       E.UF UF_ENTIDADE
  FROM P
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.COD_PART
 ORDER BY P.COD_PART
