// Block 1 of layout "004": January 2011 of company 1 with two exports
// endorsed in the month and one endorsed in February, values added in MT
// by a producer's entry and a freight collection, and a contingency run of
// NF-e numbers with a cancelled note and voided ranges inside and outside it.
#include "Fixture004.h"

#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout003.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>

#include <support/QtPrinters.h>

namespace {

class Bloco1EFD004 : public Fixture004 {
protected:
    void exportacoes()
    {
        estoque();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO) VALUES
  (1, '55', 'NF-e', 1), (2, '01', 'Nota modelo 1', 0);
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, DESCRICAO, LIVRO_FISCAL, EFD_REGISTRO1105,
  ID_MODELO_DOCUMENTO_EFD, SUB_OPERACAO) VALUES
  (4, 'Exportação com NF-e', 1, 1, 1, 'exp'), (5, 'Exportação com nota modelo 1', 1, 1, 2, 'exp');
INSERT INTO "KORVA_FIS.PAIS" (CODIGO_PAIS, NOME, CODIGO_BACEN, CODIGO_SISCOMEX) VALUES
  (249, 'Estados Unidos', '2496', '249'), (63, 'Argentina', '0639', NULL);
INSERT INTO "KORVA_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_PAIS_DESTINO) VALUES
  (1, 1, 249), (2, 1, 63), (3, 1, 249);
INSERT INTO "KORVA_VEN.INVOICE" (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE, TIPO_DECLARACAO, NUMERO_DECLARACAO,
  DATA_DECLARACAO, REGISTRO_EXPORTACAO, NUMERO_CONHECIMENTO, DATA_CONHECIMENTO, DATA_AVERBACAO) VALUES
  (1, 1, 'INV-1', 0, '2110012345-6', '2011-01-18', '11/0012345-001', ' BL-778 ', '2011-01-21', '2011-01-28'),
  (2, 2, 'INV-2', 1, '2110054321-0', '2011-01-24', NULL, 'CRT-15', '2011-01-25', '2011-01-30'),
  (3, 3, 'INV-3', 0, '2110099999-9', '2011-01-26', '11/0099999-001', 'BL-990', '2011-01-27', '2011-02-03');
INSERT INTO "KORVA_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE, NUMERO) VALUES (1, 1, 'C1'), (2, 2, 'C2'), (3, 3, 'C3');
INSERT INTO "KORVA_VEN.PEDIDO" (ID_PEDIDO, CODIGO_EMPRESA, SITUACAO, ID_CONTAINER) VALUES
  (1, 1, 'F', 1), (2, 1, 'F', 2), (3, 1, 'F', 3), (4, 1, 'A', 1);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, CHAVE_ACESSO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, VALOR_TOTAL) VALUES
  (1010, 1, 1, 4, 'N', '55', '1', '4510', '50110111222333000181550010000045101451045102', '2011-01-19',
   '2011-01-19', 0, 3000),
  (1011, 1, 1, 5, 'N', '01', '2', '88', NULL, '2011-01-24', '2011-01-24', 0, 500),
  (1013, 1, 1, 4, 'N', '55', '1', '4512', NULL, '2011-01-26', '2011-01-26', 0, 700),
  (1014, 1, 1, 4, 'C', '55', '1', '4513', NULL, '2011-01-10', '2011-01-10', 0, 100);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, CFOP) VALUES
  (101, 1010, '1002', 101, '7101'), (102, 1010, '1001CX', 100, '7101'), (103, 1010, NULL, 201, '7101'),
  (111, 1011, '1001', 100, '7101'), (131, 1013, '1002', 101, '7101'), (141, 1014, '1002', 101, '7101');
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_PEDIDO) VALUES
  (10, 1, 1010, 1), (11, 1, 1011, 2), (13, 1, 1013, 3), (14, 1, 1014, 1);
)SQL"));
    }

    void valoresAgregados()
    {
        estoque();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE) VALUES
  (4, 'Cuiabá', 'MT', 5103403), (5, 'Rondonópolis', 'MT', 5107602);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, LIVRO_FISCAL,
  EFD_REGISTRO1400) VALUES (7, 'Compra de produtor', 1, 1), (8, 'Compra de produtor fora do livro', 0, 1);
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, DESCRICAO, LIVRO_FISCAL, EFD_REGISTRO1400) VALUES
  (6, 'Vendas com frete', 1, 1);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, EMITENTE, INSCRICAO_ESTADUAL_DESTINATARIO, UF_DEST,
  CODIGO_MUNICIPIO_DEST, VALOR_TOTAL) VALUES
  (1020, 1, 0, 7, 'N', '55', '1', '61', '2011-01-05', '2011-01-06', 'FE', 1, 'ISENTO', 'MT', 5107602, 12.349),
  (1021, 1, 0, 7, 'C', '55', '1', '62', '2011-01-07', '2011-01-07', 'FE', 1, 'ISENTO', 'MT', 5107602, 99),
  (1022, 1, 0, 8, 'N', '55', '1', '63', '2011-01-07', '2011-01-07', 'FE', 1, 'ISENTO', 'MT', 5107602, 99),
  (1023, 1, 0, 7, 'N', '55', '1', '64', '2011-01-31', '2011-02-01', 'FE', 1, 'ISENTO', 'MT', 5107602, 99),
  (1030, 1, 1, 6, 'N', '55', '1', '4540', '2011-01-12', '2011-01-12', 'M', 0, NULL, 'MT', 5103403, 350),
  (1031, 1, 1, 6, 'N', '55', '1', '4541', '2011-01-13', '2011-01-13', 'M', 0, NULL, 'MS', 5002704, 80);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, TOTAL_ITEM) VALUES
  (201, 1020, '200', 200, 10.00), (202, 1020, 'E200', 200, 2.349), (203, 1020, '1001', 100, 5),
  (204, 1020, '1001CX', 100, 7), (211, 1021, '200', 200, 99), (221, 1022, '200', 200, 99), (231, 1023, '200', 200, 99);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES
  (30, 1, 1030), (31, 1, 1031);
