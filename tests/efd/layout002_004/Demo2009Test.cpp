// The demo's March 2009 (assessment 9003), computed and closed by the
// program, written in layout "002" the way the detail window does it: the
// registry row of its period's layout opens TF_ExportacaoEFD202 with company
// 1 locked in the memo, and the user generates the file from the raw notes,
// choosing the inventory's items in its grid.
#include "DemoLista.h"

#include "../layout014_017/PastaDeConsultas.h"
#include "../layout014_017/VerificaLeiaute017.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout002.h>
#include <efd/layout002_004/Layout003.h>
#include <efd/layout002_004/TF_ExportacaoEFD202.h>
#include <framework/support/FrameworkFixture.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>
#include <support/TempDir.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

class Demo2009 : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
    }

    // The file of March 2009 generated in the window the registry opens;
    // `janela` acts in it before "&Gerar Arquivo".
    QStringList exporta(const QString& nome, const std::function<void(TF_ExportacaoEFD202&)>& janela = {})
    {
        return demo_lista::exporta(db(), 9003, dir.file(nome), QStringLiteral("002"), [&](QDialog& dialog) {
            auto* w = dynamic_cast<TF_ExportacaoEFD202*>(&dialog);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->objectName(), QStringLiteral("F_ExportacaoEFD202"));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Escrituração Fiscal Digital  - V. 2.0.2"));
            EXPECT_EQ(w->size(), QSize(681, 350));
            EXPECT_EQ(w->MemoEmpresa->toPlainText(), QStringLiteral("1"));
            if (janela)
                janela(*w);
        });
    }

    efd::EfdRunParams marco2009(const QString& nome) const
    {
        efd::EfdRunParams p;
        p.codigoEmpresa = 1;
        p.dataInicial = QDate(2009, 3, 1);
        p.dataFinal = QDate(2009, 3, 31);
        p.caminhoArquivo = dir.file(nome);
        p.empresas = QStringList{QStringLiteral("1")};
        return p;
    }

    TempDir dir;
};

TEST(Layout002, TheFolderHoldsOnlyPatchesAndItsOwnQueries)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql002(), efd::layout002(), efd::layout003()), QStringList());
}

// March 2009: the assessment the program closed, the file against table 002
// with E110 held to the analytic lines: C120 of five fields under the
// import, C190 of eleven, C500 of twenty-five and D500 of twenty-three; block
// 1 the export's 1100 and 1105; no 1700, no 0460 for C190.
TEST_F(Demo2009, March2009IsWrittenInLayout002FromTheDetailWindowsEntry)
{
    kdb::Query a(db(), QStringLiteral("SELECT DATA_FECHAMENTO, IMPOSTO_RECOLHER FROM KORVA_FIS.APURACAO_ICMS "
                                      "WHERE ID_APURACAO_ICMS = 9003"));
    a.open();
    ASSERT_FALSE(a.eof());
    EXPECT_FALSE(a.field(QStringLiteral("DATA_FECHAMENTO")).value.isNull());
    EXPECT_NEAR(a.field(QStringLiteral("IMPOSTO_RECOLHER")).asDouble(), 405.00, 0.001);
    a.close();

    const QStringList arquivo = exporta(QStringLiteral("EFD-03.txt"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout002().fields), QStringList());
    EXPECT_TRUE(arquivo.first().startsWith(QStringLiteral("|0000|002|0|01032009|31032009|Alimentos Serra Azul Ltda|")));
    EXPECT_EQ(demo_lista::comecando(arquivo, {QStringLiteral("C120"), QStringLiteral("C190"), QStringLiteral("C500"),
                                              QStringLiteral("D500"), QStringLiteral("1100"), QStringLiteral("1105"),
                                              QStringLiteral("E116")}),
              (QStringList{
                  QStringLiteral("|C120|0|0903456789|39,60|182,40|"),
                  QStringLiteral("|C190|000|3101|17,00|2400,00|2400,00|408,00|0,00|0,00|0,00|0,00|"),
                  QStringLiteral("|C190|000|6101|12,00|7200,00|7200,00|864,00|0,00|0,00|0,00|0,00|"),
                  QStringLiteral("|C190|041|7101|0,00|4000,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                  QStringLiteral("|C500|0|1|1501|06|00|U|||290311|04032009|09032009|300,00|0,00|300,00|0,00|0,00|0,00|"
                                 "300,00|51,00|0,00|0,00||1,95|9,00|"),
                  QStringLiteral("|D500|0|1|1502|22|00|U||3901245|06032009|10032009|189,90|0,00|189,90|0,00|0,00|"
                                 "0,00|0,00|0,00||1,23|5,70||"),
                  QStringLiteral("|E116|000|405,00|14042009|1015|||||"),
                  QStringLiteral("|1100|0|20903123456|20032009|0|090312345001|24032009|SSZ-MIA-090324|24032009|"
                                 "27032009|10|249|"),
                  QStringLiteral("|1105|55|001|1902|50090311222333000181550010000019021190203206|20032009|P1002|"),
              }));
    EXPECT_EQ(demo_lista::comecando(arquivo, {QStringLiteral("1700"), QStringLiteral("1710"), QStringLiteral("0460"),
                                              QStringLiteral("G001"), QStringLiteral("C176")}),
              QStringList());
}

