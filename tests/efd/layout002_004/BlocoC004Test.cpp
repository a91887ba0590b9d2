// Layout "004": block C's notes from the raw tables, with block 0's items
// and units that name their lines. The fixture's January 2011 gets
// categories that route notes to the registers and a few notes that show a
// rule each.
#include "Fixture004.h"

#include "../layout014_017/VerificaLeiaute017.h"

#include <efd/export/EstadoExportacao.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout003.h>
#include <efd/layout002_004/Layout004.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>

#include <db/Query.h>
#include <db/Statement.h>
#include <efd/layout002_004/ValoresItemC190.h>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <QRegularExpression>

namespace {

class BlocoC004 : public Fixture004 {
protected:
    void SetUp() override
    {
        Fixture004::SetUp();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES (55, '55'), (1, '01'), (2, '2D');
INSERT INTO "KORVA_FIN.PDV" (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA, CODIGO_PDV, NUMERO_SERIE,
  ID_MODELO_DOCUMENTO_EFD) VALUES (7, 1, 'ECF7', '002', 'BE0910SC1234567890123', 2);
INSERT INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma'), ('UN', 'UN');
INSERT INTO "KORVA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
  ('1101', 'Compra para industrialização'), ('5101', 'Venda de produção'), ('5929', 'Venda em lugar de cupom');
INSERT INTO "KORVA_FIS.CLASSIFICACAO_FISCAL" (CODIGO_CLASSIFICACAO_FISCAL, NCM) VALUES (1, '0406.10.10');
INSERT INTO "KORVA_FIS.TIPO_ITEM_EFD" (ID_TIPO_ITEM_EFD, CODIGO) VALUES (1, '01'), (4, '04');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA,
  CODIGO_CLASSIFICACAO_FISCAL, ID_TIPO_ITEM_EFD) VALUES
  (10, 'Queijo', 'P', 'KG', 1, 4), (20, 'Sucata de latão', 'M', 'KG', NULL, 1), (30, 'Coalho', 'M', 'KG', 1, 1),
  (40, 'Fermento', 'M', 'KG', 1, 1);
INSERT INTO "KORVA_MAT.CONVERSAO_UNIDADE" (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) VALUES
  (10, 'CX', 10);
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, PRINCIPAL, CODIGO_CLASSIFICACAO_FISCAL)
  VALUES ('Q1', 10, 'Queijo  minas', 1, 1), ('F1', 40, 'Fermento lácteo', 0, 1);

-- Categories that route their notes to block C (exit 12 in place of coupons).
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, LIVRO_FISCAL, EFD_REGISTRO0150, EFD_REGISTRO0190,
  EFD_REGISTRO0200, EFD_REGISTRO0400, EFD_REGISTRO0450, EFD_REGISTROC100, EFD_REGISTROC110, EFD_REGISTROC114,
  EFD_REGISTROC140, EFD_REGISTROC141, EFD_REGISTROC170, EFD_REGISTROC190, ID_MODELO_DOCUMENTO_EFD) VALUES
  (11, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1), (12, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 55);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, LIVRO_FISCAL, EFD_REGISTRO0150,
  EFD_REGISTRO0190, EFD_REGISTRO0200, EFD_REGISTRO0400, EFD_REGISTRO0450, EFD_REGISTROC100, EFD_REGISTROC110,
  EFD_REGISTROC170, EFD_REGISTROC190, ID_MODELO_DOCUMENTO_EFD) VALUES (11, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 55);

-- 2001: a model 01 sale, cancelled, with a title; 2002 and 2003: NF-e in
-- place of a coupon, without and with their text; 2004: a model 01 sale of
-- the product in its unit and in boxes, of scrap without NCM and of an
-- unknown code; 2005: a third party's NF-e of cattle (origin "FE"): rennet,
-- a calf without material nor NCM and a material whose products have no
-- principal one.
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, CHAVE_ACESSO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, EMITENTE, VALOR_TOTAL, ID_ENTIDADE_DEST,
  TIPO_DEST, NOME_DEST, CODIGO_PAIS_DEST, UF_DEST, CODIGO_MUNICIPIO_DEST, CPF_CNPJ_DESTINATARIO,
  INSCRICAO_ESTADUAL_DESTINATARIO, LOGRADOURO_DEST, INF_COMPLEMENTARES, FORMA_PAGAMENTO, MODALIDADE_FRETE) VALUES
  (2001, 1, 1, 11, 'C', '1', '77', NULL, '2011-01-10', '2011-01-10', 'M', 0, 10, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 'Rua da Aurora', 'Texto', 1, 0),
  (2002, 1, 1, 12, 'N', '1', '501', '50110111222333000181550010000005011000005010', '2011-01-11', '2011-01-11', 'M',
   0, 10, 22, 'J', 'Comercial Pernambucana Ltda', 1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40',
   'Rua da Aurora', NULL, 0, 9),
  (2003, 1, 1, 12, 'N', '1', '502', '50110111222333000181550010000005021000005020', '2011-01-12', '2011-01-12', 'M',
   0, 10, 22, 'J', 'Comercial Pernambucana Ltda', 1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40',
   'Rua da Aurora', 'Em lugar do cupom 000321', 0, 9),
  (2004, 1, 1, 11, 'N', '1', '78', NULL, '2011-01-13', '2011-01-13', 'M', 0, 32, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 'Rua da Aurora', NULL, 0, 0),
  (2005, 1, 0, 11, 'N', '1', '9001', NULL, '2011-01-14', '2011-01-15', 'FE', 1, 912, 20, 'J',
   'Fornecedora Paulista Ltda', 1058, 'SP', 3550308, '33.444.555/0001-81', '110.042.490.114', 'Av. Paulista', NULL,
   0, 1);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CFOP,
  UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (21, 2001, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 10, '0', 10, 17, 1.7),
  (22, 2002, 'Q1', 10, 'Queijo', '5929', 'KG', 1, 10, '90', 0, 0, 0),
  (23, 2003, 'Q1', 10, 'Queijo', '5929', 'KG', 1, 10, '90', 0, 0, 0),
  (24, 2004, 'Q1', 10, 'Queijo', '5101', 'KG', 2.5, 25, '0', 25, 17, 4.25),
  (25, 2004, NULL, 20, 'Sucata', '5101', 'KG', 3, 6, '0', 6, 17, 1.02),
  (26, 2004, 'X9', NULL, 'Brinde  sem cadastro', '5101', 'UN', 0.0004, 1, '0', 0, 0, 0),
  (27, 2004, 'X9', NULL, 'Brinde  sem cadastro', '5101', 'UN', 1, 1, '0', 0, 0, 0),
  (28, 2005, '55', 30, 'Coalho', '1101', 'KG', 1, 8, '0', 8, 12, 0.96),
  (29, 2005, 'F1', 40, 'Fermento', '1101', 'KG', 1, 4, '0', 4, 12, 0.48),
  (30, 2005, 'E77', NULL, 'Bezerro', '1101', 'UN', 1, 900, '0', 0, 0, 0),
  (31, 2004, 'Q1', 10, 'Queijo', '5101', 'CX', 2, 40, '0', 40, 17, 6.8);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_PDV,
  NUMERO_CUPOM, DATA_CUPOM) VALUES (2001, 1, 2001, NULL, NULL, NULL), (2002, 1, 2002, 7, '000320', '2011-01-11'),
  (2003, 1, 2003, 7, '000321', '2011-01-12');
INSERT INTO "KORVA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE, CODIGO, DESCRICAO) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO "KORVA_FIN.TITULO_RECEBER" (ID_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, SEQUENCIAL_ESPECIE,
  DATA_VENCIMENTO, VALOR) VALUES (1, 1, '77/1', 1, '2011-02-10', 10);
INSERT INTO "KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER" (SEQUENCIAL_NOTA_SAIDA, ID_TITULO_RECEBER) VALUES (2001, 1);
)SQL"));
    }

    // Runs the month with company 1's profile (an SQL value) and keeps the
    // file's lines and the field problems (their number and registers).
    void geraComPerfil(const QString& perfil, const efd::LayoutDef& layout = efd::layout004())
    {
        db().execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET PERFIL_EFD = ") + perfil
                     + QStringLiteral(" WHERE CODIGO_EMPRESA = 1"));
        dialogs::ScopedScriptedDialogs d;
        d->answers.enqueue(dialogs::No);
        efd::ExportacaoEFDLista run(db(), layout, params());
        run.gerar();
        problemas = run.problems().size();
        registrosComProblema.clear();
        for (const efd::FieldProblem& p : run.problems())
            registrosComProblema << p.reg;
        gerado = linhasCrLf(params().caminhoArquivo);
    }

    QStringList gerado;
    qsizetype problemas = 0;
    QStringList registrosComProblema;
};

