// Every window a user opens on the demo database, as the module sizes and
// places it, in the three languages: its frame fits a 1366 x 768 screen, its
// caption fits the title bar, no caption of its controls is cut (every tab
// page), no text of the base windows is left in Portuguese, and Escape closes
// it. The windows are reached through the buttons that open them; each is
// checked, then closed, by the test's modal hook. A window that grows keeps
// its place on the screen.
#include "../DemoMesFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/book/TF_Apuracao_icms_ipi.h>
#include <framework/print/TNumEdit.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>
#include <assessment/controls/DbLabel.h>
#include <assessment/launch/RegistroExportadores.h>
#include <declarations/gia/TF_ExportacaoNovaGIA0210.h>
#include <declarations/sintegra/TF_ExportacaoSintegra.h>
#include <efd/export/TF_ExportacaoEFD.h>
#include <framework/start/ModalShow.h>
#include <framework/windows/TF_Global_Form5.h>

#include <dialogs/ScriptedDialogs.h>
#include <i18n/TranslationDispatcher.h>

#include <support/ExportacaoDemo.h>
#include <support/GeometriaJanela.h>
#include <support/TempDir.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

#include <map>

namespace {

// Base-window texts whose translation differs in both other languages.
const QStringList kTextosBase{QStringLiteral("&Sair"),     QStringLiteral("&Gerar Arquivo"),
                              QStringLiteral("&Novo"),     QStringLiteral("&Grava"),
                              QStringLiteral("&Altera"),   QStringLiteral("&Exclui"),
                              QStringLiteral("&Localiza"), QStringLiteral("&Localizar"),
                              QStringLiteral("&Detalhes")};

class JanelasNaTelaTest : public DemoMesFixture {
protected:
    // The modal hook: shows the window, checks it, runs its step, closes it
    // with Escape when `escape` (else hides it).
    int verifica(QDialog& janela)
    {
        janela.show();
        QApplication::processEvents();
        // The window's class as the layout names it: the name it carries
        // ("F_ExportacaoEFD312", the export window of "017"), else its own.
        QString classe = QString::fromLatin1(janela.metaObject()->className());
        if (janela.objectName().startsWith(QLatin1String("F_")))
            classe = u'T' + janela.objectName();
        vistas << classe;
        confere(janela);
        if (const auto passo = passos.find(classe); passo != passos.end())
            passo->second(janela);
        if (escape) {
            // The key goes where the window's focus is, as the user's would.
            QWidget* foco = janela.focusWidget();
            QTest::keyClick(foco ? foco : &janela, Qt::Key_Escape);
            QApplication::processEvents();
            if (janela.isVisible())
                abertas << classe;
        }
        janela.hide();
        return int(QDialog::Rejected);
    }
    void confere(QWidget& janela)
    {
        const auto* base = qobject_cast<TF_Global_Form5*>(&janela);
        problemas << geometria::problemas(janela, base ? base->larguraTitulo() : 0);
        // Two visible controls with one Alt key, on any tab page: Qt runs neither.
        problemas << geometria::atalhosRepetidos(janela);
        // The base's tool bar: its buttons' captions are the base window's.
        if (!base || idioma == TranslationDispatcher::Portuguese)
            return;
        for (const QToolButton* b : base->ToolBar1->findChildren<QToolButton*>())
            if (TF_Global_Form5::visivel(b) && kTextosBase.contains(b->text()))
                emPortugues << janela.objectName() + QStringLiteral(": ") + b->text();
    }
    // Runs the exporter the detail window would run for that closed month.
    void exporta(Declaracao::Tipo tipo, const QString& versao, int empresa, int mes, const QString& uf)
    {
        exportacao_demo::exporta(db(), pasta, tipo, versao, empresa, mes, uf);
    }

