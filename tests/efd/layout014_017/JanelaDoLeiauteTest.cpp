// The export window as its layout states it: the rows of block-H options it
// has, the editor switch's name, its sizes, and the inventory editor's
// options (no lock, one base date regenerated, the grid typed in place,
// the file held while the editor is open, the menu's delete). Each option on
// a layout of the tests, against "017" that keeps every default; typed as a
// user types.
#include "Fixture017.h"

#include <efd/export/TF_ExportacaoEFD.h>

#include <dialogs/ScriptedDialogs.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/DatasetModel.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

class JanelaDoLeiauteTest : public Fixture017 {
protected:
    // "017" with an older window: the editor switch named "CheckBox1", a
    // fixed 835 x 350 (621 with the editor), the account handed back, and
    // every option of the editor on.
    efd::LayoutDef antigo() const
    {
        efd::LayoutDef l = leiauteDeTeste();
        l.window.editorSwitchName = QStringLiteral("CheckBox1");
        l.window.size = QSize(835, 350);
        l.window.editorSize = QSize(835, 621);
        l.window.fixedSize = true;
        l.window.handsAccountBack = true;
        l.editor.lock = efd::LayoutDef::Editor::Lock::None;
        l.editor.baseDateAlwaysPeriodEnd = true;
        l.editor.baseDateExit = false;
        l.editor.regeneratesOneBaseDate = true;
        l.editor.gridEditableInPlace = true;
        l.editor.editorSwitchHoldsGenerate = true;
        l.editor.deleteEntryNeedsEnabledButton = true;
        return l;
    }

    std::unique_ptr<TF_ExportacaoEFD> janela(const efd::LayoutDef& leiaute, const QVariant& conta = QVariant())
    {
        auto w = std::make_unique<TF_ExportacaoEFD>(nullptr, 1, 100, 1, QDate(2023, 1, 1), QDate(2023, 1, 31),
                                                    dir.file(QStringLiteral("efd.txt")), conta, leiaute);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
        return w;
    }

    // A control as the user reaches it: focused, then the key.
    static void tecla(QWidget* w, Qt::Key k)
    {
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, k);
        QCoreApplication::processEvents();
    }
    static void digita(QLineEdit* e, const QString& texto)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // Block H on and, where ticking it did not, the editor open.
    static void abreEditor(TF_ExportacaoEFD& w)
    {
        tecla(w.CheckBox2, Qt::Key_Space);
        if (!w.chkRegistroH010->isChecked())
            tecla(w.chkRegistroH010, Qt::Key_Space);
    }

    int guardadas(const char* dataBase)
    {
        return db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.INVENTARIO_EFD WHERE EMPRESA = '1' "
                                               "AND substr(DATA_BASE, 1, 10) = '%1'")
                                    .arg(QString::fromLatin1(dataBase)))
            .toInt();
    }
};

// The editor switch's name and the window's sizes: the older window opens
// centred at its size, grows to its editor size and back without moving,
// and holds its controls.
TEST_F(JanelaDoLeiauteTest, SizeAndEditorSwitchNameAreTheLayouts)
{
    estoque();
    {
        auto w = janela(antigo());
        EXPECT_EQ(w->chkRegistroH010->objectName(), QStringLiteral("CheckBox1"));
        EXPECT_EQ(w->findChild<QCheckBox*>(QStringLiteral("chkRegistroH010")), nullptr);
        EXPECT_EQ(w->size(), QSize(835, 350));
        const QPoint centro = w->screen()->availableGeometry().center();
        EXPECT_LE((w->frameGeometry().center() - centro).manhattanLength(), 4);
        // From the screen's top the grown window fits the screen.
        w->move(w->screen()->availableGeometry().topLeft());
        const QPoint canto = w->pos();
        abreEditor(*w);
        EXPECT_EQ(w->size(), QSize(835, 621));
        EXPECT_TRUE(w->GroupBox1->isVisible());
        for (QWidget* dentro : {static_cast<QWidget*>(w->cxRadioGroup2ValorUnitario),
                                static_cast<QWidget*>(w->cxRadioGroup3), static_cast<QWidget*>(w->GroupBox1)})
            EXPECT_TRUE(w->rect().contains(QRect(dentro->mapTo(w.get(), QPoint(0, 0)), dentro->size())))
                << dentro->objectName().toStdString();
        tecla(w->chkRegistroH010, Qt::Key_Space);
        EXPECT_EQ(w->size(), QSize(835, 350));
        EXPECT_EQ(w->pos(), canto);
        // Block H off with the editor open closes it too.
        tecla(w->chkRegistroH010, Qt::Key_Space);
        tecla(w->CheckBox2, Qt::Key_Space);
        EXPECT_EQ(w->size(), QSize(835, 350));
        EXPECT_FALSE(w->GroupBox1->isVisible());
    }
    auto w = janela(efd::layout017());
    EXPECT_EQ(w->chkRegistroH010->objectName(), QStringLiteral("chkRegistroH010"));
    w->move(w->screen()->availableGeometry().topLeft());
    abreEditor(*w);
    EXPECT_EQ(w->size(), QSize(957, 657));
}