// A cancelled note has its short line and no child (guide 2.0.4 C100
// Exceção 1: "Não informar registros filhos"); the notes in place of a
// coupon have the "08" shape and their coupon stands under their text only,
// so the one without text has none; an item whose quantity cuts to zero
// has no line and takes no number.
TEST_F(BlocoC004, EachNoteHasTheShapeAndChildrenItsSituationAllows)
{
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::No);
    efd::ExportacaoEFDLista run(db(), efd::layout004(), params());
    run.gerar();
    const QStringList arquivo = linhasCrLf(params().caminhoArquivo);
    QStringList blocoC;
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|C")) && !l.startsWith(QStringLiteral("|C001|"))
            && !l.startsWith(QStringLiteral("|C990|")))
            blocoC << l;
    EXPECT_EQ(
        blocoC.join(u'\n').toStdString(),
        (QStringList{
             QStringLiteral(
                 "|C100|0|1|20|55|00|001|9001||14012011|15012011|912,00|0||0,00|912,00|2||0,00||||0,00|0,00||||0,00|0,00|"),
             QStringLiteral(
                 "|C170|1|E55|Coalho|1,00000|KG|8,00||1|000|1101|1101|8,00|12,00|0,96||||0|||||||||0,000||||||0,000||||"),
             QStringLiteral(
                 "|C170|2|E77|Bezerro|1,00000|UN|900,00||1|000|1101|1101|0,00|0,00|0,00||||0|||||||||0,000||||||0,000||||"),
             QStringLiteral("|C190|000|1101|0,00|900,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
             QStringLiteral("|C190|000|1101|12,00|12,00|12,00|1,44|0,00|0,00|0,00|0,00||"),
             QStringLiteral("|C100|1|0||01|02|1|77||||||||||||||||||||||"),
             QStringLiteral("|C100|1|0|22|55|08|001|501||11012011||||||||||||||||||||"),
             QStringLiteral("|C190|090|5929|0,00|10,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
             QStringLiteral("|C100|1|0|22|55|08|001|502||12012011||||||||||||||||||||"),
             QStringLiteral("|C110|002003|Em lugar do cupom 000321|"),
             QStringLiteral("|C114|2D|BE0910SC123456789012|002|000321|12012011|"),
             QStringLiteral("|C190|090|5929|0,00|10,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
             QStringLiteral(
                 "|C100|1|0|22|01|00|1|78||13012011|13012011|32,00|0||0,00|32,00|1||0,00||||0,00|0,00||||0,00|0,00|"),
             QStringLiteral(
                 "|C170|1|Q1|Queijo  minas|2,50000|KG|25,00||1|000|5101|5101|25,00|17,00|4,25||||0|||||||||0,000||||||0,000||||"),
             QStringLiteral(
                 "|C170|2|M20|Sucata|3,00000|KG|6,00||1|000|5101|5101|6,00|17,00|1,02||||0|||||||||0,000||||||0,000||||"),
             QStringLiteral(
                 "|C170|3|X9-27|Brinde  sem cadastro|1,00000|UN|1,00||1|000|5101|5101|0,00|0,00|0,00||||0|||||||||0,000||||||0,000||||"),
             QStringLiteral(
                 "|C170|4|Q1|Queijo  minas|2,00000|CX|40,00||1|000|5101|5101|40,00|17,00|6,80||||0|||||||||0,000||||||0,000||||"),
             QStringLiteral("|C190|000|5101|0,00|2,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
             QStringLiteral("|C190|000|5101|17,00|71,00|71,00|12,07|0,00|0,00|0,00|0,00||"),
         })
            .join(u'\n')
            .toStdString());
}

// C130 stands under an exit whose category goes to C130 (the coupon note
// 2003 of category 12 too), with its services' taxes; an exit of a category
// without the flag, an entry and a cancelled exit have none, whatever their
// tax rows.
TEST_F(BlocoC004, ServicesStandUnderTheExitsOfACategoryThatGoesToC130)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.TRIBUTACAO_SAIDA" (ID_TRIBUTACAO_SAIDA, ID_NOTA_FISCAL, ID_ITEM_NOTA, TIPO_TRIBUTO,
  BASE_CALCULO, VALOR) VALUES
  (1, 2004, 24, 11, 25, 1.25), (2, 2004, 25, 11, 6, 0.3), (3, 2004, 24, 5, 25, 0.38), (4, 2004, 24, 6, 20, 2.2),
  (5, 2004, 24, 2, 25, 9), (6, 2001, 21, 11, 10, 0.5), (7, 2003, 23, 11, 10, 0.5), (8, 2005, 28, 11, 8, 0.4);
)SQL"));
    const struct {
        const char* categorias;
        QStringList esperado;
    } casos[] = {
        {"11", {QStringLiteral("|C130|32,00|31,00|1,55|25,00|0,38|20,00|2,20|")}},
        {"12", {QStringLiteral("|C130|10,00|10,00|0,50|0,00|0,00|0,00|0,00|")}},
        {"11, 12",
         {QStringLiteral("|C130|10,00|10,00|0,50|0,00|0,00|0,00|0,00|"),
          QStringLiteral("|C130|32,00|31,00|1,55|25,00|0,38|20,00|2,20|")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categorias);
        db().execute(QStringLiteral("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET EFD_REGISTROC130 = ID_CATEGORIA IN (")
                     + QLatin1String(c.categorias) + QStringLiteral(")"));
        geraComPerfil(QStringLiteral("'A'"));
        QStringList linhas;
        for (const QString& l : gerado)
            if (l.startsWith(QStringLiteral("|C130|")))
                linhas << l;
        EXPECT_EQ(linhas, c.esperado);
    }
}

// C110 stands under a note with a text only: in "003" the text for the tax
// authority of a third party's note, whatever the note's other text.
TEST_F(BlocoC004, Layout003sTextIsTheOneForTheTaxAuthority)
{
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_NFE.NOTA_FISCAL" SET DATA_EMISSAO = replace(DATA_EMISSAO, '2011-01', '2010-12'),
  DATA_SAIDA_ENTRADA = replace(DATA_SAIDA_ENTRADA, '2011-01', '2010-12');
UPDATE "KORVA_NFE.NOTA_FISCAL" SET INFORMACOES_ADICIONAIS_FISCO = 'Diferimento' WHERE ID_NOTA_FISCAL = 2005;
UPDATE "KORVA_NFE.NOTA_FISCAL" SET INFORMACOES_ADICIONAIS_FISCO = '  ' WHERE ID_NOTA_FISCAL = 2004;
)SQL"));
    efd::EfdRunParams p = params();
    p.dataInicial = QDate(2010, 12, 1);
    p.dataFinal = QDate(2010, 12, 31);
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::No);
    efd::ExportacaoEFDLista run(db(), efd::layout003(), p);
    run.gerar();
    QStringList linhas;
    for (const QString& l : linhasCrLf(p.caminhoArquivo))
        if (l.startsWith(QStringLiteral("|C110|")))
            linhas << l;
    EXPECT_EQ(linhas, QStringList{QStringLiteral("|C110|002005|Diferimento|")});
}

} // namespace

namespace {

// Block 0 declares what the lines name: each unit once with its own
// description (DESCR never repeats UNID), each item under its code with its
// material's unit as the inventory unit and the other units of its lines in
// 0220, each CFOP's nature. An item without NCM of a type that needs one is
// recorded: by its material (key 8) or, without one, by its description
// (key 9); the report shows them beside a registration that fails its check
// (key 7).
TEST_F(BlocoC004, BlockZeroDeclaresTheLinesCodesAndTheReportShowsWhatIsMissing)
{
    db().execute(QStringLiteral("UPDATE KORVA_NFE.NOTA_FISCAL SET INSCRICAO_ESTADUAL_DESTINATARIO = '0321418-41' "
                                "WHERE ID_ENTIDADE_DEST = 22"));
    db().execute(QStringLiteral("UPDATE KORVA_VEN.ENTIDADE SET RG_INSCRICAO = '0321418-49' WHERE ID_ENTIDADE = 22"));
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::Yes);
    efd::ExportacaoEFDLista run(db(), efd::layout004(), params());
    QList<efd::LinhaInconsistencia> vistas;
    run.setVisualizador([&](const QList<efd::LinhaInconsistencia>& l) { vistas = l; });
    run.gerar();
    const QStringList arquivo = linhasCrLf(params().caminhoArquivo);
    QStringList bloco0;
    for (const QString& l : arquivo)
        for (const char* reg : {"|0190|", "|0200|", "|0220|", "|0400|", "|0450|"})
            if (l.startsWith(QLatin1String(reg)))
                bloco0 << l;
    EXPECT_EQ(bloco0.join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|0190|CX|Unidade CX|"),
                   QStringLiteral("|0190|KG|Quilograma|"),
                   QStringLiteral("|0190|UN|Unidade UN|"),
                   QStringLiteral("|0200|E55|Coalho|||KG|01|04061010||||12,00|"),
                   QStringLiteral("|0200|E77|Bezerro|||UN|01|||||0,00|"),
                   QStringLiteral("|0200|M20|Sucata|||KG|01|||||17,00|"),
                   QStringLiteral("|0200|Q1|Queijo minas|||KG|04|04061010||||17,00|"),
                   QStringLiteral("|0220|CX|10,000000|"),
                   QStringLiteral("|0200|X9-27|Brinde sem cadastro|||UN|07|||||0,00|"),
                   QStringLiteral("|0400|1101|Compra para industrialização|"),
                   QStringLiteral("|0400|5101|Venda de produção|"),
                   QStringLiteral("|0450|002003|Em lugar do cupom 000321|"),
               })
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(scratch(efd::ChaveNcmMaterial), QStringList{QStringLiteral("I|20")});
    EXPECT_EQ(scratch(efd::ChaveNcmDescricao), QStringList{QStringLiteral("Bezerro|")});
    QStringList secoes;
    for (const efd::LinhaInconsistencia& l : vistas)
        secoes << l.relatorio + u':' + l.codigo + u':' + l.nome;
    EXPECT_EQ(secoes, (QStringList{QStringLiteral("Inconsistências Inscrição Estadual:C22:Comercial Pernambucana Ltda"),
                                   QStringLiteral("Inconsistências NCM:20:Sucata de latão"),
                                   QStringLiteral("Inconsistências NCM::Bezerro")}));
}