    // The list, the detail window of March with its partial window, book,
    // adjustment lines and line editor, and the window of every declaration.
    void percorre()
    {
        ModalShow::Scoped modal([this](QDialog& w) { return verifica(w); });
        TF_ApuracaoIcmsIPI lista;
        lista.show();
        QApplication::processEvents();
        confere(lista);
        ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));
        TF_ApuracaoIcmsIPIDetalhe* detalhe = lista.F_ApuracaoIcmsIPIDetalhe;
        passos[QStringLiteral("TF_ApuracaoIcmsIPIDetalhe")] = [&](QDialog&) {
            detalhe->PageControl1->setCurrentWidget(detalhe->TabApuracaoParcial);
            detalhe->Q_ApuracaoParcial.first();
            detalhe->B_ModificaApuracaoParcial->click();
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
            detalhe->fechamento->btnImprimirApuracao->click();
            if (auto* link = detalhe->fechamento->findChild<QPushButton*>(
                    QStringLiteral("lnkDetalhes_OUTROS_DEBITOS_ICMS")))
                link->click();
            else
                ADD_FAILURE() << "no link of other debits";
            detalhe->PageControl1->setCurrentIndex(0);
        };
        passos[QStringLiteral("TF_ApuracaoICMSCadHistorico")] = [](QDialog& w) {
            if (auto* novo = w.findChild<QToolButton*>(QStringLiteral("B_Novo")))
                novo->click();
        };
        detalhe->AlteraRegistro(&lista.MainTable);

        using T = Declaracao::Tipo;
        exporta(T::EFD, QStringLiteral("017"), 1, 1, QStringLiteral("MS"));
        exporta(T::GIA, QStringLiteral("0210"), 55, 1, QStringLiteral("MS"));
        exporta(T::GIA, QStringLiteral("0210"), 60, 1, QStringLiteral("MT"));
        exporta(T::Sintegra, QString(), 30, 1, QStringLiteral("MS"));
        exporta(T::DIME, QString(), 70, 1, QStringLiteral("SC"));
        exporta(T::DIEF, QString(), 80, 2, QStringLiteral("PA"));
        exporta(T::PGVAT, QStringLiteral("01"), 20, 1, QStringLiteral("BA"));

        for (const char* janela :
             {"TF_ApuracaoIcmsIPIDetalhe", "TF_ApuracaoIcmsIPIDetalheApuracaoParcial", "TF_Apuracao_icms_ipi",
              "TF_ApuracaoICMSCadHistorico", "TF_ApuracaoICMSInserirCadHistorico", "TF_ExportacaoEFD312",
              "TF_ExportacaoNovaGIA0210", "TF_ExportacaoSintegra", "TF_ExportacaoDIME", "TF_ExportacaoDIEF",
              "TF_ExportacaoPGVAT"})
            EXPECT_TRUE(vistas.contains(QString::fromLatin1(janela))) << janela << " was not shown";
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }

    dialogs::ScopedScriptedDialogs dialogos;
    TempDir pasta;
    int idioma = TranslationDispatcher::Portuguese;
    bool escape = false;
    QStringList vistas;
    QStringList problemas;
    QStringList emPortugues;
    QStringList abertas;
    std::map<QString, std::function<void(QDialog&)>> passos;
};

class IdiomasTest : public JanelasNaTelaTest, public ::testing::WithParamInterface<int> {};

TEST_P(IdiomasTest, CadaJanelaCabeNaTelaSemTextoCortadoNemDeOutroIdioma)
{
    TranslationDispatcher tradutor;
    idioma = GetParam();
    ASSERT_TRUE(tradutor.setActiveLanguage(idioma));
    percorre();
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(u'\n').toStdString();
    EXPECT_TRUE(emPortugues.isEmpty()) << emPortugues.join(u'\n').toStdString();

    // The message boxes' and the save dialog's own captions.
    const char* const confirmacao[] = {"Confirmação", "Confirmación", "Confirmation"};
    const char* const salvar[] = {"Salvar como", "Guardar como", "Save As"};
    dialogos->shown.clear();
    dialogs::confirm(QStringLiteral("?"));
    dialogs::saveTextFileName(pasta.file(QStringLiteral("EFD-01.txt")));
    ASSERT_EQ(dialogos->shown.size(), 1);
    EXPECT_EQ(dialogos->shown.front().caption, QString::fromUtf8(confirmacao[idioma - 1]));
    EXPECT_EQ(dialogos->fileDialogCaptions.value(dialogos->fileDialogCaptions.size() - 1),
              QString::fromUtf8(salvar[idioma - 1]));
}

