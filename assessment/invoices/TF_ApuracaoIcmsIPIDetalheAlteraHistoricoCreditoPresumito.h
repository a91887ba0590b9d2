#pragma once
// The change window of the marked items' presumed-credit codes
// (F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito, "Alterar itens
// selecionados para"): a record window without a MainTable whose "&Grava"
// writes the three fields into every item listed under key 99
// (CreditoPresumidoNotas::atualizaSelecionados) and closes; "&Sair" writes
// nothing.
#include <framework/windows/TF_DetailGrid5.h>

class QLabel;
class QLineEdit;
class QPushButton;

class TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito(QWidget* parent = nullptr);
    ~TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito() override;

    QLineEdit* Edt_CodigoAjuste = nullptr;
    QLineEdit* Edt_CodigoAjusteApuracao = nullptr;
    QLineEdit* Edt_Historico = nullptr;
    QPushButton* Spb_Historico = nullptr;
    QLabel* Lbl_Historico = nullptr;
    // "S" for exit items, anything else for entry items.
    QString V_TipoNota;

    void B_GravaClick() override;
    void Spb_HistoricoClick();
    void Edt_HistoricoExit();
    void Edt_HistoricoKeyDown(int key);
    void AtualizaCreditoPresumidoItens(const QString& tipoNota);

protected:
    void FormShow() override;
    void FormClose(bool& CanClose) override;
};
