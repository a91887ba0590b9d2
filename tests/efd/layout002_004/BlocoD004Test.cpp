// Layout "004": block D from the raw notes and their book rows. The
// fixture's January 2011 gets transport documents (an own CT-e, a cancelled
// and a denied one, a CTRC with its carriage, cargo and carried note, a
// carrier's CT-e without items), a voided CT-e number and communication
// notes (a telephone bill without items, exits with items and cancelled).
#include "Fixture004.h"

#include "../layout014_017/VerificaLeiaute017.h"

#include <efd/export/EstadoExportacao.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout003.h>
#include <efd/layout002_004/Layout004.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>

#include <db/Query.h>

#include <QRegularExpression>

namespace {

QStringList doBlocoD(const QStringList& arquivo)
{
    return arquivo.filter(QRegularExpression(QStringLiteral("^\\|D")));
}

class BlocoD004 : public Fixture004 {
protected:
    void SetUp() override
    {
        Fixture004::SetUp();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES
  (57, '57'), (8, '08'), (22, '22'), (1, '01');
INSERT INTO "KORVA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
  ('6353', 'Transporte a estabelecimento comercial'), ('2353', 'Aquisição de transporte'),
  ('1302', 'Aquisição de comunicação'), ('5303', 'Comunicação a não contribuinte');
UPDATE "KORVA_VEN.ENTIDADE" SET CEP = '01310-100' WHERE ID_ENTIDADE = 20;
UPDATE "KORVA_VEN.ENTIDADE" SET CEP = '50030-230' WHERE ID_ENTIDADE = 22;
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, LIVRO_FISCAL, EFD_REGISTRO0150, EFD_REGISTROD100,
  EFD_REGISTROD130, EFD_REGISTROD160, EFD_REGISTROD162, EFD_REGISTROD190, EFD_REGISTROD500, EFD_REGISTROD510,
  EFD_REGISTROD590, ID_MODELO_DOCUMENTO_EFD) VALUES
  (57, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 57), (8, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 8), (22, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 22),
  (31, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, LIVRO_FISCAL, EFD_REGISTRO0150,
  EFD_REGISTRO0200, EFD_REGISTRO0450, EFD_REGISTROD100, EFD_REGISTROD190, EFD_REGISTROD500, EFD_REGISTROD590,
  ID_MODELO_DOCUMENTO_EFD) VALUES (57, 1, 1, 1, 0, 1, 1, 0, 0, 57), (22, 1, 1, 0, 1, 0, 0, 1, 1, 22);

-- 3001: own CT-e 121; 3002: CT-e 122, cancelled; 3003: CTRC 7, denied;
-- 3004: CTRC 8 of two services of one CST, CFOP and rate and one untaxed,
-- carrying sale 3009; 3005: a carrier's CT-e taken in, without items;
-- 3006: a telephone bill without items; 3007: a communication exit with
-- items; 3008: one cancelled; 3009: the sale carried (model 01).
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, VALOR_TOTAL, TOTAL_PRODUTOS, VALOR_DESCONTO, ID_ENTIDADE_DEST,
  TIPO_DEST, NOME_DEST, CODIGO_PAIS_DEST, UF_DEST, CODIGO_MUNICIPIO_DEST, CPF_CNPJ_DESTINATARIO,
  INSCRICAO_ESTADUAL_DESTINATARIO, MODALIDADE_FRETE, BASE_CALCULO_ICMS, VALOR_ICMS, VALOR_PIS, VALOR_COFINS,
  QUANTIDADE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO, INF_COMPLEMENTARES) VALUES
  (3001, 1, 1, 57, 'N', '1', '121', '2011-01-05', '2011-01-05', 0, 100, 100, 0, 22, 'J',
   'Comercial Pernambucana Ltda', 1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 1, 100, 12, 0, 0, NULL,
   NULL, NULL, NULL),
  (3002, 1, 1, 57, 'C', '1', '122', '2011-01-06', '2011-01-06', 0, 50, 50, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 1, 50, 6, 0, 0, NULL, NULL, NULL, NULL),
  (3003, 1, 1, 8, 'G', '1', '7', '2011-01-07', '2011-01-07', 0, 40, 40, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 1, 40, 4.8, 0, 0, NULL, NULL, NULL, NULL),
  (3004, 1, 1, 8, 'N', '1', '8', '2011-01-08', '2011-01-09', 0, 41, 41, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 2, 31, 3.72, 0, 0, NULL, NULL, NULL, NULL),
  (3005, 1, 0, 57, 'N', '3', '88', '2011-01-10', '2011-01-12', 1, 200, 200, 0, 20, 'J', 'Fornecedora Paulista Ltda',
   1058, 'SP', 3550308, '33.444.555/0001-81', '110.042.490.114', 0, 200, 24, 0, 0, NULL, NULL, NULL, NULL),
  (3006, 1, 0, 22, 'N', 'U', '555', '2011-01-11', '2011-01-13', 1, 89.9, 89.9, 0, 20, 'J',
   'Fornecedora Paulista Ltda', 1058, 'SP', 3550308, '33.444.555/0001-81', '110.042.490.114', 9, 0, 0, 0.58, 2.7,
   NULL, NULL, NULL, 'Conta de  janeiro'),
  (3007, 1, 1, 22, 'N', '1', '901', '2011-01-20', '2011-01-20', 0, 30, 30, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 9, 30, 7.5, 0, 0, NULL, NULL, NULL, NULL),
  (3008, 1, 1, 22, 'C', '1', '902', '2011-01-21', '2011-01-21', 0, 30, 30, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 9, 30, 7.5, 0, 0, NULL, NULL, NULL, NULL),
  (3009, 1, 1, 31, 'N', '1', '450', '2011-01-08', '2011-01-08', 0, 900, 880, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 1, 0, 0, 0, 0, 12.7, 310.5, 300, NULL);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CFOP, UNIDADE_MEDIDA, QUANTIDADE,
  VALOR_UNITARIO, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (301, 3001, NULL, '6353', 'UN', 1, 100, 100, '000', 100, 12, 12),
  (302, 3002, NULL, '6353', 'UN', 1, 50, 50, '000', 50, 12, 6),
  (303, 3003, NULL, '6353', 'UN', 1, 40, 40, '000', 40, 12, 4.8),
  (341, 3004, NULL, '6353', 'UN', 1, 10.5, 10.5, '000', 10.5, 12, 1.26),
  (342, 3004, NULL, '6353', 'UN', 1, 20.5, 20.5, '000', 20.5, 12, 2.46),
  (343, 3004, NULL, '6353', 'UN', 1, 10, 10, '90', 0, 0, 0),
  (371, 3007, 'T1', '5303', 'UN', 1, 30, 30, '000', 30, 25, 7.5),
  (381, 3008, 'T1', '5303', 'UN', 1, 30, 30, '000', 30, 25, 7.5);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES
  (3001, 1, 3001), (3002, 1, 3002), (3003, 1, 3003), (3004, 1, 3004), (3009, 1, 3009);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, DATA_EMISSAO,
  ID_NOTA_FISCAL) VALUES (3005, 1, '2011-01-12', '2011-01-10', 3005), (3006, 1, '2011-01-13', '2011-01-11', 3006);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,
  CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES
  (1, 3005, 1, '2353', 200, 12, 24), (2, 3006, 1, '1302', 0, 0, 0);
