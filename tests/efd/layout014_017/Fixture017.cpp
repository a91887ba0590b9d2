/*
 * Fills the test database with linked sample rows, runs the export on it and takes the written
 * file apart for the assertions. SetUp() lays the base data; estoque(), difalDeEntradas() and
 * historicosIcms() add rows that refer to it, so a test calls them after SetUp() and before
 * exporting. From there params() or comInventario() gives the parameters, exporta() runs and
 * returns the lines, and doBloco() or declarado() picks from them. The database connection and the
 * folder `dir` are shared by these steps: output files and test queries both land in that folder.
 * exportaApuracao() stands outside the class and works on whatever connection it is given.
 */
#include "Fixture017.h"

#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>

#include <db/Query.h>

#include <QFile>

// Runs before each test, so a change to a row here reaches all tests built on this fixture. Rows
// meant for a few tests belong in one of the adding methods further down.
void Fixture017::SetUp()
{
    // The base class goes first, because the clock and the script below work on the database it
    // provides.
    FrameworkFixture::SetUp();
    // A fixed clock keeps results from following the machine's date. 15/02/2023 lies after the end
    // of the period (31/01) and after the closing date of assessment 100 (10/02).
    erp::setClock(handle(), QDateTime(QDate(2023, 2, 15), QTime(9, 0)));
    // Ids tie the rows together: item 7001 of note 9001003 is the purchase behind good 1, and
    // since it was bought in November, January carries instalment 3 (November 1, December 2,
    // January 3). Several values are odd on purpose and should survive tidying: double spaces, a
    // "|" and a line break inside texts, unit 'XX' without a row of its own, two 'CX' factors (12
    // and 6) for material 1000, and observation id 3000123456, which is beyond 32 bits. Product
    // 101 has one renaming inside the period and one before it.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA.CONFIG_KORVA" (VALIDAR_INSCRICAO_ESTADUAL, INICIO_VIGENCIA_CODIGO_CEST) VALUES (1, '2017-10-01');

INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE) VALUES
  (1, 'Campo Grande', 'MS', 5002704), (2, 'São Paulo', 'SP', 3550308), (3, 'Recife', 'PE', 2611606);
INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES
  ('79002-000', 1), ('79004-010', 1), ('01310-100', 2), ('50030-230', 3);
INSERT INTO "KORVA_FIS.PAIS" (CODIGO_PAIS, NOME, CODIGO_BACEN) VALUES (1, 'Brasil', '1058');

INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, FANTASIA, CGC, INSCRICAO_ESTADUAL, UF, TIPO_PESSOA,
  INSCRICAO_MUNICIPAL, CEP, ENDERECO, NUMERO, BAIRRO, TELEFONE, EMAIL, PERFIL_EFD, GERAR_REGISTRO_C197) VALUES
  (1, 'Laticínios Boa Vista Ltda', 'Boa  Vista', '11222333000181', '28.040.538-3', 'MS', 'J', '12345',
   '79002-000', 'Rua das Flores', '100', 'Centro', '(67) 3321-4567', 'fiscal@boavista.com.br', 'A', 1),
  (2, 'Laticínios Boa Vista Ltda', 'Boa Vista Filial', '11222333000181', '28.040.538-3', 'MS', 'J', NULL,
   '79002-000', 'Rua B', '7', 'Centro', NULL, NULL, 'A', 1),
  (3, 'Outra Comercial S.A.', 'Outra', '44555666000172', '0012345670093', 'MG', 'J', NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0);
INSERT INTO "KORVA_FIS.SUBSTITUTO_TRIBUTARIO" (CODIGO_EMPRESA, UF, INSCRICAO_ESTADUAL) VALUES
  (1, 'PE', '18.1.001.0000004-9');

INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF, CEP, ENDERECO,
  NUMERO, COMPLEMENTO, BAIRRO, TELEFONE, E_MAIL, CODIGO_PAIS) VALUES
  (10, 'Contabilidade Exata Ltda', 'J', '22.333.444/0001-81', NULL, 'MS', '79004-010', 'Av. Afonso  Pena', '2000',
   'Sala 5', 'Centro', '(67) 3345-6789', 'contato@exata.com.br', 1),
  (11, 'Maria Souza', 'F', '123.456.789-09', NULL, 'MS', '79002-000', NULL, NULL, NULL, NULL, NULL,
   'maria@exata.com.br', 1),
  (20, 'Fornecedora Paulista Ltda', 'J', '33.444.555/0001-81', '110.042.490.114', 'SP', '01310-100',
   'Av. Paulista', '1500', NULL, 'Bela Vista', NULL, NULL, 1),
  (21, 'João da Silva | Filho', 'F', '529.982.247-25', NULL, 'MS', '79002-000', 'Rua A
Bloco 2', '12345678901', NULL, 'Jardim', NULL, NULL, 1),
  (22, 'Comercial Pernambucana de Alimentos e Bebidas do Nordeste Ltda EPP', 'J', '55.666.777/0001-81',
   '0321418-40', 'PE', '50030-230', 'Rua da Aurora', '300', NULL, 'Boa Vista', NULL, NULL, 1),
  (23, 'Distribuidora Errada Ltda', 'J', '66.777.888/0001-81', '28.040.538-4', 'MS', '79002-000', 'Rua C', '9',
   NULL, 'Centro', NULL, NULL, 1),
  (24, 'Cliente Cancelado Ltda', 'J', '77.888.999/0001-81', 'ISENTO', 'MS', '79002-000', 'Rua D', '1',
   NULL, 'Centro', NULL, NULL, 1);
INSERT INTO "KORVA_FIN.CLIENTE" (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (500, 21);

INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL, ANO, MES,
  NOME_CONTADOR, CPF_CONTADOR, CRC_CONTADOR, ID_ENTIDADE_ESCRITORIO, ATIVIDADE_PREPONDERANTE, EFD_CLAS_ESTAB_IND,
  USUARIO_FECHAMENTO, DATA_FECHAMENTO) VALUES
  (100, 1, 'P', '2023-01-01', '2023-01-31', 2023, 1, 'Maria  Souza', '123.456.789-09', 'MS-012345/O-5', 10, 0, '1',
   'FISCAL', '2023-02-10');

INSERT INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES
  ('UN', 'Unidade'), ('CX', 'Caixa com 12'), ('KG', 'Quilograma'), ('PC', 'Peça');
INSERT INTO "KORVA_FIS.TIPO_ITEM_EFD" (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES
  (1, '00', 'Mercadoria para Revenda'), (4, '04', 'Produto Acabado'), (8, '08', 'Ativo Imobilizado');
INSERT INTO "KORVA_FIS.CLASSIFICACAO_FISCAL" (CODIGO_CLASSIFICACAO_FISCAL, NCM, CEST, DESCRICAO) VALUES
  (1, '0401.10.10', '17.016.00', 'Leite UHT'), (2, '8418.50.90', NULL, 'Câmaras frigoríficas');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD,
  CODIGO_CLASSIFICACAO_FISCAL, ALIQUOTA_ICMS_INTERNA, DATA_CADASTRO) VALUES
  (1000, 'Leite UHT Integral 1L', 'P', 'UN', 4, 1, 17, '2022-05-01'),
  (2000, 'Embalagem cartonada', 'M', 'UN', 1, NULL, NULL, '2021-01-01'),
  (3000, 'Detergente neutro', 'M', 'UN', NULL, NULL, NULL, '2021-01-01'),
  (4000, 'Fita adesiva', 'M', 'PC', 1, NULL, NULL, '2021-01-01'),
  (5000, 'Câmara fria', 'M', 'UN', 8, 2, NULL, '2022-11-20');
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CODIGO_BARRA,
  CODIGO_UNIDADE_MEDIDA, CODIGO_CLASSIFICACAO_FISCAL, DATA_CADASTRO) VALUES
  ('101', 1, 1000, 'Leite UHT Integral 1L', '7891234567895', 'UN', 1, '2022-05-01');
INSERT INTO "KORVA_MAT.CONVERSAO_UNIDADE" (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) VALUES
  (1000, 'CX', 12), (1000, 'CX', 6);