INSERT INTO "KORVA_PEC.FRETE_CTRC" (SEQUENCIAL_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA_FRETE, CODIGO_CIDADE_COLETA) VALUES
  (1, 30, 4), (2, 31, 1);
)SQL"));
    }

    // Exits of series 1 in contingency: FS-DA 4520, 4521, 4522 (cancelled)
    // and 4525 under one authorization, 4523-4524 voided, 4530 on a security
    // form; 4600-4601 voided outside every run, 4524 of series 2 voided.
    void contingencia()
    {
        script(QStringLiteral(R"SQL(
UPDATE "KORVA_VEN.CATEGORIA_PEDIDO" SET EFD_REGISTROC100 = 1 WHERE ID_CATEGORIA = 1;
INSERT INTO "KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA" (ID_PARAMETRO_CONTINGENCIA, CODIGO_EMPRESA, SERIE, FORMA_EMISSAO,
  DATA_INICIO, DATA_FIM, NUMERO_AUTORIZACAO) VALUES (1, 1, '1', '5', '2011-01-10', '2011-01-31', '123.456');
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, FORMA_EMISSAO, ID_PARAM_NFE_CONTINGENCIA) VALUES
  (1040, 1, 1, 1, 'N', '55', '1', '4520', '2011-01-11', '2011-01-11', 0, '5', 1),
  (1041, 1, 1, 1, 'N', '55', '1', '4521', '2011-01-11', '2011-01-11', 0, '5', 1),
  (1042, 1, 1, 1, 'C', '55', '1', '4522', '2011-01-12', '2011-01-12', 0, '5', 1),
  (1045, 1, 1, 1, 'N', '55', '1', '4525', '2011-01-14', '2011-01-14', 0, '5', 1),
  (1050, 1, 1, 1, 'N', '55', '1', '4530', '2011-01-20', '2011-01-20', 0, '2', NULL),
  (1051, 1, 1, 2, 'N', '55', '1', '4531', '2011-01-20', '2011-01-20', 0, '2', NULL);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, ID_NOTA_FISCAL, NUMERO,
  SERIE, DATA_EMISSAO, FORMA_EMISSAO) VALUES
  (1, 1, 1040, 1040, '4520', '1', '2011-01-11', '5'), (1, 2, 1041, 1041, '4521', '1', '2011-01-11', '5'),
  (1, 3, 1042, 1042, '4522', '1', '2011-01-12', '5'), (1, 4, 1045, 1045, '4525', '1', '2011-01-14', '5'),
  (1, 5, 1050, 1050, '4530', '1', '2011-01-20', '2');
INSERT INTO "KORVA_MAT.INUTILIZACAO_NFE" (ID_INUTILIZACAO, CODIGO_EMPRESA, SERIE, NUMERO_INICIAL, NUMERO_FINAL,
  DATA_CADASTRO) VALUES
  (1, 1, '1', 4523, 4524, '2011-01-13'), (2, 1, '1', 4600, 4601, '2011-01-20'), (3, 1, '2', 4524, 4524, '2011-01-13');
)SQL"));
    }

    static QStringList bloco1(const QStringList& arquivo)
    {
        QStringList r;
        for (const QString& l : arquivo)
            if (l.startsWith(QStringLiteral("|1")))
                r << l;
        return r;
    }
};