// The staged item lines hold their codes, texts, units, type and NCM as the
// SQL expressions write them from the stored values: codes with blanks, dots,
// letters or none, a description with accents, tabs and line breaks, an NCM
// of dots, none (the product's or material's classification, else the
// greatest of the material's products') or digits alone.
TEST_F(BlocoC004, StagedItemLinesFormatTheirStoredValues)
{
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_NFE.ITEM_NOTA" SET CST_ICMS = ' 10', CFOP = '5.101', CST_IPI = '5', CST_PIS = '123',
  UNIDADE_MEDIDA = ' KG ' WHERE ID_ITEM_NOTA = 24;
UPDATE "KORVA_NFE.ITEM_NOTA" SET DESCRICAO = ' Sucata' || char(9) || 'de latão' || char(13, 10), NCM = ' . '
 WHERE ID_ITEM_NOTA = 25;
UPDATE "KORVA_NFE.ITEM_NOTA" SET CST_ICMS = 'x', CFOP = ' 5101', CST_PIS = '', NCM = '12.34' WHERE ID_ITEM_NOTA = 27;
UPDATE "KORVA_MAT.MATERIAL" SET CODIGO_CLASSIFICACAO_FISCAL = NULL WHERE CODIGO_MATERIAL = 30;
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, PRINCIPAL, CODIGO_CLASSIFICACAO_FISCAL)
  VALUES ('C30', 30, 'Coalho', 1, 1);
)SQL"));
    geraComPerfil(QStringLiteral("'A'"));
    kdb::Query q(db(), QStringLiteral("SELECT ID_ITEM_NOTA, DESCR_COMPL, DESCR_ITEM, UNID, CST_ICMS, CFOP, CST_IPI, "
                                      "CST_PIS, CST_COFINS, UNID_INV, TIPO_ITEM, COD_NCM FROM EFD_ITEM_C170 "
                                      "WHERE REGISTRO = 'C170' ORDER BY ID_ITEM_NOTA"));
    QStringList linhas;
    for (q.open(); !q.eof(); q.next()) {
        QStringList campos;
        for (int i = 0; i < q.fieldCount(); ++i)
            campos << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
        linhas << campos.join(u'|');
    }
    EXPECT_EQ(linhas.join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("24|Queijo  minas|Queijo minas|KG|010|5101|05|12|-|KG|04|04061010"),
                   QStringLiteral("25|Sucatade latao|Sucata de latão|KG|000|5101|-|-|-|KG|01|-"),
                   QStringLiteral("27|Brinde  sem cadastro|Brinde sem cadastro|UN|000|5101|-|00|-|UN|07|00001234"),
                   QStringLiteral("28|Coalho|Coalho|KG|000|1101|-|-|-|KG|01|04061010"),
                   QStringLiteral("30|Bezerro|Bezerro|UN|000|1101|-|-|-|UN|01|-"),
                   QStringLiteral("31|Queijo  minas|Queijo minas|CX|000|5101|-|-|-|KG|04|04061010"),
               })
                  .join(u'\n')
                  .toStdString());
}

} // namespace

namespace {

// A model 01 note's title is its earliest (C140, QTD_PARC 1) and its
// instalment is numbered among the titles of the same book rows by due date
// (C141): a sale's receivables, a purchase's scheduled payables. Each item of
// a model 01 sale whose category asks for it has its C172 line.
TEST_F(BlocoC004, Model01NotesHaveTheirEarliestTitleAndTheirItemsIss)
{
    script(QStringLiteral(R"SQL(
DELETE FROM "KORVA_NFE.NOTA_FISCAL" WHERE ID_NOTA_FISCAL BETWEEN 2001 AND 2005;
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, LIVRO_FISCAL, EFD_REGISTROC100, EFD_REGISTROC140,
  EFD_REGISTROC141, EFD_REGISTROC170, EFD_REGISTROC172, EFD_REGISTROC190, ID_MODELO_DOCUMENTO_EFD) VALUES
  (13, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, LIVRO_FISCAL, EFD_REGISTROC100,
  EFD_REGISTROC140, EFD_REGISTROC141, EFD_REGISTROC190, ID_MODELO_DOCUMENTO_EFD) VALUES (13, 1, 1, 1, 1, 1, 1);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, EMITENTE, VALOR_TOTAL, ID_ENTIDADE_DEST, FORMA_PAGAMENTO,
  MODALIDADE_FRETE) VALUES
  (2006, 1, 1, 13, 'N', '1', '80', '2011-01-20', '2011-01-20', 'M', 0, 100, 22, 1, 0),
  (2007, 1, 0, 13, 'N', '1', '5500', '2011-01-21', '2011-01-21', 'M', 1, 90, 20, 1, 1);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CFOP,
  UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, CST_ICMS) VALUES
  (61, 2006, 'Q1', 10, 'Queijo', '5101', 'KG', 4, 60, '41'), (62, 2006, 'Q1', 10, 'Queijo', '5101', 'CX', 2, 40, '41'),
  (71, 2007, NULL, 30, 'Coalho', '1101', 'KG', 9, 90, '41');
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (2006, 1, 2006);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, ID_NOTA_FISCAL) VALUES
  (2007, 1, '2011-01-21', 2007);
INSERT INTO "KORVA_FIN.TITULO_RECEBER" (ID_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, SEQUENCIAL_ESPECIE,
  DATA_VENCIMENTO, VALOR) VALUES (61, 1, '80/1', 1, '2011-02-20', 50), (62, 1, '80/2', 1, '2011-02-10', 50);
INSERT INTO "KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER" (SEQUENCIAL_NOTA_SAIDA, ID_TITULO_RECEBER) VALUES
  (2006, 61), (2006, 62);
INSERT INTO "KORVA_FIN.TITULO_PAGAR" (ID_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, SEQUENCIAL_ESPECIE,
  DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_ENTRADA) VALUES (71, 1, '5500-2', 1, '2011-03-21', 45, 2007),
  (72, 1, '5500-1', 1, '2011-02-21', 45, 2007);
INSERT INTO "KORVA_MAT.VENCIMENTOS_NOTA" (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO, VALOR,
  ID_TITULO_PAGAR) VALUES (1, 2007, '2011-02-21', 45, 72), (2, 2007, '2011-03-21', 45, 71);
)SQL"));
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::No);
    efd::ExportacaoEFDLista run(db(), efd::layout004(), params());
    run.gerar();
    QStringList linhas;
    for (const QString& l : linhasCrLf(params().caminhoArquivo))
        for (const char* reg : {"|C140|", "|C141|", "|C170|", "|C172|"})
            if (l.startsWith(QLatin1String(reg)))
                linhas << l;
    EXPECT_EQ(linhas.join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|C140|1|00|Duplicata|5500-1|1|45,00|"),
                   QStringLiteral("|C141|1|21022011|45,00|"),
                   QStringLiteral("|C140|0|00|Duplicata|80/2|1|50,00|"),
                   QStringLiteral("|C141|1|10022011|50,00|"),
                   QStringLiteral("|C170|1|Q1|Queijo  minas|4,00000|KG|60,00||1|041|5101|5101|||||||0|||||||||0,000|||"
                                  "|||0,000||||"),
                   QStringLiteral("|C172|0,00|0,00|0,00|"),
                   QStringLiteral("|C170|2|Q1|Queijo  minas|2,00000|CX|40,00||1|041|5101|5101|||||||0|||||||||0,000|||"
                                  "|||0,000||||"),
                   QStringLiteral("|C172|0,00|0,00|0,00|"),
               })
                  .join(u'\n')
                  .toStdString());
}

