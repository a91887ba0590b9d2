// The category window and the line editor on the demo month, as the user
// meets them: a "Detalhes" link of the detail window opens its category on its
// state's row, the editor is typed into and saved, the summary shows the new
// figure; a closed assessment refuses new, change and delete.
//
// With KORVA_AJUSTES_PNG set to a folder, the test saves pictures of the
// editor in its full (ICMS) and compact (IPI) layouts there.
#include "DigitaLinhaAjuste.h"
#include "LinhasAjusteFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/adjustments/AnexosLinhaAjuste.h>
#include <assessment/adjustments/LinksDetalhes.h>
#include <assessment/adjustments/TF_ApuracaoICMSCadHistorico.h>
#include <assessment/adjustments/TF_ApuracaoICMSInserirCadHistorico.h>
#include <assessment/adjustments/TF_ApuracaoICMSInserirDocumentos.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <i18n/TranslationDispatcher.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

void salvaFoto(QWidget& w, const char* nome)
{
    const QByteArray pasta = qgetenv("KORVA_AJUSTES_PNG");
    if (pasta.isEmpty())
        return;
    QApplication::processEvents();
    w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + QString::fromLatin1(nome));
}

// Types a line into the editor and saves it.
void digita(TF_ApuracaoICMSInserirCadHistorico& editor, const QString& codigo, const QString& valor,
    const QString& codigoAjuste, const char* foto = nullptr)
{
    digitaLinhaAjuste(editor, codigo, valor, codigoAjuste);
    if (foto)
        salvaFoto(editor, foto);
    editor.B_Grava->click();
    if (editor.isVisible())
        editor.reject();
}

class AjustesJanelaTest : public LinhasAjusteFixture {
protected:
    double valorDe(const QString& sql) { return db().selectValue(sql).toDouble(); }
    dialogs::ScopedScriptedDialogs dialogos;
};

TEST_F(AjustesJanelaTest, EditorCompletoGravaLinhaDeICMS)
{
    TF_ApuracaoICMSCadHistorico cadastro(
        nullptr, QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 1, 3, 0);
    QStringList janelas;
    ModalShow::Scoped modal([&](QDialog& w) {
        janelas << w.objectName();
        if (&w == &cadastro) {
            EXPECT_EQ(cadastro.windowTitle(), QStringLiteral("Detalhes Outros Débitos - ICMS"));
            EXPECT_EQ(cadastro.MainTable.rowCount(), 1); // the demo's line 4001
            cadastro.B_Novo->click();
            cadastro.show();
            salvaFoto(cadastro, "categoria-icms.png");
        } else if (&w == cadastro.editor()) {
            auto& editor = *cadastro.editor();
            EXPECT_FALSE(editor.compacto());
            EXPECT_TRUE(editor.gbRessarcimento->isVisibleTo(&editor));
            EXPECT_TRUE(editor.PageControl1->isVisibleTo(&editor));
            digita(editor, QStringLiteral("1"), QStringLiteral("25,50"), QStringLiteral("MS000011"),
                "editor-icms.png");
            EXPECT_EQ(editor.txt_DescricaoHistorico->text(),
                QStringLiteral("Estorno do débito das devoluções de saída"));
        }
        return int(QDialog::Rejected);
    });
    cadastro.ShowModal();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(janelas,
        (QStringList { QStringLiteral("F_ApuracaoICMSCadHistorico"),
            QStringLiteral("F_ApuracaoICMSInserirCadHistorico") }));
    EXPECT_EQ(db().selectValue(
                      QStringLiteral(
                          "SELECT ID_HISTORICO_ICMS || ' ' || VALOR || ' ' || CODIGO_AJUSTE || ' ' || ORIGEM"
                          " || ' ' || OBSERVACAO FROM KORVA_FIS.APURACAO_ICMS_ITEM"
                          " WHERE ID_APURACAO_ICMS = 3 AND ID_HISTORICO_ICMS = 1"))
                  .toString(),
        QStringLiteral("1 25.5 MS000011 M Ajuste digitado"));
    EXPECT_EQ(cadastro.MainTable.rowCount(), 2);
}

