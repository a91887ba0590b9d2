// The export window over the run: its captions and start state, the options
// it hands to the run, and a generation through the button's guard.
#include "Fixture017.h"

#include <efd/export/TF_ExportacaoEFD.h>

#include <db/Query.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/DatasetModel.h>

#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <support/QtPrinters.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QMenu>

#include <memory>

namespace {

// Opens the window under test over the data of the shared fixture. The tests read and drive the
// window's public controls directly, then check the parameters, the recorded dialog texts, the
// database or the written file.
class TF_ExportacaoEFDTest : public Fixture017 {
protected:
    // Opens the window for company 1, assessment 100 and January 2023 under layout 017. Without
    // `conta` the window gets a null account, which the run's parameters hand on as null.
    std::unique_ptr<TF_ExportacaoEFD> janela(const QString& caminho, const QVariant& conta = QVariant())
    {
        // The window gets no parent, so the returned pointer is its only owner and destroys it
        // when the test ends.
        auto w = std::make_unique<TF_ExportacaoEFD>(nullptr, 1, 100, 1, QDate(2023, 1, 1),
                                                       QDate(2023, 1, 31), caminho, conta, efd::layout017());
        // Qt reports isVisible() as false for the children of a window that was not shown, so the
        // visibility checks depend on this.
        w->show();
        return w;
    }
};

TEST_F(TF_ExportacaoEFDTest, OpensWithItsCaptionsAndTheInventoryOptionsOff)
{
    // The blanks around the path are deliberate: the parameters checked at the end must carry it
    // trimmed.
    auto w = janela(QStringLiteral("  ") + dir.file(QStringLiteral("efd.txt")) + QStringLiteral(" "));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 3.1.2"));
    EXPECT_EQ(w->B_Imprime->text(), QStringLiteral("&Gerar Arquivo"));
    EXPECT_EQ(w->B_Imprime->toolTip(), QStringLiteral("Gerar arquivo"));
    EXPECT_TRUE(w->B_Imprime->isVisible());
    EXPECT_FALSE(w->B_Visualiza->isVisible());
    EXPECT_EQ(w->B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(w->cxRadioGroup1->title(), QStringLiteral("Finalidade do Arquivo"));
    EXPECT_EQ(w->cxRadioGroup1Itens->button(0)->text(), QStringLiteral("Remessa do Arquivo Original"));
    EXPECT_EQ(w->cxRadioGroup1Itens->button(1)->text(), QStringLiteral("Remessa do Arquivo Substituto"));
    EXPECT_EQ(w->cxRadioGroup1Itens->checkedId(), 0);
    EXPECT_EQ(w->CheckBox2->text(), QStringLiteral("Gerar Bloco H - Inventário Físico"));
    EXPECT_FALSE(w->CheckBox2->isChecked());
    EXPECT_EQ(w->lblDataBase->text(), QStringLiteral("Data Base"));
    EXPECT_EQ(w->chkRegistroH010->text(), QStringLiteral("Editar Itens do Inventário - RegistroH010"));
    EXPECT_EQ(w->chkItensInativos->text(), QStringLiteral("Não incluir Itens Inativos"));
    EXPECT_TRUE(w->chkItensInativos->isChecked());
    EXPECT_FALSE(w->chkItensInativos->isEnabled());
    EXPECT_EQ(w->lblContaContabilTitulo->text(), QStringLiteral("Conta Contábil"));
    // The valuation captions with their trailing blanks.
    EXPECT_EQ(w->lblValorUnitarioBaseado->text(), QStringLiteral("Valor Unitário Baseado em"));
    // The trailing blanks are part of the expected captions, so trimming these literals breaks the
    // comparison. They hold accented letters, hence fromUtf8() below.
    const char* const valorizacao[] = {"Custo do Produto            ", "Custo Médio Ponderado     ",
                                       "Tabela Preço Estoque", "Última Entrada        "};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->cxRadioGroup2ValorUnitarioItens->button(i)->text(), QString::fromUtf8(valorizacao[i])) << i;
    EXPECT_EQ(w->cxRadioGroup2ValorUnitarioItens->checkedId(), 0);
    // Block H off: its controls disabled, the base date cleared, the editor
    // and the valuation options out of view.
    EXPECT_FALSE(w->cxdDataBase->isEnabled());
    EXPECT_FALSE(w->chkRegistroH010->isEnabled());
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(w->DBEdtConta->isEnabled());
    EXPECT_FALSE(w->b_conta_contabil->isEnabled());
    // The casts give the list one element type; pointers to different widget classes would not
    // deduce a common one.
    for (QWidget* oculto : {static_cast<QWidget*>(w->GroupBox1), static_cast<QWidget*>(w->Label5),
                            static_cast<QWidget*>(w->cxRadioGroup3),
                            static_cast<QWidget*>(w->cxRadioGroup2ValorUnitario),
                            static_cast<QWidget*>(w->lblValorUnitarioBaseado)})
        EXPECT_FALSE(oculto->isVisible()) << oculto->objectName().toStdString();

    // The parameters are a copy of the window's state at this moment; controls changed later need
    // a new call.
    const efd::ExportacaoEFDParams p = w->parametros();
    EXPECT_EQ(p.caminhoArquivo, dir.file(QStringLiteral("efd.txt")));
    EXPECT_EQ(p.codigoEmpresa, 1);
    EXPECT_EQ(p.idApuracaoIcms, 100);
    EXPECT_EQ(p.codigoFinalidade, 0);
    EXPECT_FALSE(p.geraBlocoH);
    // The base date goes out invalid while block H is off, yet the option on inactive items is
    // handed on as ticked although its box is disabled.
    EXPECT_FALSE(p.dataBase.isValid());
    EXPECT_TRUE(p.naoIncluirInativos);
    EXPECT_TRUE(p.contaContabil.isNull());
    EXPECT_FALSE(w->concluido());
}

TEST_F(TF_ExportacaoEFDTest, ShowsTheGivenAccountAndHandsItsCodeToTheRun)
{
    // The row exists before the window opens, because the window is expected to show the account
    // at once. The edit shows CONTA (1150), while the parameter is the row's code (55).
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.CONTA_CONTABIL\" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                          "DESCRICAO) VALUES (55, 1, '1150', 'Estoque de Mercadorias');"));
    auto w = janela(dir.file(QStringLiteral("efd.txt")), 55);
    EXPECT_EQ(w->DBEdtConta->text(), QStringLiteral("1150"));
    EXPECT_EQ(w->lblContaContabil->text(), QStringLiteral("Estoque de Mercadorias"));
    EXPECT_EQ(w->vconta_contabil, QVariant(55));
    // The account's code, by which H010 and 0500 name the same account.
    EXPECT_EQ(w->parametros().contaContabil.toInt(), 55);