// An entry without items (a bill of model 01) has one C190 line from its
// header: the nature of its first ICMS tax line, the greatest rate of them,
// its totals; a category without C190 has none, nor does an entry with items
// whose category has none. "003" names the observation of a note with a text
// whose category goes to 0460 (the last six digits of its id).
TEST_F(BlocoC004, AnEntryWithoutItemsHasOneAnalyticLineFromItsHeader)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, LIVRO_FISCAL, EFD_REGISTROC100,
  EFD_REGISTROC190, EFD_REGISTRO0460, ID_MODELO_DOCUMENTO_EFD) VALUES (14, 1, 1, 1, 1, 1), (15, 1, 1, 0, 1, 1);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, EMITENTE, VALOR_TOTAL, BASE_CALCULO_ICMS, VALOR_ICMS,
  VALOR_IPI, ID_ENTIDADE_DEST, INF_COMPLEMENTARES, FORMA_PAGAMENTO, MODALIDADE_FRETE) VALUES
  (1234567, 1, 0, 14, 'N', '1', '700', '2011-01-05', '2011-01-06', 'M', 1, 300.456, 250, 42.5, 3, 20,
   'Conta de energia', 0, 9),
  (1234568, 1, 0, 15, 'N', '1', '701', '2011-01-05', '2011-01-06', 'M', 1, 80, 80, 9.6, NULL, 20, NULL, 0, 9),
  (1234569, 1, 0, 15, 'N', '1', '702', '2011-01-05', '2011-01-06', 'M', 1, 10, 10, 1.2, NULL, 20, NULL, 0, 9);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, DESCRICAO, CFOP, UNIDADE_MEDIDA,
  QUANTIDADE, TOTAL_ITEM, CST_ICMS) VALUES (96, 1234569, 30, 'Coalho', '1101', 'KG', 1, 10, '00');
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, ID_NOTA_FISCAL) VALUES
  (700, 1, '2011-01-06', 1234567), (701, 1, '2011-01-06', 1234568);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,
  CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES
  (1, 700, 2, '1933', 250, 5, 3), (2, 700, 1, '1253', 150, 12, 18), (3, 700, 1, '1933', 100, 24.5, 24.5),
  (4, 701, 1, '1253', 80, 12, 9.6);
)SQL"));
    const struct {
        const char* nome;
        efd::LayoutDef layout;
        QDate inicio, fim;
        QString linha;
    } casos[] = {
        {"004", efd::layout004(), QDate(2011, 1, 1), QDate(2011, 1, 31),
         QStringLiteral("|C190|000|1253|24,50|300,45|250,00|42,50|0,00|0,00|0,00|3,00||")},
        {"003", efd::layout003(), QDate(2010, 12, 1), QDate(2010, 12, 31),
         QStringLiteral("|C190|000|1253|24,50|300,45|250,00|42,50|0,00|0,00|0,00|3,00|234567|")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.inicio.year() == 2010)
            script(QStringLiteral("UPDATE \"KORVA_NFE.NOTA_FISCAL\" SET DATA_EMISSAO = '2010-12-05', "
                                  "DATA_SAIDA_ENTRADA = '2010-12-06' WHERE ID_NOTA_FISCAL >= 1234567"));
        efd::EfdRunParams p = params(QStringLiteral("efd-%1.txt").arg(QString::fromLatin1(c.nome)));
        p.dataInicial = c.inicio;
        p.dataFinal = c.fim;
        dialogs::ScopedScriptedDialogs d;
        d->answers.enqueue(dialogs::No);
        efd::ExportacaoEFDLista run(db(), c.layout, p);
        run.gerar();
        const QStringList arquivo = linhasCrLf(p.caminhoArquivo);
        // The C190 lines under the three entries' C100 lines.
        QStringList linhas;
        bool sob = false;
        for (const QString& l : arquivo) {
            if (l.startsWith(QLatin1String("|C100|")))
                sob = l.contains(QLatin1String("|70"));
            else if (sob && l.startsWith(QLatin1String("|C190|")))
                linhas << l;
        }
        EXPECT_EQ(linhas, QStringList{c.linha});
    }
}

// An amount stored as a text (a REAL column keeps what reads as no number)
// is taken as SQLite takes it: round() reads its leading number, and SUM
// adds that number of a text that is not one.
TEST_F(BlocoC004, AnAmountStoredAsATextCountsAsSqliteReadsIt)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, EMITENTE, VALOR_TOTAL, ID_ENTIDADE_DEST, FORMA_PAGAMENTO,
  MODALIDADE_FRETE) VALUES (2009, 1, 1, 11, 'N', '1', '82', '2011-01-22', '2011-01-22', 'M', 0, 4.25, 22, 0, 0);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CFOP,
  UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (94, 2009, 'Q1', 10, 'Queijo', '5101', 'KG', 1, '3.25x', '00', 3.25, 18, '2.5x'),
  (95, 2009, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 1.0, '00', 1.0, 18, 0.18);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (2009, 1, 2009);
)SQL"));
    ASSERT_EQ(db().selectValue(QStringLiteral("SELECT typeof(TOTAL_ITEM) || typeof(VALOR_ICMS) FROM "
                                              "KORVA_NFE.ITEM_NOTA WHERE ID_ITEM_NOTA = 94"))
                  .toString(),
              QStringLiteral("texttext"));
    geraComPerfil(QStringLiteral("'A'"));
    EXPECT_TRUE(gerado.contains(QStringLiteral("|C190|000|5101|18,00|4,25|4,25|2,68|0,00|0,00|0,00|0,00||")))
        << gerado.filter(QStringLiteral("|C190|")).join(u'\n').toStdString();
}

} // namespace

namespace {

kdb::SqlNumber numero(int tipo, double r)
{
    if (tipo == kdb::SqlNumber::Integer)
        return kdb::SqlNumber::of(qint64(r));
    return tipo == kdb::SqlNumber::Float ? kdb::SqlNumber::of(r) : kdb::SqlNumber();
}

// What an item adds to its group's sums is SQLite's Q_ValoresItemC190 to
// the last bit, over amounts of every kind: Nulls, halves and .005 cases,
// negatives, values past 2^52, integers, and the flags in every combination.
TEST(ValoresItemC190, TheItemsAmountsAreSqlitesToTheLastBit)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
    {
        kdb::Connection db;
        db.adopt(handle);
        kdb::Statement sql(db, efd::layout004().querySql(QStringLiteral("Q_ValoresItemC190")));
        const std::vector<std::pair<int, double>> valores{
            {kdb::SqlNumber::Null, 0},           {kdb::SqlNumber::Float, 0},
            {kdb::SqlNumber::Float, -0.0},       {kdb::SqlNumber::Float, 0.005},
            {kdb::SqlNumber::Float, 1.005},      {kdb::SqlNumber::Float, 2.675},
            {kdb::SqlNumber::Float, -2.675},     {kdb::SqlNumber::Float, 0.1},
            {kdb::SqlNumber::Float, 18},         {kdb::SqlNumber::Float, 12.5},
            {kdb::SqlNumber::Float, 33.33},      {kdb::SqlNumber::Float, -1},
            {kdb::SqlNumber::Float, 1e15 + 0.5}, {kdb::SqlNumber::Float, 4503599627370497.0},
            {kdb::SqlNumber::Float, 1e300},      {kdb::SqlNumber::Integer, 7},
            {kdb::SqlNumber::Integer, 250},      {kdb::SqlNumber::Integer, -3},
            {kdb::SqlNumber::Integer, 0},        {kdb::SqlNumber::Float, 999999999.995}};
        std::mt19937 gerador(190);
        std::uniform_int_distribution<std::size_t> escolha(0, valores.size() - 1);
        std::uniform_real_distribution<double> centavos(-100000, 100000);
        for (int item = 0; item < 20000; ++item) {
            const bool entrada = item & 1, baseReducao = item & 2, complementoA = item & 4;
            kdb::SqlNumber m[efd::kMontantesC190];
            for (auto& v : m) {
                const auto& [tipo, r] = valores[escolha(gerador)];
                // Half of the amounts are any cents, or tenths of a cent.
                v = item % 3 == 0 ? kdb::SqlNumber::of(std::round(centavos(gerador) * (item % 2 ? 100 : 1000))
                                                       / (item % 2 ? 100 : 1000))
                                  : numero(tipo, r);
            }
            kdb::SqlNumber nosso[efd::kSomasC190];
            efd::valoresItemC190(entrada, baseReducao, complementoA, m, nosso);
            sql.bind(1, qint64(entrada));
            sql.bind(2, qint64(baseReducao));
            sql.bind(3, qint64(complementoA));
            for (int k = 0; k < efd::kMontantesC190; ++k)
                sql.bind(4 + k, m[k]);
            ASSERT_TRUE(sql.step());
            for (int k = 0; k < efd::kSomasC190; ++k) {
                const kdb::SqlNumber esperado = kdb::SqlNumber::of(sql.column(k));
                ASSERT_EQ(esperado.type, nosso[k].type) << "item " << item << " column " << k;
                ASSERT_EQ(esperado.integer, nosso[k].integer) << "item " << item << " column " << k;
                ASSERT_EQ(std::memcmp(&esperado.number, &nosso[k].number, sizeof(double)), 0)
                    << "item " << item << " column " << k << ": " << esperado.number << " " << nosso[k].number;
            }
            sql.reset();
        }
    }
    sqlite3_close(handle);
}

} // namespace

