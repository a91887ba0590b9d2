// The GIA window and launcher over the demo's companies of São Paulo (50),
// Mato Grosso do Sul (55) and Mato Grosso (60), whose January the demo
// closed through the program: the panels each state shows, the MS month
// check, the user's choices in the file, the run without a window for
// every other state, and each demo file against its layout.
#include "VerificaTextoGIA.h"

#include <support/ShotsFolder.h>
#include <assessment/demo/ApuracoesDemo.h>
#include <assessment/launch/RegistroExportadores.h>
#include <declarations/gia/TF_ExportacaoNovaGIA.h>
#include <framework/start/ModalShow.h>
#include <framework/support/FrameworkFixture.h>
#include <support/QtPrinters.h>
#include <support/TempDir.h>

#include <dialogs/ScriptedDialogs.h>
#include <widgets/AmountEdit.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QSpinBox>
#include <QTest>
#include <QXmlStreamReader>

namespace {

class TF_ExportacaoNovaGIATest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
        arquivo = dir.file(QStringLiteral("NOVAGIA.txt"));
    }

    template <class Janela>
    void preenche(Janela& j, int empresa, int apuracao)
    {
        j.v_empresa = empresa;
        j.v_id_apuracao = apuracao;
        j.v_data_inicial = QDate(2023, 1, 1);
        j.v_data_final = QDate(2023, 1, 31);
        j.v_arquivo = QStringLiteral(" ") + arquivo + QStringLiteral(" ");
    }
    QStringList linhas() const
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<sem arquivo>")};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    void foto(QDialog& janela, const char* nome)
    {
        janela.show();
        QCoreApplication::processEvents();
        janela.grab().save(shotsFolder(dir) + QStringLiteral("/") + QString::fromLatin1(nome));
    }

    TempDir dir;
    QString arquivo;
};

// MS shows only the Tipo; "3 - Retificadora" opens the Retificadora panel;
// a first month after the last is refused before any file; the choices go
// into record 00.
TEST_F(TF_ExportacaoNovaGIATest, MatoGrossoDoSulWindow)
{
    dialogs::ScopedScriptedDialogs d;
    TF_ExportacaoNovaGIA0210 janela(nullptr);
    preenche(janela, 55, 500501);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Gera arquivo GIA"));
    EXPECT_EQ(janela.B_Imprime->text(), QStringLiteral("&Gerar Arquivo"));
    bool mostrada = false;
    ModalShow::Scoped modal([&](QDialog&) {
        mostrada = true;
        EXPECT_TRUE(janela.Panel7->isVisibleTo(&janela));
        EXPECT_FALSE(janela.Panel6->isVisibleTo(&janela));
        EXPECT_FALSE(janela.Panel1->isVisibleTo(&janela));
        EXPECT_FALSE(janela.Panel4->isVisibleTo(&janela));
        EXPECT_EQ(janela.ComboBox_tipo->count(), 2);
        EXPECT_EQ(janela.ComboBox_tipo->itemText(1), QStringLiteral("3 - Retificadora"));
        janela.ComboBox_tipo->setCurrentIndex(1);
        EXPECT_TRUE(janela.Panel4->isVisibleTo(&janela));
        foto(janela, "gia_ms_retificadora.png");

        janela.cxSEMesISubstituida->setValue(5);
        janela.cxSEMesFSubstituida->setValue(3);
        janela.B_Imprime->click();
        EXPECT_EQ(d->texts_shown().size(), 1);
        EXPECT_FALSE(QFileInfo::exists(arquivo));

        d->shown.clear();
        janela.cxSEMesISubstituida->setValue(2);
        janela.edtAnoSubstituida->setValue(22);
        janela.edtAnoSubstituida->editingFinished();
        EXPECT_EQ(janela.edtAnoSubstituida->value(), QDate::currentDate().year() / 100 * 100 + 22);
        janela.B_Imprime->click();
        EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
        return int(QDialog::Accepted);
    });
    janela.ShowModal();
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(janela.concluido());
    const QStringList l = linhas();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].mid(17, 4), QStringLiteral("3001"));
    EXPECT_EQ(l[0].mid(21, 8), QString::number(janela.edtAnoSubstituida->value()) + QStringLiteral("0203"));
}

