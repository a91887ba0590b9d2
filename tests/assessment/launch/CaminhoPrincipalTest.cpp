// The main road, as a new user walks it through the real windows on the demo
// database: the list with the demo group, open March 2023, compute, type the
// payment data, close, choose the EFD file with the folder button, generate
// it in the layout "017" export window, and find the file on disk and its
// generation in the assessment row.
//
// With KORVA_DETALHE_PNG set to a file name, the test also saves a picture of
// the detail window on its "Fechamento" page after the run.
#include "../DemoMesFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <efd/export/TF_ExportacaoEFD.h>
#include <efd/layout002_004/TF_ExportacaoEFD203.h>
#include <erp/demo/Demo.h>
#include <framework/core/FrameworkError.h>
#include <framework/support/FrameworkFixture.h>

#include <db/DbError.h>
#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>

#include <support/QtPrinters.h>
#include <support/TempDir.h>

#include <widgets/DateEditor.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

class CaminhoPrincipalTest : public DemoMesFixture {
protected:
    // Runs `passo` on the modal window of type W once it is the one the user
    // looks at: a window's show handler lets events through before its modal
    // loop starts. When it never comes the window on top is closed, so that the
    // test ends with the failure instead of waiting.
    template <class W>
    static void quandoModal(QObject* contexto, const char* nome, std::function<void(W*)> passo, int tentativas = 500)
    {
        QTimer::singleShot(10, contexto, [=] {
            if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
                passo(w);
            } else if (tentativas > 0) {
                quandoModal<W>(contexto, nome, passo, tentativas - 1);
            } else {
                ADD_FAILURE() << nome << " did not open";
                if (auto* aberta = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    aberta->reject();
            }
        });
    }

    // Types into a control that has the focus, as a user does, and leaves it by Tab
    // (the text of a date editor is its inner line edit). A list takes the
    // beginning of an item's text.
    static void digita(QWidget* controle, const QString& texto)
    {
        controle->setFocus(Qt::TabFocusReason);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco && (foco == controle || foco->parentWidget() == controle))
            << controle->objectName().toStdString() << " did not take the focus";
        if (auto* linha = qobject_cast<QLineEdit*>(foco))
            linha->selectAll();
        QTest::keyClicks(foco, texto);
        QTest::keyClick(foco, Qt::Key_Tab);
        EXPECT_FALSE(controle->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == controle)
            << controle->objectName().toStdString() << " kept the focus";
    }
    // In the EFD export window once it opens: its title and name go to
    // `visto`, then "Remessa do Arquivo Original", "Gerar Arquivo", the
    // messages shown, and "Sair".
    static void geraNaExportacao(QObject* passos, QStringList& visto, const dialogs::ScriptedDialogs& dialogos)
    {
        QStringList* v = &visto;
        const dialogs::ScriptedDialogs* d = &dialogos;
        quandoModal<TF_ExportacaoEFD>(passos, "the EFD export window", [v, d](TF_ExportacaoEFD* exportacao) {
            *v << exportacao->windowTitle() << exportacao->objectName();
            exportacao->cxRadioGroup1Itens->button(0)->click();
            exportacao->B_Imprime->click();
            *v << d->texts_shown().join(QLatin1Char('|'));
            exportacao->B_Sair->click();
            if (exportacao->isVisible())
                exportacao->reject();
        });
    }
    // Opens assessment `id` from the list window (its layout code checked),
    // picks the EFD folder in the detail window, runs `naExportacao` (which
    // waits for the export window), presses "Gerar Arquivo" and leaves.
    void geraPeloDetalhe(int id, const char* versao, const std::function<void(QObject*)>& naExportacao)
    {
        TF_ApuracaoIcmsIPI lista;
        lista.show();
        ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), id));
        EXPECT_EQ(lista.MainTable.field(QStringLiteral("VERSAO_EFD")).asString(), QString::fromLatin1(versao));

        QObject passos;
        quandoModal<TF_ApuracaoIcmsIPIDetalhe>(&passos, "the detail window", [&](TF_ApuracaoIcmsIPIDetalhe* detalhe) {
            detalhe->arquivos->PgcArquivos->setCurrentIndex(0);
            detalhe->arquivos->b_diretorioEFD->click();
            naExportacao(&passos);
            detalhe->arquivos->SpeedButton10->click();
            detalhe->B_Sair->click();
            if (detalhe->isVisible())
                detalhe->reject();
        });
        lista.B_Altera->click();
    }
    // The payment data of one tax: obligation, revenue code and due date.
    static void pagamentoDigitado(QComboBox* obrigacao, QLineEdit* receita, widgets::DateEditor* vencimento,
                                  const char* codigoObrigacao, const char* codigoReceita, const char* data)
    {
        digita(obrigacao, QStringLiteral("(") + QString::fromLatin1(codigoObrigacao));
        digita(receita, QString::fromLatin1(codigoReceita));
        digita(vencimento, QString::fromLatin1(data));
    }
};