    // Block H off clears the edit; on again, it shows the account the run
    // still writes.
    w->CheckBox2->click();
    // The window opens with block H off, so the first click turns it on and this second one makes
    // the change to off that clears the edit.
    w->CheckBox2->click();
    EXPECT_TRUE(w->DBEdtConta->text().isEmpty());
    w->CheckBox2->click();
    EXPECT_EQ(w->DBEdtConta->text(), QStringLiteral("1150"));
    // The code is held apart from the edit's text: clearing the edit did not lose it.
    EXPECT_EQ(w->parametros().contaContabil.toInt(), 55);

    // An unknown account leaves the lookup fields empty.
    auto semConta = janela(dir.file(QStringLiteral("efd.txt")), 77);
    EXPECT_TRUE(semConta->DBEdtConta->text().isEmpty());
    EXPECT_TRUE(semConta->lblContaContabil->text().isEmpty());
}

// Sets each option away from its opening state, so a control that is not read shows up as a
// default in the parameters. The radio groups hand over the id of the checked button, such as 3
// for the fourth valuation.
TEST_F(TF_ExportacaoEFDTest, TheControlsSetTheRunsOptions)
{
    auto w = janela(dir.file(QStringLiteral("efd.txt")));
    w->cxRadioGroup1Itens->button(1)->setChecked(true);
    // setChecked() emits toggled() but not clicked(), so nothing tied only to a click has run when
    // the parameters are read.
    w->CheckBox2->setChecked(true);
    w->cxdDataBase->setDate(QDate(2022, 12, 31));
    w->chkRegistroH010->setChecked(true);
    w->chkItensInativos->setChecked(false);
    w->cxRadioGroup2ValorUnitarioItens->button(3)->setChecked(true);
    w->cxRadioGroup3Itens->button(2)->setChecked(true);
    const efd::ExportacaoEFDParams p = w->parametros();
    EXPECT_EQ(p.codigoFinalidade, 1);
    EXPECT_TRUE(p.geraBlocoH);
    EXPECT_EQ(p.dataBase, QDate(2022, 12, 31));
    EXPECT_TRUE(p.editarInventario);
    EXPECT_FALSE(p.naoIncluirInativos);
    EXPECT_EQ(p.valorUnitario, 3);
    EXPECT_EQ(p.opcaoInclusao, 2);
    // No control was touched for this one; 1 is what the window hands over by itself.
    EXPECT_EQ(p.geraBloco1010, 1);
}