// A month edit left with a month outside 1 to 12 (Enter takes the focus to
// the next field, as Tab does) says "Mês inválido!", keeps its month and
// takes the focus back, in both generations' windows; a month of the year
// is taken without a word.
TEST_F(TF_ExportacaoNovaGIATest, MonthOutsideTheYearIsRefused)
{
    TF_ExportacaoNovaGIA0210 nova(nullptr);
    TF_ExportacaoNovaGIA anterior(nullptr);
    for (TF_ExportacaoNovaGIA0210* janela : {&nova, static_cast<TF_ExportacaoNovaGIA0210*>(&anterior)}) {
        SCOPED_TRACE(janela->objectName().toStdString());
        janela->show();
        janela->Panel4->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
        for (QSpinBox* mes : {janela->cxSEMesISubstituida, janela->cxSEMesFSubstituida, janela->cxSEMesMudanca}) {
            SCOPED_TRACE(mes->objectName().toStdString());
            mes->setValue(4);
            const struct {
                const char* texto;
                Qt::Key tecla;
                QStringList mensagens;
                int valor;
            } casos[] = {
                {"13", Qt::Key_Return, {QStringLiteral("Mês inválido!")}, 4},
                {"0", Qt::Key_Tab, {QStringLiteral("Mês inválido!")}, 4},
                {"00", Qt::Key_Enter, {QStringLiteral("Mês inválido!")}, 4},
                {"11", Qt::Key_Return, {}, 11},
            };
            for (const auto& c : casos) {
                SCOPED_TRACE(c.texto);
                dialogs::ScopedScriptedDialogs d;
                mes->setFocus();
                mes->selectAll();
                QTest::keyClicks(mes, QString::fromLatin1(c.texto));
                QTest::keyClick(mes, c.tecla);
                // The message, then the focus given back.
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
                EXPECT_EQ(d->texts_shown(), c.mensagens);
                EXPECT_EQ(mes->value(), c.valor);
                EXPECT_EQ(mes->text(), QStringLiteral("%1").arg(c.valor, 2, 10, QLatin1Char('0')));
                EXPECT_EQ(QApplication::focusWidget() == mes, !c.mensagens.isEmpty());
            }
        }
        janela->hide();
    }
}

// The amounts of "Outras Informações" typed by keyboard: "2500.75" is not a
// Portuguese number and is refused naming the field, with the focus back on
// it and no file; "2.500,75" and "1.250" reach the XML as 2500.75 and 1250.00.
TEST_F(TF_ExportacaoNovaGIATest, MatoGrossoAmountsAreTypedInTheUsersFormat)
{
    dialogs::ScopedScriptedDialogs d;
    TF_ExportacaoNovaGIA0210 janela(nullptr);
    preenche(janela, 60, 500601);
    QStringList recusas;
    bool semArquivo = false;
    ModalShow::Scoped modal([&](QDialog&) {
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        janela.CurrencyEdit_CaixaInicio->setFocus();
        QTest::keyClicks(janela.CurrencyEdit_CaixaInicio, QStringLiteral("2500.75"));
        janela.CurrencyEdit_CaixaFinal->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), janela.CurrencyEdit_CaixaInicio);
        janela.B_Imprime->click();
        semArquivo = !QFileInfo::exists(arquivo) && !janela.concluido();
        recusas = d->texts_shown();

        janela.CurrencyEdit_CaixaInicio->selectAll();
        QTest::keyClicks(janela.CurrencyEdit_CaixaInicio, QStringLiteral("2.500,75"));
        janela.CurrencyEdit_CaixaFinal->setFocus();
        QTest::keyClicks(janela.CurrencyEdit_CaixaFinal, QStringLiteral("1.250"));
        janela.CurrencyEdit_FuncionariosInicio->setFocus();
        QTest::keyClicks(janela.CurrencyEdit_FuncionariosInicio, QStringLiteral("12"));
        janela.B_Imprime->click();
        return int(QDialog::Accepted);
    });
    janela.ShowModal();
    const QString recusa = QStringLiteral("\"2500.75\" não é um valor válido para o campo \"Caixa Início\". "
                                          "Digite o número no formato 1.250,50.");
    EXPECT_EQ(recusas, (QStringList{recusa, recusa}));
    EXPECT_TRUE(semArquivo);
    ASSERT_TRUE(janela.concluido());
    const QString xml = linhas().join(u'\n');
    EXPECT_TRUE(xml.contains(QStringLiteral("<caixaInicio>2500.75</caixaInicio>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<caixaFinal>1250.00</caixaFinal>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<funcionariosInicio>12</funcionariosInicio>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<funcionariosFinal>0</funcionariosFinal>")));
}

