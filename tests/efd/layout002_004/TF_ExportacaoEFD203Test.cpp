// The export window of layout "004", used by keyboard: opened through the
// registry as the detail window opens it (the company locked in the memo),
// and unlocked, with the company lookup, the save dialog and the period typed.
#include "Fixture004.h"

#include <assessment/launch/RegistroExportadores.h>
#include <efd/layout002_004/Layout004.h>
#include <efd/layout002_004/TF_ExportacaoEFD203.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/LinhasArquivo.h>
#include <widgets/DateEditor.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

class TF_ExportacaoEFD203Test : public Fixture004 {
protected:
    // "&Gerar Arquivo", through the button's guard.
    static void gera(TF_ExportacaoEFD203& w)
    {
        w.B_Imprime->click();
        QApplication::processEvents();
    }
};

// The detail window's entry: registry row "004" opens TF_ExportacaoEFD203
// with the company locked in the memo; F3 honours the lock; the file is
// written with the locked parameters.
TEST_F(TF_ExportacaoEFD203Test, TheEntryLocksTheCompanyAndGenerates)
{
    dialogs::ScopedScriptedDialogs d;
    const QString caminho = dir.file(QStringLiteral("EFD-01.txt"));
    int pesquisas = 0;
    ModalShow::Scoped modal([&](QDialog& dialog) {
        auto& w = dynamic_cast<TF_ExportacaoEFD203&>(dialog);
        w.pesquisa = [&](const QString&) {
            ++pesquisas;
            return QVariant(2);
        };
        EXPECT_EQ(w.objectName(), QStringLiteral("F_ExportacaoEFD203"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 2.0.3"));
        EXPECT_EQ(w.size(), QSize(835, 350));
        EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1"));
        EXPECT_TRUE(w.MemoEmpresa->isReadOnly());
        EXPECT_TRUE(w.Edit1->isReadOnly());
        for (QWidget* bloqueado : {static_cast<QWidget*>(w.b_empresa), static_cast<QWidget*>(w.Edit_Data_Inicial),
                                   static_cast<QWidget*>(w.Edit_Data_Final), static_cast<QWidget*>(w.SpeedButton2)})
            EXPECT_FALSE(bloqueado->isEnabled()) << bloqueado->objectName().toStdString();
        EXPECT_FALSE(w.GroupBox1->isVisible());
        EXPECT_FALSE(w.cxRadioGroup3->isVisible());
        EXPECT_FALSE(w.cxDateEdit1->isEnabled());
        EXPECT_FALSE(w.CheckBox1->isEnabled());
        // F3 in the locked memo and path opens nothing.
        w.MemoEmpresa->setFocus();
        QTest::keyClick(w.MemoEmpresa, Qt::Key_F3);
        QTest::keyClick(w.Edit1, Qt::Key_F3);
        EXPECT_EQ(pesquisas, 0);
        EXPECT_TRUE(d->fileDialogCaptions.isEmpty());
        EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1"));
        gera(w);
        return int(QDialog::Accepted);
    });
    const ExportadorDeclaracao exportador = RegistroExportadores::padrao().busca(Declaracao::Tipo::EFD,
                                                                                 QStringLiteral("004"));
    ASSERT_TRUE(exportador);
    ArgumentosExportacao a;
    a.codigoEmpresa = 1;
    a.dataInicial = QDate(2011, 1, 1);
    a.dataFinal = QDate(2011, 1, 31);
    a.caminhoArquivo = caminho;
    const ResultadoExportacao r = exportador(nullptr, a);
    EXPECT_TRUE(r.concluido);
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
    const QStringList arquivo = linhasCrLf(caminho);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.first().startsWith(QStringLiteral("|0000|004|0|01012011|31012011|"))) << arquivo.first().toStdString();
}

// Unlocked: the memo typed and filled by the lookup (F3), a company of
// another CNPJ refused by name, the save dialog (F3) proposing "EFD-MM.txt",
// the purpose chosen by keyboard.
TEST_F(TF_ExportacaoEFD203Test, TypedParametersReachTheRun)
{
    dialogs::ScopedScriptedDialogs d;
    TF_ExportacaoEFD203 w(nullptr, efd::layout004());
    w.v_CodigoEmpresa = 1;
    QVariant escolhida = 3;
    w.pesquisa = [&](const QString& sql) {
        EXPECT_EQ(sql, TF_ExportacaoEFD203::sqlEmpresas());
        return escolhida;
    };
    w.Show();
    QApplication::processEvents();
    EXPECT_TRUE(w.MemoEmpresa->hasFocus());
    QTest::keyClicks(w.MemoEmpresa, QStringLiteral("1"));
    QTest::keyClick(w.MemoEmpresa, Qt::Key_F3);
    EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1\n3"));
    w.Edit_Data_Inicial->lineEdit()->setFocus();
    QTest::keyClicks(w.Edit_Data_Inicial->lineEdit(), QStringLiteral("01032011"));
    QTest::keyClick(w.Edit_Data_Inicial->lineEdit(), Qt::Key_Tab);
    QTest::keyClicks(w.Edit_Data_Final->lineEdit(), QStringLiteral("31/03/2011"));
    const QString caminho = dir.file(QStringLiteral("EFD-03.txt"));
    d->fileNames.enqueue(caminho);
    w.Edit1->setFocus();
    QTest::keyClick(w.Edit1, Qt::Key_F3);
    EXPECT_EQ(w.Edit1->text(), caminho);
    ASSERT_EQ(d->fileDialogCaptions.size(), 1);
    // The substitute file, chosen by keyboard.
    w.cxRadioGroup1Itens->button(0)->setFocus();
    QTest::keyClick(w.cxRadioGroup1Itens->button(0), Qt::Key_Right);
    EXPECT_EQ(w.cxRadioGroup1Itens->checkedId(), 1);

    gera(w);
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Empresa (3) possui CNPJ diferente da empresa do arquivo! "
                                                           "Gere um arquivo para cada estabelecimento.")});
    EXPECT_FALSE(w.concluido());
    EXPECT_TRUE(w.MemoEmpresa->hasFocus());

    // The other company replaced by the branch of the same CNPJ.
    w.MemoEmpresa->clear();
    QTest::keyClicks(w.MemoEmpresa, QStringLiteral("1"));
    escolhida = 2;
    QTest::keyClick(w.MemoEmpresa, Qt::Key_F3);
    d->shown.clear();
    gera(w);
    EXPECT_TRUE(w.concluido());
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Processamento Concluído!")});
    const QStringList arquivo = linhasCrLf(caminho);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.first().startsWith(QStringLiteral("|0000|004|1|01032011|31032011|"))) << arquivo.first().toStdString();
}

} // namespace