TEST_F(TF_ExportacaoEFDTest, GenerateButtonWritesTheFileAndReportsOnce)
{
    const QString path = dir.file(QStringLiteral("efd.txt"));
    auto w = janela(path);
    w->cxRadioGroup1Itens->button(1)->setChecked(true);
    // Has to exist before the click, since the click runs the whole generation before it returns
    // and the texts shown on the way are read from here.
    dialogs::ScopedScriptedDialogs d;
    w->B_Imprime->click();
    ASSERT_TRUE(QFile::exists(path));
    const QStringList l = lines(path);
    ASSERT_FALSE(l.isEmpty());
    // After the register code come the layout's version, 017, and the purpose, 1, from the radio
    // button checked above.
    EXPECT_TRUE(l.first().startsWith(QStringLiteral("|0000|017|1|"))) << l.first().toStdString();
    EXPECT_EQ(d->texts_shown().count(QStringLiteral("Processamento Concluído!")), 1) << d->texts_shown().join(QLatin1Char(';')).toStdString();
    EXPECT_FALSE(d->texts_shown().contains(QStringLiteral("Erro ao tentar gerar o arquivo!")));
    EXPECT_TRUE(w->concluido());
    // The click guard must be released and the button enabled again once the run returns, or a
    // second generation from the same window would be impossible.
    EXPECT_FALSE(w->BotaoClicado);
    EXPECT_TRUE(w->B_Imprime->isEnabled());
    EXPECT_FALSE(w->b_AdicionaProduto->isEnabled());
}

TEST_F(TF_ExportacaoEFDTest, AnEditedInventoryGeneratesOnlyOnce)
{
    const QString path = dir.file(QStringLiteral("efd.txt"));
    auto w = janela(path);
    // Works although the box is disabled while block H is off: a disabled control refuses the
    // user, not setChecked(). This tick alone makes the button stay disabled after a good run,
    // unlike in the test before.
    w->chkRegistroH010->setChecked(true);
    dialogs::ScopedScriptedDialogs d;
    w->B_Imprime->click();
    EXPECT_TRUE(w->concluido());
    EXPECT_FALSE(w->B_Imprime->isEnabled());
}

TEST_F(TF_ExportacaoEFDTest, AMissingFolderShowsTheErrorAndIsNotConcluded)
{
    // The folder is never created, so the file cannot be opened for writing and the run fails.
    auto w = janela(dir.file(QStringLiteral("nao-existe/efd.txt")));
    std::exception_ptr erro;
    // The handler holds a reference to the local `erro`, so it must be removed before the test
    // ends. It is removed right after the first click, and the failure further down runs without
    // it.
    dialogs::setErrorHandler([&](std::exception_ptr e) { erro = e; });
    dialogs::ScopedScriptedDialogs d;
    w->B_Imprime->click();
    dialogs::setErrorHandler({});
    // Comparing the whole list also proves that the message of a concluded run did not appear
    // beside the error.
    EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    EXPECT_TRUE(erro) << "the run's error reaches the error handler";
    EXPECT_FALSE(w->concluido());
    EXPECT_FALSE(w->BotaoClicado);
    EXPECT_TRUE(w->B_Imprime->isEnabled());

    // A later good run after a failed one concludes; a failure after it clears the flag.
    w->v_caminhoArquivo = dir.file(QStringLiteral("efd.txt"));
    w->B_Imprime->click();
    EXPECT_TRUE(w->concluido());
    w->v_caminhoArquivo = dir.file(QStringLiteral("nao-existe/efd.txt"));
    w->B_Imprime->click();
    EXPECT_FALSE(w->concluido());
}