namespace {

// C190 groups a note's items by their stored CST, CFOP and rate: codes that
// write alike stay apart, in the order of their stored values (none first),
// and each group sums its items' cents in the order of their rows, as the
// analytic lines always have (ten items of 0,10 in one group).
TEST_F(BlocoC004, AnalyticLinesGroupTheStoredCodesAndSumInItemOrder)
{
    script(QStringLiteral(R"SQL(
DELETE FROM "KORVA_NFE.NOTA_FISCAL" WHERE ID_NOTA_FISCAL BETWEEN 2001 AND 2005;
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, EMITENTE, VALOR_TOTAL, ID_ENTIDADE_DEST, FORMA_PAGAMENTO,
  MODALIDADE_FRETE) VALUES (2008, 1, 1, 11, 'N', '1', '81', '2011-01-22', '2011-01-22', 'M', 0, 7.07, 22, 0, 0);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CFOP,
  UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_FRETE, VALOR_DESCONTO, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
  VALOR_ICMS, VALOR_IPI) VALUES
  (81, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (82, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, NULL, 0.01, '0', 0.1, 18, 0.018, NULL),
  (83, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 1.005, NULL, NULL, NULL, 1.005, NULL, 0.7, 0.3),
  (84, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 2.675, NULL, NULL, '00', 2.675, 0, 0.3, NULL),
  (85, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (86, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (87, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (88, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (89, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (90, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (91, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (92, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1),
  (93, 2008, 'Q1', 10, 'Queijo', '5101', 'KG', 1, 0.1, 0.005, NULL, '00', 0.1, 18, 0.018, 0.1);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (2008, 1, 2008);
)SQL"));
    geraComPerfil(QStringLiteral("'A'"));
    QStringList c190;
    for (const QString& l : gerado)
        if (l.startsWith(QLatin1String("|C190|")))
            c190 << l;
    EXPECT_EQ(c190.join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|C190|000|5101|0,00|1,31|1,00|0,70|0,00|0,00|0,00|0,30||"),
                   QStringLiteral("|C190|000|5101|0,00|2,68|2,67|0,30|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C190|000|5101|18,00|0,09|0,10|0,01|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C190|000|5101|18,00|2,10|1,00|0,18|0,00|0,00|0,00|1,00||"),
               })
                  .join(u'\n')
                  .toStdString());
}

} // namespace

namespace {

// The month's bills under categories that route them to C500: an
// electricity bill entered without items (its C590 from its book row's
// ICMS lines), a cancelled one, one without an entry date, and a water bill
// sold by the company (an exit with items, model 28 of its category).
class Contas004 : public BlocoC004 {
protected:
    void SetUp() override
    {
        BlocoC004::SetUp();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES (6, '06'), (28, '28');
INSERT INTO "KORVA_FIS.CLASSIFICACAO_ITEM_NFE" (ID_CLASSIFICACAO_ITEM_NFE, CODIGO) VALUES (1, '0601');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA,
  ID_CLASSIFICACAO_ITEM_NFE) VALUES (50, 'Água tratada', 'S', 'M3', 1);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, LIVRO_FISCAL, EFD_REGISTRO0150,
  EFD_REGISTRO0450, EFD_REGISTROC500, EFD_REGISTROC590, ID_MODELO_DOCUMENTO_EFD) VALUES (21, 1, 1, 1, 1, 1, NULL);
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, LIVRO_FISCAL, EFD_REGISTRO0150, EFD_REGISTROC500,
  EFD_REGISTROC510, EFD_REGISTROC590, ID_MODELO_DOCUMENTO_EFD) VALUES (21, 1, 1, 1, 1, 1, 28);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, VALOR_TOTAL, VALOR_DESCONTO, BASE_CALCULO_ICMS, VALOR_ICMS,
  VALOR_PIS, VALOR_COFINS, ID_ENTIDADE_DEST, INF_COMPLEMENTARES) VALUES
  (2101, 1, 0, 21, 'N', 'U', '318277', '2011-01-06', '2011-01-10', 1, 374, 0, 374, 63.58, 2.43, 11.22, 20,
   'Conta de janeiro
consumo 1.870 kWh'),
  (2102, 1, 0, 21, 'C', 'U', '318278', '2011-01-07', '2011-01-10', 1, 50, 0, 50, 8.5, 0, 0, 20, NULL),
  (2103, 1, 0, 21, 'N', 'U', '318279', '2011-01-08', NULL, 1, 60, 0, 60, 10.2, 0, 0, 20, NULL),
  (2104, 1, 1, 21, 'N', '1', '901', '2011-01-12', '2011-01-12', 0, 30.555, 0, 30.55, 5.19, 0, 0, 22, NULL);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, CFOP,
  UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (2141, 2104, 'AGUA', 50, '5.253', 'M3 ', 12.3456, 20.555, '0', 20.55, 17, 3.49),
  (2142, 2104, NULL, 50, '5253', 'M3', 5, 10, '0', 10, 17, 1.7);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, ID_NOTA_FISCAL) VALUES
  (2101, 1, '2011-01-10', 2101);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,
  CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES
  (2101, 2101, 1, '1252', 374, 17, 63.58), (2102, 2101, 2, '1252', 0, 0, 0);
)SQL"));
    }

    QStringList contas(const QString& perfil)
    {
        geraComPerfil(perfil);
        QStringList linhas;
        for (const QString& l : gerado)
            for (const char* reg : {"|C5", "|0450|", "|C990|", "|C001|"})
                if (l.startsWith(QLatin1String(reg)))
                    linhas << l;
        return linhas;
    }
};

// An entry bill (profile B or A) has every field but TP_LIGACAO and
// COD_GRUPO_TENSAO, model "06" when its category names none, and its text
// declared in 0450; a cancelled bill keeps the codes, series, number and
// date only, with no child (guide 2.0.4 C500: "informar somente os campos");
// a bill without an entry date is left out; an exit bill is written for
// profile A only, with its items (C510) and its lines by CST, CFOP and rate
// (C590) from the items' rounded totals, a dotted CFOP as its digits. Its
// items are declared in 0200 by the code C510 writes (the water's material
// "M50", also for the line sold without a product code) and their unit in
// 0190, only when C510 names them.
TEST_F(Contas004, BillsByProfileWithTheirItemsAndAnalyticLines)
{
    const QStringList entrada{
        QStringLiteral("|C500|0|1|20|06|00|U|||318277|06012011|10012011|374,00|0,00|374,00|0,00|0,00|0,00|374,00|"
                       "63,58|0,00|0,00|002101|2,43|11,22|||"),
        QStringLiteral("|C590|000|1252|17,00|374,00|374,00|63,58|0,00|0,00|0,00||"),
        QStringLiteral("|C500|0|1||06|02|U|||318278|07012011|||||||||||||||||"),
    };
    const QStringList saida{
        QStringLiteral("|C500|1|0|22|28|00|1|||901|12012011|12012011|30,55|0,00|30,55|0,00|0,00|0,00|30,55|5,19|"
                       "0,00|0,00||0,00|0,00|||"),
        QStringLiteral("|C510|1|M50|0601|12,345|M3|20,56|0,00|000|5253|20,55|17,00|3,49|0,00||0,00|0|22|0,00|0,00||"),
        QStringLiteral("|C510|2|M50|0601|5,000|M3|10,00|0,00|000|5253|10,00|17,00|1,70|0,00||0,00|0|22|0,00|0,00||"),
        QStringLiteral("|C590|000|5253|17,00|30,56|30,55|5,19|0,00|0,00|0,00||"),
    };
    const QString texto = QStringLiteral("|0450|002101|Conta de janeiroconsumo 1.870 kWh|");
    struct Caso {
        const char* perfil;
        QStringList contas;
    };
    for (const Caso& c : {Caso{"NULL", entrada}, Caso{"'B'", entrada}, Caso{"'A'", entrada + saida}}) {
        SCOPED_TRACE(c.perfil);
        const QStringList linhas = contas(QString::fromLatin1(c.perfil));
        QStringList esperado{QStringLiteral("|0450|002003|Em lugar do cupom 000321|"), texto,
                             QStringLiteral("|C001|0|")};
        esperado += c.contas;
        esperado << QStringLiteral("|C990|%1|").arg(gerado.filter(QRegularExpression(QStringLiteral("^\\|C"))).size());
        EXPECT_EQ(linhas.join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
        EXPECT_TRUE(scratch(2).contains(
            QStringLiteral("C500|%1").arg(c.contas.filter(QRegularExpression(QStringLiteral("^\\|C500\\|"))).size())));
        const bool comItens = !c.contas.filter(QStringLiteral("|C510|")).isEmpty();
        EXPECT_EQ(doRegistro(gerado, QStringLiteral("0200")).filter(QStringLiteral("|0200|M50|")),
                  comItens ? QStringList{QStringLiteral("|0200|M50|Água tratada|||M3|07|||||17,00|")} : QStringList());
        EXPECT_EQ(doRegistro(gerado, QStringLiteral("0190")).filter(QStringLiteral("|0190|M3|")).size(),
                  comItens ? 1 : 0);
        QStringList erros;
        for (const QString& e : verificaLeiaute(gerado, efd::layout004().fields))
            if (!e.startsWith(QStringLiteral("E110 VL_TOT_")))
                erros << e;
        EXPECT_EQ(erros, QStringList());
    }
}

// Without a C100 line block C is its opener and closer whatever bills the
// month holds, and no count of theirs is recorded.
TEST_F(Contas004, NoBillWithoutANote)
{
    script(QStringLiteral(R"SQL(DELETE FROM "KORVA_NFE.NOTA_FISCAL" WHERE ID_NOTA_FISCAL BETWEEN 2001 AND 2005;)SQL"));
    const QStringList linhas = contas(QStringLiteral("'A'"));
    EXPECT_EQ(linhas.join(u'\n').toStdString(), "|C001|1|\n|C990|2|");
    for (const QString& r : scratch(2))
        EXPECT_FALSE(r.startsWith(QStringLiteral("C5"))) << r.toStdString();
}

} // namespace

namespace {

// The month's counter sales under categories that route them to both
// consumer-note families and to the fiscal printer: notes of model 02 of
// series D1 (10 to 13, 11 cancelled; 12 with a reduced base; 13 of the next
// day) and a cancelled note 11 of series D2; the cash register's printer
// (equipment 7, series ECF7) with two Z reductions on 10/01, split by their
// COO (498 goes to the first, 505 and the cancelled 510 to the second) and
// one without documents on 11/01; a coupon of series ECF9, which no
// equipment has.
class Consumidor004 : public BlocoC004 {
protected:
    void SetUp() override
    {
        BlocoC004::SetUp();
        script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIN.PDV" SET MODELO = 'MP-2100 TH FI' WHERE SEQUENCIAL_PDV = 7;
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, LIVRO_FISCAL, EFD_REGISTROC300, EFD_REGISTROC310,
  EFD_REGISTROC320, EFD_REGISTROC321, EFD_REGISTROC350, EFD_REGISTROC370, EFD_REGISTROC390, EFD_REGISTROC400,
  ID_MODELO_DOCUMENTO_EFD) VALUES (31, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL), (32, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, ORIGEM, EMITENTE, VALOR_TOTAL, VALOR_DESCONTO, VALOR_PIS, VALOR_COFINS,
  CPF_CNPJ_DESTINATARIO) VALUES
  (3001, 1, 1, 31, 'N', 'D1', '10', '2011-01-05', 'M', 0, 24, 0, NULL, NULL, '529.982.247-25'),
  (3002, 1, 1, 31, 'C', 'D1', '11', '2011-01-05', 'M', 0, 10, 0, NULL, NULL, NULL),
  (3003, 1, 1, 31, 'N', 'D1', '12', '2011-01-05', 'M', 0, 10, 0, NULL, NULL, NULL),
  (3004, 1, 1, 31, 'C', 'D2', '11', '2011-01-05', 'M', 0, 10, 0, NULL, NULL, NULL),
  (3005, 1, 1, 31, 'N', 'D1', '13', '2011-01-06', 'M', 0, 10, 0, NULL, NULL, NULL),
  (3101, 1, 1, 32, 'N', 'ECF7', '498', '2011-01-10', 'M', 0, 10, 0, 0.17, 0.76, NULL),
  (3102, 1, 1, 32, 'N', 'ECF7', '505', '2011-01-10', 'M', 0, 25, 0, NULL, NULL, NULL),
  (3103, 1, 1, 32, 'C', 'ECF7', '510', '2011-01-10', 'M', 0, 10, 0, NULL, NULL, NULL),
  (3104, 1, 1, 32, 'N', 'ECF9', '77', '2011-01-10', 'M', 0, 10, 0, NULL, NULL, NULL);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, CFOP,
  UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ALIQUOTA_REDUCAO,
  VALOR_PIS, VALOR_COFINS) VALUES
  (3011, 3001, 'Q1', 10, '5101', 'KG', 2, 20, '0', 20, 17, 3.4, NULL, NULL, NULL),
  (3012, 3001, 'F1', 40, '5101', 'KG', 1, 4, '0', 4, 17, 0.68, NULL, NULL, NULL),
  (3021, 3002, 'Q1', 10, '5101', 'KG', 1, 10, '0', 10, 17, 1.7, NULL, NULL, NULL),
  (3031, 3003, 'Q1', 10, '5101', 'KG', 1, 10, '0', 9, 17, 1.53, 10, NULL, NULL),
  (3041, 3004, 'Q1', 10, '5101', 'KG', 1, 10, '0', 10, 17, 1.7, NULL, NULL, NULL),
  (3051, 3005, 'Q1', 10, '5101', 'KG', 1, 10, '0', 10, 17, 1.7, NULL, NULL, NULL),
  (3111, 3101, 'Q1', 10, '5101', 'KG', 1, 10, '0', 10, 17, 1.7, NULL, 0.17, 0.76),
  (3121, 3102, 'Q1', 10, '5101', 'KG', 2, 20, '0', 20, 17, 3.4, NULL, NULL, NULL),
  (3122, 3102, 'F1', 40, '5405', 'KG', 1, 5, '60', 0, 0, 0, NULL, NULL, NULL),
  (3131, 3103, 'Q1', 10, '5101', 'KG', 1, 10, '0', 10, 17, 1.7, NULL, NULL, NULL),
  (3141, 3104, 'Q1', 10, '5101', 'KG', 1, 10, '0', 10, 17, 1.7, NULL, NULL, NULL);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES
  (3101, 1, 3101), (3102, 1, 3102), (3103, 1, 3103), (3104, 1, 3104);
INSERT INTO "KORVA_FIS.REDUCAO_Z" (ID_REDUCAO_Z, CODIGO_EMPRESA, SEQUENCIAL_PDV, DATA_REDUCAO, CRO, CRZ, NUMERO_COO,
  GRANDE_TOTAL, VENDA_BRUTA) VALUES
  (71, 1, 7, '2011-01-10', 1, 40, 500, 1000, 10), (72, 1, 7, '2011-01-10', 1, 41, 520, 1035, 35),
  (73, 1, 7, '2011-01-11', 1, 42, 530, 1035, 0);
INSERT INTO "KORVA_FIS.TIPO_TOTALIZADOR_ECF" (ID_TIPO_TOTALIZADOR_ECF, CODIGO, DESCRICAO, POSSUI_CARGA_TRIBUTARIA)
  VALUES (1, '01T1700', 'ICMS 17%', 1), (2, 'F1', 'Substituição tributária', 0), (3, 'Can-T', 'Cancelamentos', 0);
INSERT INTO "KORVA_FIS.REDUCAO_Z_ITEM" (ID_REDUCAO_Z_ITEM, ID_REDUCAO_Z, ID_TIPO_TOTALIZADOR_ECF, VALOR_ACUMULADO)
  VALUES (711, 71, 1, 10), (721, 72, 1, 20), (722, 72, 2, 5), (723, 72, 3, 10);
)SQL"));
    }

    QStringList doBlocoC(const QString& perfil, const efd::LayoutDef& layout = efd::layout004())
    {
        geraComPerfil(perfil, layout);
        QStringList linhas;
        for (const QString& l : gerado)
            if (l.startsWith(QStringLiteral("|C3")) || l.startsWith(QStringLiteral("|C4")))
                linhas << l;
        return linhas;
    }

    // The layout check of the file but for E110's sums: the fixture's
    // assessment is no sum of these documents.
    QStringList verifica() const
    {
        QStringList erros;
        for (const QString& e : verificaLeiaute(gerado, efd::layout004().fields))
            if (!e.startsWith(QStringLiteral("E110 VL_TOT_")))
                erros << e;
        return erros;
    }
};

