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
#include <widgets/DatasetModel.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>

#include <db/Query.h>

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

    // A button or box pressed from the keyboard.
    static void tecla(QWidget* w, Qt::Key k = Qt::Key_Space)
    {
        w->setFocus();
        QTest::keyClick(w, k);
        QApplication::processEvents();
    }

    // The window unlocked for January 2011 of company 1 with company 1's
    // stock, block H and its editor ticked and the base date 31/12/2010
    // typed; audit rows on.
    std::unique_ptr<TF_ExportacaoEFD203> editor(const QString& caminho)
    {
        estoque();
        script(QStringLiteral("UPDATE \"KORVA.CONFIG_KORVA\" SET ATIVA_LOG_AUDITORIA = 0;"));
        auto w = std::make_unique<TF_ExportacaoEFD203>(nullptr, efd::layout004());
        w->v_CodigoEmpresa = 1;
        w->Show();
        QApplication::processEvents();
        QTest::keyClicks(w->MemoEmpresa, QStringLiteral("1"));
        w->Edit_Data_Inicial->setDate(QDate(2011, 1, 1));
        w->Edit_Data_Final->setDate(QDate(2011, 1, 31));
        w->Edit1->setText(caminho);
        tecla(w->CheckBox2);
        tecla(w->CheckBox1);
        w->cxDateEdit1->lineEdit()->setFocus();
        w->cxDateEdit1->lineEdit()->selectAll();
        QTest::keyClicks(w->cxDateEdit1->lineEdit(), QStringLiteral("31122010"));
        QTest::keyClick(w->cxDateEdit1->lineEdit(), Qt::Key_Tab);
        return w;
    }

    int guardadas()
    {
        return db()
            .selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.INVENTARIO_EFD WHERE EMPRESA = '1' "
                                        "AND DATA_BASE = '2010-12-31'"))
            .toInt();
    }
    QStringList auditoria()
    {
        QStringList out;
        kdb::Query q(db(), QStringLiteral("SELECT FORM || '|' || ACTION || '|' || OBSERVACAO FROM KORVA.LOG_KORVA "
                                          "ORDER BY rowid"));
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    }
    // The grid's cell of that row and field typed by keyboard.
    static void digita(TF_ExportacaoEFD203& w, int linha, const char* campo, const QString& texto)
    {
        widgets::DatasetModel* m = w.cxGrid1->datasetModel();
        w.cxGrid1->setFocus();
        w.cxGrid1->setCurrentIndex(m->index(linha, m->columnOf(QString::fromLatin1(campo))));
        QTest::keyClick(w.cxGrid1, Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(edit) << campo;
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        QTest::keyClick(edit, Qt::Key_Return);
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
    EXPECT_TRUE(arquivo.first().startsWith(QStringLiteral("|0000|004|0|01012011|31012011|")))
        << arquivo.first().toStdString();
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
    EXPECT_TRUE(arquivo.first().startsWith(QStringLiteral("|0000|004|1|01032011|31032011|")))
        << arquivo.first().toStdString();
}

// The editor's switch: the window grows to hold the grid and the generate
// button waits for a load. The load locks the parameters before its
// question; No stores and logs nothing. Each option asks its own question and
// writes its audit row: the system values replace the stored copy, the last
// processing keeps it (hand edits included), "Vazio" empties it. A change of
// option closes the grid. Unticking block H gives the window back.
TEST_F(TF_ExportacaoEFD203Test, TheLoadAsksByOptionLogsAndLocksTheParameters)
{
    dialogs::ScopedScriptedDialogs d;
    auto w = editor(dir.file(QStringLiteral("EFD-01.txt")));
    EXPECT_EQ(w->size(), QSize(835, 621));
    EXPECT_TRUE(w->GroupBox1->isVisible());
    EXPECT_TRUE(w->cxRadioGroup3->isVisible());
    EXPECT_FALSE(w->B_Imprime->isEnabled());
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_EQ(w->cxDateEdit1->date(), QDate(2010, 12, 31));

    d->answers.enqueue(dialogs::No);
    tecla(w->SpeedButton1);
    EXPECT_EQ(d->texts_shown(), QStringList{efd::InventarioEFD::confirmacao(efd::oiValoresSistema)});
    EXPECT_EQ(guardadas(), 0);
    EXPECT_TRUE(auditoria().isEmpty());
    for (QWidget* travado : {static_cast<QWidget*>(w->MemoEmpresa), static_cast<QWidget*>(w->Edit_Data_Inicial),
                             static_cast<QWidget*>(w->Edit_Data_Final), static_cast<QWidget*>(w->cxDateEdit1)})
        EXPECT_FALSE(travado->isEnabled()) << travado->objectName().toStdString();
    EXPECT_TRUE(w->B_Imprime->isEnabled());
    EXPECT_FALSE(w->b_AdicionaProduto->isEnabled());

    const QString prefixo = QStringLiteral("F_ExportacaoEFD|Insert| Empresa: 1 Período: 01/01/2011 a 31/01/2011 "
                                           "Data Base: 31/12/2010 Opção de Inclusão: ");
    const struct {
        const char* caso;
        int opcao;
        const char* auditoria;
        int linhas;
    } casos[] = {
        {"system values", efd::oiValoresSistema, "Valores do Sistema", 4},
        {"last processing keeps the stored copy", efd::oiUltimoProcessamento, "Último Processamento", 4},
        {"empty", efd::oiVazio, "Vazio", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (w->cxRadioGroup3Itens->checkedId() != c.opcao) {
            tecla(w->cxRadioGroup3Itens->button(c.opcao));
            EXPECT_FALSE(w->Q_InventarioEFD.isOpen());
        }
        d->shown.clear();
        d->answers.enqueue(dialogs::Yes);
        tecla(w->SpeedButton1);
        EXPECT_EQ(d->texts_shown(), QStringList{efd::InventarioEFD::confirmacao(c.opcao)});
        EXPECT_EQ(auditoria().last(), prefixo + QString::fromUtf8(c.auditoria));
        ASSERT_TRUE(w->Q_InventarioEFD.isOpen());
        EXPECT_EQ(w->Q_InventarioEFD.rowCount(), c.linhas);
        EXPECT_EQ(guardadas(), c.linhas);
        EXPECT_TRUE(w->b_AdicionaProduto->isEnabled());
        EXPECT_TRUE(w->B_Imprime->isEnabled());
        // A hand edit the last processing must keep.
        if (c.opcao == efd::oiValoresSistema) {
            digita(*w, 0, "QTD", QStringLiteral("7"));
            // Leaving the row stores it.
            QTest::keyClick(w->cxGrid1, Qt::Key_Down);
        } else if (c.opcao == efd::oiUltimoProcessamento) {
            EXPECT_DOUBLE_EQ(w->Q_InventarioEFD.field(QStringLiteral("QTD")).asDouble(), 7.0);
        }
    }
    EXPECT_EQ(auditoria().size(), 3);

    // Block H off: the editor closes and the window and its parameters come back.
    tecla(w->CheckBox2);
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->size(), QSize(835, 350));
    EXPECT_FALSE(w->GroupBox1->isVisible());
    EXPECT_FALSE(w->cxDateEdit1->isEnabled());
    EXPECT_TRUE(w->MemoEmpresa->isEnabled());
    EXPECT_TRUE(w->Edit_Data_Final->isEnabled());
    EXPECT_TRUE(w->B_Imprime->isEnabled());
}

// The editor by keyboard: the stored copy under "Último Processamento" is
// computed once (one question) when none exists; a quantity typed recomputes
// the total and is stored at once; a row added with a code of the item list
// takes its description and unit and the sequence's number; the file takes
// the edited rows, and the generate button then waits for another load.
TEST_F(TF_ExportacaoEFD203Test, EditAQuantityAndAnItemThenGenerate)
{
    dialogs::ScopedScriptedDialogs d;
    const QString caminho = dir.file(QStringLiteral("EFD-01.txt"));
    auto w = editor(caminho);
    tecla(w->cxRadioGroup3Itens->button(0));
    QTest::keyClick(w->cxRadioGroup3Itens->button(0), Qt::Key_Right);
    ASSERT_EQ(w->cxRadioGroup3Itens->checkedId(), int(efd::oiUltimoProcessamento));
    d->answers.enqueue(dialogs::Yes);
    tecla(w->SpeedButton1);
    EXPECT_EQ(d->texts_shown(), QStringList{efd::InventarioEFD::confirmacao(efd::oiUltimoProcessamento)});
    ASSERT_EQ(w->Q_InventarioEFD.rowCount(), 4);

    ASSERT_TRUE(w->Q_InventarioEFD.locate(QStringLiteral("COD_ITEM"), QStringLiteral("M201")));
    const int garrafa = w->Q_InventarioEFD.recNo();
    digita(*w, garrafa, "QTD", QStringLiteral("900"));
    widgets::DatasetModel* m = w->cxGrid1->datasetModel();
    EXPECT_EQ(m->index(garrafa, m->columnOf(QStringLiteral("VL_ITEM"))).data().toString(), QStringLiteral("288,00"));
    // Leaving the row stores it.
    QTest::keyClick(w->cxGrid1, Qt::Key_Up);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT QTD || '/' || VL_ITEM FROM KORVA_FIS.INVENTARIO_EFD "
                                              "WHERE COD_ITEM = 'M201'"))
                  .toString(),
              QStringLiteral("900.0/288.0"));

    const int proximo = db().selectValue(QStringLiteral("SELECT VALOR FROM \"KORVA.SEQUENCES\" "
                                                        "WHERE NOME = 'KORVA_FIS.SQ_INVENTARIO_EFD'"))
                            .toInt()
                      + 1;
    tecla(w->b_AdicionaProduto);
    const int nova = w->Q_InventarioEFD.recNo();
    digita(*w, nova, "COD_ITEM", QStringLiteral("M202"));
    EXPECT_EQ(m->index(nova, m->columnOf(QStringLiteral("DESCRICAO"))).data().toString(), QStringLiteral("Fermento"));
    EXPECT_EQ(m->index(nova, m->columnOf(QStringLiteral("UNID"))).data().toString(), QStringLiteral("KG"));
    digita(*w, nova, "QTD", QStringLiteral("2"));
    digita(*w, nova, "VL_UNIT", QStringLiteral("8,5"));
    EXPECT_EQ(w->Q_InventarioEFD.field(QStringLiteral("ID_INVENTARIO_EFD")).asInt(), proximo);

    gera(*w);
    EXPECT_TRUE(w->concluido()) << d->texts_shown().join(u';').toStdString();
    const QStringList arquivo = linhasCrLf(caminho);
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|H005|31122010|4155,67|")));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|H010|M201|UN|900,000|0,320000|288,00|0|||246|")));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|H010|M202|KG|2,000|8,500000|17,00|0|||246|")));
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.INVENTARIO_EFD "
                                              "WHERE ID_INVENTARIO_EFD = %1")
                                   .arg(proximo))
                  .toInt(),
              1);
    EXPECT_FALSE(w->B_Imprime->isEnabled());
}

// A quantity typed into a grid loaded with the system's values is the
// file's: the load stored them, and the file reads what is stored.
TEST_F(TF_ExportacaoEFD203Test, AQuantityTypedAfterASystemValuesLoadReachesTheFile)
{
    dialogs::ScopedScriptedDialogs d;
    const QString caminho = dir.file(QStringLiteral("EFD-01.txt"));
    auto w = editor(caminho);
    ASSERT_EQ(w->cxRadioGroup3Itens->checkedId(), int(efd::oiValoresSistema));
    d->answers.enqueue(dialogs::Yes);
    tecla(w->SpeedButton1);
    ASSERT_TRUE(w->Q_InventarioEFD.locate(QStringLiteral("COD_ITEM"), QStringLiteral("M201")));
    digita(*w, w->Q_InventarioEFD.recNo(), "QTD", QStringLiteral("900"));
    QTest::keyClick(w->cxGrid1, Qt::Key_Up);

    gera(*w);
    EXPECT_TRUE(w->concluido()) << d->texts_shown().join(u';').toStdString();
    EXPECT_TRUE(linhasCrLf(caminho).contains(QStringLiteral("|H010|M201|UN|900,000|0,320000|288,00|0|||246|")));
}

} // namespace
