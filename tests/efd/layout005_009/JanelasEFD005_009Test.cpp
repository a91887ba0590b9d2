// The export windows of "008" to "005" as their option functions give them,
// each applied to a layout of the tests patched from the one before ("009"
// first), opened over the fixture's January 2023 (assessment 100) through
// the launcher's exporter and typed as a user types.
#include <efd/layout005_009/JanelasEFD005_009.h>
#include <efd/layout005_009/Layout009.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/export/TF_ExportacaoEFD.h>

#include <assessment/launch/RegistroExportadores.h>
#include <dialogs/ScriptedDialogs.h>
#include <framework/start/ModalShow.h>
#include <widgets/DateEditor.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// "009" patched down to `cod`, each step with its window's options.
efd::LayoutDef leiaute(const char* cod)
{
    // The steps pile up on this one copy: asked for "006", the loop applies "008", "007" and then
    // "006" and stops. A code that matches no step falls through all four and comes back as "005".
    efd::LayoutDef l = efd::layout009();
    const struct {
        const char* cod;
        std::function<void(efd::LayoutDef&)> aplica;
    } passos[] = {{"008", efd::janelaEditor008},
                  {"007", efd::janelaEditor007},
                  {"006", efd::janelaEditor006},
                  {"005", efd::janelaEditor005}};
    for (const auto& p : passos) {
        l = l.patched(QString::fromLatin1(p.cod), QString());
        // Runs after patched() has set the new code, and edits the patched copy in place, so each
        // option function sees what the earlier steps left behind.
        p.aplica(l);
        // The two codes are separate literals, so their characters are compared; comparing the
        // pointers would be unreliable.
        if (qstrcmp(p.cod, cod) == 0)
            break;
    }
    return l;
}

// Checks the layout data alone, without opening a window. The table holds what varies from layout
// to layout; values common to all four are written out in the loop, and the editor settings that
// must not move from "009" are compared with a fresh "009".
TEST(JanelasEFD005_009, EachLayoutsWindowAndEditorOverItsNeighbours)
{
    const efd::LayoutDef l009 = efd::layout009();
    const struct {
        const char* cod;
        const char* classe;
        const char* titulo;
        // Stands for two options at once: showing the account row and handing its account back
        // must switch together.
        bool conta;
        bool inativos;
        bool valor;
        bool fechaGrade;
    } casos[] = {
        {"008", "TF_ExportacaoEFD213", "Escrituração Fiscal Digital - V. 2.0.13", true, true, true, false},
        {"007", "TF_ExportacaoEFD211", "Escrituração Fiscal Digital - V. 2.0.11", false, false, true, true},
        {"006", "TF_ExportacaoEFD209B", "Escrituração Fiscal Digital - V. 2.0.9B", false, false, false, true},
        {"005", "TF_ExportacaoEFD204B", "Escrituração Fiscal Digital - V. 2.0.4B", false, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cod);
        const efd::LayoutDef l = leiaute(c.cod);
        EXPECT_EQ(l.codVer, QString::fromLatin1(c.cod));
        EXPECT_EQ(l.windowClass, QString::fromLatin1(c.classe));
        // The captions carry accented letters, which take two bytes each in UTF-8; fromLatin1,
        // enough for the plain codes and class names, would split them.
        EXPECT_EQ(l.windowCaption, QString::fromUtf8(c.titulo));
        const efd::LayoutDef::Window& w = l.window;
        EXPECT_EQ(w.accountRow, c.conta);
        EXPECT_EQ(w.handsAccountBack, c.conta);
        EXPECT_EQ(w.inactiveItemsRow, c.inativos);
        EXPECT_EQ(w.unitValueRow, c.valor);
        EXPECT_EQ(w.editorSwitchClosesGrid, c.fechaGrade);
        EXPECT_EQ(w.editorSwitchName, QStringLiteral("CheckBox1"));
        EXPECT_EQ(w.size, QSize(835, 350));
        EXPECT_EQ(w.editorSize, QSize(835, 621));
        EXPECT_TRUE(w.fixedSize);
        // One editor from "008" down, "009"'s but for what "008" changes.
        const efd::LayoutDef::Editor& e = l.editor;
        EXPECT_EQ(e.lock, efd::LayoutDef::Editor::Lock::None);
        EXPECT_TRUE(e.regeneratesOneBaseDate);
        EXPECT_TRUE(e.gridEditableInPlace);
        EXPECT_TRUE(e.editorSwitchHoldsGenerate);
        EXPECT_TRUE(e.deleteEntryNeedsEnabledButton);
        EXPECT_EQ(e.baseDateAlwaysPeriodEnd, l009.editor.baseDateAlwaysPeriodEnd);
        EXPECT_EQ(e.baseDateExit, l009.editor.baseDateExit);
        EXPECT_EQ(e.ownershipColumns, l009.editor.ownershipColumns);
        EXPECT_EQ(e.storedOwnership, l009.editor.storedOwnership);
    }
    // "009" keeps its own.
    EXPECT_EQ(l009.window.editorSwitchName, QStringLiteral("chkRegistroH010"));
    EXPECT_FALSE(l009.window.fixedSize);
    EXPECT_EQ(l009.editor.lock, efd::LayoutDef::Editor::Lock::AssessmentBlockK);
}