// Profile "B" sums the notes by series and day (C300), the cancelled numbers
// of the series in the range (C310: not D2's 11), and the items of the notes
// summed, cancelled ones left out, so that VL_DOC is the sum of the items'
// VL_ITEM (guide 2.0.4 C300 field 08); profile "A" writes each note with its
// items and analytic lines (C350 to C390), the buyer's CPF as digits. The
// other family is not written (the profile table of 2011). Block 0 declares
// the items by the codes the lines name (Q1, and "M" with the material for
// the ferment sold under product F1).
TEST_F(Consumidor004, EachProfileWritesItsFamilyOfConsumerNotes)
{
    const QStringList perfilB{
        QStringLiteral("|C300|02|D1||10|12|05012011|34,00|0,00|0,00||"),
        QStringLiteral("|C310|11|"),
        QStringLiteral("|C320|000|5101|17,00|34,00|33,00|5,61|1,00||"),
        QStringLiteral("|C321|M40|1,000|KG|4,00|0,00|4,00|0,68|0,00|0,00|"),
        QStringLiteral("|C321|Q1|3,000|KG|30,00|0,00|29,00|4,93|0,00|0,00|"),
        QStringLiteral("|C300|02|D1||13|13|06012011|10,00|0,00|0,00||"),
        QStringLiteral("|C320|000|5101|17,00|10,00|10,00|1,70|0,00||"),
        QStringLiteral("|C321|Q1|1,000|KG|10,00|0,00|10,00|1,70|0,00|0,00|"),
    };
    const QStringList perfilA{
        QStringLiteral("|C350|D1||10|05012011|52998224725|24,00|24,00|0,00|0,00|0,00||"),
        QStringLiteral("|C370|1|Q1|2,000|KG|20,00||"),
        QStringLiteral("|C370|2|M40|1,000|KG|4,00||"),
        QStringLiteral("|C390|000|5101|17,00|24,00|24,00|4,08|0,00||"),
        QStringLiteral("|C350|D1||12|05012011||10,00|10,00|0,00|0,00|0,00||"),
        QStringLiteral("|C370|1|Q1|1,000|KG|10,00||"),
        QStringLiteral("|C390|000|5101|17,00|10,00|9,00|1,53|1,00||"),
        QStringLiteral("|C350|D1||13|06012011||10,00|10,00|0,00|0,00|0,00||"),
        QStringLiteral("|C370|1|Q1|1,000|KG|10,00||"),
        QStringLiteral("|C390|000|5101|17,00|10,00|10,00|1,70|0,00||"),
    };
    struct Caso {
        const char* perfil;
        QStringList linhas;
    };
    for (const Caso& c : {Caso{"NULL", perfilB}, Caso{"'B'", perfilB}, Caso{"'A'", perfilA}}) {
        SCOPED_TRACE(c.perfil);
        QStringList consumidor;
        for (const QString& l : doBlocoC(QString::fromLatin1(c.perfil)))
            if (l.startsWith(QStringLiteral("|C3")))
                consumidor << l;
        EXPECT_EQ(consumidor.join(u'\n').toStdString(), c.linhas.join(u'\n').toStdString());
        EXPECT_EQ(verifica(), QStringList());
        EXPECT_EQ(problemas, 0);
        const QStringList itens = doRegistro(gerado, QStringLiteral("0200"));
        EXPECT_EQ(itens.filter(QRegularExpression(QStringLiteral("^\\|0200\\|(M40|Q1)\\|"))).size(), 2);
    }
}