INSERT INTO "KORVA_PEC.FRETE_CTRC" (SEQUENCIAL_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA_FRETE, NUMERO_CTRC, DATA_EMISSAO,
  SEQUENCIAL_NOTA_SAIDA, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, CODIGO_CIDADE_COLETA, CODIGO_CIDADE_ENTREGA,
  PLACA, UF_PLACA, QUEMPAGA, VALOR_TOTAL_FRETE, VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO, VALOR_OUTROS) VALUES
  (1, 3001, '121', '2011-01-05', 3009, 20, 22, 2, 3, 'ABC1234', 'MS', 1, 100, 0, 0, 0, 0),
  (2, 3002, '122', '2011-01-06', 3009, 20, 22, 2, 3, 'ABC1234', 'MS', 1, 50, 0, 0, 0, 0),
  (3, 3003, '7', '2011-01-07', 3009, 20, 22, 2, 3, 'ABC1234', 'MS', 1, 40, 0, 0, 0, 0),
  (4, 3004, '8', '2011-01-08', 3009, 20, 22, 2, 3, 'ABC1234XY', 'MS', 0, 41, 1.5, 2.25, 3, 0.5),
  (5, 3001, '121', '2011-01-05', 3009, 20, 22, 2, 3, 'DEF5678', 'MS', 1, 0, 0, 0, 0, 0);
