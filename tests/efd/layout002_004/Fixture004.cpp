/*
 * Builds a small ERP database for one company's January 2011 and drives the "004" layout against
 * it without any window. SetUp seeds companies, partners, notes and tax assessments, and estoque
 * adds the stock rows for tests that ask for them. params describes the January run, exporta
 * executes it and returns the written file as lines, and doRegistro narrows those lines to one
 * register. scratch reads the work table CLAUSULA_IN through the same connection the run was
 * given. The seeded figures depend on each other, so a changed amount usually has to be followed
 * through several tables.
 */
#include "Fixture004.h"

#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout004.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>

#include <db/Query.h>

#include <algorithm>

// Seeds near misses beside the rows of company 1 in January. Assessment 199 and the second
// accountant belong to 2010, and note 1003 belongs to company 3. Company 2 has the same CGC and
// state registration as company 1 but its own code. Note 1001 was issued on 2010-12-30 and entered
// on 2011-01-03, so its two dates fall in different periods. Doubled and outer blanks in names, as
// in 'Boa  Vista', are deliberate input; tidying them changes what the tests exercise.
void Fixture004::SetUp()
{
    // The base fixture goes first because the clock and the script below both work on the database
    // it provides.
    FrameworkFixture::SetUp();
    // Pins the ERP clock to a day after the period's end and after the assessment's closing on
    // 2011-02-08, so results do not depend on the day the tests run.
    erp::setClock(handle(), QDateTime(QDate(2011, 2, 15), QTime(9, 0)));
    // The totals of assessment 200 agree with its items: debits 1000 + 100 + 30 less credits 400 +
    // 80.5 + 20 give the balance of 629.5, and the deduction of 50 leaves 579.5 to pay. A reversed
    // credit (30) counts as a debit and a reversed debit (20) as a credit. For ST, 80 from note
    // 1002 plus the item of 10 gives 90. The IPI of 100 is that of the same note. Change an item
    // and its header together.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA.CONFIG_KORVA" (VALIDAR_INSCRICAO_ESTADUAL) VALUES (1);

INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE) VALUES
  (1, 'Campo Grande', 'MS', 5002704), (2, 'São Paulo', 'SP', 3550308), (3, 'Recife', 'PE', 2611606);
INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES
  ('79002-000', 1), ('79004-010', 1), ('01310-100', 2), ('50030-230', 3);

INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, FANTASIA, CGC, INSCRICAO_ESTADUAL, UF, TIPO_PESSOA,
  INSCRICAO_MUNICIPAL, CEP, ENDERECO, NUMERO, BAIRRO, TELEFONE, EMAIL, PERFIL_EFD) VALUES
  (1, 'Laticínios Boa Vista Ltda', 'Boa  Vista', '11.222.333/0001-81', '28.040.538-3', 'MS', 'J', '12345',
   '79002-000', 'Rua das  Flores', '100', 'Centro', '(67) 3321-4567', 'fiscal@boavista.com.br', NULL),
  (2, 'Laticínios Boa Vista Ltda', 'Boa Vista Filial', '11.222.333/0001-81', '28.040.538-3', 'MS', 'J', NULL,
   '79002-000', 'Rua B', '7', 'Centro', NULL, NULL, 'A'),
  (3, 'Outra Comercial S.A.', 'Outra', '44555666000172', '0012345670093', 'MG', 'J', NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_NOME, CONTADOR_CPF, CONTADOR_CRC, END_ESCRITORIO_CONTABIL, NUM_ESCRITORIO_CONTABIL,
  BAIRRO_ESCRITORIO_CONTABIL, FONE_ESCRITORIO_CONTABIL, CEP_ESCRITORIO_CONTABIL, CNPJ_ESCRITORIO_CONTABIL,
  COMPL_ESCRITORIO_CONTABIL, EMAIL_ESCRITORIO_CONTABIL) VALUES
  (1, 1, '2011-01-01', '2011-12-31', 'Maria  Souza', '123.456.789-09', 'MS-012345/O-5', 'Av. Afonso  Pena', '2000',
   'Centro', '(67) 3345-6789', '79004-010', '22.333.444/0001-81', 'Sala 5', 'contato@exata.com.br'),
  (2, 1, '2010-01-01', '2010-12-31', 'Antigo Contador', '529.982.247-25', 'MS-1', NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL);

INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF) VALUES
  (20, 'F20', 'Fornecedora Paulista Ltda', 'J', '33.444.555/0001-81', '110.042.490.114', 'SP'),
  (22, 'C22', 'Comercial Pernambucana Ltda', 'J', '55.666.777/0001-81', '0321418-40', 'PE');
INSERT INTO "KORVA_FIN.CLIENTE" (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (500, 22);

INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, LIVRO_FISCAL,
  EFD_REGISTRO0015, EFD_REGISTRO0150) VALUES (1, 'Compras', 1, 1, 1);
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, DESCRICAO, LIVRO_FISCAL, EFD_REGISTRO0015, EFD_REGISTRO0150)
  VALUES (1, 'Vendas', 1, 1, 1), (2, 'Remessas fora do livro', 0, 1, 1);