INSERT INTO "KORVA.PARAMETRO_LOG" (ID_PARAMETRO_LOG, TABELA, CAMPO, CHAVE, VALOR_ANTERIOR, VALOR_NOVO, DATA) VALUES
  (1, 'KORVA_VEN.PRODUTO', 'DESCRICAO', '101', 'Leite Integral 1L', 'Leite UHT Integral 1L', '2023-01-12 10:30:00'),
  (2, 'KORVA_VEN.PRODUTO', 'DESCRICAO', '101', 'Leite', 'Leite Integral 1L', '2022-12-01 08:00:00');
INSERT INTO "KORVA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
  ('1101', 'Compra para industrialização'), ('1551', 'Compra de bem para o ativo imobilizado'),
  ('1556', 'Compra de material para uso ou consumo'), ('5101', 'Venda de produção do estabelecimento'),
  ('6101', 'Venda de produção do estabelecimento');
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, CODIGO_AJUSTE_DIF_ALIQUOTA) VALUES
  (1, 'Compras', NULL);
INSERT INTO "KORVA_FIN.PDV" (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA) VALUES (1, 1, 'ECF1');

-- Entries: a purchase from SP (two items, one without NCM), a purchase of
-- the branch from a supplier whose registration fails, the CIAP good's
-- purchase of November and a note of company 3 (another group).
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA,
  ID_ITEM_ENTRADA, MODELO, SERIE, NUMERO, COD_SIT, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD,
  GERAREGISTROITEM, ID_ENTIDADE, OBSERVACOES, OBSERVACOES_LIVROS, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO,
  UNIDADE_MEDIDA, NCM, GTIN, CFOP, ALIQUOTA_ICMS, ALIQUOTA_ICMS_ST, DIFERENCIAL_ALIQUOTA_ICMS, ID_CATEGORIA) VALUES
  (1, 9001001, 501, 1, NULL, '55', '1', '123', '00', '2023-01-04', '2023-01-05 14:00:00', 'SP', 'C100', 1, 20,
   'Pedido 77', 'S', NULL, 2000, 'Embalagem', 'KG', '4819.10.00', 'SEM GTIN', '1101', 12, 0, 0, 1),
  (1, 9001001, 501, 2, NULL, '55', '1', '123', '00', '2023-01-04', '2023-01-05 14:00:00', 'SP', 'C100', 1, 20,
   'Pedido 77', 'S', NULL, 4000, 'Fita', 'PC', NULL, NULL, '1556', 0, 0, 4, 1),
  (2, 9001002, 502, 1, NULL, '55', '3', '88', '00', '2023-01-10', '2023-01-10', 'MS', 'C100', 1, 23,
   NULL, NULL, NULL, 3000, 'Detergente', 'XX', NULL, NULL, '1556', 17, 0, 0, 1),
  (1, 9001003, 503, 1, 7001, '55', '1', '900', '00', '2022-11-18', '2022-11-20', 'SP', 'C100', 1, 20,
   NULL, NULL, NULL, 5000, 'Câmara fria', 'UN', '8418.50.90', NULL, '1551', 12, 0, 0, 1),
  (3, 9001004, 504, 1, NULL, '55', '1', '5', '00', '2023-01-10', '2023-01-10', 'MG', 'C100', 1, 24,
   'Outro grupo', NULL, NULL, 3000, 'Detergente', 'UN', NULL, NULL, '1556', 18, 0, 0, 1);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS" (SEQUENCIAL_NOTA_ENTRADA, DOCUMENTO) VALUES (502, '77');
INSERT INTO "KORVA_FIS.OBSERVACAO_LIVRO" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES
  (3000123456, 9001001, 'ICMS diferido conforme
Decreto 1.234');

-- Exits: a sale in boxes to a person, an interstate sale with ST to PE,
-- a cancelled note and a fiscal-printer note of a series without equipment.
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, DATA_EMISSAO, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, OBSERVACOES,
  CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, NCM, GTIN, CFOP, ALIQUOTA_ICMS, ALIQUOTA_ICMS_ST) VALUES
  (1, 9002001, 601, 1, '55', '1', '4501', '00', '2023-01-15 16:20:00', 'MS', 'C100', 1, 21, 'Entrega  na portaria',
   '101', 1000, 'Leite UHT cx', 'CX', '04011010', '17891234567892', '5101', 17, 0),
  (1, 9002002, 602, 1, '55', '1', '4502', '00', '2023-01-20', 'PE', 'C100', 1, 22, NULL,
   '101', 1000, 'Leite UHT', 'UN', '04011010', NULL, '6101', 12, 10),
  (1, 9002003, 603, 1, '55', '1', '4503', '02', '2023-01-21', 'MS', 'C100', 1, 24, 'Cancelada',
   '101', 1000, 'Leite UHT', 'UN', '04011010', NULL, '5101', 17, 0),
  (2, 9002004, 604, 1, '2D', 'ECF9', '77', '00', '2023-01-22', 'MS', 'C400', 1, NULL, NULL,
   '101', 1000, 'Leite UHT', 'UN', '04011010', NULL, '5101', 17, 0);

