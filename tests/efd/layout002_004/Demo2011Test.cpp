// The demo's January 2011 (assessment 11001), computed and closed by the
// program, written in layout "004" the way the detail window does it: the
// registry row of its period's layout opens TF_ExportacaoEFD203 with company
// 1 locked in the memo, and the user generates the file; and its March 2011
// (11003), whose documents the file reads from the raw notes.
#include "../layout014_017/VerificaLeiaute017.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <assessment/launch/RegistroExportadores.h>
#include <efd/export/InconsistenciasEFD.h>
#include <efd/export/RB_Inscricao.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout004.h>
#include <efd/layout002_004/TF_ExportacaoEFD203.h>
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
#include <report/Report.h>
#include <report/ReportRenderer.h>
#include <support/ExternalTool.h>
#include <support/LinhasArquivo.h>
#include <support/TempDir.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <widgets/DateEditor.h>

namespace {

class Demo2011 : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
    }
    TempDir dir;
};

TEST_F(Demo2011, January2011IsWrittenInLayout004FromTheDetailWindowsEntry)
{
    kdb::Query a(db(), QStringLiteral(
                           "SELECT CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO, IMPOSTO_RECOLHER, "
                           "       substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(DATA_INICIAL), 1, 3) VERSAO "
                           "FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 11001"));
    a.open();
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a.field(QStringLiteral("VERSAO")).asString(), QStringLiteral("004"));
    EXPECT_FALSE(a.field(QStringLiteral("DATA_FECHAMENTO")).value.isNull());
    EXPECT_DOUBLE_EQ(a.field(QStringLiteral("IMPOSTO_RECOLHER")).asDouble(), 115.0);
    ArgumentosExportacao args;
    args.codigoEmpresa = int(a.field(QStringLiteral("CODIGO_EMPRESA")).asInt());
    args.dataInicial = a.field(QStringLiteral("DATA_INICIAL")).asDate();
    args.dataFinal = a.field(QStringLiteral("DATA_FINAL")).asDate();
    args.caminhoArquivo = dir.file(QStringLiteral("EFD-01.txt"));
    const QString versao = a.field(QStringLiteral("VERSAO")).asString();
    a.close();

    dialogs::ScopedScriptedDialogs d;
    ModalShow::Scoped modal([&](QDialog& dialog) {
        auto& w = dynamic_cast<TF_ExportacaoEFD203&>(dialog);
        EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1"));
        EXPECT_TRUE(w.MemoEmpresa->isReadOnly());
        w.B_Imprime->click();
        QApplication::processEvents();
        return int(QDialog::Accepted);
    });
    const ExportadorDeclaracao exportador = RegistroExportadores::padrao().busca(Declaracao::Tipo::EFD, versao);
    ASSERT_TRUE(exportador);
    EXPECT_TRUE(exportador(nullptr, args).concluido);
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});

    const QStringList arquivo = linhasCrLf(args.caminhoArquivo);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields), QStringList());
    // No field problem recorded (key 21).
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21")).toInt(), 0);
    QStringList blocoE;
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|E")))
            blocoE << l;
    EXPECT_EQ(blocoE,
              (QStringList{
                  QStringLiteral("|E001|0|"),
                  QStringLiteral("|E100|01012011|31012011|"),
                  QStringLiteral(
                      "|E110|0,00|0,00|250,00|40,00|0,00|0,00|120,00|30,00|0,00|140,00|25,00|115,00|0,00|0,00|"),
                  QStringLiteral("|E111|MS009999|Outros débitos|250,00|"),
                  QStringLiteral("|E111|MS019999|Estorno de créditos|40,00|"),
                  QStringLiteral("|E111|MS029999|Outros créditos|120,00|"),
                  QStringLiteral("|E111|MS039999|Estorno de débitos|30,00|"),
                  QStringLiteral("|E111|MS049999|Dedução de incentivo|25,00|"),
                  QStringLiteral("|E116|000|115,00|10022011|1015|||||012011|"),
                  QStringLiteral("|E500|0|01012011|31012011|"),
                  QStringLiteral("|E520|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                  QStringLiteral("|E990|12|"),
              }));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(arquivo.first(), QStringLiteral("|0000|004|0|01012011|31012011|Alimentos Serra Azul Ltda|11222333000181||MS|"
                                              "283411392|5002704|1234567||A|0|"));
}