INSERT INTO "KORVA_FIS.CTE_INUTILIZACAO" (ID_CTE_INUTILIZACAO, CODIGO_EMPRESA, SERIE, NUMERO_INICIAL, NUMERO_FINAL,
  DATA_CADASTRO) VALUES (1, 1, '1', 123, 124, '2011-01-28'), (2, 3, '1', 5, NULL, '2011-01-28');
)SQL"));
    }

    QStringList gera(const efd::LayoutDef& layout = efd::layout004())
    {
        dialogs::ScopedScriptedDialogs d;
        d->answers.enqueue(dialogs::No);
        efd::ExportacaoEFDLista run(db(), layout, params());
        run.gerar();
        problemas = run.problems().size();
        return linhasCrLf(params().caminhoArquivo);
    }
    qsizetype problemas = 0;
};

// The own CT-e carries its key (series in its three positions, from its
// first carriage: one line for a document of two) and only its D190; the cancelled one its short line with the key,
// the denied CTRC its short line and no child (guide 2.0.4 D100 Exceção 1: "Não deverão ser informados registros
// filhos"); the CTRC its carriage, cargo, the note it carries and D190 whose sums are numbers (10,50 + 20,50 = 31,00;
// an untaxed group has no base); the carrier's CT-e, without items, its D190 from its tax lines; the voided numbers
// of the run's company their short lines.
TEST_F(BlocoD004, TransportDocumentsHaveTheShapeAndChildrenTheirSituationAllows)
{
    const QStringList arquivo = gera();
    const QString chave121 =
        db().selectValue(QStringLiteral("SELECT KORVA_NFE.CHAVE_ACESSO_CTE(50, '2011-01-05', 1, 57, '1', '121', 1)"))
            .toString();
    const QString chave122 =
        db().selectValue(QStringLiteral("SELECT KORVA_NFE.CHAVE_ACESSO_CTE(50, '2011-01-06', 1, 57, '1', '122', 2)"))
            .toString();
    ASSERT_EQ(chave121.size(), 44);
    QStringList esperado{
        QStringLiteral("|D001|0|"),
        QStringLiteral("|D100|0|1|20|57|00|003||88||10012011|12012011|||200,00|0,00|1|200,00|200,00|24,00|0,00|||"),
        QStringLiteral("|D190|000|2353|12,00|200,00|200,00|24,00|0,00||"),
        QStringLiteral("|D100|1|0|22|57|00|001||121|%1|05012011|05012011|0||100,00|0,00|2|100,00|100,00|12,00|0,00|||")
            .arg(chave121),
        QStringLiteral("|D190|000|6353|12,00|100,00|100,00|12,00|0,00||"),
        QStringLiteral("|D100|1|0||57|02|001||122|%1||||||||||||||").arg(chave122),
        QStringLiteral("|D100|1|0||08|04|1||7|||||||||||||||"),
        QStringLiteral("|D100|1|0|22|08|00|1||8||08012011|09012011|||41,00|0,00|0|41,00|31,00|3,72|10,00|||"),
        QStringLiteral("|D130|||1|3550308|2611606|ABC1234|41,00|1,50|2,25|3,00|0,50|41,00|MS|"),
        QStringLiteral("|D160||33444555000181|110042490114|3550308|55666777000181|032141840|2611606|"),
        QStringLiteral("|D162|01|1|450|08012011|900,00|880,00|12|310,50|300,00|"),
        QStringLiteral("|D190|000|6353|12,00|31,00|31,00|3,72|0,00||"),
        QStringLiteral("|D190|090|6353|0,00|10,00|0,00|0,00|0,00||"),
        QStringLiteral("|D100|1|0||57|05|001||123|||||||||||||||"),
        QStringLiteral("|D100|1|0||57|05|001||124|||||||||||||||"),
        // The telephone bill: an entry, whatever the profile.
        QStringLiteral("|D500|0|1|20|22|00|U||555|11012011|13012011|89,90|0,00|89,90|0,00|0,00|0,00|0,00|0,00|003006|"
                       "0,58|2,70||1|"),
        QStringLiteral("|D590|090|1302|0,00|89,90|0,00|0,00|0,00|0,00|0,00||"),
        QStringLiteral("|D990|18|"),
    };
    EXPECT_EQ(doBlocoD(arquivo).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
    EXPECT_EQ(problemas, 0);
    // The counts of the family, each register once.
    kdb::Query q(db(), QStringLiteral("SELECT CARACTER, NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 "
                                      "AND CARACTER LIKE 'D%' ORDER BY CARACTER"));
    QStringList contagens;
    for (q.open(); !q.eof(); q.next())
        contagens << q.field(QStringLiteral("CARACTER")).asString() + u'='
                         + q.field(QStringLiteral("NUMERO")).asString();
    EXPECT_EQ(contagens, (QStringList{QStringLiteral("D001=1"), QStringLiteral("D100=7"), QStringLiteral("D110=0"),
                                      QStringLiteral("D120=0"), QStringLiteral("D130=1"), QStringLiteral("D160=1"),
                                      QStringLiteral("D162=1"), QStringLiteral("D190=4"), QStringLiteral("D500=1"),
                                      QStringLiteral("D510=0"), QStringLiteral("D590=1"), QStringLiteral("D990=1")}));
}

// With profile A the exits are listed too: the telephone bill without items
// has its D590 from its tax lines and, as every entry, no D510; the exit its
// numbered items; the cancelled exit its short line (date kept, no subscriber
// type) and no child; the bill's text is declared. A month without documents
// opens block D without data.
TEST_F(BlocoD004, CommunicationNotesByProfile)
{
    db().execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET PERFIL_EFD = 'A' WHERE CODIGO_EMPRESA = 1"));
    db().execute(QStringLiteral("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET EFD_REGISTROD100 = 0"));
    db().execute(QStringLiteral("UPDATE KORVA_MAT.CATEGORIA_NOTA_ENTRADA SET EFD_REGISTROD100 = 0"));
    db().execute(QStringLiteral("DELETE FROM KORVA_FIS.CTE_INUTILIZACAO"));
    const QStringList arquivo = gera();
    // The bill's text, declared in 0450.
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0450")),
              QStringList{QStringLiteral("|0450|003006|Conta de  janeiro|")});
    EXPECT_EQ(doBlocoD(arquivo).join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|D001|0|"),
                   QStringLiteral("|D500|0|1|20|22|00|U||555|11012011|13012011|89,90|0,00|89,90|0,00|0,00|0,00|0,00|"
                                  "0,00|003006|0,58|2,70||1|"),
                   QStringLiteral("|D590|090|1302|0,00|89,90|0,00|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|D500|1|0|22|22|00|1||901|20012011|20012011|30,00|0,00|30,00|0,00|0,00|0,00|30,00|"
                                  "7,50||0,00|0,00||1|"),
                   QStringLiteral("|D510|1|T1-371||1,000|UN|30,00|0,00|000|5303|30,00|25,00|7,50|0,00|0,00|0|22|0,00|"
                                  "0,00||"),
                   QStringLiteral("|D590|000|5303|25,00|30,00|30,00|7,50|0,00|0,00|0,00||"),
                   QStringLiteral("|D500|1|0||22|02|1||902|21012011|||||||||||||||"),
                   QStringLiteral("|D990|8|"),
               })
                  .join(u'\n')
                  .toStdString());

    db().execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET PERFIL_EFD = NULL WHERE CODIGO_EMPRESA = 1"));
    db().execute(QStringLiteral("UPDATE KORVA_MAT.CATEGORIA_NOTA_ENTRADA SET EFD_REGISTROD500 = 0"));
    EXPECT_EQ(doBlocoD(gera()), (QStringList{QStringLiteral("|D001|1|"), QStringLiteral("|D990|2|")}));
}