TEST_F(AjustesJanelaTest, EditorCompactoDeIPIRecusaCodigoDeOutraCategoria)
{
    TF_ApuracaoICMSCadHistorico cadastro(
        nullptr, QStringLiteral("IPI"), QStringLiteral("Outros Débitos - IPI"), 1, 3, 0);
    int editorVisto = 0;
    ModalShow::Scoped modal([&](QDialog& w) {
        if (&w == &cadastro) {
            cadastro.B_Novo->click();
        } else if (&w == cadastro.editor()) {
            auto& editor = *cadastro.editor();
            if (editorVisto++ == 0) {
                EXPECT_TRUE(editor.compacto());
                EXPECT_FALSE(editor.gbRessarcimento->isVisibleTo(&editor));
                EXPECT_FALSE(editor.edtCodAjuste->isVisibleTo(&editor));
                // Code 3 is an IPI credit: refused on leaving and on saving.
                digita(editor, QStringLiteral("3"), QStringLiteral("10"), QString());
            }
        }
        return int(QDialog::Rejected);
    });
    cadastro.ShowModal();
    QStringList textos;
    for (const auto& m : dialogos->shown)
        textos << m.text;
    EXPECT_TRUE(textos.contains(QStringLiteral("Histórico não cadastrado.")))
        << textos.join(u'|').toStdString();
    EXPECT_EQ(valorDe(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_IPI_ITEM")), 0);

    // A code of the category goes in.
    dialogos->shown.clear();
    editorVisto = 0;
    ModalShow::Scoped modal2([&](QDialog& w) {
        if (&w == &cadastro)
            cadastro.B_Novo->click();
        else if (&w == cadastro.editor())
            digita(
                *cadastro.editor(), QStringLiteral("1"), QStringLiteral("10"), QString(), "editor-ipi.png");
        return int(QDialog::Rejected);
    });
    cadastro.ShowModal();
    EXPECT_EQ(valorDe(QStringLiteral(
                  "SELECT SUM(VALOR) FROM KORVA_FIS.APURACAO_IPI_ITEM WHERE ID_APURACAO_IPI = 3")),
        10);
}

// Typed by keyboard into an ST line: "2500.75" is refused naming the field,
// the focus back on it and nothing written; "1.250" is one thousand two
// hundred and fifty; an own-ICMS code is refused on leaving its field and on
// saving, and nothing is stored until the code fits.
TEST_F(AjustesJanelaTest, ValorNoFormatoDoIdiomaECodigoDaCategoria)
{
    TF_ApuracaoICMSCadHistorico cadastro(
        nullptr, QStringLiteral("ST"), QStringLiteral("Outros Débitos - ICMS ST"), 1, idSt(), 0);
    const auto linhasSt = [&] {
        return db().selectValue(QStringLiteral("SELECT COUNT(*) || ' ' || IFNULL(SUM(VALOR), 0) || ' '"
                                               " || IFNULL(MAX(CODIGO_AJUSTE), '-')"
                                               " FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM"))
            .toString();
    };
    const QString antes = linhasSt();
    QStringList mensagens;
    QString semGravar;
    ModalShow::Scoped modal([&](QDialog& w) {
        if (&w == &cadastro) {
            cadastro.B_Novo->click();
            return int(QDialog::Rejected);
        }
        auto& e = *cadastro.editor();
        digitaValor(e, QStringLiteral("2"), QStringLiteral("2500.75"));
        EXPECT_EQ(QApplication::focusWidget(), e.edt_Valor) << "the focus back on the value";
        EXPECT_TRUE(e.linha().field(QStringLiteral("Valor")).isNull());

        e.edt_Valor->selectAll();
        QTest::keyClicks(e.edt_Valor, QStringLiteral("1.250"));
        e.edtCodAjuste->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), e.edtCodAjuste);
        EXPECT_DOUBLE_EQ(e.linha().field(QStringLiteral("Valor")).asDouble(), 1250);
        EXPECT_EQ(e.edt_Valor->text(), QStringLiteral("1.250,00"));

        QTest::keyClicks(e.edtCodAjuste, QStringLiteral("PR000001"));
        e.memo_Observacao->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), e.edtCodAjuste) << "the focus back on the code";
        salvaFoto(e, "editor-codigo-recusado.png");
        e.B_Grava->click();
        semGravar = linhasSt();
        for (const auto& m : dialogos->shown)
            mensagens << m.text;

        e.edtCodAjuste->selectAll();
        QTest::keyClicks(e.edtCodAjuste, QStringLiteral("PR100001"));
        e.B_Grava->click();
        return int(QDialog::Rejected);
    });
    cadastro.ShowModal();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(mensagens,
        (QStringList { QStringLiteral("\"2500.75\" não é um valor válido para o campo \"Valor\". Digite o número"
                                      " no formato 1.250,50."),
            QStringLiteral("Código Ajuste \"PR000001\": o terceiro caractere deve ser 1 (ICMS ST)."),
            QStringLiteral("Código Ajuste \"PR000001\": o terceiro caractere deve ser 1 (ICMS ST).") }));
    EXPECT_EQ(semGravar, antes);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT VALOR || ' ' || CODIGO_AJUSTE FROM"
                                              " KORVA_FIS.APURACAO_ICMS_ST_ITEM ORDER BY 1 DESC LIMIT 1"))
                  .toString(),
        QStringLiteral("1250.0 PR100001"));
}