// The window fits what it shows: the last box ends at the foot of the client area.
TEST_F(TF_ExportacaoEFDTest, TheWindowFitsItsControls)
{
    auto w = janela(dir.file(QStringLiteral("efd.txt")));
    // Lets the pending layout work finish; before that the geometry read below may not be the
    // final one.
    QCoreApplication::processEvents();
    const QRect ultima = w->cxRadioGroup1->geometry();
    const QWidget* area = w->cxRadioGroup1->parentWidget();
    const QMargins m = area->layout()->contentsMargins();
    // QRect::bottom() is the last row inside the box, hence the extra 1: in an area 400 high, a
    // box at 300 with height 91 has bottom() 390 and leaves 9 px. At most the bottom margin plus
    // one spacing may stay empty.
    EXPECT_LE(area->height() - ultima.bottom() - 1, m.bottom() + area->layout()->spacing())
        << "empty strip of " << area->height() - ultima.bottom() - 1 << " px";
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    // Each control's rectangle is mapped to window coordinates, the ones rect() uses, and must lie
    // wholly inside, so a clipped caption fails.
    for (QWidget* dentro : {static_cast<QWidget*>(w->CheckBox2), static_cast<QWidget*>(w->lblContaContabil),
                            static_cast<QWidget*>(w->cxRadioGroup1Itens->button(1))})
        EXPECT_TRUE(w->rect().contains(QRect(dentro->mapTo(w.get(), QPoint(0, 0)), dentro->size())))
            << dentro->objectName().toStdString();
}

