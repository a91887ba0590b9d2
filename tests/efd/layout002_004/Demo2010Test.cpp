// The demo's March 2010 (assessment 10003), computed and closed by the
// program, written in layout "003" the way the detail window does it: the
// registry row of its period's layout opens 004's window named and titled
// for 003, with company 1 locked in the memo, and the user generates the
// file from the raw notes.
#include "DemoLista.h"

#include "../layout014_017/VerificaLeiaute017.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <assessment/launch/RegistroExportadores.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout003.h>
#include <efd/layout002_004/TF_ExportacaoEFD203.h>
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>
#include <support/TempDir.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <widgets/DateEditor.h>

namespace {

class Demo2010 : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
    }

    // The file of March 2010 generated in the window the registry opens;
    // `janela` acts in it before "&Gerar Arquivo".
    QStringList exporta(const QString& nome, const std::function<void(TF_ExportacaoEFD203&)>& janela = {})
    {
        return demo_lista::exporta(db(), 10003, dir.file(nome), QStringLiteral("003"), [&](QDialog& dialog) {
            auto& w = dynamic_cast<TF_ExportacaoEFD203&>(dialog);
            EXPECT_EQ(w.objectName(), QStringLiteral("F_ExportacaoEFD"));
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Escrituração Fiscal Digital"));
            EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1"));
            if (janela)
                janela(w);
        });
    }

    static QStringList comecando(const QStringList& arquivo, const QStringList& registros)
    {
        return demo_lista::comecando(arquivo, registros);
    }

    TempDir dir;
};