TEST_F(Bloco1EFD004, WithoutExportsValuesOrContingencyTheBlockIsEmpty)
{
    const QStringList arquivo = exporta();
    EXPECT_EQ(bloco1(arquivo), (QStringList{QStringLiteral("|1001|1|"), QStringLiteral("|1990|2|")}));
    EXPECT_TRUE(doRegistro(arquivo, QStringLiteral("9900")).filter(QStringLiteral("|1100|")).isEmpty());
}

// An invoice endorsed in the month with its declaration and an NF-e of three
// items (the one of a product that is not principal left out), a simplified
// declaration without RE whose country has no SISCOMEX code, an invoice
// endorsed after the period: not written; a cancelled note never.
TEST_F(Bloco1EFD004, ExportsEndorsedInThePeriodWithTheirNotesItems)
{
    exportacoes();
    const QStringList arquivo = exporta();
    EXPECT_EQ(bloco1(arquivo), (QStringList{
                                   QStringLiteral("|1001|0|"),
                                   QStringLiteral("|1100|0|21100123456|18012011|0|110012345001|21012011|BL-778|21012011|"
                                                  "28012011|10|249|"),
                                   QStringLiteral("|1105|55|001|4510|50110111222333000181550010000045101451045102|"
                                                  "19012011|1002|"),
                                   QStringLiteral("|1105|55|001|4510|50110111222333000181550010000045101451045102|"
                                                  "19012011|M201|"),
                                   QStringLiteral("|1100|1|21100543210|24012011|0|||CRT-15|25012011|30012011|10|063|"),
                                   QStringLiteral("|1105|01|2|88||24012011|1001|"),
                                   QStringLiteral("|1990|7|"),
                               }));
    // Every item 1105 names is declared, with its unit.
    const QStringList itens = doRegistro(arquivo, QStringLiteral("0200"));
    for (const char* codigo : {"|0200|1001|", "|0200|1002|", "|0200|M201|"})
        EXPECT_EQ(itens.filter(QString::fromLatin1(codigo)).size(), 1) << codigo;
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0190")).filter(QStringLiteral("|0190|KG|")).size(), 1);
    EXPECT_TRUE(doRegistro(arquivo, QStringLiteral("9900")).contains(QStringLiteral("|9900|1105|3|")));
}

// Entry items of an exempt MT producer summed per code and municipality and
// cut to cents (10,00 + 2,349 is 12,34), the items of one material under its
// principal product's code (5,00 + 7,00); cancelled, out-of-book and February
// entries out; a freight note collected in MT counts, one collected in MS does not.
TEST_F(Bloco1EFD004, ValuesAddedByItemAndMunicipality)
{
    valoresAgregados();
    const QStringList arquivo = exporta();
    EXPECT_EQ(bloco1(arquivo), (QStringList{
                                   QStringLiteral("|1001|0|"),
                                   QStringLiteral("|1400|E1001|5107602|12,00|"),
                                   QStringLiteral("|1400|E200|5107602|12,34|"),
                                   QStringLiteral("|1400|SERVICO TRANSPORTE|5103403|350,00|"),
                                   QStringLiteral("|1990|5|"),
                               }));
    const QStringList itens = doRegistro(arquivo, QStringLiteral("0200"));
    EXPECT_EQ(itens.filter(QStringLiteral("|0200|E200|Leite cru||")).filter(QStringLiteral("|LT|07|")).size(), 1);
    EXPECT_EQ(itens.filter(QStringLiteral("|0200|E1001|")).size(), 1);
    EXPECT_EQ(itens.filter(QStringLiteral("|0200|SERVICO TRANSPORTE|Serviço de transporte|||UN|09|")).size(), 1);
    const QStringList unidades = doRegistro(arquivo, QStringLiteral("0190"));
    EXPECT_EQ(unidades.filter(QStringLiteral("|0190|LT|")).size(), 1);
    EXPECT_EQ(unidades.filter(QStringLiteral("|0190|UN|")).size(), 1);
}

