// Layout "003" as 004 patched: its period guard, its query folder, and
// 004's window named and titled for it, without the F3 keys, whose grid
// looks a typed code up by its prefix.
#include "Fixture004.h"

#include "../layout014_017/PastaDeConsultas.h"

#include <efd/layout002_004/ExportacaoEFDLista.h>
#include <efd/layout002_004/Layout003.h>
#include <efd/layout002_004/Layout004.h>
#include <efd/layout002_004/TF_ExportacaoEFD203.h>

#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <support/LinhasArquivo.h>
#include <widgets/DatasetModel.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

class Layout003 : public Fixture004 {
protected:
    // December 2010 of company 1 (the fixture's configuration of 2010).
    efd::EfdRunParams dezembro2010() const
    {
        efd::EfdRunParams p = params();
        p.dataInicial = QDate(2010, 12, 1);
        p.dataFinal = QDate(2010, 12, 31);
        return p;
    }
};

TEST_F(Layout003, TheFolderHoldsOnlyPatchesAndItsOwnQueries)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql003(), efd::layout003(), efd::layout004()), QStringList());
}

// One guard: a first or last day from 01/01/2011 on is refused with its
// text and leaves the earlier file; up to 31/12/2010 the run goes on.
TEST_F(Layout003, APeriodFrom2011OnIsRefused)
{
    const QString texto = QStringLiteral("Período não permitido nesta versão. Para datas a partir de 01/01/2011 "
                                         "utilizar a nova versão");
    const struct {
        const char* caso;
        QDate inicio, fim;
        bool recusa;
    } casos[] = {
        {"first day 01/01/2011", QDate(2011, 1, 1), QDate(2011, 1, 31), true},
        {"last day 01/01/2011", QDate(2010, 12, 1), QDate(2011, 1, 1), true},
        {"a period of 2012", QDate(2012, 3, 1), QDate(2012, 3, 31), true},
        {"last day 31/12/2010", QDate(2010, 12, 1), QDate(2010, 12, 31), false},
        {"a period of 2009", QDate(2009, 3, 1), QDate(2009, 3, 31), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        efd::EfdRunParams p = dezembro2010();
        p.dataInicial = c.inicio;
        p.dataFinal = c.fim;
        escreveArquivoAnterior(p.caminhoArquivo);
        dialogs::ScopedScriptedDialogs d;
        d->answers.enqueue(dialogs::No);
        efd::ExportacaoEFDLista run(db(), efd::layout003(), p);
        try {
            run.gerar();
        } catch (const dialogs::SilentAbort&) {
        }
        ASSERT_FALSE(d->shown.isEmpty());
        if (c.recusa) {
            ASSERT_EQ(d->shown.size(), 1);
            EXPECT_EQ(d->shown[0].icon, dialogs::Icon::Warning);
            EXPECT_EQ(d->shown[0].text, texto);
            EXPECT_EQ(linhasCrLf(p.caminhoArquivo), QStringList{QStringLiteral("anterior")});
        } else {
            EXPECT_FALSE(d->texts_shown().contains(texto));
        }
    }
    // December 2010 is written whole, in "003".
    const efd::EfdRunParams p = dezembro2010();
    dialogs::ScopedScriptedDialogs d;
    d->answers.enqueue(dialogs::No);
    efd::ExportacaoEFDLista run(db(), efd::layout003(), p);
    run.gerar();
    const QStringList arquivo = linhasCrLf(p.caminhoArquivo);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.first().startsWith(QStringLiteral("|0000|003|0|01122010|31122010|")));
    EXPECT_EQ(d->texts_shown().last(), QStringLiteral("Processamento Concluído!"));
}

