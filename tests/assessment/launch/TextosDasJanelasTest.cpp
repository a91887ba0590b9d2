// The windows a user meets first, in the three languages: the list, the
// detail window of March with every tab, its book and the book's preview,
// its lines of other debits and their editor, the EFD export and the window
// of every declaration. In Portuguese every
// caption they show has its Spanish and English translation; in Spanish and
// English no caption is left in Portuguese (labels, buttons, check and radio
// buttons, group boxes, tabs, grid headers, window titles, tool tips,
// actions), and a message box reads in the language.
#include "../DemoMesFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/book/TF_Apuracao_icms_ipi.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>
#include <assessment/launch/RegistroExportadores.h>
#include <framework/print/TNumEdit.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <i18n/TextCatalog.h>
#include <i18n/TranslationDispatcher.h>
#include <i18n/WindowTranslator.h>

#include <support/FontesTraduzidas.h>
#include <support/ExportacaoDemo.h>
#include <support/TempDir.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

// Every caption of a window and its controls, hidden tab pages included, as
// "window: text". Texts with no word (codes, amounts, dates) are left out.
QStringList legendas(QWidget& janela)
{
    // Two lowercase letters in a row make a word, accented ones included. "Período" passes, while
    // "ICMS", "EFD" or "31/03/2023" does not, so a caption written wholly in capitals is never
    // collected.
    static const QRegularExpression palavra(QStringLiteral("[a-zà-ÿ]{2}"));
    QStringList out;
    const QString nome = QString::fromLatin1(janela.metaObject()->className());
    auto junta = [&](const QString& t) {
        if (palavra.match(t).hasMatch())
            out << nome + QStringLiteral(": ") + t;
    };
    // findChildren() walks the whole tree but leaves out the window itself, so it is put in first;
    // its title is read in the loop.
    QList<QWidget*> todos{&janela};
    todos << janela.findChildren<QWidget*>();
    for (QWidget* w : std::as_const(todos)) {
        // Only the marked widget itself is skipped: its children are entries of their own in the
        // list and are judged separately. The line edit or other direct child of a combo box holds
        // a value and not a caption. A window without a parent gives null here, which qobject_cast
        // accepts.
        if (w->property(WindowTranslator::kDataProperty).toBool() || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (w->isWindow())
            junta(w->windowTitle());
        junta(w->toolTip());
        // A widget matches one branch at most. Tabs are read from the QTabBar inside each
        // QTabWidget, which findChildren() also returns, so pages never opened still give their
        // tab text. Header texts come from the model, without the hidden columns.
        if (auto* l = qobject_cast<QLabel*>(w))
            junta(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            junta(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            junta(g->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                junta(tabs->tabText(i));
        else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model() && h->orientation() == Qt::Horizontal)
            for (int i = 0; i < h->model()->columnCount(); ++i)
                if (!h->isSectionHidden(i))
                    junta(h->model()->headerData(i, Qt::Horizontal).toString());
        for (QAction* a : w->actions())
            junta(a->text());
    }
    return out;
}

// Cuts at the first ": ", which is the one legendas() added, since a class name holds no blank.
// "TF_Preview: Total: 10" gives "Total: 10".
QString texto(const QString& legenda)
{
    return legenda.mid(legenda.indexOf(QStringLiteral(": ")) + 2);
}

// The parameter is the language number. The TEST_F on this class runs without one, so GetParam()
// must not be called from the shared helpers, only from IdiomaTest.
class TextosDasJanelasTest : public DemoMesFixture, public ::testing::WithParamInterface<int> {
protected:
    void exporta(Declaracao::Tipo tipo, const QString& versao, int empresa, const QString& uf, int mes = 1)
    {
        exportacao_demo::exporta(db(), pasta, tipo, versao, empresa, mes, uf);
    }
    // The book: "&Visualiza" with its numbers typed and no book ticked says
    // why (the message kept), then with "ICMS" ticked opens the preview.
    void livro(TF_Apuracao_icms_ipi& w)
    {
        w.NumLivro->setFocus();
        QTest::keyClicks(w.NumLivro, QStringLiteral("1"));
        // Tab decides which field gets the second number: it is typed into whatever widget then
        // has the focus, so this step depends on the window's tab order.
        QTest::keyClick(w.NumLivro, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Cleared just before the click, so that the kept list holds this click's messages alone;
        // both tests require exactly one.
        dialogos->shown.clear();
        w.B_Visualiza->click();
        mensagens = dialogos->shown;
        w.chkICMS->setFocus();
        QTest::keyClick(w.chkICMS, Qt::Key_Space);
        // The preview opens inside this click, and the handler set in percorre() is entered again
        // for it before the click returns.
        w.B_Visualiza->click();
    }
    // Walks through all the windows, filling vistas, textos and mensagens for the tests to judge.
    // An ASSERT that fails here leaves only this method, not the test that called it.
    void percorre()
    {
        // Runs for each modal dialog in place of its user. A click made in here can open a further
        // dialog, which enters the same handler while the outer one waits, so detail, book and
        // preview nest in one another.
        ModalShow::Scoped modal([this](QDialog& w) {
            w.show();
            QApplication::processEvents();
            const QString classe = QString::fromLatin1(w.metaObject()->className());
            vistas << classe;
            // Read before any button is pressed, so the captions are those the window opens with.
            textos << legendas(w);
            if (auto* detalhe = qobject_cast<TF_ApuracaoIcmsIPIDetalhe*>(&w)) {
                detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
                QApplication::processEvents();
                detalhe->fechamento->btnImprimirApuracao->click();
                // With no such button nothing is clicked, and the editor's windows are then
                // reported by the check on vistas below.
                if (auto* link = detalhe->fechamento->findChild<QPushButton*>(
                        QStringLiteral("lnkDetalhes_OUTROS_DEBITOS_ICMS")))
                    link->click();
            } else if (classe == QLatin1String("TF_ApuracaoICMSCadHistorico")) {
                if (auto* novo = w.findChild<QToolButton*>(QStringLiteral("B_Novo")))
                    novo->click();
            } else if (auto* l = qobject_cast<TF_Apuracao_icms_ipi*>(&w))
                livro(*l);
            w.hide();
            return int(QDialog::Rejected);
        });
        // The list is shown without a modal run, so the handler does not see it and its captions
        // are read here.
        TF_ApuracaoIcmsIPI lista;
        lista.show();
        QApplication::processEvents();
        textos << legendas(lista);
        ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));
        lista.F_ApuracaoIcmsIPIDetalhe->AlteraRegistro(&lista.MainTable);
        using T = Declaracao::Tipo;
        exporta(T::EFD, QStringLiteral("017"), 1, QStringLiteral("MS"));
        exporta(T::GIA, QStringLiteral("0210"), 55, QStringLiteral("MS"));
        exporta(T::DIME, QString(), 70, QStringLiteral("SC"));
        exporta(T::Sintegra, QString(), 30, QStringLiteral("MS"));
        exporta(T::DIEF, QString(), 80, QStringLiteral("PA"), 2);
        exporta(T::PGVAT, QStringLiteral("01"), 20, QStringLiteral("BA"));
        // Without this check a window that failed to open would add no captions and the language
        // tests would pass for lack of anything to compare.
        for (const char* janela :
             {"TF_ApuracaoIcmsIPIDetalhe", "TF_Apuracao_icms_ipi", "TF_Preview", "TF_ApuracaoICMSCadHistorico",
              "TF_ApuracaoICMSInserirCadHistorico", "TF_ExportacaoEFD", "TF_ExportacaoNovaGIA0210",
              "TF_ExportacaoDIME", "TF_ExportacaoSintegra", "TF_ExportacaoDIEF", "TF_ExportacaoPGVAT"})
            EXPECT_TRUE(vistas.contains(QString::fromLatin1(janela))) << janela << " was not shown";
        // Drops repeats within one window class only; the same text in two windows stays twice
        // because the prefix differs.
        textos.removeDuplicates();
    }

    dialogs::ScopedScriptedDialogs dialogos;
    TempDir pasta;
    QStringList vistas;
    QStringList textos;
    QList<dialogs::ShownMessage> mensagens;
};

// In Portuguese: every caption shown has its translation in both languages.
TEST_F(TextosDasJanelasTest, CadaLegendaEmPortuguesTemTraducao)
{
    percorre();
    // A floor that stops the test when the walk ended early and left too few captions to prove
    // anything.
    ASSERT_GT(textos.size(), 300);
    for (const char* idioma : {"es", "en"}) {
        const QHash<QString, QString> fontes = fontesTraduzidas(
            QStringLiteral(":/i18n/korva_%1.ts").arg(QLatin1String(idioma)));
        TextCatalog catalogo;
        ASSERT_TRUE(catalogo.loadTs(QStringLiteral(":/i18n/korva_%1.ts").arg(QLatin1String(idioma))));
        QStringList faltam;
        for (const QString& l : std::as_const(textos)) {
            const QString t = texto(l);
            // One hit is enough: the text as shown, the text without outer blanks, or the
            // catalogue's own lookup.
            if (!fontes.contains(t) && !fontes.contains(t.trimmed()) && !catalogo.knows(t))
                faltam << l;
        }
        EXPECT_TRUE(faltam.isEmpty()) << idioma << ", " << faltam.size() << " sem tradução:\n"
                                      << faltam.join(u'\n').toStdString();
    }
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens.front().text, QStringLiteral("Informe um relatório para imprimir."));
}

// Gives the parameterised test a suite of its own, where GetParam() has a value.
class IdiomaTest : public TextosDasJanelasTest {};

TEST_P(IdiomaTest, NenhumaLegendaFicaEmPortugues)
{
    TranslationDispatcher tradutor;
    // Set before percorre() builds the windows, so that they are created with the language already
    // active.
    ASSERT_TRUE(tradutor.setActiveLanguage(GetParam()));
    const TextCatalog* catalogo = TextCatalog::active();
    ASSERT_NE(catalogo, nullptr);
    // The base windows' texts of the other contexts too.
    const QHash<QString, QString> fontes = fontesTraduzidas(GetParam() == TranslationDispatcher::Spanish
                                                                ? QStringLiteral(":/i18n/korva_es.ts")
                                                                : QStringLiteral(":/i18n/korva_en.ts"));
    percorre();
    ASSERT_GT(textos.size(), 300);
    QStringList emPortugues;
    for (const QString& l : std::as_const(textos)) {
        const QString t = texto(l);
        // A caption counts as Portuguese when it is still a source text with a different
        // translation. If "Imprimir" maps to "Print", finding "Imprimir" on screen fails in
        // English; a source translated by the same word passes. A text absent from fontes falls
        // back to itself and is not reported by that lookup; the Portuguese test is the one that
        // looks for missing entries.
        if (catalogo->message(t) != t || fontes.value(t, t) != t
            || fontes.value(t.trimmed(), t.trimmed()) != t.trimmed())
            emPortugues << l;
    }
    EXPECT_TRUE(emPortugues.isEmpty()) << emPortugues.size() << " em português:\n"
                                       << emPortugues.join(u'\n').toStdString();

    // The book's message box, caption and text.
    const char* const titulo[] = {"", "", ".:: Advertencia ::.", ".:: Warning ::."};
    // Indexed by the language number like the captions above, Spanish at 2 and English at 3, so
    // both arrays must keep the order of the TranslationDispatcher values.
    const char* const aviso[] = {"", "", "Elija un informe para imprimir.", "Choose a report to print."};
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens.front().caption, QString::fromUtf8(titulo[GetParam()]));
    EXPECT_EQ(mensagens.front().text, QString::fromUtf8(aviso[GetParam()]));
}

INSTANTIATE_TEST_SUITE_P(Janelas, IdiomaTest,
                         ::testing::Values(int(TranslationDispatcher::Spanish), int(TranslationDispatcher::English)),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // GoogleTest takes only letters, digits and underscores in this
                             // suffix, and each must be unique, so a language name with a blank
                             // would not do.
                             return TranslationDispatcher::languageName(i.param).toStdString();
                         });

} // namespace