// The inventory editor as a user works it: block H on, the base date of
// the inventory, a regeneration confirmed, a row typed into the grid, and
// the file made from the edited copy.
TEST_F(TF_ExportacaoEFDTest, TypingIntoTheInventoryEditor)
{
    estoque();
    const QString path = dir.file(QStringLiteral("efd.txt"));
    auto w = janela(path, 51);
    dialogs::ScopedScriptedDialogs d;
    w->CheckBox2->click();
    EXPECT_TRUE(w->chkRegistroH010->isChecked());
    EXPECT_TRUE(w->GroupBox1->isVisible());
    EXPECT_TRUE(w->cxRadioGroup3->isVisible());
    EXPECT_TRUE(w->cxRadioGroup2ValorUnitario->isVisible());
    // Turning block H on proposes the last day of the period as the base date.
    EXPECT_EQ(w->cxdDataBase->date(), QDate(2023, 1, 31));
    w->cxdDataBase->setDate(QDate(2022, 12, 31));
    // setDate() does not emit editingFinished(), which a user causes by leaving the field, so it
    // is emitted by hand to run the exit handling.
    emit w->cxdDataBase->editingFinished();

    // No to the question: nothing stored, the base date stays disabled.
    d->answers.enqueue(dialogs::No);
    w->SpeedButton1->click();
    EXPECT_FALSE(w->cxdDataBase->isEnabled());
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.INVENTARIO_EFD")).toInt(), 0);
    d->answers.enqueue(dialogs::Yes);
    w->SpeedButton1->click();
    EXPECT_EQ(d->texts_shown().last(), efd::InventarioEFD::confirmacao(efd::oiValoresSistema));
    ASSERT_EQ(w->Q_InventarioEFD.rowCount(), 5);
    EXPECT_TRUE(w->b_AdicionaProduto->isEnabled());

    w->b_AdicionaProduto->click();
    widgets::DatasetModel* m = w->cxGrid1->datasetModel();
    // The current record's number serves as the model's row, so it is taken right after the new
    // row is added and before anything moves the cursor.
    const int linha = w->Q_InventarioEFD.recNo();
    // An ASSERT inside this lambda only leaves the lambda; the test goes on after a failed entry.
    auto digita = [&](const char* campo, const QString& texto) {
        ASSERT_TRUE(m->setData(m->index(linha, m->columnOf(QString::fromLatin1(campo))), texto, Qt::EditRole)) << campo;
    };
    digita("COD_ITEM", QStringLiteral("M2000"));
    digita("QTD", QStringLiteral("3"));
    // Typed with a decimal comma. 3 times 2,5 gives the 7,50 expected in VL_ITEM, which is never
    // typed, just as the description follows from the item's code.
    digita("VL_UNIT", QStringLiteral("2,5"));
    EXPECT_EQ(m->index(linha, m->columnOf(QStringLiteral("DESCRICAO"))).data().toString(),
              QStringLiteral("Embalagem cartonada"));
    EXPECT_EQ(m->index(linha, m->columnOf(QStringLiteral("VL_ITEM"))).data().toString(), QStringLiteral("7,50"));
    EXPECT_FALSE(m->flags(m->index(linha, m->columnOf(QStringLiteral("DESCRICAO")))) & Qt::ItemIsEditable);
    // Stores the row; the footers and the table are read only after this.
    w->Q_InventarioEFD.post();
    // The footer under the code counts rows, 5 loaded plus 1 typed. The one under VL_ITEM adds
    // them up: 114,23 includes the new 7,50, so the loaded rows make 106,73.
    EXPECT_EQ(w->cxGrid1->footerText(m->columnOf(QStringLiteral("COD_ITEM"))), QStringLiteral("6"));
    EXPECT_EQ(w->cxGrid1->footerText(m->columnOf(QStringLiteral("VL_ITEM"))), QStringLiteral("114,23"));
    // Read from the table and not the grid: the value is stored as a number, 7.5, and IND_PROP got
    // 0 without being typed.
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT VL_ITEM || '/' || IND_PROP FROM KORVA_FIS.INVENTARIO_EFD "
                                              "WHERE COD_ITEM = 'M2000' AND QTD = 3")).toString(),
              QStringLiteral("7.5/0"));

    // Deleting asks first.
    w->Q_InventarioEFD.first();
    d->answers.enqueue(dialogs::No);
    w->b_ExcluiProduto->click();
    EXPECT_EQ(w->Q_InventarioEFD.rowCount(), 6);
    EXPECT_EQ(d->texts_shown().last(), QStringLiteral("Deseja excluir registro?"));

    // The file from the stored copy ("Último Processamento"); then the button rests.
    w->cxRadioGroup3Itens->button(efd::oiUltimoProcessamento)->click();
    w->B_Imprime->click();
    EXPECT_TRUE(w->concluido()) << d->texts_shown().join(u';').toStdString();
    const QStringList f = lines(path);
    EXPECT_TRUE(f.contains(QStringLiteral("|H005|31122022|114,23|01|")));
    // The item has one line though 3 were typed: 9,000 leaves 6 for its loaded stock, and 8,40
    // less the typed 7,50 leaves 0,90. The unit value is the typed 2,500000, so it is not the
    // total divided by the quantity.
    EXPECT_TRUE(f.contains(QStringLiteral("|H010|M2000|UN|9,000|2,500000|8,40|0|||1.1.4.01|8,40|")));
    EXPECT_FALSE(w->B_Imprime->isEnabled());
}