// Each equipment with its Z reductions: a document goes to the reduction
// with the smallest COO above its number (498 to the first, 505 and 510 to
// the second); C410 sums the PIS and COFINS of the documents written with
// values and is empty on a day without documents; C420 numbers a totaliser
// with a tax burden only; a cancelled coupon keeps its codes and number,
// with no item; C490 sums the regular documents by CST, CFOP and rate. The
// coupon of series ECF9 goes to the series check (key 12), not to C400.
TEST_F(Consumidor004, FiscalPrinterDaysByReductionWithTheirDocuments)
{
    const QStringList linhas = doBlocoC(QStringLiteral("'A'"));
    QStringList ecf;
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("|C4")))
            ecf << l;
    EXPECT_EQ(ecf.join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|C400|2D|MP-2100 TH FI|BE0910SC123456789012|002|"),
                   QStringLiteral("|C405|10012011|1|40|500|1000,00|10,00|"),
                   QStringLiteral("|C410|0,17|0,76|"),
                   QStringLiteral("|C420|01T1700|10,00|1|1 - ICMS 17%|"),
                   QStringLiteral("|C460|2D|00|498|10012011|10,00|0,17|0,76|||"),
                   QStringLiteral("|C470|Q1|1,000|0,000|KG|10,00|000|5101|17,00|0,17|0,76|"),
                   QStringLiteral("|C490|000|5101|17,00|10,00|10,00|1,70||"),
                   QStringLiteral("|C405|10012011|1|41|520|1035,00|35,00|"),
                   QStringLiteral("|C410|||"),
                   QStringLiteral("|C420|01T1700|20,00|1|1 - ICMS 17%|"),
                   QStringLiteral("|C420|Can-T|10,00|||"),
                   QStringLiteral("|C420|F1|5,00|||"),
                   QStringLiteral("|C460|2D|00|505|10012011|25,00|0,00|0,00|||"),
                   QStringLiteral("|C470|Q1|2,000|0,000|KG|20,00|000|5101|17,00|||"),
                   QStringLiteral("|C470|M40|1,000|0,000|KG|5,00|060|5405|0,00|||"),
                   QStringLiteral("|C460|2D|02|510|||||||"),
                   QStringLiteral("|C490|000|5101|17,00|20,00|20,00|3,40||"),
                   QStringLiteral("|C490|060|5405|0,00|5,00|0,00|0,00||"),
                   QStringLiteral("|C405|11012011|1|42|530|1035,00|0,00|"),
                   QStringLiteral("|C410|||"),
               })
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(scratch(efd::ChaveSerieEcf), QStringList{QStringLiteral("|3104")});
    EXPECT_TRUE(scratch(2).contains(QStringLiteral("C470|3")));
    EXPECT_EQ(verifica(), QStringList());
}

// Profile "B" writes no document of the printer (C460, C470) but each ICMS
// totaliser's items (C425, guide 2.0.4: "É obrigatória a apresentação deste
// registro, se o valor no campo COD_TOT_PAR do registro C420 for Tnnnn,
// xxTnnnn, Fn, In ou Nn"), each item once, its quantities and totals summed:
// by rate to 01T1700 (Q1 in three lines of a coupon, its box in the
// inventory's unit by the material's factor, 10 KG), CST 60 to F1, 40 to I1, 41 to N1 (the first of two
// not-levied totalisers); none under Can-T; the cancelled coupon's item is
// no item of the day. VLR_ACUM_TOT is then the sum of its C425's VL_ITEM,
// which the layout check holds, as it holds the profile's registers.
TEST_F(Consumidor004, ProfileBSumsEachTotalisersItems)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, CFOP,
  UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_PIS,
  VALOR_COFINS) VALUES
  (3123, 3102, 'Q1', 10, '5101', 'KG', 0.5, 5, '0', 5, 17, 0.85, 0.08, 0.38),
  (3124, 3102, 'Q1', 10, '5101', 'CX', 1, 10, '0', 10, 17, 1.7, NULL, NULL),
  (3125, 3102, 'Q1', 10, '5102', 'KG', 1, 7, '40', 0, 0, 0, NULL, NULL),
  (3126, 3102, 'F1', 40, '5102', 'KG', 2, 3, '41', 0, 0, 0, NULL, NULL);
INSERT INTO "KORVA_FIS.TIPO_TOTALIZADOR_ECF" (ID_TIPO_TOTALIZADOR_ECF, CODIGO, DESCRICAO, POSSUI_CARGA_TRIBUTARIA)
  VALUES (4, 'I1', 'Isento', 0), (5, 'N1', 'Não incidência', 0), (6, 'N2', 'Não incidência', 0);
INSERT INTO "KORVA_FIS.REDUCAO_Z_ITEM" (ID_REDUCAO_Z_ITEM, ID_REDUCAO_Z, ID_TIPO_TOTALIZADOR_ECF, VALOR_ACUMULADO)
  VALUES (724, 72, 4, 7), (725, 72, 5, 3), (726, 72, 6, 0);
