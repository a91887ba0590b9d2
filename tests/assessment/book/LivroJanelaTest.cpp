// The book window as the user meets it from the detail window's "&Imprimir":
// a refused field, the preview of each chosen book in turn, and the printer
// (a PDF file printer) receiving every chosen book in one job.
#include "../DemoMesFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/book/TF_Apuracao_icms_ipi.h>
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>
#include <framework/print/PrinterDialog.h>
#include <framework/print/TF_Preview.h>
#include <framework/print/TNumEdit.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <report/ReportPreviewWidget.h>
#include <support/TempDir.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

namespace {

// Holds the scripted dialogs for the length of a test, so the messages the windows raise can be
// read back from dialogos->shown after the clicks.
class LivroJanelaTest : public DemoMesFixture {
protected:
    dialogs::ScopedScriptedDialogs dialogos;
};

TEST_F(LivroJanelaTest, ImprimirDaJanelaDeDetalhe)
{
    CalculoApuracao(db()).Apura(3);
    TF_ApuracaoIcmsIPI lista;
    lista.show();
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));
    TF_ApuracaoIcmsIPIDetalhe* detalhe = lista.F_ApuracaoIcmsIPIDetalhe;
    // The detail window works on the list's own table, so the locate above decides which
    // assessment Altera and CarregaTela act on.
    detalhe->MainTable = &lista.MainTable;
    detalhe->Altera();
    detalhe->CarregaTela();

    TempDir dir;
    const QString pdf = dir.file(QStringLiteral("livro.pdf"));
    // Takes the place of the printer dialog: the printer is turned into a PDF writer on a file of
    // the temporary directory, and true lets the printing go ahead.
    PrinterDialog::Scoped impressora([&](QPrinter& p, QWidget*, int, int) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    QStringList previas;
    int paginasPrevias = 0;
    // One handler answers every modal window. A click runs at once, so each preview opened by
    // B_Visualiza enters this handler again while the call for the book window is still running;
    // the preview branch therefore comes first and only records and closes.
    ModalShow::Scoped modal([&](QDialog& w) {
        if (auto* preview = qobject_cast<TF_Preview*>(&w)) {
            previas << preview->windowTitle();
            paginasPrevias += preview->ppViewer1->pageCount();
            return int(QDialog::Rejected);
        }
        auto* livro = qobject_cast<TF_Apuracao_icms_ipi*>(&w);
        if (!livro)
            return int(QDialog::Rejected);
        EXPECT_DOUBLE_EQ(livro->FCodigoApuracao, 3);
        EXPECT_EQ(livro->FDataInicial, QDate(2023, 3, 1));
        livro->NumLivro->setText(QStringLiteral("1"));
        livro->NumFolha->setText(QStringLiteral("1"));
        livro->chkICMS->setChecked(true);
        livro->B_Visualiza->click();
        // Folha 1 is refused, so no preview may have opened yet.
        EXPECT_TRUE(previas.isEmpty());
        livro->NumFolha->setText(QStringLiteral("2"));
        // chkICMS is still checked from the first attempt, so this attempt asks for two books.
        livro->chkST->setChecked(true);
        livro->B_Visualiza->click();
        livro->B_Imprime->click();
        return int(QDialog::Rejected);
    });
    detalhe->fechamento->btnImprimirApuracao->click();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_FALSE(dialogos->shown.isEmpty());
    EXPECT_EQ(dialogos->shown.first().text, QStringLiteral("Número da Folha deve ser maior que 1 (um)."));
    EXPECT_EQ(previas,
        (QStringList { QStringLiteral("Visualização - Registro de Apuração do ICMS"),
            QStringLiteral("Visualização - Registro de Apuração do ICMS ST") }));
    EXPECT_GE(paginasPrevias, 4);
    // QFileInfo gives size 0 for a file that does not exist, so this also fails if nothing was
    // printed.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

} // namespace