// March 2010: the assessment the program closed, the file against table 003
// with E110 held to the analytic lines; items by "P" + product and "M" +
// material with the milk's second unit (0220); the entries' observation in
// C190 and the counter sales' in C390 under the six digits 0460 declares; the IPI of two purchases of one
// CFOP and CST on one E510 line; E116 of nine fields; no block G, no C114.
TEST_F(Demo2010, March2010IsWrittenInLayout003FromTheDetailWindowsEntry)
{
    kdb::Query a(db(), QStringLiteral("SELECT DATA_FECHAMENTO, IMPOSTO_RECOLHER FROM KORVA_FIS.APURACAO_ICMS "
                                      "WHERE ID_APURACAO_ICMS = 10003"));
    a.open();
    ASSERT_FALSE(a.eof());
    EXPECT_FALSE(a.field(QStringLiteral("DATA_FECHAMENTO")).value.isNull());
    EXPECT_NEAR(a.field(QStringLiteral("IMPOSTO_RECOLHER")).asDouble(), 633.60, 0.001);
    a.close();

    const QStringList arquivo = exporta(QStringLiteral("EFD-03.txt"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout003().fields), QStringList());
    EXPECT_TRUE(arquivo.first().startsWith(QStringLiteral("|0000|003|0|01032010|31032010|Alimentos Serra Azul Ltda|")));
    EXPECT_EQ(comecando(arquivo, {QStringLiteral("0200"), QStringLiteral("0220"), QStringLiteral("0460")}),
              (QStringList{
                  QStringLiteral("|0200|M201|Garrafa plástica 1 L|||UN|02|39233000||||12,00|"),
                  QStringLiteral("|0220|MIL|1000,000000|"),
                  QStringLiteral("|0200|P1001|Leite Pasteurizado Integral 1 L|7891000100103||UN|04|04012010||||12,00|"),
                  QStringLiteral("|0220|CX|12,000000|"),
                  QStringLiteral("|0200|P1002|Queijo Minas Frescal|7891000100202||KG|04|04061010||||12,00|"),
                  QStringLiteral("|0460|030103|Leite isento de ICMS - venda no balcao da fabrica|"),
                  QStringLiteral("|0460|030104|Leite isento de ICMS - venda no balcao da fabrica|"),
                  QStringLiteral("|0460|030201|Pedido de compra 2010/037 - credito do IPI conforme RIPI|"),
              }));
    EXPECT_EQ(comecando(arquivo, {QStringLiteral("C350"), QStringLiteral("C370"), QStringLiteral("C390")}),
              (QStringList{
                  QStringLiteral("|C350|D||1|20032010||36,00|36,00|0,00|0,00|0,00||"),
                  QStringLiteral("|C370|1|P1001|12,000|UN|36,00||"),
                  QStringLiteral("|C390|040|5101|0,00|36,00|0,00|0,00|0,00|030103|"),
                  QStringLiteral("|C350|D||2|22032010||24,00|24,00|0,00|0,00|0,00||"),
                  QStringLiteral("|C370|1|P1001|8,000|UN|24,00||"),
                  QStringLiteral("|C390|040|5101|0,00|24,00|0,00|0,00|0,00|030104|"),
              }));
    EXPECT_EQ(
        comecando(arquivo,
                  {QStringLiteral("C100"), QStringLiteral("C160"), QStringLiteral("C170"), QStringLiteral("C190")}),
        (QStringList{
            QStringLiteral(
                "|C100|0|1|9101|55|00|001|7801||26022010|02032010|5175,00|1|0,00|0,00|5175,00|2|0,00|0,00|0,00|4500,00|540,00|0,00|0,00|675,00|||0,00|0,00|"),
            QStringLiteral(
                "|C170|1|M201|Garrafa plastica 1 L|10,00000|MIL|4500,00||1|000|2101|2101|4500,00|12,00|540,00|0,00|0,00|0,00|0|00||4500,00|15,00|675,00||||0,000||||||0,000||||"),
            QStringLiteral("|C190|000|2101|12,00|5175,00|4500,00|540,00|0,00|0,00|0,00|675,00|030201|"),
            QStringLiteral(
                "|C100|0|1|9101|55|00|001|7815||11032010|11032010|2070,00|1|0,00|0,00|2070,00|2|0,00|0,00|0,00|1800,00|216,00|0,00|0,00|270,00|||0,00|0,00|"),
            QStringLiteral(
                "|C170|1|M201|Garrafa plastica 1 L|4,00000|MIL|1800,00||1|000|2101|2101|1800,00|12,00|216,00|0,00|0,00|0,00|0|00||1800,00|15,00|270,00||||0,000||||||0,000||||"),
            QStringLiteral("|C190|000|2101|12,00|2070,00|1800,00|216,00|0,00|0,00|0,00|270,00||"),
            QStringLiteral(
                "|C100|1|0|9104|55|00|001|2101|50100311222333000181550010000021011210103088|08032010|08032010|10000,00|1|0,00|0,00|0,00|1|0,00|0,00|0,00|10000,00|1200,00|0,00|0,00||165,00|760,00|0,00|0,00|"),
            QStringLiteral("|C190|000|6101|12,00|10000,00|10000,00|1200,00|0,00|0,00|0,00|0,00||"),
            QStringLiteral(
                "|C100|1|0|9102|01|00|1|301||15032010|15032010|1580,00|1|0,00|0,00|1580,00|1|0,00|0,00|0,00|1580,00|189,60|0,00|0,00||26,07|120,08|0,00|0,00|"),
            QStringLiteral("|C160|9102|HQX4512|50|395,00|380,00|MS|"),
            QStringLiteral(
                "|C170|1|P1001|Leite Pasteurizado Integral 1 L|30,00000|CX|1080,00||1|000|6101|6101|1080,00|12,00|129,60|0,00|0,00|0,00|0||||||01|1080,00|1,65|0,000|1,6500|17,82|01|1080,00|7,60|0,000|7,6000|82,08||"),
            QStringLiteral(
                "|C170|2|P1002|Queijo Minas Frescal|20,00000|KG|500,00||1|000|6101|6101|500,00|12,00|60,00|0,00|0,00|0,00|0||||||01|500,00|1,65|0,000|1,6500|8,25|01|500,00|7,60|0,000|7,6000|38,00||"),
            QStringLiteral("|C190|000|6101|12,00|1580,00|1580,00|189,60|0,00|0,00|0,00|0,00||"),
        }));
    EXPECT_EQ(comecando(arquivo, {QStringLiteral("E116"), QStringLiteral("E510"), QStringLiteral("E520")}),
              (QStringList{
                  QStringLiteral("|E116|000|633,60|12042010|1015|||||"),
                  QStringLiteral("|E510|2101|00|7245,00|6300,00|945,00|"),
                  QStringLiteral("|E520|0,00|0,00|945,00|0,00|0,00|945,00|0,00|"),
              }));
    EXPECT_EQ(comecando(arquivo, {QStringLiteral("G001"), QStringLiteral("C114"), QStringLiteral("0300")}),
              QStringList());
}