efd::EfdRunParams marco2011(const QString& arquivo)
{
    efd::EfdRunParams p;
    p.codigoEmpresa = 1;
    p.empresas = {QStringLiteral("1")};
    p.dataInicial = QDate(2011, 3, 1);
    p.dataFinal = QDate(2011, 3, 31);
    p.caminhoArquivo = arquivo;
    return p;
}

QStringList doBloco(const QStringList& arquivo, const QString& primeiro, const QString& ultimo)
{
    QStringList out;
    bool dentro = false;
    for (const QString& l : arquivo) {
        dentro = dentro || l.startsWith(u'|' + primeiro + u'|');
        if (dentro)
            out << l;
        if (dentro && l.startsWith(u'|' + ultimo + u'|'))
            break;
    }
    return out;
}

// March 2011 (assessment 11003): the program computed and closed it from the
// invoice views the demo derives from the raw notes, and block C, read from
// those notes, agrees with it (E110's debits and credits are the ICMS of the
// exits' and entries' C190 lines). Own NF-e: a sale, a cancelled one with its
// key, one in place of a coupon ("08", its text and the coupon under it);
// model 01: a sale in place of a coupon and one with carriage and a title;
// third parties' NF-e with an item in two units and with ST; an import
// (C120); two voided numbers; an electricity bill whose credit the
// assessment took (C500, C590); a good for the fixed assets whose ICMS the
// CIAP takes; an export; a sale issued in contingency and a number voided
// after it; an own CT-e and a CTRC whose debits it took, a voided CT-e
// number and a telephone bill without credit (block D); the shop's consumer
// notes of model 02 one by one (profile "A": C350 to C390) and the cash
// register's day with its Z reduction (C400 to C490).
TEST_F(Demo2011, March2011IsWrittenFromTheRawNotesAndAgreesWithItsAssessment)
{
    kdb::Query a(db(), QStringLiteral(
                           "SELECT DATA_FECHAMENTO, IMPOSTO_RECOLHER, "
                           "       substr(korva_fis.pkg_apuracao_icms.BuscaVersaoEFDFiscal(DATA_INICIAL), 1, 3) VERSAO "
                           "FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 11003"));
    a.open();
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a.field(QStringLiteral("VERSAO")).asString(), QStringLiteral("004"));
    EXPECT_FALSE(a.field(QStringLiteral("DATA_FECHAMENTO")).value.isNull());
    EXPECT_NEAR(a.field(QStringLiteral("IMPOSTO_RECOLHER")).asDouble(), 898.63, 0.001);
    a.close();

    dialogs::ScopedScriptedDialogs d;
    const efd::EfdRunParams p = marco2011(dir.file(QStringLiteral("EFD-03.txt")));
    efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
    run.gerar();
    const QStringList arquivo = linhasCrLf(p.caminhoArquivo);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields), QStringList());
    // The check holds E110 to the analytic lines: one cent more on an exit's
    // C190 is a debit E110 lacks.
    QStringList alterado = arquivo;
    const qsizetype c190 = alterado.indexOf(QStringLiteral("|C190|000|6101|12,00|2190,00|2190,00|262,80|0,00|0,00|0,00|"
                                                           "0,00||"));
    ASSERT_GE(c190, 0);
    alterado[c190].replace(QStringLiteral("|262,80|"), QStringLiteral("|262,81|"));
    EXPECT_EQ(verificaLeiaute(alterado, efd::layout004().fields),
              QStringList{QStringLiteral("E110 VL_TOT_DEBITOS: 2516,15, as linhas analíticas das saídas dão 2516.16")});
    EXPECT_TRUE(run.problems().isEmpty());
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21")).toInt(), 0);
    // The coupon of the cash register whose series no equipment has (key 12).
    ASSERT_EQ(run.inconsistencias().size(), 1);
    EXPECT_EQ(run.inconsistencias()[0].relatorio,
              QStringLiteral("Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF"));
    EXPECT_EQ(run.inconsistencias()[0].codigo + u'/' + run.inconsistencias()[0].nome, QStringLiteral("871/ECF2"));
    // The printed report has the section with the coupon and its count.
    efd::InconsistenciasModel modelo(run.inconsistencias());
    const QString pdf = dir.file(QStringLiteral("inconsistencias.pdf"));
    kreport::ReportRenderer(*RB_Inscricao(&modelo)).writePdf(pdf);
    const QString impresso = pdfPages(pdf).join(u'\f').simplified();
    for (const char* t : {"Notas de Saída do Tipo ECF com Série não Parametrizada no Cadastro de Equipamento ECF",
                          "Número Nota Saída", "871", "ECF2", "Numero de inconsistências encontradas: 1"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(t))) << t;

    // Units and items: the bottles' inventory unit is UN, bought also in
    // thousands; the milk's is UN, sold also in boxes.
    EXPECT_EQ(doBloco(arquivo, QStringLiteral("0190"), QStringLiteral("0450")).mid(0, 22),
              (QStringList{
                  QStringLiteral("|0190|CX|Caixa com 12 unidades|"),
                  QStringLiteral("|0190|KG|Quilograma|"),
                  QStringLiteral("|0190|MIL|Milheiro|"),
                  QStringLiteral("|0190|UN|Unidade|"),
                  QStringLiteral("|0200|1001|Leite Pasteurizado Integral 1 L|7891000100103||UN|04|04012010||||12,00|"),
                  QStringLiteral("|0220|CX|12,000000|"),
                  QStringLiteral("|0200|1002|Queijo Minas Frescal|7891000100202||KG|04|04061010||||17,00|"),
                  QStringLiteral("|0200|M1101|Coalho em pó|||KG|01|35071000||||17,00|"),
                  QStringLiteral("|0200|M1102|Iogurte de morango 170 g|||UN|00|04031000||||12,00|"),
                  QStringLiteral("|0200|M1103|Pasteurizador a placas 3.000 L/h|||UN|08|84342090||||0,00|"),
                  QStringLiteral("|0200|M201|Garrafa plástica 1 L|||UN|02|39233000||||12,00|"),
                  QStringLiteral("|0220|MIL|1000,000000|"),
                  QStringLiteral("|0200|SERVICO TRANSPORTE|Serviço de transporte|||UN|09||||||"),
                  QStringLiteral("|0300|CIAP-1101|1|Pasteurizador a placas 3.000 L/h||1.2.3.11|48|"),
                  QStringLiteral("|0305|CC-PAST|Linha de pasteurização|120|"),
                  QStringLiteral("|0400|2101|Compra para industrialização|"),
                  QStringLiteral("|0400|2403|Compra para comercialização com ST|"),
                  QStringLiteral("|0400|2551|Compra de bem para o ativo imobilizado|"),
                  QStringLiteral("|0400|3101|Compra para industrialização|"),
                  QStringLiteral("|0400|5929|Lançamento de operação também registrada em equipamento ECF|"),
                  QStringLiteral("|0400|6101|Venda de produção do estabelecimento|"),
                  QStringLiteral("|0450|030103|Emitida em substituicao ao cupom fiscal COO 004512 do caixa 001|"),
              }));
    EXPECT_EQ(
        doBloco(arquivo, QStringLiteral("C001"), QStringLiteral("C990")),
        (QStringList{
            QStringLiteral("|C001|0|"),
            QStringLiteral(
                "|C100|0|1|9101|55|00|001|7701||01032011|03032011|6279,00|1|0,00|0,00|6279,00|2|0,00|0,00|0,00|5460,00|655,20|0,00|0,00|819,00|||0,00|0,00|"),
            QStringLiteral("|C110|030201|Pedido de compra 2011/118|"),
            QStringLiteral(
                "|C170|1|M201|Garrafa plastica 1 L|10,00000|MIL|4500,00||1|000|2101|2101|4500,00|12,00|540,00|0,00|0,00|0,00|0|00||4500,00|15,00|675,00||||0,000||||||0,000||||"),
            QStringLiteral(
                "|C170|2|M201|Garrafa plastica 1 L|2000,00000|UN|960,00||1|000|2101|2101|960,00|12,00|115,20|0,00|0,00|0,00|0|00||960,00|15,00|144,00||||0,000||||||0,000||||"),
            QStringLiteral("|C190|000|2101|12,00|6279,00|5460,00|655,20|0,00|0,00|0,00|819,00||"),
            QStringLiteral(
                "|C100|0|1|9102|55|00|001|15520||12032011|14032011|671,82|1|0,00|0,00|671,82|2|0,00|0,00|0,00|600,00|72,00|846,00|71,82||||0,00|0,00|"),
            QStringLiteral(
                "|C170|1|M1102|Iogurte de morango 170 g|500,00000|UN|600,00||1|010|2403|2403|600,00|12,00|72,00|846,00|17,00|71,82|0|||||||||0,000||||||0,000||||"),
            QStringLiteral("|C190|010|2403|12,00|671,82|600,00|72,00|846,00|71,82|0,00|0,00||"),
            QStringLiteral(
                "|C100|0|1|9105|55|00|001|2290||15032011|16032011|60000,00|1|0,00|0,00|60000,00|2|0,00|0,00|0,00|0,00|0,00|0,00|0,00||||0,00|0,00|"),
            QStringLiteral(
                "|C170|1|M1103|Pasteurizador a placas 3.000 L/h|1,00000|UN|60000,00||1|090|2551|2551|0,00|0,00|0,00|0,00|0,00|0,00|0|||||||||0,000||||||0,000||||"),
            QStringLiteral("|C190|090|2551|0,00|60000,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral(
                "|C100|0|0|4190|01|00|2|801||18032011|18032011|4000,00|1|0,00|0,00|4000,00|2|0,00|0,00|0,00|4000,00|680,00|0,00|0,00||66,00|304,00|0,00|0,00|"),
            QStringLiteral("|C120|0|1103456789|66,00|304,00||"),
            QStringLiteral(
                "|C170|1|M1101|Coalho em po|50,00000|KG|4000,00||1|000|3101|3101|4000,00|17,00|680,00|0,00|0,00|0,00|0||||||01|4000,00|1,65|0,000|1,6500|66,00|01|4000,00|7,60|0,000|7,6000|304,00||"),
            QStringLiteral("|C190|000|3101|17,00|4000,00|4000,00|680,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral(
                "|C100|1|0|9104|55|00|001|3101|50110311222333000181550010000031011310104155|04032011|04032011|15000,00|1|0,00|0,00|0,00|1|0,00|0,00|0,00|15000,00|1800,00|0,00|0,00||247,50|1140,00|0,00|0,00|"),
            QStringLiteral("|C190|000|6101|12,00|15000,00|15000,00|1800,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral("|C100|1|0||55|02|001|3102|50110311222333000181550010000031021310210033|||||||||||||||||||||"),
            QStringLiteral("|C100|1|0|4101|01|08|1|452||21032011||||||||||||||||||||"),
            QStringLiteral("|C110|030103|Emitida em substituicao ao cupom fiscal COO 004512 do caixa 001|"),
            QStringLiteral("|C114|2D|BE051075610000012345|001|004512|21032011|"),
            QStringLiteral(
                "|C170|1|1001|Leite Pasteurizado Integral 1 L|120,00000|UN|360,00||1|090|5929|5929|0,00|0,00|0,00|0,00|0,00|0,00|0|||||||||0,000||||||0,000||||"),
            QStringLiteral("|C190|090|5929|0,00|360,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral(
                "|C100|1|0|9102|01|00|1|453||24032011|24032011|2190,00|1|0,00|0,00|2190,00|1|0,00|0,00|0,00|2190,00|262,80|0,00|0,00||36,14|166,44|0,00|0,00|"),
            QStringLiteral("|C140|0|00|Duplicata|453/1|1|2190,00|"),
            QStringLiteral("|C141|1|23042011|2190,00|"),
            QStringLiteral("|C160|9102|HQX4512|70|620,00|590,00|MS|"),
            QStringLiteral(
                "|C170|1|1001|Leite Pasteurizado Integral 1 L|40,00000|CX|1440,00||1|000|6101|6101|1440,00|12,00|172,80|0,00|0,00|0,00|0||||||01|1440,00|1,65|0,000|1,6500|23,76|01|1440,00|7,60|0,000|7,6000|109,44||"),
            QStringLiteral(
                "|C170|2|1002|Queijo Minas Frescal|30,00000|KG|750,00||1|000|6101|6101|750,00|12,00|90,00|0,00|0,00|0,00|0||||||01|750,00|1,65|0,000|1,6500|12,38|01|750,00|7,60|0,000|7,6000|57,00||"),
            QStringLiteral("|C190|000|6101|12,00|2190,00|2190,00|262,80|0,00|0,00|0,00|0,00||"),
            QStringLiteral("|C100|1|0|4101|55|08|001|3103||28032011||||||||||||||||||||"),
            QStringLiteral("|C110|030105|NF-e emitida em substituicao ao cupom fiscal COO 004533 do caixa 001|"),
            QStringLiteral("|C114|2D|BE051075610000012345|001|004533|28032011|"),
            QStringLiteral("|C190|090|5929|0,00|180,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral(
                "|C100|1|0|4191|55|00|001|3104|50110311222333000181550010000031041310420113|29032011|29032011|8000,00|1|0,00|0,00|0,00|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00||||0,00|0,00|"),
            QStringLiteral("|C190|041|7101|0,00|8000,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral(
                "|C100|1|0|9102|55|00|001|3107|50110311222333000181550010000031075310720111|30032011|30032011|1800,00|1|0,00|0,00|0,00|1|0,00|0,00|0,00|1800,00|216,00|0,00|0,00||29,70|136,80|0,00|0,00|"),
            QStringLiteral("|C190|000|6101|12,00|1800,00|1800,00|216,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral("|C100|1|0||55|05|001|3105||||||||||||||||||||||"),
            QStringLiteral("|C100|1|0||55|05|001|3106||||||||||||||||||||||"),
            QStringLiteral("|C100|1|0||55|05|001|3108||||||||||||||||||||||"),
            QStringLiteral("|C350|D1||1501|09032011|52998224725|93,00|93,00|0,00|0,00|0,00||"),
            QStringLiteral("|C370|1|1002|3,000|KG|75,00||"),
            QStringLiteral("|C370|2|1001|6,000|UN|18,00||"),
            QStringLiteral("|C390|000|5101|17,00|75,00|75,00|12,75|0,00||"),
            QStringLiteral("|C390|040|5101|0,00|18,00|0,00|0,00|0,00||"),
            QStringLiteral("|C350|D1||1503|09032011||36,00|36,00|0,00|0,00|0,00||"),
            QStringLiteral("|C370|1|1001|12,000|UN|36,00||"),
            QStringLiteral("|C390|040|5101|0,00|36,00|0,00|0,00|0,00||"),
            QStringLiteral("|C350|D1||1504|23032011|11144477735|50,00|50,00|0,00|0,00|0,00||"),
            QStringLiteral("|C370|1|1002|2,000|KG|50,00||"),
            QStringLiteral("|C390|000|5101|17,00|50,00|50,00|8,50|0,00||"),
            QStringLiteral("|C400|2D|ECF-IF MP-4000 TH|BE051075610000012345|001|"),
            QStringLiteral("|C405|15032011|1|87|2213|152340,60|92,00|"),
            QStringLiteral("|C410|||"),
            QStringLiteral("|C420|01T1700|50,00|1|1 - ICMS 17%|"),
            QStringLiteral("|C420|Can-T|12,00|||"),
            QStringLiteral("|C420|I1|30,00|||"),
            QStringLiteral("|C460|2D|00|2210|15032011|50,00|0,00|0,00|||"),
            QStringLiteral("|C470|1002|2,000|0,000|KG|50,00|000|5101|17,00|||"),
            QStringLiteral("|C460|2D|00|2211|15032011|30,00|0,00|0,00|||"),
            QStringLiteral("|C470|1001|10,000|0,000|UN|30,00|040|5101|0,00|||"),
            QStringLiteral("|C460|2D|02|2212|||||||"),
            QStringLiteral("|C490|000|5101|17,00|50,00|50,00|8,50||"),
            QStringLiteral("|C490|040|5101|0,00|30,00|0,00|0,00||"),
            QStringLiteral(
                "|C500|0|1|1501|06|00|U|||318277|06032011|10032011|374,00|0,00|374,00|0,00|0,00|0,00|374,00|63,58|0,00|0,00||2,43|11,22|||"),
            QStringLiteral("|C590|000|1252|17,00|374,00|374,00|63,58|0,00|0,00|0,00||"),
            QStringLiteral("|C990|69|"),
        }));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|E110|2516,15|0,00|0,00|0,00|1470,78|0,00|146,74|0,00|0,00|898,63|0,00|"
                                                "898,63|0,00|0,00|")));
    // Block D: the own CT-e with its key and its analytic line, the CTRC with
    // its carriage, cargo and the note it carries, the voided CT-e number,
    // the telephone bill without credit; their participants in 0150.
    const QString chave = db().selectValue(QStringLiteral("SELECT CHAVE_ACESSO FROM KORVA_NFE.NOTA_FISCAL "
                                                          "WHERE ID_NOTA_FISCAL = 11030701"))
                              .toString();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(doBloco(arquivo, QStringLiteral("D001"), QStringLiteral("D990")).join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|D001|0|"),
                   QStringLiteral("|D100|1|0|9104|57|00|001||121|%1|15032011|15032011|0||1250,00|0,00|2|1250,00|1250,00|"
                                  "150,00|0,00|||")
                       .arg(chave),
                   QStringLiteral("|D190|000|6353|12,00|1250,00|1250,00|150,00|0,00||"),
                   QStringLiteral("|D100|1|0|9102|08|00|1||3201||24032011|24032011|||480,00|0,00|2|480,00|480,00|57,60|"
                                  "0,00|||"),
                   QStringLiteral("|D130|||2|5002704|5103403|HQX4512|480,00|0,00|0,00|0,00|0,00|480,00|MS|"),
                   QStringLiteral("|D160||11222333000181|283411392|5002704|48261753000187|13123456780|5103403|"),
                   QStringLiteral("|D162|01|1|453|24032011|2190,00|2190,00|70|620,00|590,00|"),
                   QStringLiteral("|D190|000|6353|12,00|480,00|480,00|57,60|0,00||"),
                   QStringLiteral("|D100|1|0||57|05|001||123|||||||||||||||"),
                   QStringLiteral("|D500|0|1|1502|22|00|U||4578123|08032011|12032011|289,90|0,00|289,90|0,00|0,00|0,00|"
                                  "0,00|0,00||1,88|8,70||1|"),
                   QStringLiteral("|D590|090|1302|0,00|289,90|0,00|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|D990|12|"),
               })
                  .join(u'\n')
                  .toStdString());
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|0150|1502|Telecomunicações do Pantanal S.A.|01058|44778899000143||"
                                                "283567120|5002704||Rua Barão do Rio Branco|1200||Centro|")));
}

