// The demo's January 2011 (assessment 11001), computed and closed by the
// program, written in layout "004" the way the detail window does it: the
// registry row of its period's layout opens TF_ExportacaoEFD203 with company
// 1 locked in the memo, and the user generates the file.
#include "../layout014_017/VerificaLeiaute017.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <assessment/launch/RegistroExportadores.h>
#include <efd/layout002_004/Layout004.h>
#include <efd/layout002_004/TF_ExportacaoEFD203.h>
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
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
                  QStringLiteral("|E110|0,00|0,00|250,00|40,00|0,00|0,00|120,00|30,00|0,00|140,00|25,00|115,00|0,00|0,00|"),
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
                          QStringLiteral("|H005|31012011|31208,89|"),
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
    // block 9. Until block 0 declares the inventory's items (0200), units
    // (0190) and account (0500), those three references of each H010 line
    // are all it finds.
    const QRegularExpression referencia(QStringLiteral("\\(H010\\): (COD_ITEM|UNID|COD_CTA) "));
    QStringList outros;
    int referencias = 0;
    for (const QString& falta : verificaLeiaute(arquivo, efd::layout004().fields)) {
        if (falta.contains(referencia))
            ++referencias;
        else
            outros << falta;
    }
    EXPECT_EQ(outros, QStringList());
    EXPECT_EQ(referencias, 12);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21")).toInt(), 0);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT group_concat(CARACTER, ',') FROM (SELECT CARACTER FROM "
                                              "KORVA.CLAUSULA_IN WHERE CHAVE = 10 ORDER BY CARACTER)")).toString(),
              QStringLiteral("1001,1002,M200,M201"));
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT group_concat(CARACTER, ',') FROM (SELECT CARACTER FROM "
                                              "KORVA.CLAUSULA_IN WHERE CHAVE = 11 ORDER BY CARACTER)")).toString(),
              QStringLiteral("KG,LT,UN"));
}

} // namespace