-- The CIAP good: bought in November, instalment 3 in January.
INSERT INTO "KORVA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO, DESCRICAO,
  GRUPO, ATIVA, DATA_CADASTRO) VALUES
  (49, 1, '1230', '1.2.3', 'Imobilizado', '01', 1, '2020-01-01'),
  (50, 1, '1231', '1.2.3.01', 'Máquinas  e equipamentos', '01', 1, '2020-01-01');
INSERT INTO "KORVA_FIS.CATEGORIA_BEM" (ID_CATEGORIA_BEM, DESCRICAO, CODIGO_CONTA_AQUISICAO) VALUES (1, 'Máquinas', 50);
INSERT INTO "KORVA_GER.OBJETO_CUSTO" (ID_OBJETO_CUSTO, CODIGO, DESCRICAO, ATIVO, DATA_CADASTRO) VALUES
  (1, 'CC-EXP', 'Expedição', 1, '2021-03-01');
INSERT INTO "KORVA_FIS.BEM" (ID_BEM, CODIGO_EMPRESA, CODIGO_BEM, DESCRICAO, ID_CATEGORIA_BEM, ID_ITEM_ENTRADA,
  ID_OBJETO_CUSTO, OBSERVACAO_LOCALIZACAO, VIDA_UTIL, DATA_AQUISICAO) VALUES
  (1, 1, 'BEM-0001', 'Câmara fria 20m3', 1, 7001, 1, 'Expedição', 10, '2022-11-20');
INSERT INTO "KORVA_FIS.CONTA_CORRENTE_CIAP" (ID_CONTA_CORRENTE_CIAP, ID_BEM, CODIGO_EMPRESA, DATA_MOVIMENTO,
  TIPO_MOVIMENTO, NUMERO_PARCELA, VALOR_PARCELA) VALUES (1, 1, 1, '2023-01-31', 'P', 3, 150);
)SQL"));
}

// Company and dates repeat those stored in assessment 100; change them together. The path lies in
// `dir`, a member of the fixture, and gtest builds a new fixture for each test, so equal file
// names in two tests do not collide. Fields not set here keep the defaults of ExportacaoEFDParams,
// and comInventario() builds on that.
efd::ExportacaoEFDParams Fixture017::params(const QString& file) const
{
    efd::ExportacaoEFDParams p;
    p.codigoEmpresa = 1;
    p.idApuracaoIcms = 100;
    p.dataInicial = QDate(2023, 1, 1);
    p.dataFinal = QDate(2023, 1, 31);
    p.caminhoArquivo = dir.file(file);
    return p;
}