// The same month for profile "B": the consumer notes summed by series and
// day (C300 with the cancelled number 1502 under C310, C320 and C321 from the
// notes not cancelled, VL_DOC the sum of their items' VL_ITEM), no C350; the
// file still passes table 004 and agrees with the assessment.
TEST_F(Demo2011, March2011ForProfileBSumsTheConsumerNotesByDay)
{
    db().execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET PERFIL_EFD = 'B' WHERE CODIGO_EMPRESA = 1"));
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::No);
    const efd::EfdRunParams p = marco2011(dir.file(QStringLiteral("EFD-03.txt")));
    efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
    run.gerar();
    const QStringList arquivo = linhasCrLf(p.caminhoArquivo);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields), QStringList());
    EXPECT_TRUE(run.problems().isEmpty());
    // The check holds each day's total to its items: a cent more on one is a
    // total C300 lacks.
    QStringList alterado = arquivo;
    const qsizetype c321 = alterado.indexOf(QStringLiteral("|C321|1002|2,000|KG|50,00|0,00|50,00|8,50|0,00|0,00|"));
    ASSERT_GE(c321, 0);
    alterado[c321].replace(QStringLiteral("|KG|50,00|"), QStringLiteral("|KG|50,01|"));
    const QStringList erros = verificaLeiaute(alterado, efd::layout004().fields);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].endsWith(QStringLiteral("C300 50,00, as linhas C321 dão 50.01"))) << erros[0].toStdString();
    QStringList consumidor;
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|C3")))
            consumidor << l;
    EXPECT_EQ(consumidor.join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|C300|02|D1||1501|1503|09032011|129,00|0,00|0,00||"),
                   QStringLiteral("|C310|1502|"),
                   QStringLiteral("|C320|000|5101|17,00|75,00|75,00|12,75|0,00||"),
                   QStringLiteral("|C321|1002|3,000|KG|75,00|0,00|75,00|12,75|0,00|0,00|"),
                   QStringLiteral("|C320|040|5101|0,00|54,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C321|1001|18,000|UN|54,00|0,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C300|02|D1||1504|1504|23032011|50,00|0,00|0,00||"),
                   QStringLiteral("|C320|000|5101|17,00|50,00|50,00|8,50|0,00||"),
                   QStringLiteral("|C321|1002|2,000|KG|50,00|0,00|50,00|8,50|0,00|0,00|"),
               })
                  .join(u'\n')
                  .toStdString());
    // The Z reduction's items by totaliser in place of its coupons: the
    // cheese of 17% under 01T1700, the exempt milk under I1, none under the
    // cancellations; the check asks the items of each such totaliser.
    EXPECT_EQ(arquivo.filter(QRegularExpression(QStringLiteral("^\\|C4"))).join(u'\n').toStdString(),
              (QStringList{
                   QStringLiteral("|C400|2D|ECF-IF MP-4000 TH|BE051075610000012345|001|"),
                   QStringLiteral("|C405|15032011|1|87|2213|152340,60|92,00|"),
                   QStringLiteral("|C410|||"),
                   QStringLiteral("|C420|01T1700|50,00|1|1 - ICMS 17%|"),
                   QStringLiteral("|C425|1002|2,000|KG|50,00|||"),
                   QStringLiteral("|C420|Can-T|12,00|||"),
                   QStringLiteral("|C420|I1|30,00|||"),
                   QStringLiteral("|C425|1001|10,000|UN|30,00|||"),
                   QStringLiteral("|C490|000|5101|17,00|50,00|50,00|8,50||"),
                   QStringLiteral("|C490|040|5101|0,00|30,00|0,00|0,00||"),
               })
                  .join(u'\n')
                  .toStdString());
    QStringList semItens = arquivo;
    semItens.removeAll(QStringLiteral("|C425|1001|10,000|UN|30,00|||"));
    EXPECT_EQ(verificaLeiaute(semItens, efd::layout004().fields).filter(QStringLiteral("sem C425")),
              QStringList{QStringLiteral("linha %1 (C420|I1|30,00||): C420 sem C425")
                              .arg(arquivo.indexOf(QStringLiteral("|C420|I1|30,00|||")) + 1)});
}

