#pragma once
// The line editor: one adjustment line of the category window (its list row,
// bound through the window's MainTable): history code, observation, value
// and, for every tax but IPI, the adjustment code. ICMS lines also keep their
// reimbursement rows, additional information and documents (full layout);
// the other taxes show the compact layout. A computed line (AUTOMATICO 1) and,
// in a main assessment, a copy of a partial's line open read-only.
#include "LinhasAjuste.h"

#include <framework/windows/TF_DetailGrid5.h>

#include <db/Dataset.h>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TF_ApuracaoICMSCadHistorico;

namespace widgets {
class DateEditor;
class DbGrid;
class FieldBinder;
}

class TF_ApuracaoICMSInserirCadHistorico : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ApuracaoICMSInserirCadHistorico(TF_ApuracaoICMSCadHistorico* AOwner, const QString& Tipo,
        const QString& Detalhe, double CodigoEmpresa, double IdApuracao);
    ~TF_ApuracaoICMSInserirCadHistorico() override;

    QString vDetalhe;
    QString vTipo;
    QString vTipoApuracao;
    QString SQLConsulta;
    QString SQLHistorico;
    int vEstorno = 0;
    double vCodigoEmpresa = 0;
    double vIdApuracao = 0;
    QString Tipo_Tabela;
    double CodSubItem = 0;

    QLineEdit* edt_Codigo = nullptr;
    QPushButton* b_Historico = nullptr;
    QLabel* txt_DescricaoHistorico = nullptr;
    QLabel* lblSubItem = nullptr;
    QLabel* txtSubItem = nullptr;
    QPlainTextEdit* memo_Observacao = nullptr;
    QLineEdit* edt_Valor = nullptr;
    QLabel* lblCodAjuste = nullptr;
    QLineEdit* edtCodAjuste = nullptr;

    // ICMS: reimbursement and the tabs.
    QGroupBox* gbRessarcimento = nullptr;
    widgets::DbGrid* grdRessarcimento = nullptr;
    QLineEdit* edtIE = nullptr;
    QLineEdit* edtNotaFiscal = nullptr;
    widgets::DateEditor* edtDataInicial = nullptr;
    widgets::DateEditor* edtDataFinal = nullptr;
    QLineEdit* edtCodigoAutorizacao = nullptr;
    QLineEdit* edtValorRessarcimento = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Exclui = nullptr;
    QPushButton* B_GravaRessarcimento = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tabInformacoes = nullptr;
    QWidget* tabDocumentos = nullptr;
    widgets::DbGrid* grdAdicional = nullptr;
    widgets::DbGrid* grdDocumentos = nullptr;
    QPushButton* B_AddInfo = nullptr;
    QPushButton* B_AlteraInfo = nullptr;
    QPushButton* B_ExcluiInfo = nullptr;
    QPushButton* B_AddDoc = nullptr;
    QPushButton* B_AlteraDoc = nullptr;
    QPushButton* B_RemoveDoc = nullptr;

    kdb::Dataset Q_Ressarcimento;
    kdb::Dataset Q_Adicional;
    kdb::Dataset Q_Documentos;

    const LinhasAjuste& linhas() const { return linhas_; }
    // The line row being edited (the category window's list).
    kdb::Dataset& linha() const;
    bool compacto() const { return compacto_; }
    bool somenteLeitura() const { return somenteLeitura_; }

    // Looks the typed code up (leaving the code field).
    void edt_CodigoExit();
    // Checks the typed adjustment code against the category (message, focus
    // back on the field and a silent abort when it does not fit).
    void edtCodAjusteExit();
    void b_HistoricoClick();
    void B_AdicionaClick();
    void B_ExcluiClick();
    void B_GravaRessarcimentoClick();
    void B_AddInfoClick();
    void B_AlteraInfoClick();
    void B_ExcluiInfoClick();
    void B_AddDocClick();
    void B_AlteraDocClick();
    void B_RemoveDocClick();
    // Stores the line (being edited or inserted) and puts it back in edit,
    // so that its supporting rows have their parent.
    void GravaLinhaAntes();
    // The id of the line being edited.
    double idLinha() const;
    // The checks before the line is stored (the category window's before-post).
    void MainTableBeforePost();

protected:
    void FormShow() override;
    void FormClose(bool& CanClose) override;

private:
    void monta();
    void colunasRessarcimento(const QString& tipoTabela);
    void habilitaRessarcimento(bool ie, bool nf, bool datas, bool autorizacao, bool valor);

    TF_ApuracaoICMSCadHistorico* cadastro_;
    LinhasAjuste linhas_;
    widgets::FieldBinder* binder_ = nullptr;
    widgets::FieldBinder* binderRessarcimento_ = nullptr;
    bool compacto_ = false;
    bool somenteLeitura_ = false;
};

extern TF_ApuracaoICMSInserirCadHistorico* F_ApuracaoICMSInserirCadHistorico;