// Without a lock, ticking block H reads nothing of the assessment and leaves
// the editor switch to the user, whatever block K says; the file waits while
// the editor is open, until the inventory is loaded.
TEST_F(JanelaDoLeiauteTest, TickingTheEditorHoldsTheFileUntilALoad)
{
    estoque();
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET GERA_BLOCO_K = 1 WHERE ID_APURACAO_ICMS = 100; "
                          "UPDATE \"KORVA_FIS.EMPRESA\" SET DATA_VIGENCIA_BLOCO_K = '2020-01-01'"));
    dialogs::ScopedScriptedDialogs d;
    auto w = janela(antigo());
    tecla(w->CheckBox2, Qt::Key_Space);
    EXPECT_FALSE(w->chkRegistroH010->isChecked());
    EXPECT_TRUE(w->chkRegistroH010->isEnabled());
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->B_Imprime->isEnabled());

    tecla(w->chkRegistroH010, Qt::Key_Space);
    EXPECT_FALSE(w->B_Imprime->isEnabled()) << "\"&Gerar Arquivo\" while the editor is open";
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_TRUE(w->b_ExcluiProduto->isVisible());
    EXPECT_FALSE(w->cxGrid1->isReadOnly());
    d->answers.enqueue(dialogs::Yes);
    tecla(w->SpeedButton1, Qt::Key_Space);
    EXPECT_TRUE(w->B_Imprime->isEnabled()) << "a load gives the file back";
    EXPECT_GT(w->Q_InventarioEFD.rowCount(), 0);

    // Closing the editor gives it back too; opening it again holds it.
    tecla(w->chkRegistroH010, Qt::Key_Space);
    EXPECT_TRUE(w->B_Imprime->isEnabled());
    tecla(w->chkRegistroH010, Qt::Key_Space);
    EXPECT_FALSE(w->B_Imprime->isEnabled());
    // Block H off and on: the editor is closed, the file free.
    tecla(w->CheckBox2, Qt::Key_Space);
    tecla(w->CheckBox2, Qt::Key_Space);
    EXPECT_FALSE(w->chkRegistroH010->isChecked());
    EXPECT_TRUE(w->B_Imprime->isEnabled());

    // "017": the lock decides, and the open editor leaves the file alone.
    script(QStringLiteral("UPDATE \"KORVA_FIS.EMPRESA\" SET DATA_VIGENCIA_BLOCO_K = NULL"));
    auto n = janela(efd::layout017());
    tecla(n->CheckBox2, Qt::Key_Space);
    EXPECT_TRUE(n->chkRegistroH010->isChecked());
    EXPECT_TRUE(n->B_Imprime->isEnabled());
}

// A regeneration of one base date keeps the stored rows of another base
// date of the company and period; "017" replaces every base date's.
TEST_F(JanelaDoLeiauteTest, RegeneratingOneBaseDateKeepsAnotherBaseDatesRows)
{
    estoque();
    const struct {
        const char* nome;
        bool antigo;
        int outraData; // rows of 30/11/2022 after regenerating 31/12/2022
    } casos[] = {{"one base date", true, 2}, {"017", false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral(
            "DELETE FROM \"KORVA_FIS.INVENTARIO_EFD\"; "
            "INSERT INTO \"KORVA_FIS.INVENTARIO_EFD\" (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_BASE, "
            "COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM, IND_PROP) VALUES "
            "(9001, '1', '2023-01-01', '2023-01-31', '2022-11-30', '101', 'Queijo', 'UN', 2, 4, 8, 0), "
            "(9002, '1', '2023-01-01', '2023-01-31', '2022-11-30', 'M2000', 'Embalagem', 'UN', 1, 1, 1, 0), "
            "(9003, '1', '2023-01-01', '2023-01-31', '2022-12-31', 'VELHO', 'Antigo', 'UN', 1, 1, 1, 0), "
            "(9004, '2', '2023-01-01', '2023-01-31', '2022-12-31', 'OUTRA', 'Outra empresa', 'UN', 1, 1, 1, 0);"));
        dialogs::ScopedScriptedDialogs d;
        auto w = janela(c.antigo ? antigo() : efd::layout017());
        abreEditor(*w);
        digita(w->cxdDataBase->lineEdit(), QStringLiteral("31122022"));
        if (!w->chkRegistroH010->isChecked())
            tecla(w->chkRegistroH010, Qt::Key_Space);
        ASSERT_EQ(w->opcoesInventario().dataBase, QDate(2022, 12, 31));
        d->answers.enqueue(dialogs::Yes);
        tecla(w->SpeedButton1, Qt::Key_Space);
        EXPECT_EQ(guardadas("2022-11-30"), c.outraData);
        EXPECT_EQ(guardadas("2022-12-31"), 5) << "the base date's rows rewritten from stock";
        EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.INVENTARIO_EFD "
                                                  "WHERE COD_ITEM IN ('VELHO', 'OUTRA')"))
                      .toInt(),
                  1)
            << "the old row of the base date goes, another company's stays";
        EXPECT_EQ(w->Q_InventarioEFD.rowCount(), 5);
    }
}