// A quantity typed into a grid loaded with the system's values is the
// file's: the load stored those values and the file reads what is stored.
TEST_F(TF_ExportacaoEFDTest, AQuantityTypedAfterASystemValuesLoadReachesTheFile)
{
    estoque();
    const QString path = dir.file(QStringLiteral("efd.txt"));
    auto w = janela(path, 51);
    dialogs::ScopedScriptedDialogs d;
    w->CheckBox2->click();
    w->cxdDataBase->setDate(QDate(2022, 12, 31));
    emit w->cxdDataBase->editingFinished();
    // The test is about the system's values option, so it stops if the window no longer opens with
    // it. checkedId() is an int, hence the cast.
    ASSERT_EQ(w->cxRadioGroup3Itens->checkedId(), int(efd::oiValoresSistema));
    d->answers.enqueue(dialogs::Yes);
    w->SpeedButton1->click();
    ASSERT_GT(w->Q_InventarioEFD.rowCount(), 0);

    // Puts the cursor on the first record, so that the item read here is the one edited below
    // through model row 0.
    w->Q_InventarioEFD.first();
    const QString item = w->Q_InventarioEFD.field(QStringLiteral("COD_ITEM")).asString().trimmed();
    widgets::DatasetModel* m = w->cxGrid1->datasetModel();
    ASSERT_TRUE(m->setData(m->index(0, m->columnOf(QStringLiteral("QTD"))), QStringLiteral("7"), Qt::EditRole));
    w->Q_InventarioEFD.post();
    // The item's quantity as the grid now shows it, over its rows.
    double naGrade = 0;
    // An item may have several rows in the grid, so the comparison with the file is by the item's
    // sum. The texts carry a decimal comma, which the Brazilian locale reads.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, m->columnOf(QStringLiteral("COD_ITEM"))).data().toString().trimmed() == item)
            naGrade += QLocale(QLocale::Portuguese, QLocale::Brazil)
                           .toDouble(m->index(r, m->columnOf(QStringLiteral("QTD"))).data().toString());

    w->B_Imprime->click();
    ASSERT_TRUE(w->concluido()) << d->texts_shown().join(u';').toStdString();
    double noArquivo = 0;
    // The line starts with a separator, so part 0 is empty: in "|H010|101|UN|20,000|" part 1 is
    // the register, 2 the item, 3 the unit and 4 the quantity.
    for (const QString& l : lines(path))
        if (l.startsWith(QStringLiteral("|H010|") + item + QLatin1Char('|')))
            noArquivo += QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(l.split(QLatin1Char('|')).value(4));
    EXPECT_DOUBLE_EQ(noArquivo, naGrade) << item.toStdString();
}

// "Data Base" as the user types it after a click: the click selects the
// date and the digits typed replace it; leaving runs its exit. A text that
// is no date is refused by name and block H is not generated for the
// period's end unnoticed.
TEST_F(TF_ExportacaoEFDTest, DataBaseTakesTypingAfterAClick)
{
    estoque();
    auto w = janela(dir.file(QStringLiteral("efd.txt")), 51);
    w->activateWindow();
    // Focus and key handling need an active window, and activation arrives later from the window
    // system, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    dialogs::ScopedScriptedDialogs d;
    w->CheckBox2->click();
    ASSERT_EQ(w->cxdDataBase->date(), QDate(2023, 1, 31));
    QLineEdit* texto = w->cxdDataBase->lineEdit();
    // Takes the focus away from the date, so that the click below is what enters the field.
    w->CheckBox2->setFocus();
    // Clicks near the right end of the text, and the second time near the left end: wherever the
    // click lands, the typed digits must replace the whole date.
    QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(texto->width() - 4, texto->height() / 2));
    ASSERT_TRUE(texto->hasFocus());
    QTest::keyClicks(texto, QStringLiteral("31122022"));
    QTest::keyClick(texto, Qt::Key_Tab);
    EXPECT_EQ(w->opcoesInventario().dataBase, QDate(2022, 12, 31));
    EXPECT_TRUE(d->texts_shown().isEmpty()) << d->texts_shown().join(u';').toStdString();

    QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(4, texto->height() / 2));
    // 31 February has the right number of digits but is not on the calendar, so it tests the date
    // and not just the shape of the text.
    QTest::keyClicks(texto, QStringLiteral("31022023"));
    QTest::keyClick(texto, Qt::Key_Tab);
    EXPECT_TRUE(texto->hasFocus()) << "the focus goes back to the date";
    ASSERT_FALSE(d->texts_shown().isEmpty());
    EXPECT_EQ(d->texts_shown().last(), QStringLiteral("\"31022023\" não é uma data válida para o campo \"Data "
                                                      "Base\". Digite a data como dd/mm/aaaa."));
    // The refused generation must add exactly one text to those already shown, so the count is
    // taken just before it.
    const qsizetype antes = d->texts_shown().size();
    w->B_Imprime->click();
    EXPECT_FALSE(w->concluido());
    EXPECT_EQ(d->texts_shown().size(), antes + 1) << d->texts_shown().join(u';').toStdString();
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("efd.txt"))));
}