TEST_F(CaminhoPrincipalTest, ApuraFechaGeraOEfdDeMarcoEGuardaAGeracao)
{
    dialogs::ScopedScriptedDialogs dialogos;
    TempDir pasta;
    const QString destino = pasta.file(QStringLiteral("EFD-03.txt"));
    dialogos->fileNames.enqueue(destino);

    TF_ApuracaoIcmsIPI lista;
    lista.show();
    ASSERT_EQ(lista.cmbEmpresaKeyValue().toInt(), 1);
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));

    // The timers die with this object if a step never comes.
    QObject passos;
    QStringList visto;
    QString caminhoNaTela;
    quandoModal<TF_ApuracaoIcmsIPIDetalhe>(&passos, "the detail window", [&](TF_ApuracaoIcmsIPIDetalhe* detalhe) {
        detalhe->activateWindow();
        if (!QTest::qWaitForWindowActive(detalhe))
            ADD_FAILURE() << "the detail window is not active";
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
        detalhe->fechamento->btnApurar->click();
        pagamentoDigitado(detalhe->fechamento->rcbCodigoObrigacaoIcms, detalhe->fechamento->dbeCodigoReceita,
                          detalhe->fechamento->ddeDataVencimentoIcms, "000", "1015", "10/04/2023");
        detalhe->fechamento->cxPageControl1->setCurrentWidget(detalhe->fechamento->tabIcmsST);
        pagamentoDigitado(detalhe->fechamento->rcbCodigoObrigacaoSt, detalhe->fechamento->dbeCodigoReceitaSt,
                          detalhe->fechamento->ddeDataVencimentoST, "002", "100080", "10042023");
        detalhe->fechamento->cxPageControl1->setCurrentWidget(detalhe->fechamento->tabDIFAL);
        pagamentoDigitado(detalhe->fechamento->cmbCodigoObrigadoDIFAL, detalhe->fechamento->edtCodigoReceitaDIFAL,
                          detalhe->fechamento->edtDataVencimentoDIFAL, "003", "100102", "11/04/2023");
        detalhe->fechamento->cxPageControl1->setCurrentWidget(detalhe->fechamento->tabFCP);
        pagamentoDigitado(detalhe->fechamento->cmbCodigoObrigadoFCP, detalhe->fechamento->edtCodigoReceitaFCP,
                          detalhe->fechamento->edtDataVencimentoFCP, "006", "100129", "12042023");
        detalhe->fechamento->btnReabrir->click(); // "Fechar"
        visto << detalhe->fechamento->btnReabrir->text();

        detalhe->arquivos->PgcArquivos->setCurrentIndex(0);
        detalhe->arquivos->b_diretorioEFD->click();
        caminhoNaTela = detalhe->arquivos->EdtSalvarEmEFD->text();

        geraNaExportacao(&passos, visto, *dialogos);
        detalhe->arquivos->SpeedButton10->click();

        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
        const QByteArray png = qgetenv("KORVA_DETALHE_PNG");
        if (!png.isEmpty()) {
            QApplication::processEvents();
            detalhe->grab().save(QString::fromLocal8Bit(png));
        }
        detalhe->B_Sair->click();
        if (detalhe->isVisible())
            detalhe->reject();
    });
    lista.B_Altera->click();

    ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(visto.size(), 4) << visto.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(visto[0], QStringLiteral("Reabrir"));
    EXPECT_EQ(visto[1], QStringLiteral("Escrituração Fiscal Digital - V. 3.1.2"));
    EXPECT_EQ(visto[2], QStringLiteral("F_ExportacaoEFD312"));
    EXPECT_EQ(caminhoNaTela, destino);
    EXPECT_TRUE(visto[3].endsWith(QStringLiteral("Processamento Concluído!"))) << visto[3].toStdString();

    QFile arquivo(destino);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_GE(linhas.size(), 3);
    EXPECT_TRUE(linhas.front().startsWith("|0000|017|0|01032023|31032023|Alimentos Serra Azul Ltda|"))
        << linhas.front().toStdString();
    const QByteArray ultima = linhas.size() >= 2 ? linhas[linhas.size() - 2] : QByteArray();
    EXPECT_EQ(ultima, "|9999|" + QByteArray::number(linhas.size() - 1) + "|\r");
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    const auto banco = [&](const char* coluna) {
        return db().selectValue(QStringLiteral("SELECT ") + QString::fromLatin1(coluna)
                                + QStringLiteral(" FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 3"));
    };
    EXPECT_EQ(banco("ID_TABELA_OBRIGACAO_ICMS || ' ' || CODIGO_RECEITA_EFD || ' ' || DATA_VENCIMENTO_RECOLHER").toString(),
              QStringLiteral("1 1015 2023-04-10"));
    const auto estado = [&](const char* tabela, const char* origem) {
        return db()
            .selectValue(QStringLiteral("SELECT UF || ' ' || ID_TABELA_OBRIGACAO_ICMS || ' ' || CODIGO_RECEITA_EFD"
                                        " || ' ' || DATA_VENCIMENTO_RECOLHER FROM KORVA_FIS.%1"
                                        " WHERE ID_APURACAO_ICMS = 3%2")
                             .arg(QString::fromLatin1(tabela), QString::fromLatin1(origem)))
            .toString();
    };
    EXPECT_EQ(estado("APURACAO_ICMS_ST", ""), QStringLiteral("PR 3 100080 2023-04-10"));
    EXPECT_EQ(estado("APURACAO_DIFAL", " AND ORIGEM = 'D'"), QStringLiteral("RJ 4 100102 2023-04-11"));
    EXPECT_EQ(estado("APURACAO_DIFAL", " AND ORIGEM = 'F'"), QStringLiteral("RJ 5 100129 2023-04-12"));
    EXPECT_EQ(banco("USUARIO_GERACAO_EFD || ' ' || DATA_GERACAO_EFD").toString(),
              QStringLiteral("FISCAL 2023-04-04 09:00:00"));
    EXPECT_EQ(banco("ARQUIVO_EFD_FISCAL").toByteArray(), bytes);
    EXPECT_FALSE(banco("DATA_FECHAMENTO").isNull());
    EXPECT_EQ(lista.MainTable.field(QStringLiteral("USUARIO_GERACAO_EFD")).asString(), QStringLiteral("FISCAL"));
}