// One 1700 per run of numbers and authorization; under it the cancelled note
// (its own number) and the series' voided range inside the run; the voided
// range outside every run and another series' voided number give no line.
TEST_F(Bloco1EFD004, ContingencyRunsWithTheirCancelledAndVoidedNumbers)
{
    contingencia();
    const QStringList arquivo = exporta();
    EXPECT_EQ(bloco1(arquivo), (QStringList{
                                   QStringLiteral("|1001|0|"),
                                   QStringLiteral("|1700|01|55|001||4520|4525|123456|"),
                                   QStringLiteral("|1710|4522|4522|"),
                                   QStringLiteral("|1710|4523|4524|"),
                                   QStringLiteral("|1700|02|55|001||4530|4530|0|"),
                                   QStringLiteral("|1990|6|"),
                               }));
}

// Layout "003" over the same month (its guard of 2011 lifted): 1105 names
// every item of the export by "P" + its product, principal or not, an item
// without product by "M" + its material (an empty code would name no item of
// 0200), each declared in 0200; a contingency entry without issue date counts by its entry date.
TEST_F(Bloco1EFD004, Layout003ExportItemsByProductAndEntriesByTheirDate)
{
    exportacoes();
    contingencia();
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" SET EFD_REGISTROC100 = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1;
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, FORMA_EMISSAO, ID_PARAM_NFE_CONTINGENCIA) VALUES
  (1060, 1, 0, 1, 'N', '55', '7', '90', NULL, '2011-01-15', 0, '2', NULL);
)SQL"));
    efd::LayoutDef l = efd::layout003();
    l.checks.removeIf([](const efd::RunCheck& c) { return c.query == QLatin1String("Q_PeriodoNovaVersao"); });
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::No);
    efd::ExportacaoEFDLista run(db(), l, params());
    run.gerar();
    const QStringList arquivo = linhasCrLf(params().caminhoArquivo);
    const QString chave = QStringLiteral("50110111222333000181550010000045101451045102");
    EXPECT_EQ(bloco1(arquivo).join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|1001|0|"),
                   QStringLiteral("|1100|0|21100123456|18012011|0|110012345001|21012011|BL-778|21012011|"
                                  "28012011|10|249|"),
                   QStringLiteral("|1105|55|001|4510|%1|19012011|P1002|").arg(chave),
                   QStringLiteral("|1105|55|001|4510|%1|19012011|P1001CX|").arg(chave),
                   QStringLiteral("|1105|55|001|4510|%1|19012011|M201|").arg(chave),
                   QStringLiteral("|1100|1|21100543210|24012011|0|||CRT-15|25012011|30012011|10|063|"),
                   QStringLiteral("|1105|01|2|88||24012011|P1001|"),
                   QStringLiteral("|1700|01|55|001||4520|4525|123456|"),
                   QStringLiteral("|1710|4522|4522|"),
                   QStringLiteral("|1710|4523|4524|"),
                   QStringLiteral("|1700|02|55|001||4530|4530|0|"),
                   QStringLiteral("|1700|02|55|007||90|90|0|"),
                   QStringLiteral("|1990|13|"),
               })
                  .join(u'\n')
                  .toStdString());
    const QStringList itens = doRegistro(arquivo, QStringLiteral("0200"));
    for (const char* codigo : {"|0200|P1001|", "|0200|P1002|", "|0200|P1001CX|", "|0200|M201|"})
        EXPECT_EQ(itens.filter(QString::fromLatin1(codigo)).size(), 1) << codigo;
}

} // namespace