// With block H, the stock at 31/01/2010 ticked and typed in the window:
// the milk's product under "P", the unit 0200 and H010 share.
TEST_F(Demo2010, March2010WithTheStockOfTheJanuaryBalance)
{
    const QStringList arquivo = exporta(QStringLiteral("EFD-03-H.txt"), [](TF_ExportacaoEFD203& w) {
        w.CheckBox2->setFocus();
        QTest::keyClick(w.CheckBox2, Qt::Key_Space);
        w.cxDateEdit1->lineEdit()->setFocus();
        w.cxDateEdit1->lineEdit()->selectAll();
        QTest::keyClicks(w.cxDateEdit1->lineEdit(), QStringLiteral("31012010"));
        QTest::keyClick(w.cxDateEdit1->lineEdit(), Qt::Key_Tab);
    });
    EXPECT_EQ(comecando(arquivo, {QStringLiteral("H005"), QStringLiteral("H010")}),
              (QStringList{
                  QStringLiteral("|H005|31012010|9300,00|"),
                  QStringLiteral("|H010|P1001|UN|2400,000|2,600000|6240,00|0|||246|"),
                  QStringLiteral("|H010|P1002|KG|150,000|20,400000|3060,00|0|||246|"),
              }));
    // Table 003 has no chart of accounts (0500) for H010's account to name;
    // guide 2.0.2 requires the account and checks it against no register.
    const QRegularExpression conta(QStringLiteral("\\(H010\\): COD_CTA "));
    QStringList outros;
    for (const QString& falta : verificaLeiaute(arquivo, efd::layout003().fields))
        if (!falta.contains(conta))
            outros << falta;
    EXPECT_EQ(outros, QStringList());
}

// Key 3: the consumer notes' lines give 0460 the notes with a text, whether
// their family binds the child to each parent row or reads it once. The
// stand-in C350 and C390 write no line.
TEST_F(Demo2010, TheConsumerNotesLinesGive0460TheirNotes)
{
    const auto consulta = [&](const QString& nome, const QString& sql) {
        QFile f(dir.file(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sql.toUtf8());
        return f.fileName();
    };
    const QString notas = consulta(QStringLiteral("C350.sql"),
                                   QStringLiteral("SELECT ID_NOTA_FISCAL FROM KORVA_NFE.NOTA_FISCAL "
                                                  "WHERE MODELO = '02' AND TIPO_DOCUMENTO = 1 ORDER BY 1"));
    const QString texto = QStringLiteral(" AND IFNULL(INF_COMPLEMENTARES, '') <> '' ORDER BY 1");
    const struct {
        const char* caso;
        QString sql;
        QList<efd::ParentBinding> bindings;
    } casos[] = {
        {"bound to each note",
         QStringLiteral("SELECT ID_NOTA_FISCAL FROM KORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID") + texto,
         {{QStringLiteral("ID"), QStringLiteral("ID_NOTA_FISCAL")}}},
        {"read once", QStringLiteral("SELECT ID_NOTA_FISCAL FROM KORVA_NFE.NOTA_FISCAL WHERE MODELO = '02'") + texto, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        efd::LayoutDef l = efd::layout003();
        // The layout's own family gives way to one over this month's notes.
        l.remove({QStringLiteral("C350")}, efd::LayoutDef::Removal::Register);
        efd::RegisterDef pai;
        pai.code = QStringLiteral("C350");
        pai.query = notas;
        pai.when = [](const kdb::Query*, efd::RunContext&) { return false; };
        efd::RegisterDef filho;
        filho.code = QStringLiteral("C390");
        filho.parent = pai.code;
        filho.query = consulta(QStringLiteral("C390.sql"), c.sql);
        filho.bindings = c.bindings;
        if (c.bindings.isEmpty())
            filho.merge = {QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")};
        l.block(QStringLiteral("C"))->addFamily({pai, filho});
        efd::EfdRunParams p;
        p.codigoEmpresa = 1;
        p.idApuracaoIcms = 10003;
        p.dataInicial = QDate(2010, 3, 1);
        p.dataFinal = QDate(2010, 3, 31);
        p.caminhoArquivo = dir.file(QStringLiteral("EFD-03-0460.txt"));
        p.empresas = QStringList{QStringLiteral("1")};
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFDLista(db(), l, p).gerar();
        EXPECT_EQ(comecando(linhasCrLf(p.caminhoArquivo), {QStringLiteral("0460"), QStringLiteral("C350")}),
                  (QStringList{
                      QStringLiteral("|0460|030103|Leite isento de ICMS - venda no balcao da fabrica|"),
                      QStringLiteral("|0460|030104|Leite isento de ICMS - venda no balcao da fabrica|"),
                      QStringLiteral("|0460|030201|Pedido de compra 2010/037 - credito do IPI conforme RIPI|"),
                  }));
    }
}

} // namespace