// IND_PERFIL is the company's profile, "B" when it has none.
TEST_F(Demo2009, TheProfileIsTheCompanys)
{
    const struct {
        QVariant perfil;
        const char* esperado;
    } casos[] = {{QStringLiteral("A"), "A"}, {QStringLiteral("B"), "B"}, {QVariant(), "B"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        db().execute(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET PERFIL_EFD = :P WHERE CODIGO_EMPRESA = 1"),
                     {{QStringLiteral("P"), c.perfil}});
        const efd::EfdRunParams p = marco2009(QStringLiteral("EFD-perfil.txt"));
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFDLista(db(), efd::layout002(), p).gerar();
        const QStringList campos = linhasCrLf(p.caminhoArquivo).value(0).split(u'|');
        EXPECT_EQ(campos.value(14), QString::fromLatin1(c.esperado));
    }
}

// Without the fiscal-year configuration of 2009 the run is refused, as in
// "003": the file would have no 0100.
TEST_F(Demo2009, AMonthWithoutItsFiscalYearIsRefused)
{
    db().execute(QStringLiteral("DELETE FROM KORVA_FIS.CONFIGURACAO_EXERCICIO WHERE ID_CONFIGURACAO_EXERCICIO = 9001"));
    const efd::EfdRunParams p = marco2009(QStringLiteral("EFD-sem.txt"));
    dialogs::ScopedScriptedDialogs d;
    EXPECT_ANY_THROW(efd::ExportacaoEFDLista(db(), efd::layout002(), p).gerar());
    EXPECT_EQ(d->texts_shown(),
              QStringList{QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao "
                                         "período selecionado! ")});
}

// Observations: "002" runs any period, so March 2010's notes show what it
// declares. C190 and C390 name none, so 0460 lists neither the purchase's
// observation nor the counter sales' (which "003" declares).
TEST_F(Demo2009, NoObservationForTheLinesOfTable002ThatHaveNone)
{
    efd::EfdRunParams p = marco2009(QStringLiteral("EFD-2010.txt"));
    p.dataInicial = QDate(2010, 3, 1);
    p.dataFinal = QDate(2010, 3, 31);
    dialogs::ScopedScriptedDialogs d;
    efd::ExportacaoEFDLista(db(), efd::layout002(), p).gerar();
    const QStringList arquivo = linhasCrLf(p.caminhoArquivo);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout002().fields), QStringList());
    EXPECT_EQ(demo_lista::comecando(arquivo, {QStringLiteral("0460"), QStringLiteral("C390")}),
              (QStringList{
                  QStringLiteral("|C390|040|5101|0,00|36,00|0,00|0,00|0,00||"),
                  QStringLiteral("|C390|040|5101|0,00|24,00|0,00|0,00|0,00||"),
              }));
    EXPECT_EQ(demo_lista::comecando(arquivo, {QStringLiteral("C190")}).value(0),
              QStringLiteral("|C190|000|2101|12,00|5175,00|4500,00|540,00|0,00|0,00|0,00|675,00|"));
}

