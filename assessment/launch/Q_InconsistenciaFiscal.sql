-- The inconsistent documents of the ICMS/IPI assessment in a period, as the
-- database's inconsistency function gives them (in its order), for the whole
-- company group (P_CONSOLIDAR_EMPRESA_CNPJ = 1). Sections, both off unless
-- switched on: EMISSAO_NORMAL leaves out documents issued in a contingency
-- form, EMISSAO_CONTINGENCIA keeps only those.
SELECT TIPO, ORIGEM, CODIGO_EMPRESA, BLOCO_EFD, PDV, MODELO, ESPECIE, SERIE, DOCUMENTO,
       FORMA_EMISSAO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, SITUACAO, DESCRICAO_INCONSISTENCIA, APURACAO
  FROM KORVA_FIS.PKG_INCONSISTENCIA_FISCAL.PPL_INCONSISTENCIA_FISCAL(:P_CODIGO_EMPRESA, :P_DATA_INICIAL,
                                                                     :P_DATA_FINAL, :P_CONSOLIDAR_EMPRESA_CNPJ)
 WHERE APURACAO = 'ICMS/IPI'
/*EMISSAO_NORMAL(R)
   AND coalesce(FORMA_EMISSAO, ' ') NOT IN ('Contigencia', 'SCAN', 'DPEC', 'FS-DA')
EMISSAO_NORMAL(R)*/
/*EMISSAO_CONTINGENCIA(R)
   AND FORMA_EMISSAO IN ('Contigencia', 'SCAN', 'DPEC', 'FS-DA')
EMISSAO_CONTINGENCIA(R)*/