// Unticking block H gives back the height the window had before it grew.
TEST_F(TF_ExportacaoEFDTest, UntickingBlockHShrinksTheWindowBack)
{
    estoque();
    auto w = janela(dir.file(QStringLiteral("efd.txt")), 51);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // The opening height counts only after the pending layout work is done; the same wait follows
    // each toggle.
    QCoreApplication::processEvents();
    const int antes = w->height();
    w->CheckBox2->setFocus(Qt::TabFocusReason);
    // The space bar toggles the focused box as a user would, firing the click as well as the
    // change of state.
    QTest::keyClick(w->CheckBox2, Qt::Key_Space);
    QCoreApplication::processEvents();
    // Without this check the last comparison would pass trivially when the window never grew.
    ASSERT_GT(w->height(), antes) << "the inventory grid did not open";
    QTest::keyClick(w->CheckBox2, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->CheckBox2->isChecked());
    EXPECT_EQ(w->height(), antes);
}

// The inventory grid refuses a negative quantity or unit value typed into
// it, by the column's name; the cell keeps its value.
TEST_F(TF_ExportacaoEFDTest, InventoryGridRefusesNegativeQuantityAndValue)
{
    estoque();
    auto w = janela(dir.file(QStringLiteral("efd.txt")), 51);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    dialogs::ScopedScriptedDialogs d;
    w->CheckBox2->click();
    d->answers.enqueue(dialogs::Yes);
    w->SpeedButton1->click();
    ASSERT_GT(w->Q_InventarioEFD.rowCount(), 0);
    widgets::DatasetModel* m = w->cxGrid1->datasetModel();
    w->Q_InventarioEFD.first();
    // The values are kept as numbers from the dataset, so the final check does not depend on how
    // the grid formats them.
    const double qtd = w->Q_InventarioEFD.field(QStringLiteral("QTD")).asDouble();
    const double unitario = w->Q_InventarioEFD.field(QStringLiteral("VL_UNIT")).asDouble();
    // The messages name the column's caption ("Qtde", "Valor") and not the field. The typed text
    // is plain ASCII, while the messages hold accents and are read as UTF-8.
    const struct {
        const char* campo;
        const char* digitado;
        const char* mensagem;
    } casos[] = {
        {"QTD", "-5", "O campo \"Qtde\" não aceita valor negativo (\"-5\")."},
        {"VL_UNIT", "-2,5", "O campo \"Valor\" não aceita valor negativo (\"-2,5\")."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        // Empties the record of texts, so each case is compared with its own message alone.
        d->shown.clear();
        const QModelIndex i = m->index(0, m->columnOf(QString::fromLatin1(c.campo)));
        w->cxGrid1->setFocus();
        w->cxGrid1->setCurrentIndex(i);
        // F2 opens the cell's editor, which takes the focus and is found through it. If none
        // opened, the cast gives null and the assertion stops the test.
        QTest::keyClick(w->cxGrid1, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        // Selecting everything makes the typed text replace the old value instead of being added
        // to it.
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.digitado));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(d->texts_shown(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_DOUBLE_EQ(w->Q_InventarioEFD.field(QStringLiteral("QTD")).asDouble(), qtd);
    EXPECT_DOUBLE_EQ(w->Q_InventarioEFD.field(QStringLiteral("VL_UNIT")).asDouble(), unitario);
}

TEST_F(TF_ExportacaoEFDTest, TheBlockKStartLocksTheEditorForTheWindowsCompany)
{
    estoque();
    // Company 2's date does not lock company 1's window.
    script(QStringLiteral("UPDATE \"KORVA_FIS.EMPRESA\" SET DATA_VIGENCIA_BLOCO_K = '2023-01-31' WHERE CODIGO_EMPRESA = 1;"
                          "UPDATE \"KORVA_FIS.EMPRESA\" SET DATA_VIGENCIA_BLOCO_K = '2020-01-01' WHERE CODIGO_EMPRESA = 2;"));
    auto w = janela(dir.file(QStringLiteral("efd.txt")));
    w->CheckBox2->click();
    EXPECT_FALSE(w->chkRegistroH010->isChecked());
    EXPECT_FALSE(w->chkRegistroH010->isEnabled());
    EXPECT_FALSE(w->b_AdicionaProduto->isVisible());
    EXPECT_TRUE(w->cxGrid1->isReadOnly());
    // The lock covers editing only: the inventory stays in view and can still be loaded.
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->GroupBox1->isVisible());
    // The day before the start date is not locked.
    w->cxdDataBase->setDate(QDate(2023, 1, 30));
    emit w->cxdDataBase->editingFinished();
    EXPECT_TRUE(w->chkRegistroH010->isChecked());
    EXPECT_TRUE(w->chkRegistroH010->isEnabled());
    EXPECT_TRUE(w->b_AdicionaProduto->isVisible());
    EXPECT_FALSE(w->cxGrid1->isReadOnly());
    // Block H off again: the editor collapses, the account edit is cleared.
    w->CheckBox2->click();
    EXPECT_FALSE(w->GroupBox1->isVisible());
    EXPECT_FALSE(w->cxdDataBase->isEnabled());
    EXPECT_TRUE(w->DBEdtConta->text().isEmpty());
}

TEST_F(TF_ExportacaoEFDTest, PriceTableAndAccountChecks)
{
    estoque();
    const QString path = dir.file(QStringLiteral("efd.txt"));
    auto w = janela(path);
    dialogs::ScopedScriptedDialogs d;
    w->CheckBox2->click();
    w->cxdDataBase->setDate(QDate(2022, 12, 31));
    // Turning block H on ticked this box, so the click unticks it and the inventory is not an
    // edited one. That is why the button is enabled again at the end.
    w->chkRegistroH010->click(); // computed at generation time
    w->cxRadioGroup2ValorUnitarioItens->button(efd::vuTabelaPreco)->click();
    EXPECT_TRUE(w->Ed_TabelaPreco->isVisible());
    EXPECT_TRUE(w->L_DescricaoTabela->isVisible());
    EXPECT_EQ(w->Ed_TabelaPreco->text(), QStringLiteral("0"));

    // A cancelled table is refused; a live one is remembered.
    w->Ed_TabelaPreco->setText(QStringLiteral("11"));
    // setText() does not emit editingFinished(), so the check made on leaving the field is started
    // by hand; the account edit below needs the same.
    emit w->Ed_TabelaPreco->editingFinished();
    EXPECT_EQ(d->texts_shown().last(), QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"));
    EXPECT_TRUE(w->Ed_TabelaPreco->text().isEmpty());
    EXPECT_EQ(w->nSeq_TabelaPreco, 0);
    // Takes the place of the search window and answers with table 10, after checking that the
    // search leaves out cancelled tables. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    w->pesquisa = [](const QString& sql) {
        EXPECT_TRUE(sql.contains(QStringLiteral("CANCELADO = 0")));
        return QVariant(10);
    };
    w->Btn_TabelaPreco->click();
    EXPECT_EQ(w->L_DescricaoTabela->text(), QStringLiteral("Estoque 2022"));
    // This is not the table's code: the search answered 10 and the window keeps 1. After the
    // refusal above it was 0.
    EXPECT_EQ(w->nSeq_TabelaPreco, 1);

    // An account of another company is refused; the company's own is kept by its code.
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.CONTA_CONTABIL\" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                          "CLASSIFICACAO, DESCRICAO, ATIVA) VALUES (60, 3, '9999', '9.9', 'Outra', 1);"));
    w->DBEdtConta->setText(QStringLiteral("9999"));
    emit w->DBEdtConta->editingFinished();
    EXPECT_EQ(d->texts_shown().last(), QStringLiteral("Conta Contábil inexistente, inativa ou não pertence à empresa "
                                                      "selecionada! Por favor, verifique!"));
    EXPECT_TRUE(w->DBEdtConta->text().isEmpty());
    w->DBEdtConta->setText(QStringLiteral("1141"));
    emit w->DBEdtConta->editingFinished();
    EXPECT_EQ(w->lblContaContabil->text(), QStringLiteral("Estoques"));
    // The user types the account's number, 1141, and the window keeps the row's code, 51.
    EXPECT_EQ(w->vconta_contabil.toInt(), 51);

    // The run reads the table again from the edit: 25 of product 101 at 4,50.
    w->B_Imprime->click();
    EXPECT_TRUE(w->concluido()) << d->texts_shown().join(u';').toStdString();
    const QStringList f = lines(path);
    // 20,000 at the table's 4,500000 gives 90,00. The account in the line is the one accepted in
    // the edit, since the window was opened without any.
    EXPECT_TRUE(f.contains(QStringLiteral("|H010|101|UN|20,000|4,500000|90,00|0|||1.1.4.01|90,00|")));
    EXPECT_TRUE(w->B_Imprime->isEnabled());
}

} // namespace