INSTANTIATE_TEST_SUITE_P(Janelas, IdiomasTest,
                         ::testing::Values(int(TranslationDispatcher::Portuguese),
                                           int(TranslationDispatcher::Spanish), int(TranslationDispatcher::English)),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return TranslationDispatcher::languageName(i.param).toStdString();
                         });

// The detail window of a month of layout "014" shows the establishment
// class row with its long descriptions and still fits the screen.
TEST_F(JanelasNaTelaTest, DetalheComClassificacaoEstabelecimentoCabeNaTela)
{
    ModalShow::Scoped modal([this](QDialog& w) { return verifica(w); });
    TF_ApuracaoIcmsIPI lista;
    lista.show();
    QApplication::processEvents();
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 20003));
    TF_ApuracaoIcmsIPIDetalhe* detalhe = lista.F_ApuracaoIcmsIPIDetalhe;
    bool classificacao = false;
    passos[QStringLiteral("TF_ApuracaoIcmsIPIDetalhe")] = [&](QDialog&) {
        classificacao = TF_Global_Form5::visivel(detalhe->cmbClassificacaoEstabelecimento);
    };
    detalhe->AlteraRegistro(&lista.MainTable);
    EXPECT_TRUE(vistas.contains(QStringLiteral("TF_ApuracaoIcmsIPIDetalhe")));
    EXPECT_TRUE(classificacao);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(u'\n').toStdString();
}

// Escape closes every window of the walk (each has "&Sair" or "&Cancela").
TEST_F(JanelasNaTelaTest, EscapeFechaCadaJanela)
{
    escape = true;
    // "Dados alterados. Deseja gravar o registro?" and the like: No, so
    // that Escape closes without saving.
    for (int i = 0; i < 20; ++i)
        dialogos->answers.enqueue(dialogs::No);
    percorre();
    EXPECT_TRUE(abertas.isEmpty()) << "Escape left open: " << abertas.join(u' ').toStdString();
}