// Block H with the selection grid: the load ticks every computed item; one
// unticked by keyboard leaves H010, and VL_INV is the ticked items' sum.
TEST_F(Demo2009, AnItemUntickedInTheGridLeavesTheInventory)
{
    const QStringList arquivo = exporta(QStringLiteral("EFD-03-H.txt"), [](TF_ExportacaoEFD202& w) {
        w.CheckBox2->setFocus();
        QTest::keyClick(w.CheckBox2, Qt::Key_Space);
        EXPECT_EQ(w.cxDateEdit1->date(), QDate(2009, 3, 31));
        w.CheckBox1->setFocus();
        QTest::keyClick(w.CheckBox1, Qt::Key_Space);
        EXPECT_EQ(w.CheckBox1->text(), QStringLiteral("Selecionar Itens do Inventário - RegistroH010"));
        EXPECT_EQ(w.height(), 596);
        EXPECT_FALSE(w.cxRadioGroup2->isHidden());
        EXPECT_TRUE(w.cxRadioGroup3->isHidden());
        EXPECT_FALSE(w.B_Imprime->isEnabled());
        w.SpeedButton1->click();
        EXPECT_TRUE(w.B_Imprime->isEnabled());
        ASSERT_EQ(w.Q_RegistroH005_H010.rowCount(), 2);
        // The second item's tick, by keyboard.
        w.cxGrid1->setFocus();
        w.cxGrid1->setCurrentIndex(w.cxGrid1->model()->index(1, 3));
        QTest::keyClick(w.cxGrid1, Qt::Key_Space);
        EXPECT_EQ(w.Q_RegistroH005_H010.value(1, w.Q_RegistroH005_H010.fieldIndex(QStringLiteral("SELECIONA"))).toInt(),
                  0);
    });
    EXPECT_EQ(demo_lista::comecando(arquivo, {QStringLiteral("H005"), QStringLiteral("H010")}),
              (QStringList{
                  QStringLiteral("|H005|31032009|4500,00|"),
                  QStringLiteral("|H010|P1001|UN|1800,000|2,500000|4500,00|0|||246|"),
              }));
    // Key 10 holds the cheese once, for the export's 1105, and not for H010.
    const auto chave10 = [&](const char* codigo) {
        return db()
            .selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 10 AND CARACTER = :C"),
                         {{QStringLiteral("C"), QString::fromLatin1(codigo)}})
            .toInt();
    };
    EXPECT_EQ(chave10("P1001"), 1);
    EXPECT_EQ(chave10("P1002"), 1);
}

// The three buttons: untick every item, tick every item, invert.
TEST_F(Demo2009, TheGridsButtonsTickUntickAndInvert)
{
    TF_ExportacaoEFD202 w(nullptr, efd::layout002());
    w.Prepara(1, QDate(2009, 3, 1), QDate(2009, 3, 31), dir.file(QStringLiteral("EFD-b.txt")));
    w.CheckBox2->click();
    w.CheckBox1->click();
    w.cxRadioGroup2Itens->button(1)->click();
    w.SpeedButton1->click();
    const auto ticks = [&] {
        QList<int> out;
        for (int r = 0; r < w.Q_RegistroH005_H010.rowCount(); ++r)
            out << w.Q_RegistroH005_H010.value(r, w.Q_RegistroH005_H010.fieldIndex(QStringLiteral("SELECIONA"))).toInt();
        return out;
    };
    EXPECT_EQ(ticks(), (QList<int>{0, 0}));
    w.b_SelecionarTodos->click();
    EXPECT_EQ(ticks(), (QList<int>{1, 1}));
    w.cxGrid1->setCurrentIndex(w.cxGrid1->model()->index(0, 3));
    w.cxGrid1->model()->setData(w.cxGrid1->model()->index(0, 3), Qt::Unchecked, Qt::CheckStateRole);
    w.b_InverterSelecao->click();
    EXPECT_EQ(ticks(), (QList<int>{1, 0}));
    w.b_DesmarcarTodos->click();
    EXPECT_EQ(ticks(), (QList<int>{0, 0}));
    const efd::OpcoesBlocoH004 o = w.opcoesBlocoH();
    ASSERT_TRUE(o.selecionados.has_value());
    EXPECT_TRUE(o.selecionados->isEmpty());
}

} // namespace