// The demo's March and July 2012, March 2013 to 2016 and 2019 to 2022, closed when the demo was
// created: their layout codes are "005" to "010" and "013" to "016", and the EFD button opens that layout's
// window, which writes its file (2013's after the check of the accountant's e-mail).
TEST_F(CaminhoPrincipalTest, MarcosDe2019A2022GeramOEfdNaJanelaDoLeiaute)
{
    const struct {
        int id;
        const char* versao;
        const char* titulo;
        const char* janela;
        const char* inicio;
    } casos[] = {
        {12003, "005", "Escrituração Fiscal Digital - V. 2.0.4B", "F_ExportacaoEFD204B",
         "|0000|005|0|01032012|31032012|"},
        {12007, "006", "Escrituração Fiscal Digital - V. 2.0.9B", "F_ExportacaoEFD209B",
         "|0000|006|0|01072012|31072012|"},
        {13003, "007", "Escrituração Fiscal Digital - V. 2.0.11", "F_ExportacaoEFD211",
         "|0000|007|0|01032013|31032013|"},
        {14003, "008", "Escrituração Fiscal Digital - V. 2.0.13", "F_ExportacaoEFD213",
         "|0000|008|0|01032014|31032014|"},
        {15003, "009", "Escrituração Fiscal Digital - V. 2.0.14", "F_ExportacaoEFD214",
         "|0000|009|0|01032015|31032015|"},
        {16003, "010", "Escrituração Fiscal Digital - V. 2.0.18", "F_ExportacaoEFD218",
         "|0000|010|0|01032016|31032016|"},
        {19003, "013", "Escrituração Fiscal Digital - V. 3.0.1", "F_ExportacaoEFD301", "|0000|013|0|01032019|31032019|"},
        {20003, "014", "Escrituração Fiscal Digital - V. 3.0.3", "F_ExportacaoEFD303", "|0000|014|0|01032020|31032020|"},
        {21003, "015", "Escrituração Fiscal Digital - V. 3.0.6", "F_ExportacaoEFD306", "|0000|015|0|01032021|31032021|"},
        {22003, "016", "Escrituração Fiscal Digital - V. 3.0.8", "F_ExportacaoEFD308", "|0000|016|0|01032022|31032022|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao);
        dialogs::ScopedScriptedDialogs dialogos;
        TempDir pasta;
        const QString destino = pasta.file(QStringLiteral("EFD-03.txt"));
        dialogos->fileNames.enqueue(destino);

        QStringList visto;
        geraPeloDetalhe(c.id, c.versao, [&](QObject* passos) { geraNaExportacao(passos, visto, *dialogos); });

        ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(visto.size(), 3) << visto.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(visto[0], QString::fromUtf8(c.titulo));
        EXPECT_EQ(visto[1], QString::fromLatin1(c.janela));
        EXPECT_TRUE(visto[2].endsWith(QStringLiteral("Processamento Concluído!"))) << visto[2].toStdString();
        QFile arquivo(destino);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_TRUE(arquivo.readLine().startsWith(c.inicio));
    }
}

// The demo's January 2011 and March 2009, closed when the demo was created:
// their layout codes are "004" and "002", and the EFD button opens the
// layout's window (TF_ExportacaoEFD203, TF_ExportacaoEFD202) with company 1
// locked in the memo, which writes the file.
TEST_F(CaminhoPrincipalTest, Janeiro2011EMarco2009GeramOEfdNaJanelaDoLeiaute)
{
    const struct {
        int id;
        const char* versao;
        const char* titulo;
        const char* janela;
        const char* inicio;
    } casos[] = {
        {11001, "004", "Escrituração Fiscal Digital - V. 2.0.3", "F_ExportacaoEFD203", "|0000|004|0|01012011|31012011|"},
        {9003, "002", "Escrituração Fiscal Digital  - V. 2.0.2", "F_ExportacaoEFD202", "|0000|002|0|01032009|31032009|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao);
        dialogs::ScopedScriptedDialogs dialogos;
        TempDir pasta;
        const QString destino = pasta.file(QStringLiteral("EFD.txt"));
        dialogos->fileNames.enqueue(destino);

        QStringList visto;
        geraPeloDetalhe(c.id, c.versao, [&](QObject* passos) {
            quandoModal<TF_ExportacaoEFD203>(passos, "the EFD export window", [&](TF_ExportacaoEFD203* exportacao) {
                visto << exportacao->windowTitle() << exportacao->objectName()
                      << exportacao->MemoEmpresa->toPlainText()
                      << (exportacao->MemoEmpresa->isReadOnly() ? QStringLiteral("locked") : QStringLiteral("open"));
                exportacao->B_Imprime->click();
                visto << dialogos->texts_shown().join(QLatin1Char('|'));
                exportacao->B_Sair->click();
                if (exportacao->isVisible())
                    exportacao->reject();
            });
        });

        ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(visto.size(), 5) << visto.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(visto[0], QString::fromUtf8(c.titulo));
        EXPECT_EQ(visto[1], QString::fromLatin1(c.janela));
        EXPECT_EQ(visto[2], QStringLiteral("1"));
        EXPECT_EQ(visto[3], QStringLiteral("locked"));
        EXPECT_TRUE(visto[4].endsWith(QStringLiteral("Processamento Concluído!"))) << visto[4].toStdString();
        QFile arquivo(destino);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_TRUE(arquivo.readLine().startsWith(c.inicio));
    }
}

} // namespace
