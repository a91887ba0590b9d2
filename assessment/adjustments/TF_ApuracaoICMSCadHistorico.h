#pragma once
// The category window: the adjustment lines of one category of one tax and
// one parent row, read-only in its grid, with new, change and delete through
// the line editor. The work is LinhasAjuste's; the window binds and asks.
#include "LinhasAjuste.h"

#include <framework/windows/TF_EntryGrid5.h>

class TF_ApuracaoICMSInserirCadHistorico;

namespace widgets {
class DbGrid;
}

class TF_ApuracaoICMSCadHistorico : public TF_EntryGrid5 {
    Q_OBJECT
public:
    // Throws FrameworkError (no window is left) for an empty type or caption,
    // a company or id not above 0, or a type outside the list.
    TF_ApuracaoICMSCadHistorico(QWidget* AOwner, const QString& Tipo, const QString& Detalhe,
        double CodigoEmpresa, double IdApuracao, int Parcial);
    ~TF_ApuracaoICMSCadHistorico() override;

    widgets::DbGrid* dbgrid_Pricipal = nullptr;
    QString vDetalhe;
    double vCodigoEmpresa = 0;
    double vIdApuracao = 0;
    QString vTipo;
    int vParcial = 0;

    TF_ApuracaoICMSInserirCadHistorico* editor() const { return editor_; }
    const LinhasAjuste& linhas() const { return linhas_; }

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void dbgrid_PricipalDblClick();
    void AtualizaBotoesHistorico();

protected:
    void MainTableAfterOpen() override;
    void FormShow() override;

private:
    bool temLinha() const;
    // The closed message and a silent abort when the assessment is closed.
    void exigeAberta();

    LinhasAjuste linhas_;
    TF_ApuracaoICMSInserirCadHistorico* editor_ = nullptr;
};

// The category window while it is shown.
extern TF_ApuracaoICMSCadHistorico* F_ApuracaoICMSCadHistorico;