// The figures are picked so that the ways of valuing stock give different results. Material 2000
// enters as 3 at 0.10 and 3 at 0.20, which is 0.90 over 6, or 0.15 on average. Material 1000 costs
// 4.10 in one company and 4.30 in the other, 4.20 over both lots of 10, against 4.5 in the price
// table. The exit of 4 on 10/01/2023 falls after the base date 31/12/2022: warehouse 1 holds 10 at
// that date and 6 later.
void Fixture017::estoque()
{
    // The UPDATE statements change materials inserted by SetUp(), and warehouse 3 points to its
    // entity 20. On an empty database the updates would match no row and raise no error, leaving
    // the materials without a family.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_MAT.FAMILIA" (CODIGO_FAMILIA, DESCRICAO, IMPRIME_INVENTARIO) VALUES
  (1, 'Acabados', 1), (2, 'Insumos', 1), (3, 'Limpeza', 0);
UPDATE "KORVA_MAT.MATERIAL" SET CODIGO_FAMILIA = 1 WHERE CODIGO_MATERIAL = 1000;
UPDATE "KORVA_MAT.MATERIAL" SET CODIGO_FAMILIA = 2 WHERE CODIGO_MATERIAL IN (2000, 4000);
UPDATE "KORVA_MAT.MATERIAL" SET CODIGO_FAMILIA = 3 WHERE CODIGO_MATERIAL = 3000;
UPDATE "KORVA_MAT.MATERIAL" SET CUSTO_MERCADO = 0.333333 WHERE CODIGO_MATERIAL = 4000;
INSERT INTO "KORVA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, TERCEIROS,
  ID_ENTIDADE_RELACIONADA) VALUES
  (1, 1, 'Expedição', 0, NULL), (2, 2, 'Filial', 0, NULL), (3, 1, 'Consignado', 2, 20);
INSERT INTO "KORVA_MAT.ESTOQUE" (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES
  (1000, 1), (1000, 2), (1000, 3), (2000, 1), (3000, 1), (4000, 1);
INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_MATERIAL,
  CODIGO_ALMOXARIFADO, DATA_SALDO, OPERACAO, ORIGEM, QUANTIDADE, VALOR_UNITARIO) VALUES
  (1, 1, 2000, 1, '2022-12-01', 'E', 'C', 3, 0.10),
  (2, 1, 2000, 1, '2022-12-02', 'E', 'C', 3, 0.20),
  (3, 1, 4000, 1, '2022-12-03', 'E', 'A', 1, NULL),
  (4, 1, 1000, 1, '2022-12-05', 'E', 'P', 10, 4.10),
  (5, 2, 1000, 2, '2022-12-06', 'E', 'P', 10, 4.30),
  (6, 1, 1000, 3, '2022-12-07', 'E', 'C', 5, 4.00),
  (7, 1, 3000, 1, '2022-12-08', 'E', 'C', 40, 1.00),
  (8, 1, 1000, 1, '2023-01-10', 'S', 'V', 4, NULL);
INSERT INTO "KORVA_VEN.TABELA_PRECO" (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CANCELADO) VALUES
  (1, 10, 'Estoque 2022', 0), (2, 11, 'Cancelada', 1);
INSERT INTO "KORVA_VEN.TABELA_PRECO_ITEM" (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, DATA_VIGENCIA, PRECO) VALUES
  (1, 1, '2022-11-01', 4.5);
INSERT INTO "KORVA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO, DESCRICAO,
  GRUPO, ATIVA, DATA_CADASTRO) VALUES
  (51, 1, '1141', '1.1.4.01', 'Estoques', '01', 1, '2020-01-01');
)SQL"));
}

// Account 51 and the price table exist once estoque() has run, so a test calls that first.
efd::ExportacaoEFDParams Fixture017::comInventario(const QString& file, int custo) const
{
    efd::ExportacaoEFDParams p = params(file);
    p.geraBlocoH = true;
    p.dataBase = QDate(2022, 12, 31);
    p.valorUnitario = custo;
    // A price table is named for `custo` 2 and left at 0 for other values. The 1 is the table's
    // SEQUENCIAL_TABELA_PRECO, not its NUMERO_TABELA, which is 10; its one item prices product 1
    // at 4.5.
    p.sequencialTabelaPreco = custo == 2 ? 1 : 0;
    p.contaContabil = 51;
    return p;
}

QStringList Fixture017::exporta(const efd::ExportacaoEFDParams& p)
{
    return exporta(efd::layout017(), p);
}

// The overload without a layout ends up here too. An exception from the run passes on to the test,
// and no lines are read then.
QStringList Fixture017::exporta(const efd::LayoutDef& layout, const efd::ExportacaoEFDParams& p)
{
    // Declared before the run, so the scripted dialogs are in place from its construction and are
    // removed after it is gone.
    dialogs::ScopedScriptedDialogs d;
    efd::ExportacaoEFD run(db(), layout, p);
    run.run();
    // A file that is missing or cannot be read comes back as an empty list, so a test that only
    // checks for absent lines should also check for one that must be there.
    return lines(p.caminhoArquivo);
}