// The account row: shown, the account typed goes back to the launcher where
// the layout hands it back; without the row the window neither takes the
// launcher's account nor hands one back.
TEST_F(JanelaDoLeiauteTest, WithoutAnAccountRowNoAccountIsTakenNorHandedBack)
{
    estoque();
    efd::LayoutDef semConta = antigo();
    semConta.window.accountRow = false;
    const struct {
        const char* nome;
        efd::LayoutDef leiaute;
        bool linha;
        std::optional<QVariant> devolvida;
    } casos[] = {
        {"017", efd::layout017(), true, std::nullopt},
        {"handed back", antigo(), true, QVariant(51)},
        {"no account row", semConta, false, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = janela(c.leiaute, 51);
        EXPECT_EQ(w->DBEdtConta->isVisible(), c.linha);
        EXPECT_EQ(w->lblContaContabilTitulo->isVisible(), c.linha);
        EXPECT_EQ(w->b_conta_contabil->isVisible(), c.linha);
        EXPECT_EQ(w->parametros().contaContabil, c.linha ? QVariant(51) : QVariant());
        tecla(w->CheckBox2, Qt::Key_Space);
        EXPECT_EQ(w->DBEdtConta->isVisible(), c.linha);
        if (c.linha) {
            // Cleared with block H off; typed again, the account's number.
            tecla(w->CheckBox2, Qt::Key_Space);
            tecla(w->CheckBox2, Qt::Key_Space);
            digita(w->DBEdtConta, QStringLiteral("1141"));
            EXPECT_EQ(w->lblContaContabil->text(), QStringLiteral("Estoques"));
        }
        const std::optional<QVariant> devolvida = w->contaDevolvida();
        ASSERT_EQ(devolvida.has_value(), c.devolvida.has_value());
        if (devolvida) {
            EXPECT_EQ(devolvida->toInt(), c.devolvida->toInt());
        }
    }
}

// The rows a layout lacks are out of view and out of the run: no item left
// out without the inactive-items row, products at their cost without the
// unit-value choice.
TEST_F(JanelaDoLeiauteTest, RowsTheLayoutLacksStayOutOfViewAndOfTheRun)
{
    efd::LayoutDef semInativos = leiauteDeTeste();
    semInativos.window.inactiveItemsRow = false;
    efd::LayoutDef semValor = leiauteDeTeste();
    semValor.window.unitValueRow = false;
    const struct {
        const char* nome;
        efd::LayoutDef leiaute;
        bool inativos;
        bool valor;
    } casos[] = {{"017", efd::layout017(), true, true},
                 {"no inactive items", semInativos, false, true},
                 {"no unit value", semValor, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = janela(c.leiaute);
        tecla(w->CheckBox2, Qt::Key_Space);
        EXPECT_EQ(w->chkItensInativos->isVisible(), c.inativos);
        EXPECT_EQ(w->parametros().naoIncluirInativos, c.inativos);
        EXPECT_EQ(w->cxRadioGroup2ValorUnitario->isVisible(), c.valor);
        EXPECT_EQ(w->lblValorUnitarioBaseado->isVisible(), c.valor);
        EXPECT_EQ(w->parametros().valorUnitario, int(efd::vuCustoProduto));
        w->cxRadioGroup2ValorUnitarioItens->button(efd::vuTabelaPreco)->click();
        EXPECT_EQ(w->Ed_TabelaPreco->isVisible(), c.valor);
        EXPECT_EQ(w->L_DescricaoTabela->isVisible(), c.valor);
        tecla(w->CheckBox2, Qt::Key_Space);
        tecla(w->CheckBox2, Qt::Key_Space);
        EXPECT_EQ(w->cxRadioGroup2ValorUnitario->isVisible(), c.valor);
    }
}

// The older grid takes typing in place from the start; "017"'s only once
// block H has unlocked it.
TEST_F(JanelaDoLeiauteTest, TheGridIsEditedInPlace)
{
    estoque();
    EXPECT_TRUE(janela(efd::layout017())->cxGrid1->isReadOnly());
    dialogs::ScopedScriptedDialogs d;
    auto w = janela(antigo());
    EXPECT_FALSE(w->cxGrid1->isReadOnly());
    abreEditor(*w);
    d->answers.enqueue(dialogs::Yes);
    tecla(w->SpeedButton1, Qt::Key_Space);
    ASSERT_GT(w->Q_InventarioEFD.rowCount(), 0);
    widgets::DatasetModel* m = w->cxGrid1->datasetModel();
    w->Q_InventarioEFD.first();
    const QString item = w->Q_InventarioEFD.field(QStringLiteral("COD_ITEM")).asString();
    w->cxGrid1->setFocus();
    w->cxGrid1->setCurrentIndex(m->index(0, m->columnOf(QStringLiteral("QTD"))));
    QTest::keyClick(w->cxGrid1, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    w->Q_InventarioEFD.post();
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT QTD FROM KORVA_FIS.INVENTARIO_EFD WHERE COD_ITEM = '%1' "
                                              "AND substr(DATA_BASE, 1, 10) = '2023-01-31'")
                                   .arg(item))
                  .toDouble(),
              7.0);
    EXPECT_TRUE(d->texts_shown().size() == 1) << d->texts_shown().join(u';').toStdString();
}