-- A purchase from SP, a sale to PE with ST and IPI, and a sale of company 3.
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, VALOR_TOTAL, ID_ENTIDADE_DEST, TIPO_DEST, NOME_DEST,
  CODIGO_PAIS_DEST, UF_DEST, CODIGO_MUNICIPIO_DEST, CPF_CNPJ_DESTINATARIO, INSCRICAO_ESTADUAL_DESTINATARIO,
  LOGRADOURO_DEST, NUMERO_DEST, BAIRRO_DEST) VALUES
  (1001, 1, 0, 1, 'N', '55', '1', '123', '2010-12-30', '2011-01-03', 'M', 500, 20, 'J', 'Fornecedora Paulista Ltda',
   1058, 'SP', 3550308, '33.444.555/0001-81', '110.042.490.114', 'Av. Paulista', '1500', 'Bela Vista'),
  (1002, 1, 1, 1, 'N', '55', '1', '4502', '2011-01-20', '2011-01-20', 'M', 1100, 22, 'J',
   '  Comercial Pernambucana Ltda ', 1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 'Rua da Aurora',
   '300', 'Boa Vista'),
  (1003, 3, 1, 1, 'N', '55', '1', '9', '2011-01-20', '2011-01-20', 'M', 50, 20, 'J', 'Fornecedora Paulista Ltda',
   1058, 'SP', 3550308, '33.444.555/0001-81', '110.042.490.114', 'Av. Paulista', '1500', 'Bela Vista');
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CFOP, CST_IPI, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST,
  BASE_CALCULO_IPI, VALOR_IPI) VALUES
  (1, 1001, '2101', '49', 0, 0, 0, 0),
  (2, 1002, '6401', '50', 17, 80, 1000, 100),
  (3, 1003, '6101', '50', 17, 5, 50, 5);

-- Histories: debit, credit, their reversals, a deduction and one of no type.
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO) VALUES
  (1, 'Outros débitos', 'D', 0), (2, 'Outros créditos', 'C', 0), (3, 'Estorno de crédito', 'C', 1),
  (4, 'Estorno de débito', 'D', 1), (5, 'Dedução  de incentivo', 'E', 0), (6, 'Sem tipo', 'X', 0);
INSERT INTO "KORVA_FIS.TABELA_OBRIGACAO_ICMS" (ID_TABELA_OBRIGACAO_ICMS, CODIGO_OBRIGACAO, DESCRICAO) VALUES
  (1, '000', 'ICMS a recolher'), (2, '002', 'ICMS ST');
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL, ANO, MES,
  VALOR_SAIDA, VALOR_ENTRADA, ESTORNO_CREDITO, ESTORNO_DEBITO, SALDO_CREDOR_PERIODO_ANTERIOR, SALDO_DEVEDOR,
  DEDUCAO, IMPOSTO_RECOLHER, SALDO_CREDOR_TRANSPORTAR, ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD,
  DATA_VENCIMENTO_RECOLHER, DATA_FECHAMENTO) VALUES
  (200, 1, 'P', '2011-01-01', '2011-01-31', 2011, 1, 1000, 400, 30, 20, 0, 629.5, 50, 579.5, 0, 1, '046-2',
   '2011-02-10', '2011-02-08'),
  (199, 1, 'P', '2010-12-01', '2010-12-31', 2010, 12, 777, 0, 0, 0, 0, 777, 0, 777, 0, 1, '046-2', '2011-01-10',
   '2011-01-08');
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR) VALUES
  (1, 200, 1, 100), (2, 200, 2, 80.5), (3, 200, 3, 30), (4, 200, 4, 20), (5, 200, 5, 50);
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ST" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF, VALOR_SAIDA, SALDO_DEVEDOR,
  IMPOSTO_RECOLHER, ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD, DATA_VENCIMENTO_RECOLHER) VALUES
  (1, 200, 'PE', 80, 90, 90, 2, '100048', '2011-02-09');
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ST_ITEM" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS,
  ID_HISTORICO_ICMS, VALOR) VALUES (1, 1, 200, 1, 10);
INSERT INTO "KORVA_FIS.APURACAO_IPI" (ID_APURACAO_IPI, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, VALOR_SAIDA,
  VALOR_ENTRADA, SALDO_DEVEDOR, IMPOSTO_RECOLHER) VALUES (200, 1, '2011-01-01', '2011-01-31', 100, 0, 100, 100);
)SQL"));
}