// Layout "003" over the same month (its guard of 2011 lifted), profile A:
// no voided CT-e numbers; an entry is a third party's (IND_EMIT 1) even when
// its note says otherwise; a cancelled CT-e has no key (the key of a
// cancelled CT-e is the rule from 2011 on); D160's municipalities are the
// carriage's collection and delivery cities, not the parties' postal codes;
// D110 names an exit's items "P" + the product;
// D500's series as stored; D510 only for an item with a material of its own,
// "P" + the product, the class that material's; D590 names the observation of a note whose category
// goes to 0460 (the bill), under the six digits 0460 declares, and none of
// the exit whose category does not; D500's COD_INF names the text of
// interest to the tax authority, which 0450 declares.
TEST_F(BlocoD004, Layout003TransportAndCommunicationDocuments)
{
    estoque();
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.EMPRESA" SET PERFIL_EFD = 'A' WHERE CODIGO_EMPRESA = 1;
UPDATE "KORVA_NFE.NOTA_FISCAL" SET EMITENTE = 0 WHERE ID_NOTA_FISCAL = 3005;
UPDATE "KORVA_NFE.NOTA_FISCAL" SET SERIE = '1 A', INF_COMPLEMENTARES = 'Plano empresarial' WHERE ID_NOTA_FISCAL = 3007;
UPDATE "KORVA_VEN.ENTIDADE" SET CEP = '50030-230' WHERE ID_ENTIDADE = 20;
UPDATE "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" SET EFD_REGISTRO0460 = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 22;
UPDATE "KORVA_NFE.NOTA_FISCAL" SET INFORMACOES_ADICIONAIS_FISCO = 'ICMS conforme
Convênio 115/03' WHERE ID_NOTA_FISCAL = 3006;
INSERT INTO "KORVA_FIS.CLASSIFICACAO_ITEM_NFE" (ID_CLASSIFICACAO_ITEM_NFE, CODIGO) VALUES (1, '0104');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA,
  ID_CLASSIFICACAO_ITEM_NFE) VALUES (400, 'Serviço de telefonia', 'S', 'UN', 2, 1);