// March 2011's CIAP good (its entry in the month, the first instalment, the
// credit the assessment took as G110's ICMS_APROP), its account and cost
// centre; the export endorsed in the month with its NF-e's item; the
// contingency sale's freight collected in Cuiabá (1400) and its run of
// numbers with the voided one after it (1700, 1710).
TEST_F(Demo2011, March2011BlocksGAnd1)
{
    dialogs::ScopedScriptedDialogs d;
    const efd::EfdRunParams p = marco2011(dir.file(QStringLiteral("EFD-03.txt")));
    efd::ExportacaoEFDLista run(db(), efd::layout004(), p);
    run.gerar();
    const QStringList arquivo = linhasCrLf(p.caminhoArquivo);
    EXPECT_EQ(doBloco(arquivo, QStringLiteral("G001"), QStringLiteral("G990")),
              (QStringList{
                  QStringLiteral("|G001|0|"),
                  QStringLiteral("|G110|01032011|31032011|0,00|150,00|28895,00|29537,00|0,97826455|146,74|0,00|"),
                  QStringLiteral("|G125|CIAP-1101|16032011|IM|7200,00|0,00|0,00|0,00|001|150,00|"),
                  QStringLiteral("|G130|1|9105|55|1|2290||15032011|"),
                  QStringLiteral("|G140|1|M1103|"),
                  QStringLiteral("|G990|6|"),
              }));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|E111|MS029999|Crédito do ativo permanente - CIAP|146,74|")));
    for (const char* l :
         {"|0300|CIAP-1101|1|Pasteurizador a placas 3.000 L/h||1.2.3.11|48|",
          "|0305|CC-PAST|Linha de pasteurização|120|",
          "|0500|01062009|01|A|4|1.2.3.11|Maquinas e equipamentos industriais|", "|0600|01062009|CC-PAST|Pasteurização|",
          "|0150|9105|Inox Sul Equipamentos Ltda|01058|61444777000130||524136671103|3550308||Rua Vergueiro|"
          "2100||Vila Mariana|"})
        EXPECT_TRUE(arquivo.contains(QString::fromUtf8(l))) << l;
    EXPECT_EQ(doBloco(arquivo, QStringLiteral("1001"), QStringLiteral("1990")),
              (QStringList{
                  QStringLiteral("|1001|0|"),
                  QStringLiteral("|1100|0|21103456789|29032011|0|110345678001|30032011|SSZ-MIA-110330|30032011|"
                                 "31032011|10|249|"),
                  QStringLiteral("|1105|55|001|3104|50110311222333000181550010000031041310420113|29032011|1002|"),
                  QStringLiteral("|1400|SERVICO TRANSPORTE|5103403|1800,00|"),
                  QStringLiteral("|1700|01|55|001||3107|3108|5011030001|"),
                  QStringLiteral("|1710|3108|3108|"),
                  QStringLiteral("|1990|7|"),
              }));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|0200|SERVICO TRANSPORTE|Serviço de transporte|||UN|09||||||")));
    EXPECT_TRUE(run.problems().isEmpty());
}