// Kept apart from SetUp, so a test without this call has no stock rows. Call it after SetUp, since
// its account, warehouses and movements refer to companies 1 and 2 seeded there.
void Fixture004::estoque()
{
    // Balances of company 1 at 2010-12-31: material 100 has 200 - 76.5433 = 123.4567, and 101 has
    // 10 in each of two warehouses, 20 in all. Material 200 has 1000 + 1000 - 500 = 1500, its
    // entries averaging (2000 + 2100) / 2000 = 2.05. Material 201 entered at value 0 but has a
    // market cost of 0.32, 202 nets to zero, and 300 sits in a family with IMPRIME_INVENTARIO 0.
    // Movement 12 is company 2's, and 13 is dated after the year's end.
    script(QStringLiteral(R"SQL(
-- The stock account H010 names.
INSERT INTO "KORVA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO, DESCRICAO, GRUPO,
  DATA_CADASTRO) VALUES (246, 1, '246', '246', 'Estoques', '01', '2009-01-01');
INSERT INTO "KORVA_MAT.FAMILIA" (CODIGO_FAMILIA, DESCRICAO, IMPRIME_INVENTARIO) VALUES
  (1, 'Produtos e insumos', 1), (2, 'Imobilizado', 0);
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA,
  CUSTO_MERCADO) VALUES
  (100, 'Leite pasteurizado', 'P', 'UN', 1, NULL), (101, 'Queijo minas', 'P', 'KG ', 1, NULL),
  (200, 'Leite cru', 'M', 'LT', 1, 1.9), (201, 'Garrafa 1 L', 'M', 'UN', 1, 0.32), (202, 'Fermento', 'M', 'KG', 1, 8),
  (300, 'Tanque', 'M', 'UN', 2, 9000);
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
  PRINCIPAL) VALUES
  ('1001', 1, 100, 'Leite Pasteurizado 1 L', 'UN', 1), ('1001CX', 3, 100, 'Leite Pasteurizado caixa', 'CX', 0),
  ('1002', 2, 101, 'Queijo Minas Frescal', 'KG', 1);
INSERT INTO "KORVA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES
  (11, 1, 'Expedição'), (12, 1, 'Insumos'), (13, 2, 'Filial');
INSERT INTO "KORVA_MAT.ESTOQUE" (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES
  (100, 11), (101, 11), (101, 12), (200, 12), (201, 12), (202, 12), (300, 12), (100, 13);
INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
  CODIGO_MATERIAL, DATA_SALDO, OPERACAO, ORIGEM, QUANTIDADE, VALOR_UNITARIO) VALUES
  (1, 1, 11, 100, '2010-12-10', 'E', 'P', 200, 2.80),
  (2, 1, 11, 100, '2010-12-20', 'S', 'V', 76.5433, NULL),
  (3, 1, 11, 101, '2010-12-10', 'E', 'P', 10, 21.50),
  (4, 1, 12, 101, '2010-12-10', 'E', 'P', 10, 21.50),
  (5, 1, 12, 200, '2010-12-03', 'E', 'C', 1000, 2.00),
  (6, 1, 12, 200, '2010-12-17', 'E', 'C', 1000, 2.10),
  (7, 1, 12, 200, '2010-12-28', 'S', 'R', 500, NULL),
  (8, 1, 12, 201, '2010-12-01', 'E', 'A', 1000, 0),
  (9, 1, 12, 202, '2010-12-01', 'E', 'C', 4, 8.5),
  (10, 1, 12, 202, '2010-12-15', 'S', 'R', 4, NULL),
  (11, 1, 12, 300, '2010-06-01', 'E', 'C', 1, 9000),
  (12, 2, 13, 100, '2010-12-10', 'E', 'P', 50, 2.80),
  (13, 1, 11, 100, '2011-01-05', 'E', 'P', 999, 3.10);
)SQL"));
}

// The period equals that of assessment 200. A test can alter the returned copy before passing it
// to exporta.
efd::EfdRunParams Fixture004::params(const QString& file) const
{
    efd::EfdRunParams p;
    p.codigoEmpresa = 1;
    // The company list holds codes as text and repeats codigoEmpresa; company 2 stays out although
    // it shares the CGC.
    p.empresas = {QStringLiteral("1")};
    p.dataInicial = QDate(2011, 1, 1);
    p.dataFinal = QDate(2011, 1, 31);
    p.caminhoArquivo = dir.file(file);
    return p;
}

// Runs the exporter class directly with the layout, bypassing the registry and the detail window.
// It asserts nothing itself; the caller judges the returned lines.
QStringList Fixture004::exporta(const efd::EfdRunParams& p)
{
    efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
    run.run();
    // Reads from the path in the parameters, so this must follow the run that writes there.
    return linhasCrLf(p.caminhoArquivo);
}

// Keeps file order and returns an empty list when the register is absent.
QStringList Fixture004::doRegistro(const QStringList& arquivo, const QString& reg)
{
    QStringList out;
    // Both bars are part of the match, so "E11" does not pick up a line starting with "|E110|".
    for (const QString& l : arquivo)
        if (l.startsWith(u'|' + reg + u'|'))
            out << l;
    return out;
}

// Gives each row stored under the key as "CARACTER|NUMERO", duplicates included.
QStringList Fixture004::scratch(int key)
{
    QStringList out;
    kdb::Query q(db(), QStringLiteral("SELECT CARACTER, NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"));
    q.setParam(QStringLiteral("CHAVE"), key);
    for (q.open(); !q.eof(); q.next())
        out << q.field(QStringLiteral("CARACTER")).asString() + u'|' + q.field(QStringLiteral("NUMERO")).asString();
    q.close();
    // The query has no ORDER BY, so sorting makes the list comparable. The order is textual: "|10"
    // comes before "|9".
    std::sort(out.begin(), out.end());
    return out;
}