UPDATE "KORVA_NFE.ITEM_NOTA" SET CODIGO_MATERIAL = 400 WHERE ID_ITEM_NOTA = 371;
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES (7, '07');
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, LIVRO_FISCAL, EFD_REGISTRO0150, EFD_REGISTROD100,
  EFD_REGISTROD110, EFD_REGISTROD190, ID_MODELO_DOCUMENTO_EFD) VALUES (7, 1, 1, 1, 1, 1, 7);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, VALOR_TOTAL, TOTAL_PRODUTOS, VALOR_DESCONTO, ID_ENTIDADE_DEST,
  TIPO_DEST, NOME_DEST, CODIGO_PAIS_DEST, UF_DEST, CODIGO_MUNICIPIO_DEST, CPF_CNPJ_DESTINATARIO,
  INSCRICAO_ESTADUAL_DESTINATARIO, MODALIDADE_FRETE, BASE_CALCULO_ICMS, VALOR_ICMS) VALUES
  (3011, 1, 1, 22, 'N', '1', '903', '2011-01-22', '2011-01-22', 0, 15, 15, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 9, 15, 3.75),
  (3012, 1, 1, 7, 'N', '1', '32', '2011-01-14', '2011-01-14', 0, 60, 60, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 1, 0, 0);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CFOP, UNIDADE_MEDIDA, QUANTIDADE,
  VALOR_UNITARIO, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (391, 3011, 'T2', '5303', 'UN', 1, 15, 15, '000', 15, 25, 3.75),
  (3121, 3012, '1002', '6353', 'UN', 1, 40, 40, '040', 0, 0, 0),
  (3122, 3012, 'FRETE', '6353', 'UN', 1, 20, 20, '040', 0, 0, 0);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (3012, 1, 3012);
)SQL"));
    efd::LayoutDef l = efd::layout003();
    l.checks.removeIf([](const efd::RunCheck& c) { return c.query == QLatin1String("Q_PeriodoNovaVersao"); });
    const QStringList arquivo = gera(l);
    const QString chave121 =
        db().selectValue(QStringLiteral("SELECT KORVA_NFE.CHAVE_ACESSO_CTE(50, '2011-01-05', 1, 57, '1', '121', 1)"))
            .toString();
    ASSERT_EQ(chave121.size(), 44);
    // The registers 003 writes otherwise (D130, D162 and D190 are 004's).
    QStringList linhas;
    for (const QString& linha : doBlocoD(arquivo))
        if (!linha.startsWith(QStringLiteral("|D130|")) && !linha.startsWith(QStringLiteral("|D162|"))
            && !linha.startsWith(QStringLiteral("|D190|")))
            linhas << linha;
    EXPECT_EQ(
        linhas.join(u'\n').toStdString(),
        (QStringList{
             QStringLiteral("|D001|0|"),
             QStringLiteral("|D100|0|1|20|57|00|003||88||10012011|12012011|||200,00|0,00|1|200,00|200,00|24,00|0,00|||"),
             QStringLiteral("|D100|1|0|22|57|00|001||121|%1|05012011|05012011|0||100,00|0,00|2|100,00|100,00|12,00|0,00|||")
                 .arg(chave121),
             QStringLiteral("|D100|1|0||57|02|001||122|||||||||||||||"),
             QStringLiteral("|D100|1|0||08|04|1||7|||||||||||||||"),
             QStringLiteral("|D100|1|0|22|08|00|1||8||08012011|09012011|||41,00|0,00|0|41,00|31,00|3,72|10,00|||"),
             QStringLiteral("|D160||33444555000181|110042490114|3550308|55666777000181|032141840|2611606|"),
             QStringLiteral("|D100|1|0|22|07|00|1||32||14012011|14012011|||60,00|0,00|2|60,00|0,00|0,00|60,00|||"),
             QStringLiteral("|D110|1|P1002|40,00|0,00|"),
             QStringLiteral("|D110|2|PFRETE-3122|20,00|0,00|"),
             QStringLiteral("|D500|0|1|20|22|00|U||555|11012011|13012011|89,90|0,00|89,90|0,00|0,00|0,00|0,00|0,00|"
                            "003006|0,58|2,70||1|"),
             QStringLiteral("|D590|090|1302|0,00|89,90|0,00|0,00|0,00|0,00|0,00|003006|"),
             QStringLiteral("|D500|1|0|22|22|00|1 A||901|20012011|20012011|30,00|0,00|30,00|0,00|0,00|0,00|30,00|"
                            "7,50||0,00|0,00||1|"),
             QStringLiteral("|D510|1|PT1-371|0104|1,000|UN|30,00|0,00|000|5303|30,00|25,00|7,50|0,00|0,00|0|22|0,00|"
                            "0,00||"),
             QStringLiteral("|D590|000|5303|25,00|30,00|30,00|7,50|0,00|0,00|0,00||"),
             QStringLiteral("|D500|1|0||22|02|1||902|21012011|||||||||||||||"),
             QStringLiteral("|D500|1|0|22|22|00|1||903|22012011|22012011|15,00|0,00|15,00|0,00|0,00|0,00|15,00|"
                            "3,75||0,00|0,00||1|"),
             QStringLiteral("|D590|000|5303|25,00|15,00|15,00|3,75|0,00|0,00|0,00||"),
             QStringLiteral("|D990|26|"),
         })
            .join(u'\n')
            .toStdString());
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0460")),
              QStringList{QStringLiteral("|0460|003006|Conta de  janeiro|")});
    // D500's COD_INF names the text of interest to the tax authority, 0450's.
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0450")),
              QStringList{QStringLiteral("|0450|003006|ICMS conforme Convenio 115/03|")});
}

