// The demo's March 2015, found through the period's layout code (the path of
// scripts/sample-efd) and written in layout "009": it passes the check of
// table 009 and holds the month as computed and closed, without block K (the
// assessment's switch off); the same month with the switch on has block K,
// and block H holds the stock of the period's end.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout005_009/Layout009.h>

#include <efd/export/TF_ExportacaoEFD.h>

#include <dialogs/ScriptedDialogs.h>
#include <statereg/FiscalIds.h>
#include <support/QtPrinters.h>
#include <widgets/DateEditor.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace {

using Demo2015Test = Demo2022;

TEST_F(Demo2015Test, March2015PassesTheChecksOfLayout009)
{
    const QStringList arquivo = exporta(15003);
    EXPECT_EQ(versao, QStringLiteral("009"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|009|0|01032015|31032015|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout009().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    const auto comInicio = [&](const char* inicio) { return filtradas(arquivo, {QString::fromLatin1(inicio)}); };
    // Debits 864,00, 192,00 and the CT-e's 144,00; credits the salt's 144,00
    // and the electricity's 374,00, and the tank's CIAP credit, G110's
    // ICMS_APROP taken as an E111 line.
    EXPECT_EQ(comInicio("|E110|"),
              QStringList{QStringLiteral(
                  "|E110|1200,00|0,00|0,00|0,00|518,00|0,00|193,24|0,00|0,00|488,76|0,00|488,76|0,00|0,00|")});
    EXPECT_EQ(comInicio("|E111|"),
              QStringList{QStringLiteral("|E111|MS020002|Crédito do ativo permanente - CIAP|193,24|")});
    EXPECT_EQ(comInicio("|E116|"), QStringList{QStringLiteral("|E116|000|488,76|10042015|1015|||||032015|")});
    EXPECT_EQ(comInicio("|G110|"),
              QStringList{QStringLiteral("|G110|01032015|31032015|9600,00|200,00|10000,00|10350,00|0,96618357|193,24|0,00|")});
    EXPECT_EQ(comInicio("|G125|"),
              QStringList{QStringLiteral("|G125|CIAP-1401|01032015|SI|9600,00|0,00|0,00|0,00|11|200,00|")});

    // The model 01 sale with its text, the electricity bill without the
    // connection fields of a supplier's exit.
    EXPECT_EQ(comInicio("|C110|"),
              QStringList{QStringLiteral("|C110|150312|Mercadoria retirada pelo cliente no estabelecimento|")});
    EXPECT_EQ(comInicio("|0450|"),
              QStringList{QStringLiteral("|0450|150312|Mercadoria retirada pelo cliente no estabelecimento|")});
    EXPECT_EQ(comInicio("|C500|"),
              QStringList{QStringLiteral("|C500|0|1|1501|06|00|1|||9305|31032015|31032015|2200,00|0,00|2200,00|0,00|0,00|"
                                         "0,00|2200,00|374,00|0,00|0,00||0,00|0,00|||")});
    // D110 and D120 under the model 07 note only, not under the CT-e.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|D1")}),
              (QStringList{
                  QStringLiteral("|D100|1|0|4101|57|00|001||121|50150311222333000181570010000001211150121018|20032015|"
                                 "20032015|0||1200,00|0,00|2|1200,00|1200,00|144,00|0,00|||"),
                  QStringLiteral("|D190|000|5353|12,00|1200,00|1200,00|144,00|0,00||"),
                  QStringLiteral("|D100|1|0|4101|07|00|1||71||04032015|04032015|||350,00|0,00|1|350,00|0,00|0,00|350,00|||"),
                  QStringLiteral("|D110|1|M1502|350,00|0,00|"),
                  QStringLiteral("|D120|5002704|5002704|QAZ4E21|MS|"),
                  QStringLiteral("|D190|040|5353|0,00|350,00|0,00|0,00|0,00||"),
              }));

    // The registers table 009 lacks, or that the month does not write: no
    // line of block K (its switch is off), no 0210.
    for (const char* r : {"|C101|", "|D101|", "|E300|", "|E310|", "|E316|", "|B001|", "|C116|", "|C191|", "|C197|",
                          "|C800|", "|C860|", "|1600|", "|0210|", "|K", "|9900|K", "|0002|", "|D197|"})
        EXPECT_TRUE(comInicio(r).isEmpty()) << r;
    EXPECT_EQ(comInicio("|1010|"), QStringList{QStringLiteral("|1010|N|N|N|N|N|N|N|N|N|")});
    const qsizetype g990 = arquivo.indexOf(QStringLiteral("|H990|2|"));
    ASSERT_GT(g990, 0);
    EXPECT_EQ(arquivo.value(g990 + 1), QStringLiteral("|1001|0|"));

    // The salt bought in sacks: C170 in SC, 0200 in KG with its conversion.
    const qsizetype sal = arquivo.indexOf(QStringLiteral("|0200|M1501|Sal refinado para salga|||KG|01|25010019||25||12,00|"));
    ASSERT_GE(sal, 0);
    EXPECT_EQ(arquivo.value(sal + 1), QStringLiteral("|0220|SC|25,000000|"));
    EXPECT_EQ(comInicio("|C170|1|M1501|").value(0).section(u'|', 6, 6), QStringLiteral("SC"));

    // IND_FRT as stored: the supplier's freight (1), the company's own sale (0).
    QMap<QString, QString> frete;
    int chaves = 0;
    for (const QString& l : comInicio("|C100|")) {
        const QStringList c = campos(l);
        frete[c.value(7)] = c.value(16);
        if (c.value(8).isEmpty())
            continue; // the model 01 sale
        EXPECT_TRUE(statereg::ChaveAcessoValida(c.value(8).toStdString())) << l.toStdString();
        ++chaves;
    }
    EXPECT_EQ(chaves, 2);
    EXPECT_EQ(frete.value(QStringLiteral("3870")), QStringLiteral("1"));
    EXPECT_EQ(frete.value(QStringLiteral("401")), QStringLiteral("0"));
    const QString g130 = comInicio("|G130|").value(0);
    EXPECT_TRUE(statereg::ChaveAcessoValida(campos(g130).value(6).toStdString())) << g130.toStdString();
}

// Block H from stock on the period's end: the salt's 400 kg at its cost, the
// eleven fields of table 009's H010.
TEST_F(Demo2015Test, BlockHHoldsTheSaltInStock)
{
    const QStringList arquivo = exportaApuracao(db(), efd::layout009(), 15003, dir.file(QStringLiteral("h.txt")),
                                                &problemas, QDate(2015, 3, 31));
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout009().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H0")}),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31032015|480,00|01|"),
                           QStringLiteral("|H010|M1501|KG|400,000|1,200000|480,00|0||||480,00|")}));
}