// MT shows Identificação with Motivo and Outras Informações; "Não" for the
// year's movement leaves the annexes out.
TEST_F(TF_ExportacaoNovaGIATest, MatoGrossoWindow)
{
    dialogs::ScopedScriptedDialogs d;
    TF_ExportacaoNovaGIA0210 janela(nullptr);
    preenche(janela, 60, 500601);
    ModalShow::Scoped modal([&](QDialog&) {
        EXPECT_TRUE(janela.Panel7->isVisibleTo(&janela));
        EXPECT_TRUE(janela.Panel6->isVisibleTo(&janela));
        EXPECT_TRUE(janela.Panel1->isVisibleTo(&janela));
        EXPECT_EQ(janela.ComboBox_tipo->count(), 2);
        EXPECT_TRUE(janela.RadioButton1->isChecked());
        EXPECT_TRUE(janela.RadioButton3->isChecked());
        janela.RadioButton4->setChecked(true);
        janela.ComboBox_Motivo->setCurrentIndex(3);
        foto(janela, "gia_mt.png");
        janela.B_Imprime->click();
        return int(QDialog::Accepted);
    });
    janela.ShowModal();
    ASSERT_TRUE(janela.concluido());
    const QString xml = linhas().join(u'\n');
    EXPECT_TRUE(xml.contains(QStringLiteral("<motivo>4</motivo>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<ANEXO")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<movimentacaoExercicio>N</movimentacaoExercicio>")));
}

// The launcher: São Paulo runs the handler without showing the window; MS
// and MT show it; the earlier generation is the other registration.
TEST_F(TF_ExportacaoNovaGIATest, LauncherShowsTheWindowOnlyForMsAndMt)
{
    const struct {
        const char* uf;
        int empresa;
        int apuracao;
        QString versao;
        bool mostra;
    } casos[] = {
        {"SP", 50, 500001, QStringLiteral("0210"), false},
        {"SP", 50, 500001, QString(), false},
        {"MS", 55, 500501, QStringLiteral("0210"), true},
        {"MT", 60, 500601, QStringLiteral("0210"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.versao.toStdString());
        QFile::remove(arquivo);
        dialogs::ScopedScriptedDialogs d;
        const ExportadorDeclaracao e = RegistroExportadores::padrao().busca(Declaracao::Tipo::GIA, c.versao);
        ASSERT_TRUE(bool(e));
        QStringList mostradas;
        ModalShow::Scoped modal([&](QDialog& janela) {
            mostradas << janela.objectName();
            if (auto* gia = dynamic_cast<TF_ExportacaoNovaGIA0210*>(&janela))
                gia->B_Imprime->click();
            return int(QDialog::Accepted);
        });
        ArgumentosExportacao a;
        a.codigoEmpresa = c.empresa;
        a.idApuracaoIcms = c.apuracao;
        a.dataInicial = QDate(2023, 1, 1);
        a.dataFinal = QDate(2023, 1, 31);
        a.caminhoArquivo = arquivo;
        a.ufEmpresa = QString::fromLatin1(c.uf);
        a.versao = c.versao;
        const ResultadoExportacao r = e(nullptr, a);
        EXPECT_TRUE(r.concluido);
        EXPECT_EQ(mostradas.size(), c.mostra ? 1 : 0);
        EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
        EXPECT_TRUE(QFileInfo::exists(arquivo));
        if (QLatin1String(c.uf) == QLatin1String("SP")) {
            EXPECT_EQ(giatest::problemasTexto(linhas(), c.versao.isEmpty() ? gia::Geracao::Anterior
                                                                           : gia::Geracao::Nova0210),
                      QStringList{});
        }
    }
}

// The demo's three files: the record text as the layout's tree, the MS
// records of their widths, the MT document parsed back.
TEST_F(TF_ExportacaoNovaGIATest, DemoFilesFollowTheirLayouts)
{
    dialogs::ScopedScriptedDialogs d;
    auto gera = [&](int empresa, int apuracao) {
        gia::ExportacaoGIA run(db(), {.empresa = empresa, .idApuracao = apuracao, .dataInicial = QDate(2023, 1, 1),
                                      .dataFinal = QDate(2023, 1, 31), .arquivo = arquivo});
        run.gerar();
    };
    gera(50, 500001);
    QStringList l = linhas();
    EXPECT_EQ(giatest::problemasTexto(l), QStringList{});
    QStringList tipos;
    for (const QString& s : l)
        if (!tipos.contains(s.left(2)))
            tipos << s.left(2);
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("10"),
                                  QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("20"),
                                  QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("30"),
                                  QStringLiteral("31")}));

    gera(55, 500501);
    l = linhas();
    QStringList ms;
    for (const QString& s : l) {
        const decl::DefRegistro* r = gia::registrosMS().busca(s.mid(18, 2));
        ASSERT_NE(r, nullptr) << s.toStdString();
        EXPECT_EQ(s.size(), r->largura()) << s.toStdString();
        ms << s.mid(18, 2);
    }
    EXPECT_EQ(ms, (QStringList{QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("01"),
                               QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                               QStringLiteral("51")}));

    gera(60, 500601);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(f.readAll());
    QString razao;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("razaosocial"))
            razao = r.readElementText();
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(razao, QStringLiteral("Grãos & Cereais Cuiabá Ltda"));
}

} // namespace