// A model "07" exit without items names the transport service in D110,
// which block 0 declares with its unit; once the document is cancelled,
// neither D110 nor block 0 names it.
TEST_F(BlocoD004, TransportServiceOfADocumentWithoutItemsIsDeclared)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES (7, '07');
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, LIVRO_FISCAL, EFD_REGISTRO0150, EFD_REGISTRO0200,
  EFD_REGISTROD100, EFD_REGISTROD110, EFD_REGISTROD190, ID_MODELO_DOCUMENTO_EFD) VALUES (7, 1, 1, 1, 1, 1, 1, 7);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, VALOR_TOTAL, TOTAL_PRODUTOS, VALOR_DESCONTO, ID_ENTIDADE_DEST,
  TIPO_DEST, NOME_DEST, CODIGO_PAIS_DEST, UF_DEST, CODIGO_MUNICIPIO_DEST, CPF_CNPJ_DESTINATARIO,
  INSCRICAO_ESTADUAL_DESTINATARIO, MODALIDADE_FRETE, BASE_CALCULO_ICMS, VALOR_ICMS) VALUES
  (3010, 1, 1, 7, 'N', '1', '31', '2011-01-14', '2011-01-14', 0, 60, 60, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 1, 0, 0);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (3010, 1, 3010);
)SQL"));
    const QString servico = QStringLiteral("SERVICO TRANSPORTE");
    // The fixture's assessment is not this month's documents': its E110 is left out.
    const auto semE110 = [](const QStringList& lista) {
        return lista.filter(QRegularExpression(QStringLiteral("^(?!E110 )")));
    };
    QStringList arquivo = gera();
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("D110")),
              QStringList{QStringLiteral("|D110|1|SERVICO TRANSPORTE|60,00|0,00|")});
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0200")).filter(servico),
              QStringList{QStringLiteral("|0200|SERVICO TRANSPORTE|Serviço de transporte|||UN|09||||||")});
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0190")).filter(QStringLiteral("|0190|UN|")).size(), 1);
    EXPECT_EQ(semE110(verificaLeiaute(arquivo, efd::layout004().fields)), QStringList());

    db().execute(QStringLiteral("UPDATE KORVA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 3010"));
    arquivo = gera();
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("D110")), QStringList());
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0200")).filter(servico), QStringList());
    EXPECT_EQ(semE110(verificaLeiaute(arquivo, efd::layout004().fields)), QStringList());
}

