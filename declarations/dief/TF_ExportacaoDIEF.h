#pragma once
// The DIEF export window of one closed assessment: the header (type of
// declaration, taxation, contributor type, change of municipality, the
// responsible accountant), the previous year's balances (February only),
// the annex III rows through their row editor and the assessment's summary;
// "&Gerar Arquivo" runs ExportacaoDIEF with the header as shown.
//
// Everything the window reads comes from the one assessment it was made
// for (company, id, period, path), never from other windows.
#include "CabecalhoDIEF.h"
#include "ExportacaoDIEF.h"

#include <framework/print/TF_Print_Form5.h>

#include <db/Dataset.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace widgets {
class DbGrid;
}

class TF_ExportacaoDIEF : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoDIEF(QWidget* AOwner, const dief::ParametrosDIEF& parametros);

    // Generates the file; refusals end silently after their message, errors
    // pass on to the button's guard.
    void B_VisualizaClick(QObject* Sender) override;
    // The last generation finished its file.
    bool concluido() const { return concluido_; }

    // The header buffer as the controls show it (AtualizaDIEF stores it).
    dief::CabecalhoDIEF cabecalho() const;
    void SetaValoresDefault();

    void btnIncluirAnexoIIIClick();
    void btnAlteraAnexoIIIClick();
    void btnExcluirAnexoIIIClick();
    void cbxGeraDadosClick();
    void pgcImpostosChange();

    dief::ParametrosDIEF v_Parametros;

    QComboBox* cbxTipoDeclaracao = nullptr;
    QComboBox* cbxTributacaoImposto = nullptr;
    QComboBox* cbxFormaTributacao = nullptr;
    QComboBox* cbxTipoContribuinte = nullptr;
    QCheckBox* cbxTrocaMunicipio = nullptr;
    QLineEdit* dbeContador = nullptr;
    QLineEdit* dbeCpf = nullptr;
    QLineEdit* dbeCRC = nullptr;
    QLineEdit* dbeEmail = nullptr;
    QLineEdit* dbeTelefone = nullptr;
    QLineEdit* dbeUF = nullptr;
    QLabel* lblVersao = nullptr;

    QTabWidget* pgcImpostos = nullptr;
    QWidget* tabAnoAnterior = nullptr;
    QWidget* tabAnexoIII = nullptr;
    QWidget* tabApuracao = nullptr;
    QCheckBox* cbxGeraDados = nullptr;
    QPushButton* btnIncluirAnexoIII = nullptr;
    QPushButton* btnAlteraAnexoIII = nullptr;
    QPushButton* btnExcluirAnexoIII = nullptr;
    widgets::DbGrid* grdEstoque = nullptr;
    widgets::DbGrid* grdDespesas = nullptr;
    widgets::DbGrid* grdAnexoIII = nullptr;
    widgets::DbGrid* grdDebitos = nullptr;
    widgets::DbGrid* grdCreditos = nullptr;
    widgets::DbGrid* grdApuracao = nullptr;

    kdb::Dataset Q_AnexoIII;
    kdb::Dataset Q_Estoque;
    kdb::Dataset Q_Despesas;
    kdb::Dataset Q_88_Subtipo18_B;
    kdb::Dataset Q_88_Subtipo19_B;
    kdb::Dataset Q_88_Subtipo20_B;

protected:
    void FormShow() override;

private:
    void mostraCabecalho(const dief::CabecalhoDIEF& c);
    void reabreAnoAnterior();
    void reabreResumo();

    bool concluido_ = false;
};