// Block K switched on in the assessment, with a day of the sausage line: an
// offal order (livers entered by hand) and a production order whose
// collagen casing stands in for the natural casing of the sausage's sheet.
// The orders are recorded by the database and written offal first, each with
// its requisitions; the salt's stock of the period's end in K200. Switched
// off, the file has not even K001 and K990 (the first test).
TEST_F(Demo2015Test, BlockKOnlyWhenTheAssessmentAsksForIt)
{
    script(QStringLiteral(R"(
        UPDATE "KORVA_FIS.APURACAO_ICMS" SET GERA_BLOCO_K = 1 WHERE ID_APURACAO_ICMS = 15003;
        INSERT INTO "KORVA_PCP.TABELA_PCP" (ID_TABELA_PCP, ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, DIAS_PRODUCAO, SITUACAO,
          DATA_FECHAMENTO, OPERACAO, ORIGEM, PRODUCAO_CONJUNTA) VALUES
          (1501, 2201, '2015-03-16', 1, 'F', '2015-03-17', 'P', 'M', 0);
        INSERT INTO "KORVA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_TABELA_PCP, CODIGO_PRODUTO, CODIGO_ALMOXARIFADO,
          ESPECIE_MOVIMENTO, ID_PARAMETRO_LOTE, DATA_PRODUCAO, PESO, QUANTIDADE) VALUES
          (1501, 1501, 'LIN022', 21, 'PRD', 2201, '2015-03-17 15:00:00', 300, 60),
          (1502, 1501, 'LIN022', 21, 'PRD', 2201, '2015-03-17 16:00:00', 20, 4);
        INSERT INTO "KORVA_MAT.REQUISICAO" (ID_REQUISICAO, CODIGO_ALMOXARIFADO, ID_TABELA_PCP, CODIGO_PRODUTO,
          DATA_ATENDIMENTO) VALUES (1501, 22, 1501, 'LIN022', '2015-03-16 07:00:00');
        INSERT INTO "KORVA_MAT.ITEM_REQUISICAO" (ID_ITEM_REQUISICAO, ID_REQUISICAO, CODIGO_MATERIAL, QUANTIDADE_RETIRADA)
          VALUES (1501, 1501, 4233, 8);
        INSERT INTO "KORVA_PCP.ITEM_TABELA_PCP" (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_PRODUTO, QUANTIDADE) VALUES
          (1501, 1501, 'FIG001', 25);
        INSERT INTO "KORVA_VEN.CONTA_CORRENTE_PRODUTO" (ID_CONTA_CORRENTE_PRODUTO, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
          CODIGO_PRODUTO, DATA_MOVIMENTO, OPERACAO, QUANTIDADE, QUANTIDADE2, ID_ITEM_TABELA_PCP) VALUES
          (1501, 1, 21, 'FIG001', '2015-03-17 14:00:00', 'E', 25, 5, 1501);
    )"));
    const QStringList arquivo = exporta(15003);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout009().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|K"), QStringLiteral("|9900|K")}),
              (QStringList{QStringLiteral("|K001|0|"), QStringLiteral("|K100|01032015|31032015|"),
                           QStringLiteral("|K200|31032015|M1501|400,000|0||"),
                           QStringLiteral("|K230|16032015|17032015|1501|FIG001|25,000|"),
                           QStringLiteral("|K230|16032015|17032015|1501|LIN022|320,000|"),
                           QStringLiteral("|K235|16032015|M4233|8,000|TRI022|"), QStringLiteral("|K990|7|"),
                           QStringLiteral("|9900|K001|1|"), QStringLiteral("|9900|K100|1|"),
                           QStringLiteral("|9900|K200|1|"), QStringLiteral("|9900|K230|2|"),
                           QStringLiteral("|9900|K235|1|"), QStringLiteral("|9900|K990|1|")}));
    // The orders as the procedure recorded them for the assessment.
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT group_concat(NUMERO_OP || ' ' || CODIGO_PRODUTO || ' ' || MIUDOS, ', ') "
                                              "FROM (SELECT * FROM KORVA_FIS.BLOCO_K230 WHERE ID_APURACAO_ICMS = 15003 "
                                              "ORDER BY MIUDOS DESC)"))
                  .toString(),
              QStringLiteral("1501 FIG001 1, 1501 LIN022 0"));
    // 0210 of the sausage (a product of type 04) only now, and every item K
    // names declared in 0200.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|0210|")}).size(), 1);
    for (const char* item : {"|0200|FIG001|", "|0200|LIN022|", "|0200|M4233|", "|0200|TRI022|"})
        EXPECT_EQ(filtradas(arquivo, {QString::fromLatin1(item)}).size(), 1) << item;
}