// Drives the real window through the launcher's path, so the tests see both the widgets and the
// result the caller receives.
class JanelasEFD005_009Janela : public Fixture017 {
protected:
    // The launcher's exporter of the layout over assessment 100 with account
    // 51; `passo` works the window while it is shown.
    ResultadoExportacao exporta(const efd::LayoutDef& l, std::function<void(TF_ExportacaoEFD&)> passo)
    {
        int mostrada = 0;
        // Stands in for the modal loop while this object lives: the exporter's dialog arrives
        // here, is worked by `passo` and is closed with the returned code. The reference cast
        // throws if some other dialog turns up.
        ModalShow::Scoped modal([&](QDialog& d) {
            ++mostrada;
            auto& w = dynamic_cast<TF_ExportacaoEFD&>(d);
            w.show();
            w.activateWindow();
            // Key events and focus changes depend on an active window, so `passo` starts only once
            // it has become active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            passo(w);
            w.hide();
            // The window always ends as rejected, yet "008" is still expected to hand its account
            // back, so that hand-back does not hang on an accepted dialog.
            return int(QDialog::Rejected);
        });
        ArgumentosExportacao a;
        a.codigoEmpresa = 1;
        a.idApuracaoIcms = 100;
        a.geraBloco1010 = 1;
        a.dataInicial = QDate(2023, 1, 1);
        a.dataFinal = QDate(2023, 1, 31);
        a.caminhoArquivo = dir.file(QStringLiteral("efd.txt"));
        a.contaContabil = 51;
        // The exporter takes a function that yields the layout, not the layout itself; the lambda
        // keeps its own copy.
        const ResultadoExportacao r = RegistroExportadores::exportadorEFD([l] { return l; })(nullptr, a);
        // Without this count, a window that never opened would skip every expectation inside
        // `passo` and the test would still pass.
        EXPECT_EQ(mostrada, 1);
        return r;
    }

    // Focuses the widget as tabbing would, sends one key and lets pending events run, so that the
    // effects can be checked right after the call. Space toggles a check box and presses a button.
    static void tecla(QWidget* w, Qt::Key k)
    {
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, k);
        QCoreApplication::processEvents();
    }
};