// The menu's "Exclui" while the delete button is shown but disabled (the
// editor switch just ticked again): the older window does nothing, "017"
// asks and deletes.
TEST_F(JanelaDoLeiauteTest, TheMenusDeleteNeedsTheButtonEnabled)
{
    estoque();
    const struct {
        const char* nome;
        bool antigo;
        bool pergunta;
    } casos[] = {{"enabled button", true, false}, {"017", false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs::ScopedScriptedDialogs d;
        auto w = janela(c.antigo ? antigo() : efd::layout017());
        abreEditor(*w);
        d->answers.enqueue(dialogs::Yes);
        tecla(w->SpeedButton1, Qt::Key_Space);
        const int linhas = w->Q_InventarioEFD.rowCount();
        ASSERT_GT(linhas, 0);
        tecla(w->chkRegistroH010, Qt::Key_Space);
        tecla(w->chkRegistroH010, Qt::Key_Space);
        ASSERT_TRUE(w->b_ExcluiProduto->isVisible());
        ASSERT_FALSE(w->b_ExcluiProduto->isEnabled());
        ASSERT_EQ(w->Q_InventarioEFD.rowCount(), linhas);
        d->shown.clear();
        d->answers.enqueue(dialogs::Yes);
        w->Exclui3->trigger();
        EXPECT_EQ(d->texts_shown().contains(QStringLiteral("Deseja excluir registro?")), c.pergunta);
        EXPECT_EQ(w->Q_InventarioEFD.rowCount(), c.pergunta ? linhas - 1 : linhas);
        // Enabled by a load, it deletes in both.
        d->answers.enqueue(dialogs::Yes);
        tecla(w->SpeedButton1, Qt::Key_Space);
        d->answers.enqueue(dialogs::Yes);
        w->Exclui3->trigger();
        EXPECT_EQ(w->Q_InventarioEFD.rowCount(), linhas - 1);
    }
}

// Ticking the editor switch of a window that closes the grid shows no
// stored row until a load; otherwise the stored rows of the base date show.
TEST_F(JanelaDoLeiauteTest, AnEditorSwitchThatClosesTheGridShowsRowsOnlyAfterALoad)
{
    estoque();
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.INVENTARIO_EFD\" (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_BASE, "
        "COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM, IND_PROP) VALUES "
        "(9001, '1', '2023-01-01', '2023-01-31', '2023-01-31', '101', 'Queijo', 'UN', 2, 4, 8, 0);"));
    efd::LayoutDef fecha = antigo();
    fecha.window.editorSwitchClosesGrid = true;
    for (const bool fechaGrade : {false, true}) {
        SCOPED_TRACE(fechaGrade);
        dialogs::ScopedScriptedDialogs d;
        auto w = janela(fechaGrade ? fecha : antigo());
        abreEditor(*w);
        EXPECT_TRUE(w->GroupBox1->isVisible());
        EXPECT_EQ(w->Q_InventarioEFD.isOpen(), !fechaGrade);
        EXPECT_EQ(w->cxGrid1->model()->rowCount(), fechaGrade ? 0 : 1);
        w->cxRadioGroup3Itens->button(efd::oiUltimoProcessamento)->click();
        d->answers.enqueue(dialogs::Yes);
        tecla(w->SpeedButton1, Qt::Key_Space);
        EXPECT_EQ(w->cxGrid1->model()->rowCount(), 1) << "the stored row, loaded";
    }
}

} // namespace