// Block K on, with a sausage order fed by deboning and hanging and a liver
// offal order on the same production table, and a slaughter of the 10th: each
// recorded order has the K235 lines of its own sources, per day. The pork
// weighed for an order the procedure did not record, and a leftover lot
// weighed back, stay out.
TEST_F(Demo2015Test, OrdersConsumeTheirDeboningHangingAndOffal)
{
    script(QStringLiteral(R"(
        UPDATE "KORVA_FIS.APURACAO_ICMS" SET GERA_BLOCO_K = 1 WHERE ID_APURACAO_ICMS = 15003;
        INSERT INTO "KORVA_PCP.TABELA_PCP" (ID_TABELA_PCP, ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, DIAS_PRODUCAO, SITUACAO,
          DATA_FECHAMENTO, OPERACAO, ORIGEM, PRODUCAO_CONJUNTA) VALUES
          (1502, 2201, '2015-03-10', 2, 'F', '2015-03-12', 'P', 'M', 0),
          (1504, 2201, '2015-02-23', 1, 'F', '2015-02-24', 'P', 'M', 0);
        INSERT INTO "KORVA_PCP.ORDEM_PRODUCAO" (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, CODIGO_PRODUTO) VALUES
          (1502, 1502, 'LIN022'), (1504, 1504, 'LIN022');
        INSERT INTO "KORVA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_TABELA_PCP, CODIGO_PRODUTO, CODIGO_ALMOXARIFADO,
          ESPECIE_MOVIMENTO, ID_PARAMETRO_LOTE, DATA_PRODUCAO, PESO, QUANTIDADE) VALUES
          (1510, 1504, 'SUI016', 21, 'PRD', 2201, '2015-02-24 08:00:00', 400, 400),
          (1511, 1502, 'LIN022', 21, 'PRD', 2201, '2015-03-11 15:00:00', 200, 40),
          (1512, 1502, 'LIN022', 21, 'PRD', 2201, '2015-03-12 15:00:00', 150, 30),
          (1513, 1504, 'SUI016', 21, 'PRD', 43, '2015-02-24 16:00:00', 5, 5);
        INSERT INTO "KORVA_PEC.PESAGEM_DESOSSA" (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_MOVIMENTO,
          PESO) VALUES
          (1501, 1502, 1510, '2015-03-11 08:00:00', 40), (1502, 1502, 1510, '2015-03-11 10:00:00', 60),
          (1503, 1502, 1510, '2015-03-12 08:00:00', 30), (1504, 1504, 1510, '2015-03-12 09:00:00', 70),
          (1505, 1502, 1513, '2015-03-12 10:00:00', 5);
        INSERT INTO "KORVA_PEC.ORDEM_COMPRA_GADO" (ID_ORDEM_COMPRA_GADO, ID_LINHA_PRODUCAO) VALUES (1501, 2201);
        INSERT INTO "KORVA_PEC.LOTE_ABATE" (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA_ABATE, DATA_FECHAMENTO,
          USUARIO_FECHAMENTO) VALUES (1501, 1501, '2015-03-10', '2015-03-10', 'ABATE');
        INSERT INTO "KORVA_PEC.CARCACA_PESAGEM" (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, PESO1, PESO2)
          VALUES (1501, 1501, 41, 130, 128), (1502, 1501, 41, 125, 127);
        INSERT INTO "KORVA_PCP.QUARTEIO" (ID_QUARTEIO, ID_CARCACA_PESAGEM, ID_LOTE_ENTRADA) VALUES
          (1501, 1501, 1512), (1502, 1502, 1512);
        INSERT INTO "KORVA_PCP.ITEM_TABELA_PCP" (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_PRODUTO, QUANTIDADE) VALUES
          (1502, 1502, 'FIG001', 12);
        INSERT INTO "KORVA_VEN.CONTA_CORRENTE_PRODUTO" (ID_CONTA_CORRENTE_PRODUTO, CODIGO_EMPRESA, CODIGO_ALMOXARIFADO,
          CODIGO_PRODUTO, DATA_MOVIMENTO, OPERACAO, QUANTIDADE, QUANTIDADE2, ID_ITEM_TABELA_PCP) VALUES
          (1502, 1, 21, 'FIG001', '2015-03-10 14:00:00', 'E', 12, 2, 1502);
        -- The sheets that name the carcass and the bull as components; the
        -- liver sold as a finished product.
        UPDATE "KORVA_MAT.MATERIAL" SET ID_TIPO_ITEM_EFD = 5 WHERE CODIGO_MATERIAL = 4012;
        INSERT INTO "KORVA_PCP.FICHA_TECNICA" (ID_FICHA_TECNICA, CODIGO_PRODUTO) VALUES (1502, 'FIG001');
        INSERT INTO "KORVA_PCP.FICHA_TECNICA_ITEM" (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, CODIGO_PRODUTO,
          CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, TIPO, ID_FICHA_TECNICA_COMPONENTE) VALUES
          (1502, 1611, 'LIN022', 4002, 0.40, 'KG', NULL, NULL),
          (1503, 1502, 'FIG001', 4001, 0.02, 'UN', NULL, NULL);
    )"));
    const QStringList arquivo = exporta(15003);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout009().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|K23")}),
              (QStringList{QStringLiteral("|K230|10032015|12032015|1502|FIG001|12,000|"),
                           QStringLiteral("|K235|10032015|BOV001|510,000||"),
                           QStringLiteral("|K230|10032015|12032015|1502|LIN022|350,000|"),
                           QStringLiteral("|K235|11032015|SUI016|100,000||"),
                           QStringLiteral("|K235|12032015|SUI016|30,000||"),
                           QStringLiteral("|K235|12032015|CAR001|150,000||")}));
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|9900|K23")}),
              (QStringList{QStringLiteral("|9900|K230|2|"), QStringLiteral("|9900|K235|4|")}));
    for (const char* item : {"|0200|BOV001|", "|0200|SUI016|", "|0200|CAR001|"})
        EXPECT_EQ(filtradas(arquivo, {QString::fromLatin1(item)}).size(), 1) << item;
}

