#include "TF_ExportarDIEFDetImpostosDevidos.h"

#include "AnexoIIIDIEF.h"

#include <framework/windows/TF_PesquisaGlobal5.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/FieldBinder.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace {

QLineEdit* edit(const char* nome, QWidget* pai, bool somenteLeitura = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

qint64 codigoOuZero(const QVariant& v)
{
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace

TF_ExportarDIEFDetImpostosDevidos::TF_ExportarDIEFDetImpostosDevidos(QWidget* AOwner, kdb::Dataset& anexo)
    : TF_DetailGrid5(AOwner)
    , anexo_(anexo)
{
    setObjectName(QStringLiteral("F_ExportarDIEFDetImpostosDevidos"));
    setWindowTitle(QStringLiteral("Detalhes Impostos Devidos no Mês Referência"));
    resize(560, 240);
    auto* f = new QFormLayout(ClientArea);
    dbeReferencia = edit("dbeReferencia", ClientArea, true);
    dbeReceita = edit("dbeReceita", ClientArea);
    btnBuscaReceita = new QToolButton(ClientArea);
    btnBuscaReceita->setObjectName(QStringLiteral("btnBuscaReceita"));
    btnBuscaReceita->setText(QStringLiteral("..."));
    dbeDescricao = edit("dbeDescricao", ClientArea, true);
    dbeValor = edit("dbeValor", ClientArea);
    dbeRessarcimento = edit("dbeRessarcimento", ClientArea);
    dbeTotal = edit("dbeTotal", ClientArea, true);
    auto* receita = new QHBoxLayout;
    receita->addWidget(dbeReceita);
    receita->addWidget(btnBuscaReceita);
    receita->addWidget(dbeDescricao, 1);
    f->addRow(QStringLiteral("Referência"), dbeReferencia);
    f->addRow(QStringLiteral("Receita"), receita);
    f->addRow(QStringLiteral("Valor"), dbeValor);
    f->addRow(QStringLiteral("Ressarcimento"), dbeRessarcimento);
    f->addRow(QStringLiteral("Total"), dbeTotal);

    binder_ = new widgets::FieldBinder(&anexo_, this);
    binder_->bind(dbeReferencia, QStringLiteral("REFERENCIA"));
    binder_->bind(dbeReceita, QStringLiteral("CODIGO"));
    binder_->bind(dbeDescricao, QStringLiteral("DESCRICAO"));
    binder_->bindNumber(dbeValor, QStringLiteral("VALOR"), QStringLiteral("#,0.00"), QStringLiteral("Valor"), false);
    binder_->bindNumber(dbeRessarcimento, QStringLiteral("RESSARCIMENTO"), QStringLiteral("#,0.00"),
        QStringLiteral("Ressarcimento"), false);
    binder_->bindNumber(dbeTotal, QStringLiteral("VALOR_TOTAL"), QStringLiteral("#,0.00"), QStringLiteral("Total"));
    binder_->setOnExit(dbeReceita, [this](QWidget*) { dbeReceitaExit(); });
    binder_->setOnExit(dbeValor, [this](QWidget*) { CalculaValorTotal(); });
    binder_->setOnExit(dbeRessarcimento, [this](QWidget*) {
        // A reimbursement above the value is refused where it was typed.
        if (const auto recusa = dief::AnexoIIIDIEF::recusaRessarcimento(anexo_)) {
            dialogs::information(*recusa, this);
            dbeRessarcimento->setFocus();
            dbeRessarcimento->selectAll();
            dialogs::abortSilently();
        }
        CalculaValorTotal();
    });
    dialogs::connectGuarded(
        btnBuscaReceita, &QToolButton::clicked, this, [this](bool) { btnBuscaReceitaClick(); });
    connect(&anexo_, &kdb::Dataset::rowChanged, binder_, [this](int) { binder_->refresh(); });
    connect(&anexo_, &kdb::Dataset::currentChanged, binder_, [this](int) { binder_->refresh(); });
    connect(&anexo_, &kdb::Dataset::stateChanged, binder_, [this] { binder_->refresh(); });
    FirstTabField = dbeReceita;
}

void TF_ExportarDIEFDetImpostosDevidos::btnBuscaReceitaClick()
{
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* janela = F_PesquisaGlobal5;
    if (!janela) {
        propria = std::make_unique<TF_PesquisaGlobal5>(this);
        janela = propria.get();
    }
    const QVariant codigo = janela->Open(dief::AnexoIIIDIEF::sqlReceitas(), 1, 2, 3, pgWordSearch);
    if (codigo.isNull()) {
        dief::AnexoIIIDIEF::limpaReceita(anexo_);
        return;
    }
    anexo_.setField(QStringLiteral("CODIGO"), codigo);
    ValidaCodigoReceita();
}

void TF_ExportarDIEFDetImpostosDevidos::dbeReceitaExit()
{
    if (dbeReceita->text().trimmed().isEmpty()) {
        dief::AnexoIIIDIEF::limpaReceita(anexo_);
        return;
    }
    if (codigoOuZero(anexo_.field(QStringLiteral("CODIGO")).value)
        != codigoOuZero(anexo_.oldValue(QStringLiteral("CODIGO"))))
        ValidaCodigoReceita();
}

void TF_ExportarDIEFDetImpostosDevidos::CalculaValorTotal()
{
    dief::AnexoIIIDIEF::calculaValorTotal(anexo_);
}

void TF_ExportarDIEFDetImpostosDevidos::ValidaCodigoReceita()
{
    if (const auto recusa = dief::AnexoIIIDIEF::validaCodigoReceita(anexo_)) {
        dialogs::information(*recusa, this);
        dbeReceita->setFocus();
        dialogs::abortSilently();
    }
}

void TF_ExportarDIEFDetImpostosDevidos::B_GravaClick()
{
    ExecutaOnExit();
    if (dbeReceita->text().trimmed().isEmpty()) {
        dialogs::information(QStringLiteral("Informe o Campo Receita! "), this);
        dbeReceita->setFocus();
        dialogs::abortSilently();
    }
    TF_DetailGrid5::B_GravaClick();
}