// "008" shows the launcher's account and hands back the one typed; "007"
// down have no account row and hand none back; "006" down take no 1010
// switch.
TEST_F(JanelasEFD005_009Janela, TheAccountGoesBackOnlyFromLayout008)
{
    estoque();
    // A second account to type: code 52, number 1142, beside the launcher's 51, whose number the
    // window shows as 1141.
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.CONTA_CONTABIL\" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                          "CLASSIFICACAO, DESCRICAO, GRUPO, ATIVA, DATA_CADASTRO) VALUES "
                          "(52, 1, '1142', '1.1.4.02', 'Insumos', '01', 1, '2020-01-01');"));
    for (const char* cod : {"008", "007", "006", "005"}) {
        SCOPED_TRACE(cod);
        const bool conta = qstrcmp(cod, "008") == 0;
        const ResultadoExportacao r = exporta(leiaute(cod), [&](TF_ExportacaoEFD& w) {
            // The object name is the class name without its leading T: "TF_ExportacaoEFD213" gives
            // "F_ExportacaoEFD213".
            EXPECT_EQ(w.objectName(), leiaute(cod).windowClass.mid(1));
            EXPECT_EQ(w.DBEdtConta->isVisible(), conta);
            EXPECT_EQ(w.DBEdtConta->text(), conta ? QStringLiteral("1141") : QString());
            EXPECT_EQ(w.chkItensInativos->isVisible(), conta);
            tecla(w.CheckBox2, Qt::Key_Space);
            if (conta) {
                w.DBEdtConta->setFocus(Qt::TabFocusReason);
                // Selecting the text first makes the typed number replace 1141 instead of being
                // added to it.
                w.DBEdtConta->selectAll();
                QTest::keyClicks(w.DBEdtConta, QStringLiteral("1142"));
                // Tab leaves the field, after which the label must show the description of the
                // account typed.
                QTest::keyClick(w.DBEdtConta, Qt::Key_Tab);
                EXPECT_EQ(w.lblContaContabil->text(), QStringLiteral("Insumos"));
            }
            // Holds when exactly one side is true: the account is null without the row and set
            // with it.
            EXPECT_TRUE(w.parametros().contaContabil.isNull() != conta);
            // "006" down are made without the company's 1010 switch.
            EXPECT_EQ(w.parametros().geraBloco1010, qstrcmp(cod, "007") >= 0 ? 1 : 0);
        });
        // Fatal on a mismatch, so the optional is not read below when it is empty.
        ASSERT_EQ(r.contaContabil.has_value(), conta);
        if (conta) {
            // What comes back is the account's code, 52, and not the number typed, 1142.
            EXPECT_EQ(r.contaContabil->toInt(), 52);
        }
    }
}

// Each window by keyboard: "CheckBox1" opens the editor at 835 x 621 and
// holds the file; "008" shows the stored rows at once, "007" down only
// after a load; "006" and "005" have no unit-value choice.
TEST_F(JanelasEFD005_009Janela, TheEditorOfEachLayout)
{
    estoque();
    // One stored row, 2 units at 4 making 8, with its base date on the last day of the period
    // exported.
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.INVENTARIO_EFD\" (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_BASE, "
        "COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM, IND_PROP) VALUES "
        "(9001, '1', '2023-01-01', '2023-01-31', '2023-01-31', '101', 'Queijo', 'UN', 2, 4, 8, 0);"));
    const struct {
        const char* cod;
        int guardadasAoAbrir;
        bool valor;
    } casos[] = {{"008", 1, true}, {"007", 0, true}, {"006", 0, false}, {"005", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cod);
        // Made anew for each layout, so an unused answer cannot leak into the next one.
        dialogs::ScopedScriptedDialogs d;
        exporta(leiaute(c.cod), [&](TF_ExportacaoEFD& w) {
            auto* editor = w.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
            // The switch is looked up by the name the layout gives it and must be the same widget
            // as the member. A failure here leaves only this lambda; the window is still hidden
            // afterwards.
            ASSERT_EQ(editor, w.chkRegistroH010);
            EXPECT_EQ(w.size(), QSize(835, 350));
            tecla(w.CheckBox2, Qt::Key_Space);
            EXPECT_EQ(w.cxRadioGroup2ValorUnitario->isVisible(), c.valor);
            EXPECT_FALSE(editor->isChecked());
            // From the top left corner the window has the most room to grow from 350 to 621 high.
            w.move(w.screen()->availableGeometry().topLeft());
            tecla(editor, Qt::Key_Space);
            EXPECT_EQ(w.size(), QSize(835, 621));
            // Holds for "008" too, which already shows its row: printing waits for a load.
            EXPECT_FALSE(w.B_Imprime->isEnabled());
            // A closed query counts as no rows, so "007" down pass whether the grid is closed or
            // open and empty.
            EXPECT_EQ(w.Q_InventarioEFD.isOpen() ? w.Q_InventarioEFD.rowCount() : 0, c.guardadasAoAbrir);
            w.cxRadioGroup3Itens->button(efd::oiUltimoProcessamento)->click();
            // Queued before the key press, because a question raised by the button is answered
            // while tecla() is still running.
            d->answers.enqueue(dialogs::Yes);
            tecla(w.SpeedButton1, Qt::Key_Space);
            // One row in every layout: for "008" the load must not add a second to the one already
            // shown.
            EXPECT_EQ(w.Q_InventarioEFD.rowCount(), 1);
            EXPECT_TRUE(w.B_Imprime->isEnabled());
        });
    }
}

} // namespace