// A window whose layout grows when an option is ticked by the keyboard keeps
// its top-left corner on the screen (the next click lands where the user
// aims), and fits the screen afterwards.
TEST_F(JanelasNaTelaTest, JanelaQueCresceFicaNoLugar)
{
    struct Caso {
        const char* janela;
        std::function<QWidget*(QDialog&)> opcao;
    };
    const Caso casos[] = {
        {"TF_ExportacaoEFD312", [](QDialog& w) -> QWidget* { return static_cast<TF_ExportacaoEFD&>(w).CheckBox2; }},
        {"TF_ExportacaoSintegra",
         [](QDialog& w) -> QWidget* { return static_cast<TF_ExportacaoSintegra&>(w).CheckBox2; }},
        {"TF_ExportacaoNovaGIA0210",
         [](QDialog& w) -> QWidget* { return static_cast<TF_ExportacaoNovaGIA0210&>(w).ComboBox_tipo; }},
    };
    QStringList movidas;
    for (const Caso& c : casos) {
        passos[QString::fromLatin1(c.janela)] = [&](QDialog& w) {
            const QPoint antes = w.frameGeometry().topLeft();
            const QSize tamanho = w.size();
            QWidget* opcao = c.opcao(w);
            opcao->setFocus(Qt::TabFocusReason);
            // A check box is ticked with Space, a list goes to its next item.
            QTest::keyClick(opcao, qobject_cast<QComboBox*>(opcao) ? Qt::Key_Down : Qt::Key_Space);
            QApplication::processEvents();
            if (w.frameGeometry().topLeft() != antes)
                movidas << QStringLiteral("%1 de %2,%3 para %4,%5")
                               .arg(QString::fromLatin1(c.janela))
                               .arg(antes.x())
                               .arg(antes.y())
                               .arg(w.frameGeometry().x())
                               .arg(w.frameGeometry().y());
            if (QString::fromLatin1(c.janela) == QLatin1String("TF_ExportacaoEFD312")) {
                EXPECT_GT(w.height(), tamanho.height()) << "the inventory grid did not open";
            }
            confere(w);
        };
    }
    ModalShow::Scoped modal([this](QDialog& w) { return verifica(w); });
    using T = Declaracao::Tipo;
    exporta(T::EFD, QStringLiteral("017"), 1, 1, QStringLiteral("MS"));
    exporta(T::Sintegra, QString(), 30, 1, QStringLiteral("MS"));
    exporta(T::GIA, QStringLiteral("0210"), 55, 1, QStringLiteral("MS"));
    EXPECT_EQ(vistas.size(), 3);
    EXPECT_TRUE(movidas.isEmpty()) << movidas.join(u'\n').toStdString();
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(u'\n').toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The closing box keeps its size when the closing's user and date appear.
TEST_F(JanelasNaTelaTest, CaixaFechamentoNaoMudaAoFechar)
{
    TF_ApuracaoIcmsIPI lista;
    lista.show();
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));
    TF_ApuracaoIcmsIPIDetalhe* detalhe = lista.F_ApuracaoIcmsIPIDetalhe;
    QRect antes;
    QRect depois;
    ModalShow::Scoped modal([&](QDialog& w) {
        w.show();
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
        QApplication::processEvents();
        antes = detalhe->fechamento->gbFechamento->geometry();
        detalhe->fechamento->lblUsuarioFechamento->setText(QStringLiteral("FISCAL"));
        detalhe->fechamento->lblDataFechamento->setText(QStringLiteral("05/02/2023 17:40:00"));
        QApplication::processEvents();
        depois = detalhe->fechamento->gbFechamento->geometry();
        w.hide();
        return int(QDialog::Rejected);
    });
    detalhe->AlteraRegistro(&lista.MainTable);
    EXPECT_FALSE(antes.isEmpty());
    EXPECT_EQ(depois, antes);
}

// "&Visualiza" on the book window with its numbers typed and no book ticked
// says why nothing is printed, and leaves the focus on "ICMS".
TEST_F(JanelasNaTelaTest, VisualizaSemLivroDizPorque)
{
    TF_ApuracaoIcmsIPI lista;
    lista.show();
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 2));
    TF_ApuracaoIcmsIPIDetalhe* detalhe = lista.F_ApuracaoIcmsIPIDetalhe;
    bool visto = false;
    ModalShow::Scoped modal([&](QDialog& w) {
        w.show();
        QApplication::processEvents();
        if (auto* livro = qobject_cast<TF_Apuracao_icms_ipi*>(&w)) {
            visto = true;
            livro->NumLivro->setFocus();
            QTest::keyClicks(livro->NumLivro, QStringLiteral("1"));
            QTest::keyClick(livro->NumLivro, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            dialogos->shown.clear();
            livro->B_Visualiza->click();
            EXPECT_EQ(livro->focusWidget(), livro->chkICMS);
        } else {
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
            detalhe->fechamento->btnImprimirApuracao->click();
        }
        w.hide();
        return int(QDialog::Rejected);
    });
    detalhe->AlteraRegistro(&lista.MainTable);
    ASSERT_TRUE(visto);
    ASSERT_EQ(dialogos->shown.size(), 1);
    EXPECT_EQ(dialogos->shown.front().caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(dialogos->shown.front().text, QStringLiteral("Informe um relatório para imprimir."));
}

} // namespace