UPDATE "KORVA_FIS.REDUCAO_Z_ITEM" SET VALOR_ACUMULADO = 35 WHERE ID_REDUCAO_Z_ITEM = 721;
UPDATE "KORVA_FIS.REDUCAO_Z" SET VENDA_BRUTA = 60 WHERE ID_REDUCAO_Z = 72;
UPDATE "KORVA_NFE.NOTA_FISCAL" SET VALOR_TOTAL = 50 WHERE ID_NOTA_FISCAL = 3102;
)SQL"));
    QStringList ecf;
    for (const QString& l : doBlocoC(QStringLiteral("'B'")))
        if (l.startsWith(QStringLiteral("|C4")))
            ecf << l;
    EXPECT_EQ(ecf.join(u'\n').toStdString(), (QStringList{
                                                  QStringLiteral("|C400|2D|MP-2100 TH FI|BE0910SC123456789012|002|"),
                                                  QStringLiteral("|C405|10012011|1|40|500|1000,00|10,00|"),
                                                  QStringLiteral("|C410|0,17|0,76|"),
                                                  QStringLiteral("|C420|01T1700|10,00|1|1 - ICMS 17%|"),
                                                  QStringLiteral("|C425|Q1|1,000|KG|10,00|0,17|0,76|"),
                                                  QStringLiteral("|C490|000|5101|17,00|10,00|10,00|1,70||"),
                                                  QStringLiteral("|C405|10012011|1|41|520|1035,00|60,00|"),
                                                  QStringLiteral("|C410|0,08|0,38|"),
                                                  QStringLiteral("|C420|01T1700|35,00|1|1 - ICMS 17%|"),
                                                  QStringLiteral("|C425|Q1|12,500|KG|35,00|0,08|0,38|"),
                                                  QStringLiteral("|C420|Can-T|10,00|||"),
                                                  QStringLiteral("|C420|F1|5,00|||"),
                                                  QStringLiteral("|C425|M40|1,000|KG|5,00|||"),
                                                  QStringLiteral("|C420|I1|7,00|||"),
                                                  QStringLiteral("|C425|Q1|1,000|KG|7,00|||"),
                                                  QStringLiteral("|C420|N1|3,00|||"),
                                                  QStringLiteral("|C425|M40|2,000|KG|3,00|||"),
                                                  QStringLiteral("|C420|N2|0,00|||"),
                                                  QStringLiteral("|C490|000|5101|17,00|35,00|35,00|5,95||"),
                                                  QStringLiteral("|C490|040|5102|0,00|7,00|0,00|0,00||"),
                                                  QStringLiteral("|C490|041|5102|0,00|3,00|0,00|0,00||"),
                                                  QStringLiteral("|C490|060|5405|0,00|5,00|0,00|0,00||"),
                                                  QStringLiteral("|C405|11012011|1|42|530|1035,00|0,00|"),
                                                  QStringLiteral("|C410|||"),
                                              })
                                                 .join(u'\n')
                                                 .toStdString());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(verifica(), QStringList());
}

// Layout "003" over the same month (its guard of 2011 lifted): the lines
// name the observations of their notes with a text (3001, 3003; 3005 has
// none), C320 the greatest code of its group, C390 each note's own, and 0460
// declares exactly the codes the lines name (a category without the 0460
// flag names none); the items are "P" + product; no fiscal-printer family
// and no Z reduction staged.
TEST_F(Consumidor004, Layout003NamesTheConsumerNotesObservations)
{
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_VEN.CATEGORIA_PEDIDO" SET EFD_REGISTRO0460 = 1 WHERE ID_CATEGORIA = 31;
UPDATE "KORVA_NFE.NOTA_FISCAL" SET INF_COMPLEMENTARES = 'Venda no balcão ' || NUMERO
 WHERE ID_NOTA_FISCAL IN (3001, 3002, 3003);
)SQL"));
    efd::LayoutDef l = efd::layout003();
    l.checks.removeIf([](const efd::RunCheck& c) { return c.query == QLatin1String("Q_PeriodoNovaVersao"); });
    const struct {
        const char* perfil;
        bool com0460;
        QStringList linhas;
        QStringList observacoes;
    } casos[] = {
        {"'B'",
         true,
         {
             QStringLiteral("|C300|02|D1||10|12|05012011|34,00|0,00|0,00||"),
             QStringLiteral("|C310|11|"),
             QStringLiteral("|C320|000|5101|17,00|34,00|33,00|5,61|1,00|003003|"),
             QStringLiteral("|C321|PF1|1,000|KG|4,00|0,00|4,00|0,68|0,00|0,00|"),
             QStringLiteral("|C321|PQ1|3,000|KG|30,00|0,00|29,00|4,93|0,00|0,00|"),
             QStringLiteral("|C300|02|D1||13|13|06012011|10,00|0,00|0,00||"),
             QStringLiteral("|C320|000|5101|17,00|10,00|10,00|1,70|0,00||"),
             QStringLiteral("|C321|PQ1|1,000|KG|10,00|0,00|10,00|1,70|0,00|0,00|"),
         },
         {QStringLiteral("|0460|003003|Venda no balcao 12|")}},
        {"'A'",
         true,
         {
             QStringLiteral("|C350|D1||10|05012011|52998224725|24,00|24,00|0,00|0,00|0,00||"),
             QStringLiteral("|C370|1|PQ1|2,000|KG|20,00||"),
             QStringLiteral("|C370|2|PF1|1,000|KG|4,00||"),
             QStringLiteral("|C390|000|5101|17,00|24,00|24,00|4,08|0,00|003001|"),
             QStringLiteral("|C350|D1||12|05012011||10,00|10,00|0,00|0,00|0,00||"),
             QStringLiteral("|C370|1|PQ1|1,000|KG|10,00||"),
             QStringLiteral("|C390|000|5101|17,00|10,00|9,00|1,53|1,00|003003|"),
             QStringLiteral("|C350|D1||13|06012011||10,00|10,00|0,00|0,00|0,00||"),
             QStringLiteral("|C370|1|PQ1|1,000|KG|10,00||"),
             QStringLiteral("|C390|000|5101|17,00|10,00|10,00|1,70|0,00||"),
         },
         {QStringLiteral("|0460|003001|Venda no balcao 10|"), QStringLiteral("|0460|003003|Venda no balcao 12|")}},
        {"'A'",
         false,
         {
             QStringLiteral("|C350|D1||10|05012011|52998224725|24,00|24,00|0,00|0,00|0,00||"),
             QStringLiteral("|C370|1|PQ1|2,000|KG|20,00||"),
             QStringLiteral("|C370|2|PF1|1,000|KG|4,00||"),
             QStringLiteral("|C390|000|5101|17,00|24,00|24,00|4,08|0,00||"),
             QStringLiteral("|C350|D1||12|05012011||10,00|10,00|0,00|0,00|0,00||"),
             QStringLiteral("|C370|1|PQ1|1,000|KG|10,00||"),
             QStringLiteral("|C390|000|5101|17,00|10,00|9,00|1,53|1,00||"),
             QStringLiteral("|C350|D1||13|06012011||10,00|10,00|0,00|0,00|0,00||"),
             QStringLiteral("|C370|1|PQ1|1,000|KG|10,00||"),
             QStringLiteral("|C390|000|5101|17,00|10,00|10,00|1,70|0,00||"),
         },
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + (c.com0460 ? " with 0460" : " without 0460"));
        db().execute(QStringLiteral("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET EFD_REGISTRO0460 = %1 WHERE ID_CATEGORIA = 31")
                         .arg(c.com0460 ? 1 : 0));
        EXPECT_EQ(doBlocoC(QString::fromLatin1(c.perfil), l).join(u'\n').toStdString(),
                  c.linhas.join(u'\n').toStdString());
        EXPECT_EQ(doRegistro(gerado, QStringLiteral("0460")), c.observacoes);
        // The fixture's other notes are 2011's (an "08" note's key, items
        // without material): only the consumer notes' lines are looked at.
        EXPECT_EQ(registrosComProblema.filter(QRegularExpression(QStringLiteral("^(C3|0460)"))), QStringList());
        EXPECT_EQ(doRegistro(gerado, QStringLiteral("0200"))
                      .filter(QRegularExpression(QStringLiteral("^\\|0200\\|P(F|Q)1\\|")))
                      .size(),
                  2);
        EXPECT_EQ(db().selectValue(
                          QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE name = 'EFD_REDUCAO_NOTA'"))
                      .toInt(),
                  0);
    }
}

// Without a C100 line block C is its opener and closer: no consumer note
// nor reduction is written, no count of theirs recorded, and block 0
// declares none of their items; the series check still fills key 12.
TEST_F(Consumidor004, NoConsumerNoteNorReductionWithoutANote)
{
    script(QStringLiteral(R"SQL(DELETE FROM "KORVA_NFE.NOTA_FISCAL" WHERE ID_NOTA_FISCAL BETWEEN 2001 AND 2005;)SQL"));
    EXPECT_EQ(doBlocoC(QStringLiteral("'A'")), QStringList());
    EXPECT_EQ(doRegistro(gerado, QStringLiteral("C001")), QStringList{QStringLiteral("|C001|1|")});
    for (const QString& r : scratch(2))
        EXPECT_FALSE(r.startsWith(QStringLiteral("C3")) || r.startsWith(QStringLiteral("C4"))) << r.toStdString();
    EXPECT_EQ(doRegistro(gerado, QStringLiteral("0200")), QStringList());
    EXPECT_EQ(scratch(efd::ChaveSerieEcf), QStringList{QStringLiteral("|3104")});
}

} // namespace