// The window of March 2015 used from the keyboard: block H ticked with the
// space bar (the base date becomes the period's end), the editor switched
// off, a base date typed over it and left with Tab, the file generated with
// Alt+G; the file is layout "009"'s with the inventory of the date typed.
TEST_F(Demo2015Test, TheWindowGeneratesTheMonthFromTheKeyboard)
{
    const QString caminho = dir.file(QStringLiteral("EFD-03.txt"));
    TF_ExportacaoEFD w(nullptr, 1, 15003, 1, QDate(2015, 3, 1), QDate(2015, 3, 31), caminho, QVariant(),
                       efd::layout009());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 2.0.14"));
    dialogs::ScopedScriptedDialogs d;

    w.CheckBox2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.CheckBox2, Qt::Key_Space);
    ASSERT_TRUE(w.CheckBox2->isChecked());
    EXPECT_EQ(w.cxdDataBase->date(), QDate(2015, 3, 31));
    // The stock of the date typed, not the stored inventory: the editor off.
    w.chkRegistroH010->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.chkRegistroH010, Qt::Key_Space);
    ASSERT_FALSE(w.chkRegistroH010->isChecked());
    QLineEdit* data = w.cxdDataBase->lineEdit();
    QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(data->width() - 4, data->height() / 2));
    ASSERT_TRUE(data->hasFocus());
    QTest::keyClicks(data, QStringLiteral("28022015"));
    // Leaving it keeps it: the layout runs nothing when the date is left.
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_FALSE(data->hasFocus());
    EXPECT_EQ(w.opcoesInventario().dataBase, QDate(2015, 2, 28));

    ASSERT_TRUE(w.B_Imprime->isEnabled());
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    // The mnemonic clicks the button as a mouse would, a moment later.
    QTRY_VERIFY(w.concluido());
    EXPECT_EQ(d->texts_shown().count(QStringLiteral("Processamento Concluído!")), 1)
        << d->texts_shown().join(u';').toStdString();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList arquivo = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(QStringLiteral("|0000|009|0|01032015|31032015|")));
    // No salt was in stock before its purchase of 5 March.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H0")}),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|28022015|0,00|01|")}));
}

} // namespace
