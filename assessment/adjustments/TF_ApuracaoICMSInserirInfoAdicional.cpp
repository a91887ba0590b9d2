/*
 * Edits one row of the editor's Q_Adicional through controls bound to its columns. The window
 * keeps no data of its own: the constructor binds the controls and hooks the dataset's new-record
 * event, and saving checks the dataset's values before it stores anything. The editor must outlive
 * the window, because the destructor still reaches into its dataset.
 */
#include "TF_ApuracaoICMSInserirInfoAdicional.h"

#include "AnexosLinhaAjuste.h"
#include "TF_ApuracaoICMSInserirCadHistorico.h"

#include <assessment/controls/Controles.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/FieldBinder.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

TF_ApuracaoICMSInserirInfoAdicional* F_ApuracaoICMSInserirInfoAdicional = nullptr;

TF_ApuracaoICMSInserirInfoAdicional::TF_ApuracaoICMSInserirInfoAdicional(
    TF_ApuracaoICMSInserirCadHistorico* AOwner)
    : TF_DetailGrid5(AOwner)
    , editor_(AOwner)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirInfoAdicional"));
    setWindowTitle(QStringLiteral("Detalhes Informações Adicionais"));
    F_ApuracaoICMSInserirInfoAdicional = this;
    resize(560, 380);
    auto* f = new QFormLayout(ClientArea);
    DBEDocArrecadacao = controles::editor(QStringLiteral("DBEDocArrecadacao"), ClientArea);
    RxDBCOrigem = controles::nomeado(new QComboBox(ClientArea), QStringLiteral("RxDBCOrigem"));
    // Each entry carries its code as item data because position and code differ: "9 - Outros" sits
    // at index 3.
    RxDBCOrigem->addItem(QStringLiteral("0 - Sefaz"), QStringLiteral("0"));
    RxDBCOrigem->addItem(QStringLiteral("1 - Justiça Federal"), QStringLiteral("1"));
    RxDBCOrigem->addItem(QStringLiteral("2 - Justiça Estadual"), QStringLiteral("2"));
    RxDBCOrigem->addItem(QStringLiteral("9 - Outros"), QStringLiteral("9"));
    DBENumeroProcesso = controles::editor(QStringLiteral("DBENumeroProcesso"), ClientArea);
    DBMDesc = controles::nomeado(new QPlainTextEdit(ClientArea), QStringLiteral("DBMDesc"));
    DBMDesc->setToolTip(QStringLiteral("Descrição resumida do processo que embasou o lançamento"));
    DBMComplementar = controles::nomeado(new QPlainTextEdit(ClientArea), QStringLiteral("DBMComplementar"));
    f->addRow(QStringLiteral("Documento Arrecadação"), DBEDocArrecadacao);
    f->addRow(QStringLiteral("Número Processo"), DBENumeroProcesso);
    f->addRow(QStringLiteral("Origem Processo"), RxDBCOrigem);
    f->addRow(QStringLiteral("Descrição"), DBMDesc);
    f->addRow(QStringLiteral("Descrição Complementar"), DBMComplementar);
    binder_ = new widgets::FieldBinder(&editor_->Q_Adicional, this);
    binder_->bind(DBEDocArrecadacao, QStringLiteral("DOCUMENTO_ARRECADACAO"));
    binder_->bind(RxDBCOrigem, QStringLiteral("ORIGEM_PROCESSO"));
    binder_->bind(DBENumeroProcesso, QStringLiteral("NUMERO_PROCESSO"));
    binder_->bind(DBMDesc, QStringLiteral("DESCRICAO"));
    binder_->bind(DBMComplementar, QStringLiteral("DESCRICAO_COMPLEMENTAR"));
    FirstTabField = DBEDocArrecadacao;
    // The handler asks for the line's id when a row is created, not when the window is built, so
    // it gets the id in force at that moment.
    editor_->Q_Adicional.onNewRecord
        = [this](kdb::Dataset& ds) { AnexosLinhaAjuste::novoAdicional(ds, editor_->idLinha()); };
}

TF_ApuracaoICMSInserirInfoAdicional::~TF_ApuracaoICMSInserirInfoAdicional()
{
    // The handler captures this window but sits in the editor's dataset; left in place, the next
    // new row would call into a destroyed object.
    editor_->Q_Adicional.onNewRecord = nullptr;
    // A window built later has already put itself in the global, and its pointer must survive this
    // destructor.
    if (F_ApuracaoICMSInserirInfoAdicional == this)
        F_ApuracaoICMSInserirInfoAdicional = nullptr;
}

void TF_ApuracaoICMSInserirInfoAdicional::B_GravaClick()
{
    // Comes before the check, which reads the dataset's fields and not the text of the controls.
    TiraFoco();
    kdb::Dataset& ds = editor_->Q_Adicional;
    const auto recusa
        = AnexosLinhaAjuste::recusaAdicional(ds.field(QStringLiteral("DOCUMENTO_ARRECADACAO")).value,
            ds.field(QStringLiteral("NUMERO_PROCESSO")).value, ds.field(QStringLiteral("DESCRICAO")).value);
    if (recusa) {
        dialogs::warning(*recusa, this);
        // The focus depends on the wording of the message: the match is case-sensitive and needs
        // the accents, so rewording the refusal can stop the jump to the description.
        if (recusa->contains(QStringLiteral("descrição")))
            DBMDesc->setFocus();
        // Nothing below may run after a refusal, or the line would be stored for a row that was
        // turned down.
        dialogs::abortSilently();
    }
    // The line is stored before its information.
    editor_->GravaLinhaAntes();
    TF_DetailGrid5::B_GravaClick();
}