// In English the editor reads "1,250.50" and refuses the Portuguese "1.250,50" in English.
TEST_F(AjustesJanelaTest, ValorEmIngles)
{
    TranslationDispatcher idioma;
    idioma.setActiveLanguage(TranslationDispatcher::English);
    TF_ApuracaoICMSCadHistorico cadastro(
        nullptr, QStringLiteral("ICMS"), QStringLiteral("Deduções - ICMS"), 1, 3, 0);
    ModalShow::Scoped modal([&](QDialog& w) {
        if (&w == &cadastro) {
            cadastro.B_Novo->click();
            return int(QDialog::Rejected);
        }
        auto& e = *cadastro.editor();
        digitaValor(e, QStringLiteral("6"), QStringLiteral("1.250,50"));
        EXPECT_TRUE(e.linha().field(QStringLiteral("Valor")).isNull());
        e.edt_Valor->selectAll();
        QTest::keyClicks(e.edt_Valor, QStringLiteral("1,250.50"));
        e.edtCodAjuste->setFocus();
        QTest::keyClicks(e.edtCodAjuste, QStringLiteral("MS040001"));
        e.edt_Codigo->setFocus();
        EXPECT_EQ(e.edt_Valor->text(), QStringLiteral("1,250.50"));
        e.B_Grava->click();
        return int(QDialog::Rejected);
    });
    cadastro.ShowModal();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_EQ(dialogos->shown.size(), 1) << dialogos->texts_shown().join(u'|').toStdString();
    EXPECT_EQ(dialogos->shown.first().text,
        QStringLiteral("\"1.250,50\" is not a valid value for the field \"Valor\". Type the number in the format "
                       "1,250.50."));
    EXPECT_EQ(valorDe(QStringLiteral("SELECT VALOR FROM KORVA_FIS.APURACAO_ICMS_ITEM"
                                     " WHERE ID_APURACAO_ICMS = 3 AND CODIGO_AJUSTE = 'MS040001'")),
        1250.5);
}

// A document of the line of 100,00: items of 60 and 50 are refused with the
// sum message and the second value is not kept; 60 and 40 are stored.
TEST_F(AjustesJanelaTest, DocumentoComItensAteOValorDaLinha)
{
    TF_ApuracaoICMSCadHistorico cadastro(
        nullptr, QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 1, 3, 0);
    QString recusaSegundo;
    ModalShow::Scoped modal([&](QDialog& w) {
        if (&w == &cadastro) {
            cadastro.B_Altera->click(); // line 4001, 100,00
        } else if (&w == cadastro.editor()) {
            cadastro.editor()->show();
            cadastro.editor()->B_AddDoc->click();
            cadastro.editor()->reject();
        } else if (auto* d = qobject_cast<TF_ApuracaoICMSInserirDocumentos*>(&w)) {
            kdb::Dataset& doc = cadastro.editor()->Q_Documentos;
            doc.setField(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("1234"));
            doc.setField(QStringLiteral("MODELO"), 4201);
            doc.setField(QStringLiteral("ID_ENTIDADE_EMITENTE"), 9001);
            d->Grava();
            d->Altera();
            const double idDoc = doc.field(QStringLiteral("ID_HISTORICO_ICMS_DOC")).asDouble();
            AnexosLinhaAjuste::novoItem(d->Q_Itens, idDoc, 4201);
            AnexosLinhaAjuste::novoItem(d->Q_Itens, idDoc, 4202);
            const auto digitaValor = [&](int linha, double v) {
                d->Q_Itens.moveTo(linha);
                d->Q_Itens.setField(QStringLiteral("VALOR_AJUSTE"), v);
                try {
                    d->Q_Itens.post();
                    return true;
                } catch (const dialogs::SilentAbort&) {
                    return false;
                }
            };
            EXPECT_TRUE(digitaValor(0, 60));
            EXPECT_FALSE(digitaValor(1, 50));
            recusaSegundo = dialogos->shown.isEmpty() ? QString() : dialogos->shown.last().text;
            EXPECT_TRUE(d->Q_Itens.field(QStringLiteral("VALOR_AJUSTE")).isNull());
            EXPECT_TRUE(digitaValor(1, 40));
            d->B_Grava->click();
        }
        return int(QDialog::Rejected);
    });
    cadastro.ShowModal();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(recusaSegundo,
        QStringLiteral("A Soma dos Itens (R$110) Não pode ser maior do que o Valor do Ajuste (R$100)"));
    EXPECT_EQ(db().selectValue(
                      QStringLiteral("SELECT group_concat(VALOR_AJUSTE, '+') FROM (SELECT VALOR_AJUSTE FROM"
                                     " KORVA_FIS.HISTORICO_ICMS_DOC_ITENS ORDER BY ID_DOC_ITEM)"))
                  .toString(),
        QStringLiteral("60.0+40.0"));
    EXPECT_EQ(db().selectValue(
                      QStringLiteral("SELECT NUMERO_DOCUMENTO || ' ' || TIPO || ' ' || ID_APURACAO_ICMS_ITEM"
                                     " FROM KORVA_FIS.HISTORICO_ICMS_DOC"))
                  .toString(),
        QStringLiteral("1234 E 4001"));
}