// The window: 004's, named and titled for 003; F3 in the unlocked memo and
// path opens nothing (the buttons still do).
TEST_F(Layout003, TheWindowIs004sWithoutItsF3Keys)
{
    dialogs::ScopedScriptedDialogs d;
    TF_ExportacaoEFD203 w(nullptr, efd::layout003());
    int pesquisas = 0;
    w.pesquisa = [&](const QString&) {
        ++pesquisas;
        return QVariant(2);
    };
    w.Show();
    QApplication::processEvents();
    EXPECT_EQ(w.objectName(), QStringLiteral("F_ExportacaoEFD"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Escrituração Fiscal Digital"));
    EXPECT_EQ(w.size(), QSize(835, 350));
    QTest::keyClicks(w.MemoEmpresa, QStringLiteral("1"));
    QTest::keyClick(w.MemoEmpresa, Qt::Key_F3);
    w.Edit1->setFocus();
    QTest::keyClick(w.Edit1, Qt::Key_F3);
    EXPECT_EQ(pesquisas, 0);
    EXPECT_TRUE(d->fileDialogCaptions.isEmpty());
    EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1"));
    w.b_empresa->click();
    QApplication::processEvents();
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1\n2"));
}

// The editor of 003: the load stores the inventory under "P" + a principal
// product's code or "M" + a material's; a code typed in the grid takes the
// product's or the material's description and unit by its prefix, and a
// code that names nothing empties both.
TEST_F(Layout003, TheEditorsCodesArePrefixedAndLookedUpByPrefix)
{
    estoque();
    script(QStringLiteral("UPDATE \"KORVA.CONFIG_KORVA\" SET ATIVA_LOG_AUDITORIA = 0;"));
    dialogs::ScopedScriptedDialogs d;
    TF_ExportacaoEFD203 w(nullptr, efd::layout003());
    w.v_CodigoEmpresa = 1;
    w.Show();
    QApplication::processEvents();
    QTest::keyClicks(w.MemoEmpresa, QStringLiteral("1"));
    w.Edit_Data_Inicial->setDate(QDate(2010, 12, 1));
    w.Edit_Data_Final->setDate(QDate(2010, 12, 31));
    w.Edit1->setText(dir.file(QStringLiteral("EFD-12.txt")));
    for (QWidget* caixa : {static_cast<QWidget*>(w.CheckBox2), static_cast<QWidget*>(w.CheckBox1)}) {
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_Space);
    }
    d->answers.enqueue(dialogs::Yes);
    w.SpeedButton1->setFocus();
    QTest::keyClick(w.SpeedButton1, Qt::Key_Space);
    QApplication::processEvents();
    QStringList codigos;
    kdb::Query q(db(), QStringLiteral("SELECT COD_ITEM FROM KORVA_FIS.INVENTARIO_EFD ORDER BY COD_ITEM"));
    for (q.open(); !q.eof(); q.next())
        codigos << q.field(QStringLiteral("COD_ITEM")).asString();
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("M200"), QStringLiteral("M201"), QStringLiteral("P1001"),
                                    QStringLiteral("P1002")}));

    widgets::DatasetModel* m = w.cxGrid1->datasetModel();
    w.b_AdicionaProduto->setFocus();
    QTest::keyClick(w.b_AdicionaProduto, Qt::Key_Space);
    const int nova = w.Q_InventarioEFD.recNo();
    const struct {
        const char* codigo;
        const char* descricao;
        const char* unidade;
    } casos[] = {
        {"P1001", "Leite Pasteurizado 1 L", "UN"},
        {"P1001CX", "Leite Pasteurizado caixa", "CX"},
        {"M200", "Leite cru", "LT"},
        {"M1001", "", ""},
        {"X1", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        w.cxGrid1->setFocus();
        w.cxGrid1->setCurrentIndex(m->index(nova, m->columnOf(QStringLiteral("COD_ITEM"))));
        QTest::keyClick(w.cxGrid1, Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.codigo));
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(m->index(nova, m->columnOf(QStringLiteral("DESCRICAO"))).data().toString(),
                  QString::fromUtf8(c.descricao));
        EXPECT_EQ(m->index(nova, m->columnOf(QStringLiteral("UNID"))).data().toString(),
                  QString::fromLatin1(c.unidade));
    }
}

} // namespace