// The folder handed to patched() is the one consultaDeTeste() writes to, which is how a test's own
// query takes part in the run. Write the queries before exporting with this layout.
efd::LayoutDef Fixture017::leiauteDeTeste() const
{
    return efd::layout017().patched(QStringLiteral("900"), dir.path());
}

// The file is named after the component, so "Q_entidade" becomes Q_entidade.sql, and the bytes are
// written unchanged. WriteOnly truncates, so a second call for the same component replaces the
// first query.
void Fixture017::consultaDeTeste(const QString& component, const QByteArray& sql)
{
    QFile f(dir.file(component + QStringLiteral(".sql")));
    // An ASSERT needs a function returning void, and it ends this helper but not the test that
    // called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.fileName().toStdString();
    f.write(sql);
}

int Fixture017::camposDaTabela(const QString& reg)
{
    // Static, so the table is built on the first call and reused later; the pointer from find() is
    // used while the table is still alive.
    static const efd::FieldTable tabela = efd::layout017().fields;
    const efd::RegisterFields* r = tabela.find(reg);
    // -1 keeps a register without a table apart from one whose table is empty, which would give 0.
    return r ? r->size() : -1;
}

// Compares the character after the leading bar and keeps the file's order. "|C100|0|" belongs to
// 'C', while "|9900|C100|7|" belongs to '9', although it speaks of C100. The size is tested first,
// so a line with a lone "|" is not indexed past its end.
QStringList Fixture017::doBloco(const QStringList& arquivo, QChar bloco)
{
    QStringList out;
    for (const QString& l : arquivo)
        if (l.size() > 1 && l[0] == u'|' && l[1] == bloco)
            out << l;
    return out;
}

// Splitting "|9900|C100|7|" at the bars gives an empty part 0, then "9900", "C100" and "7", so the
// count is part 3. The bar after `reg` in the prefix demands the whole code: "C10" does not find
// the C100 line. The first match wins, and a count that is not a number also gives 0.
int Fixture017::declarado(const QStringList& arquivo, const QString& reg)
{
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|9900|") + reg + u'|'))
            return l.section(u'|', 3, 3).toInt();
    return 0;
}

// Skipping empty parts removes the piece after the final CR LF, but also blank lines in the
// middle, so a test looking for those has to read the raw bytes. A lone LF does not split a line.
QStringList Fixture017::lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Windows-1252 read back as Latin-1 is exact for the letters the fixture uses.
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Reads through db(), the connection exporta() runs on, because scratch rows are not visible from
// another connection.
QStringList Fixture017::scratch(int key)
{
    kdb::Query q(db(), QStringLiteral("SELECT CARACTER, NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"));
    q.setParam(QStringLiteral("CHAVE"), key);
    QStringList out;
    // A row with 'I' and 23 becomes "I|23". A null number leaves nothing after the bar, and
    // toLongLong() keeps ids beyond 32 bits whole.
    for (q.open(); !q.eof(); q.next())
        out << q.value(0).toString() + u'|' + (q.value(1).isNull() ? QString() : QString::number(q.value(1).toLongLong()));
    // The query has no ORDER BY, so sorting makes the result comparable with a fixed list. The
    // order is that of text: "I|23" comes before "I|3", and expected lists must follow it.
    out.sort();
    return out;
}