// January 2011 with block H: company 1's stock at 31/12/2010 as the demo
// left it, ticked and typed in the window opened from the registry; H005
// and H010 as table 004 has them, VL_INV the sum of the lines' VL_ITEM, and
// block 0's keys 10 and 11 holding the inventory's items and units.
TEST_F(Demo2011, January2011WithTheStockAtTheEndOf2010)
{
    ArgumentosExportacao args;
    args.codigoEmpresa = 1;
    args.dataInicial = QDate(2011, 1, 1);
    args.dataFinal = QDate(2011, 1, 31);
    args.caminhoArquivo = dir.file(QStringLiteral("EFD-01.txt"));
    dialogs::ScopedScriptedDialogs d;
    ModalShow::Scoped modal([&](QDialog& dialog) {
        auto& w = dynamic_cast<TF_ExportacaoEFD203&>(dialog);
        w.CheckBox2->setFocus();
        QTest::keyClick(w.CheckBox2, Qt::Key_Space);
        EXPECT_EQ(w.cxDateEdit1->date(), QDate(2011, 1, 31));
        w.cxDateEdit1->lineEdit()->setFocus();
        w.cxDateEdit1->lineEdit()->selectAll();
        QTest::keyClicks(w.cxDateEdit1->lineEdit(), QStringLiteral("31122010"));
        QTest::keyClick(w.cxDateEdit1->lineEdit(), Qt::Key_Tab);
        w.B_Imprime->click();
        QApplication::processEvents();
        return int(QDialog::Accepted);
    });
    const ExportadorDeclaracao exportador = RegistroExportadores::padrao().busca(Declaracao::Tipo::EFD,
                                                                                 QStringLiteral("004"));
    ASSERT_TRUE(exportador);
    EXPECT_TRUE(exportador(nullptr, args).concluido);
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});

    const QStringList arquivo = linhasCrLf(args.caminhoArquivo);
    QStringList blocoH;
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|H")))
            blocoH << l;
    EXPECT_EQ(blocoH, (QStringList{
                          QStringLiteral("|H001|0|"),
                          QStringLiteral("|H005|31122010|31208,89|"),
                          QStringLiteral("|H010|1001|UN|3200,000|2,720000|8704,00|0|||246|"),
                          QStringLiteral("|H010|1002|KG|420,000|20,800000|8736,00|0|||246|"),
                          QStringLiteral("|H010|M200|LT|6000,000|2,014815|12088,89|0|||246|"),
                          QStringLiteral("|H010|M201|UN|6000,000|0,280000|1680,00|0|||246|"),
                          QStringLiteral("|H990|7|"),
                      }));
    qint64 centavos = 0;
    for (const QString& l : blocoH)
        if (l.startsWith(QStringLiteral("|H010|")))
            centavos += qRound64(QString(l.split(u'|').at(6)).replace(u',', u'.').toDouble() * 100);
    EXPECT_EQ(centavos, 3120889);

    // The layout's check against table 004: field counts, widths, decimals,
    // block 9, codes declared. Block 0 declares the inventory's items (0200,
    // UNID_INV the unit H010 repeats) and units (0190) from keys 10 and 11,
    // and its account (0500).
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields), QStringList());
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|0500|01062009|01|A|1|246|Estoques de produtos e insumos|")));
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21")).toInt(), 0);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT group_concat(CARACTER, ',') FROM (SELECT CARACTER FROM "
                                              "KORVA.CLAUSULA_IN WHERE CHAVE = 10 ORDER BY CARACTER)"))
                  .toString(),
              QStringLiteral("1001,1002,M200,M201"));
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT group_concat(CARACTER, ',') FROM (SELECT CARACTER FROM "
                                              "KORVA.CLAUSULA_IN WHERE CHAVE = 11 ORDER BY CARACTER)"))
                  .toString(),
              QStringLiteral("KG,LT,UN"));
}

} // namespace
