/*
 * Edits the three presumed-credit codes once and writes them into every marked item. The caller
 * builds the window, sets V_TipoNota and shows it, having already stored the marked ids. The
 * history is checked when its editor loses focus, after a lookup and again on saving. Saving tests
 * which fields are filled, checks the history, writes, and only then closes; each refusal warns,
 * puts the focus on the field concerned and ends the action before the write.
 */
#include "TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito.h"

#include "CreditoPresumidoNotas.h"
#include "HistoricoCreditoPresumido.h"

#include <assessment/controls/Controles.h>

#include <framework/database/TDataModule_Library.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// F3 in the history editor, and leaving it.
class TeclasHistorico : public QObject {
public:
    // The window is the parent, so it deletes the filter and janela_ stays valid for the filter's
    // whole life.
    explicit TeclasHistorico(TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito* janela)
        : QObject(janela)
        , janela_(janela)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The key is consumed here so the editor does not handle it too. The guard is needed
        // because an exception must not travel through Qt's event dispatch.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            dialogs::guarded([&] { janela_->Edt_HistoricoKeyDown(Qt::Key_F3); });
            return true;
        }
        // Focus loss is passed on after the check, since the line edit needs the event for its own
        // cursor and selection state.
        if (event->type() == QEvent::FocusOut)
            dialogs::guarded([&] { janela_->Edt_HistoricoExit(); });
        return QObject::eventFilter(watched, event);
    }

private:
    TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito* janela_;
};

} // namespace

TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito(
    QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito"));
    setWindowTitle(QStringLiteral("Alterar itens selecionados para"));
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    // The caller sets the type after construction, so a value given any earlier would be lost
    // here.
    V_TipoNota.clear();
    auto* f = new QFormLayout(ClientArea);
    Edt_CodigoAjuste = controles::editor(QStringLiteral("Edt_CodigoAjuste"), ClientArea, 120);
    Edt_CodigoAjuste->setMaxLength(10);
    Edt_CodigoAjusteApuracao = controles::editor(QStringLiteral("Edt_CodigoAjusteApuracao"), ClientArea, 120);
    Edt_CodigoAjusteApuracao->setMaxLength(10);
    Edt_Historico = controles::editor(QStringLiteral("Edt_Historico"), ClientArea, 80);
    Spb_Historico = controles::botaoPesquisa(QStringLiteral("Spb_Historico"), ClientArea);
    Lbl_Historico = controles::nomeado(new QLabel(ClientArea), QStringLiteral("Lbl_Historico"));
    Lbl_Historico->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    Lbl_Historico->setMinimumWidth(260);
    f->addRow(QStringLiteral("Código Ajuste Doc. Fiscal"), Edt_CodigoAjuste);
    f->addRow(QStringLiteral("Código Ajuste Apuração ICMS"), Edt_CodigoAjusteApuracao);
    f->addRow(QStringLiteral("Histórico"), controles::linhaHorizontal(ClientArea, {Edt_Historico, Spb_Historico, Lbl_Historico}));
    Edt_Historico->installEventFilter(new TeclasHistorico(this));
    dialogs::connectGuarded(Spb_Historico, &QPushButton::clicked, this, [this](bool) { Spb_HistoricoClick(); });
    resize(560, 200);
}

TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::~TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito() =
    default;

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::FormShow()
{
    TF_DetailGrid5::FormShow();
    if (Edt_CodigoAjuste->isEnabled())
        Edt_CodigoAjuste->setFocus();
    Edt_CodigoAjuste->clear();
    Edt_Historico->clear();
    Lbl_Historico->clear();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::FormClose(bool& CanClose)
{
    // Emptied on closing, so a type never carries over from one showing to the next.
    V_TipoNota.clear();
    TF_DetailGrid5::FormClose(CanClose);
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::Spb_HistoricoClick()
{
    Edt_Historico->setFocus();
    const QVariant id = HistoricoCreditoPresumido::pesquisa(this, 1);
    // Leaving the lookup without a choice keeps the typed code and its description as they were.
    if (id.isNull())
        return;
    Edt_Historico->setText(id.toString());
    Edt_Historico->setFocus();
    // Setting the text does not move the focus, so the check that fills in the description is
    // called directly.
    Edt_HistoricoExit();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::Edt_HistoricoKeyDown(int key)
{
    if (key == Qt::Key_F3)
        Spb_Historico->click();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::Edt_HistoricoExit()
{
    const QString texto = Edt_Historico->text().trimmed();
    // An empty history is valid: the description goes and no warning appears, which lets the save
    // clear the field.
    if (texto.isEmpty()) {
        Lbl_Historico->clear();
        return;
    }
    const HistoricoCreditoPresumido::Resultado r = HistoricoCreditoPresumido::le(Data_Base(), texto);
    if (!r.encontrado) {
        dialogs::warning(HistoricoCreditoPresumido::mensagemInvalido(Edt_Historico->text()), this);
        Lbl_Historico->clear();
        Edt_Historico->setFocus();
        // Ends the calling action too: when the save asked for this check, nothing is written.
        dialogs::abortSilently();
    }
    Lbl_Historico->setText(r.descricao);
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::B_GravaClick()
{
    // Blanks count as not filled, in line with the write, which stores Null for a text that is
    // empty once trimmed.
    const bool c = !Edt_CodigoAjuste->text().trimmed().isEmpty();
    const bool a = !Edt_CodigoAjusteApuracao->text().trimmed().isEmpty();
    const bool h = !Edt_Historico->text().trimmed().isEmpty();
    if (!c && !a && !h && !dialogs::confirm(QString::fromUtf8(CreditoPresumidoNotas::kLimparTudo), this))
        dialogs::abortSilently();
    // With only the document code filled the save goes on, and the other two fields become Null in
    // every marked item. With both codes filled and no history it stops and focuses the history.
    const CreditoPresumidoNotas::Falta falta = CreditoPresumidoNotas::faltaNaGravacao(c, a, h);
    if (falta != CreditoPresumidoNotas::Falta::Nenhuma) {
        dialogs::warning(CreditoPresumidoNotas::mensagem(falta), this);
        switch (falta) {
        case CreditoPresumidoNotas::Falta::CodigoAjuste:
            Edt_CodigoAjuste->setFocus();
            break;
        case CreditoPresumidoNotas::Falta::CodigoAjusteApuracao:
            Edt_CodigoAjusteApuracao->setFocus();
            break;
        default:
            Edt_Historico->setFocus();
            break;
        }
        dialogs::abortSilently();
    }
    // A save started from the keyboard may never take the focus out of the editor, so the history
    // is checked here once more.
    Edt_HistoricoExit();
    // Must come before close(): closing empties V_TipoNota, and an empty type would be taken for
    // entry items.
    AtualizaCreditoPresumidoItens(V_TipoNota);
    close();
}

void TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito::AtualizaCreditoPresumidoItens(const QString& tipoNota)
{
    // The history comes before the assessment code here, unlike in atualizaItem(). All three are
    // strings, so a swap would compile unnoticed.
    CreditoPresumidoNotas::atualizaSelecionados(Data_Base(), tipoNota == QLatin1String("S"), Edt_CodigoAjuste->text(),
                                                Edt_Historico->text(), Edt_CodigoAjusteApuracao->text());
}
