/*
 * Asks for book number, first sheet, print date and the books wanted, then prints or previews
 * them. Both buttons end in Imprimir_Relatorio(), which gathers the fields with pedido(), has
 * ImpressaoLivro check them and build the books, and sends the result to the printer or to preview
 * windows. The period, company and assessment id must have been set by the caller beforehand, as
 * they go into the build unchecked here.
 */
#include "TF_Apuracao_icms_ipi.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/print/PrinterDialog.h>
#include <framework/print/TF_Preview.h>
#include <framework/print/TNumEdit.h>
#include <framework/routines/DatabaseRoutines.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <report/ReportRenderer.h>
#include <widgets/DateEditor.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>

TF_Apuracao_icms_ipi* F_Apuracao_icms_ipi = nullptr;

TF_Apuracao_icms_ipi::TF_Apuracao_icms_ipi(QWidget* parent)
    : TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("F_Apuracao_icms_ipi"));
    setWindowTitle(QStringLiteral("Apuração ICMS/IPI"));
    resize(420, 260);
    auto* raiz = new QVBoxLayout(ClientArea);
    auto* f = new QFormLayout;
    NumLivro = new TNumEdit(ClientArea);
    NumLivro->setObjectName(QStringLiteral("NumLivro"));
    NumLivro->setDecimals(0);
    NumFolha = new TNumEdit(ClientArea);
    NumFolha->setObjectName(QStringLiteral("NumFolha"));
    NumFolha->setDecimals(0);
    dtedtImpressao = new widgets::DateEditor(ClientArea);
    dtedtImpressao->setObjectName(QStringLiteral("dtedtImpressao"));
    f->addRow(QStringLiteral("Livro"), NumLivro);
    f->addRow(QStringLiteral("Folha Inicial"), NumFolha);
    f->addRow(QStringLiteral("Data Impressão"), dtedtImpressao);
    raiz->addLayout(f);
    auto* grupo = new QGroupBox(QStringLiteral("Imprimir"), ClientArea);
    auto* gl = new QHBoxLayout(grupo);
    const auto caixa = [grupo, gl](const QString& nome, const QString& texto) {
        auto* c = new QCheckBox(texto, grupo);
        c->setObjectName(nome);
        gl->addWidget(c);
        return c;
    };
    // The boxes start unticked, the default of QCheckBox, so the user has to choose at least one
    // book to get any.
    chkICMS = caixa(QStringLiteral("chkICMS"), QStringLiteral("ICMS"));
    chkIPI = caixa(QStringLiteral("chkIPI"), QStringLiteral("IPI"));
    chkST = caixa(QStringLiteral("chkST"), QStringLiteral("ICMS ST"));
    chkDifal = caixa(QStringLiteral("chkDifal"), QStringLiteral("DIFAL"));
    raiz->addWidget(grupo);
    raiz->addStretch(1);

    // FormCreate: fields cleared, today's date.
    NumLivro->clear();
    NumFolha->clear();
    dtedtImpressao->setDate(QDate::currentDate());
    F_Apuracao_icms_ipi = this;
}

TF_Apuracao_icms_ipi::~TF_Apuracao_icms_ipi()
{
    // A later window may have taken over the global pointer; only the window it still points to
    // may clear it.
    if (F_Apuracao_icms_ipi == this)
        F_Apuracao_icms_ipi = nullptr;
}

void TF_Apuracao_icms_ipi::FormShow()
{
    TF_Print_Form5::FormShow();
    NumLivro->setFocus();
}

ImpressaoLivro::Pedido TF_Apuracao_icms_ipi::pedido() const
{
    ImpressaoLivro::Pedido p;
    // A blank field becomes an invalid QVariant and not 0, so that the check can tell "not filled
    // in" from a typed zero.
    p.livro = NumLivro->text().trimmed().isEmpty() ? QVariant() : QVariant(NumLivro->Value());
    p.folha = NumFolha->text().trimmed().isEmpty() ? QVariant() : QVariant(NumFolha->Value());
    p.dataImpressao = dtedtImpressao->text();
    p.icms = chkICMS->isChecked();
    p.ipi = chkIPI->isChecked();
    p.st = chkST->isChecked();
    p.difal = chkDifal->isChecked();
    return p;
}

void TF_Apuracao_icms_ipi::dtedtImpressaoExit()
{
    const QString t = dtedtImpressao->text();
    // An empty date is accepted on leaving the field: with the slashes removed, an unfilled mask
    // is only blanks. Anything else must be a real calendar date, so 31 February is refused.
    if (QString(t).remove(u'/').trimmed().isEmpty())
        return;
    if (!QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        dialogs::information(QStringLiteral("Data inválida."), this);
        dtedtImpressao->setFocus();
        dialogs::abortSilently();
    }
}

void TF_Apuracao_icms_ipi::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    Imprimir_Relatorio(false);
}

void TF_Apuracao_icms_ipi::B_ImprimeClick(QObject* Sender)
{
    TF_Print_Form5::B_ImprimeClick(Sender);
    Imprimir_Relatorio(true);
}

void TF_Apuracao_icms_ipi::Imprimir_Relatorio(bool imprime)
{
    const ImpressaoLivro::Pedido p = pedido();
    if (const auto recusa = ImpressaoLivro::valida(p)) {
        using C = ImpressaoLivro::Recusa::Campo;
        if (recusa->advertencia)
            dialogs::provider().message(this, dialogs::Icon::Information,
                QStringLiteral(".:: Advertência ::."), recusa->mensagem, dialogs::Ok, dialogs::Ok);
        else
            dialogs::information(recusa->mensagem, this);
        // Puts the cursor in the field that was refused; a refusal that names none of the first
        // three lands on the first check box.
        QWidget* foco = recusa->campo == C::Livro ? static_cast<QWidget*>(NumLivro)
            : recusa->campo == C::Folha           ? static_cast<QWidget*>(NumFolha)
            : recusa->campo == C::Data            ? static_cast<QWidget*>(dtedtImpressao)
                                                  : static_cast<QWidget*>(chkICMS);
        foco->setFocus();
        // No return follows, so the code below is skipped only because this call itself leaves the
        // function. The same holds for the empty result further down.
        dialogs::abortSilently();
    }
    const auto [paginasPorLivro, paginaInicial] = ImpressaoLivro::configuracao(Data_Base());
    livros_ = ImpressaoLivro::monta(Data_Base(), p, FDataInicial, FDataFinal, FCodigoEmpresa, FCodigoApuracao,
        QDateTime::currentDateTime(), paginasPorLivro, paginaInicial);
    if (livros_.empty()) {
        dialogs::provider().message(this, dialogs::Icon::Information, QStringLiteral(".:: Informação ::."),
            ImpressaoLivro::textoNenhumRegistro(), dialogs::Ok, dialogs::Ok);
        NumLivro->setFocus();
        dialogs::abortSilently();
    }
    if (imprime) {
        // The books are already built at this point; declining the dialog just ends the call
        // without a message.
        if (!PrinterDialog::ask(printer(), this, 1, 9999))
            return;
        // One job: a printer to file gets every book in one file.
        kreport::ReportRenderer todos(*livros_.front().paginas);
        for (std::size_t i = 1; i < livros_.size(); ++i)
            todos.append(*livros_[i].paginas);
        todos.print(printer());
        return;
    }
    // Unlike printing, the preview keeps the books apart, with one window and one title for each.
    for (const ImpressaoLivro::Livro& l : livros_) {
        TF_Preview preview(this);
        preview.setWindowTitle(QStringLiteral("Visualização - ") + LivroApuracao::titulo(l.livro));
        preview.Execute(l.paginas);
    }
}