// The stored amounts do not follow from value and rate: 500 at 6% would be 30.00 and not 30.129,
// and 400 at 6% would be 24.00 and not 20, so a test can tell a stored amount from a recomputed
// one. The two items of note 901 add up to 50.129, which rounds to 50.13 but cuts to 50.12. The
// second item's code has spaces around it, so it joins the first only once trimmed.
void Fixture017::difalDeEntradas()
{
    // The rows lean on entity 20, material 3000 and category 1 of SetUp(). Situation '02' is what
    // marks note 902 as cancelled, the same code as the cancelled sale there.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE,
  CODIGO_MATERIAL, CFOP, VALOR_CONTABIL, DIFERENCIAL_ALIQUOTA_ICMS, VALOR_ICMS_DIFERENCIAL, COD_AJUSTE_DIFAL,
  ID_CATEGORIA) VALUES
  (1, 9105001, 901, 1, '55', '1', '71', '00', '2023-01-10', '2023-01-11', 'SP', 'C100', 1, 20, 3000, '2556', 500,
   6, 30.129, 'MS70000001', 1),
  (1, 9105001, 901, 2, '55', '1', '71', '00', '2023-01-10', '2023-01-11', 'SP', 'C100', 1, 20, 3000, '2556', 400,
   6, 20, ' MS70000001 ', 1),
  (1, 9105002, 902, 1, '55', '1', '72', '02', '2023-01-10', '2023-01-11', 'SP', 'C100', 1, 20, 3000, '2556', 500,
   6, 99, 'MS70000001', 1),
  (2, 9105003, 903, 1, '55', '1', '73', '00', '2023-01-10', '2023-01-11', 'SP', 'C100', 1, 20, 3000, '2556', 500,
   6, 77, 'MS70000001', 1);
)SQL"));
}

// These are catalogue rows alone: nothing is posted to assessment 100, so a test adds the entries
// that refer to them. TIPO is 'D', 'C' or 'E', with separate flags for a reversal (history 3) and
// for amounts outside the assessment (5, 6 and 7). An obligation's id is not its code: id 4
// carries '003' and id 8 carries '006', so entries must use the id.
void Fixture017::historicosIcms()
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO, EXTRA_APURACAO, EFD_GIA) VALUES
  (1, 'Outros débitos', 'D', 0, 0, 1), (2, 'Outros créditos', 'C', 0, 0, 1), (3, 'Estorno de créditos', 'C', 1, 0, 1),
  (4, 'Dedução de incentivo', 'E', 0, 0, 1), (5, 'Recolhimento extra-apuração', 'D', 0, 1, 1),
  (6, 'Contribuição ao FEEF', 'D', 0, 1, 1), (7, 'Contribuição ao FUNDERSUL', 'D', 0, 1, 1),
  (8, 'Crédito presumido', 'C', 0, 0, 1), (9, 'Devolução de FEEF', 'C', 0, 0, 1);
INSERT INTO "KORVA_FIS.TABELA_OBRIGACAO_ICMS" (ID_TABELA_OBRIGACAO_ICMS, CODIGO_OBRIGACAO, DESCRICAO) VALUES
  (1, '000', 'ICMS a recolher'), (3, '002', 'ICMS ST pelas saídas'), (4, '003', 'DIFAL'),
  (6, '090', 'Outras obrigações'), (8, '006', 'FCP');
)SQL"));
}

// Company and period come from the assessment's own row, so they cannot disagree with it as
// separately passed values could. It uses nothing of the fixture, so it suits a database filled in
// another way.
QStringList exportaApuracao(kdb::Connection& db, const efd::LayoutDef& layout, int idApuracao, const QString& caminho,
                            qsizetype* problemas, const QDate& inventario)
{
    kdb::Query a(db, QStringLiteral("SELECT CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL FROM KORVA_FIS.APURACAO_ICMS "
                                    "WHERE ID_APURACAO_ICMS = :ID"));
    a.setParam(QStringLiteral("ID"), idApuracao);
    // The fields are read without testing eof(), so `idApuracao` must be the id of an existing
    // row.
    a.open();
    efd::ExportacaoEFDParams p;
    p.codigoEmpresa = int(a.field(QStringLiteral("CODIGO_EMPRESA")).asInt());
    p.idApuracaoIcms = idApuracao;
    p.dataInicial = a.field(QStringLiteral("DATA_INICIAL")).asDate();
    p.dataFinal = a.field(QStringLiteral("DATA_FINAL")).asDate();
    a.close();
    p.caminhoArquivo = caminho;
    // The default argument is an invalid QDate, which turns block H off. With a valid date, the
    // kind of valuation and the stock account keep their defaults, unlike in comInventario().
    p.geraBlocoH = inventario.isValid();
    p.dataBase = inventario;
    dialogs::ScopedScriptedDialogs d;
    efd::ExportacaoEFD run(db, layout, p);
    run.run();
    // Written after run() has returned; if it throws, the caller's variable keeps its earlier
    // value.
    if (problemas)
        *problemas = run.problems().size();
    return linhasCrLf(caminho);
}