// A model "07" document with items names each item in D110 by the code
// block 0 declares in 0200, with its unit in 0190: the exit's refrigerated
// freight sold under its material ("M60", also without a product code),
// the entry's (listed first) by its material; the layout check finds every
// code declared.
// The exit with profile A's communication items names them in D510, which
// block 0 declares too.
TEST_F(BlocoD004, TheItemsOfTransportAndCommunicationDocumentsAreDeclared)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES (7, '07');
INSERT INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade'), ('KM', 'Quilometro');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES
  (60, 'Frete refrigerado', 'S', 'KM');
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, LIVRO_FISCAL, EFD_REGISTRO0150, EFD_REGISTRO0200,
  EFD_REGISTROD100, EFD_REGISTROD110, EFD_REGISTROD190, ID_MODELO_DOCUMENTO_EFD) VALUES (7, 1, 1, 1, 1, 1, 1, 7);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, LIVRO_FISCAL, EFD_REGISTRO0150,
  EFD_REGISTRO0200, EFD_REGISTROD100, EFD_REGISTROD110, EFD_REGISTROD190, ID_MODELO_DOCUMENTO_EFD) VALUES
  (7, 1, 1, 1, 1, 1, 1, 7);
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, SERIE,
  NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, VALOR_TOTAL, TOTAL_PRODUTOS, VALOR_DESCONTO, ID_ENTIDADE_DEST,
  TIPO_DEST, NOME_DEST, CODIGO_PAIS_DEST, UF_DEST, CODIGO_MUNICIPIO_DEST, CPF_CNPJ_DESTINATARIO,
  INSCRICAO_ESTADUAL_DESTINATARIO, MODALIDADE_FRETE, BASE_CALCULO_ICMS, VALOR_ICMS) VALUES
  (3011, 1, 1, 7, 'N', '1', '32', '2011-01-15', '2011-01-15', 0, 70, 70, 0, 22, 'J', 'Comercial Pernambucana Ltda',
   1058, 'PE', 2611606, '55.666.777/0001-81', '0321418-40', 1, 0, 0),
  (3012, 1, 0, 7, 'N', '5', '77', '2011-01-16', '2011-01-17', 1, 40, 40, 0, 20, 'J', 'Fornecedora Paulista Ltda',
   1058, 'SP', 3550308, '33.444.555/0001-81', '110.042.490.114', 0, 0, 0);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, CFOP,
  UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS)
  VALUES (3111, 3011, 'FRETE', 60, '6353', 'KM', 100, 0.5, 50, '40', 0, 0, 0),
         (3112, 3011, NULL, 60, '6353', 'KM', 40, 0.5, 20, '40', 0, 0, 0),
         (3121, 3012, '60', 60, '2353', 'KM', 80, 0.5, 40, '40', 0, 0, 0);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (3011, 1, 3011);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, DATA_EMISSAO,
  ID_NOTA_FISCAL) VALUES (3012, 1, '2011-01-17', '2011-01-16', 3012);