// February is closed: new, change and delete each end in the closed message.
TEST_F(AjustesJanelaTest, ApuracaoFechadaRecusaTodaEdicao)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS,"
        " ID_HISTORICO_ICMS, VALOR, ORIGEM) VALUES (8001, 2, 2, 15, 'M')"));
    TF_ApuracaoICMSCadHistorico cadastro(
        nullptr, QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 1, 2, 0);
    QStringList janelas;
    ModalShow::Scoped modal([&](QDialog& w) {
        janelas << w.objectName();
        if (&w == &cadastro) {
            EXPECT_EQ(cadastro.MainTable.rowCount(), 1);
            for (QToolButton* b : { cadastro.B_Novo, cadastro.B_Altera, cadastro.B_Exclui })
                b->click();
        }
        return int(QDialog::Rejected);
    });
    cadastro.ShowModal();
    EXPECT_EQ(janelas, QStringList { QStringLiteral("F_ApuracaoICMSCadHistorico") });
    ASSERT_EQ(dialogos->shown.size(), 3);
    for (const auto& m : dialogos->shown)
        EXPECT_EQ(m.text, QStringLiteral("Apuração já está fechada."));
    EXPECT_EQ(valorDe(QStringLiteral(
                  "SELECT VALOR FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS_ITEM = 8001")),
        15);
    // The line and February's CIAP credit, as they were.
    EXPECT_EQ(valorDe(QStringLiteral(
                  "SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = 2")),
        2);
}

// The detail window's ST link opens the state's lines; the panel shows the new figure.
TEST_F(AjustesJanelaTest, LinkDaJanelaDeDetalheAbreOEstado)
{
    TF_ApuracaoIcmsIPI lista;
    lista.show();
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));
    TF_ApuracaoIcmsIPIDetalhe* detalhe = lista.F_ApuracaoIcmsIPIDetalhe;
    detalhe->MainTable = &lista.MainTable;
    detalhe->Altera();
    detalhe->show();
    detalhe->CarregaTela();
    detalhe->fechamento->TabSheet4Show();
    ASSERT_EQ(detalhe->Q_ResumoIcmsST.rowCount(), 1);
    const double st = idSt();
    // Every link of the table stands on the page.
    for (const LinkDetalhes& l : linksDetalhes(LinkDetalhes::Janela::Detalhe))
        EXPECT_NE(detalhe->fechamento->findChild<QPushButton*>(l.nomeBotao()), nullptr) << l.detalhe;
    auto* link
        = detalhe->fechamento->findChild<QPushButton*>(QStringLiteral("lnkDetalhesST_OUTROS_DEBITOS_ICMS"));
    ASSERT_NE(link, nullptr);
    QString titulo;
    double idAberto = 0;
    ModalShow::Scoped modal([&](QDialog& w) {
        if (auto* c = qobject_cast<TF_ApuracaoICMSCadHistorico*>(&w)) {
            titulo = c->windowTitle();
            idAberto = c->vIdApuracao;
            c->B_Novo->click();
        } else if (auto* e = qobject_cast<TF_ApuracaoICMSInserirCadHistorico*>(&w)) {
            digita(*e, QStringLiteral("2"), QStringLiteral("44"), QStringLiteral("PR100001"));
        }
        return int(QDialog::Rejected);
    });
    link->click();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(titulo, QStringLiteral("Detalhes Outros Débitos - ICMS ST"));
    EXPECT_EQ(idAberto, st);
    EXPECT_DOUBLE_EQ(detalhe->Q_ResumoIcmsST.field(QStringLiteral("OUTROS_DEBITOS_ICMS")).asDouble(), 44);
    EXPECT_DOUBLE_EQ(
        detalhe->Q_ResumoIcmsST.field(QStringLiteral("IMPOSTO_RECOLHER_ICMS")).asDouble(), 1188 + 44);
    detalhe->hide();
}

} // namespace