UPDATE "KORVA_NFE.ITEM_NOTA" SET DESCRICAO = 'Assinatura de telefonia' WHERE ID_ITEM_NOTA = 371;
UPDATE "KORVA_FIS.EMPRESA" SET PERFIL_EFD = 'A' WHERE CODIGO_EMPRESA = 1;
)SQL"));
    const QStringList arquivo = gera();
    // No field of the items' 0200 lines is missing (the fixture's D510 item has no class).
    EXPECT_EQ(scratch(21).filter(QStringLiteral("0200\t")), QStringList());
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("D110")).join(u'\n').toStdString(),
              (QStringList{QStringLiteral("|D110|1|M60|40,00|0,00|"), QStringLiteral("|D110|1|M60|50,00|0,00|"),
                           QStringLiteral("|D110|2|M60|20,00|0,00|")})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("D510")).filter(QStringLiteral("|T1-371|")).size(), 1);
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0200")).join(u'\n').toStdString(),
              (QStringList{QStringLiteral("|0200|M60|Frete refrigerado|||KM|07|||||0,00|"),
                           QStringLiteral("|0200|T1-371|Assinatura de telefonia|||UN|07|||||25,00|")})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0190")).join(u'\n').toStdString(),
              "|0190|KM|Quilometro|\n|0190|UN|Unidade|");
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields)
                  .filter(QRegularExpression(QStringLiteral(" sem 0[0-9]{3}$")))
                  .join(u'\n')
                  .toStdString(),
              "");
}

} // namespace
