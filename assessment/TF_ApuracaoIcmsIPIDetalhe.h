#pragma once
// The assessment detail window: edits the list window's current row (its
// MainTable, handed over by NovoRegistro / AlteraRegistro / ExcluiRegistro)
// on the pages "Parâmetros", "Débitos", "Créditos", "Apuração Parcial" and
// "Fechamento". Every data-aware control is bound to the list's MainTable.
//
// The controls that need an open assessment follow ApuracaoFechada, which
// reads the stored row (closed exactly when DATA_FECHAMENTO is set).
//
// The page "Fechamento" (computation, closing, payment data) and its
// "Arquivos" tabs (the declaration launches) are classes of their own, made
// and owned here. The partials, adjustment lines and item grids have their
// handlers here, each under its own name; the handlers of those steps are
// filled by the classes that do them.
#include "computation/TF_ApuracaoIcmsIPIDetalheFechamento.h"
#include "launch/TF_ApuracaoIcmsIPIDetalheArquivos.h"
#include "period/ApuracaoIcmsValidacao.h"

#include <framework/windows/TF_DetailGrid5.h>

#include <db/Dataset.h>

#include <QDate>
#include <QString>

#include <optional>

class DbLabel;
class DbRadioGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TF_ApuracaoIcmsIPI;
class TF_ApuracaoIcmsIPIDetalheApuracaoParcial;

namespace widgets {
class DateEditor;
class DbGrid;
class FieldBinder;
}

class TF_ApuracaoIcmsIPIDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `lista` is the list window that owns this one and whose MainTable and
    // company selection it shows.
    explicit TF_ApuracaoIcmsIPIDetalhe(TF_ApuracaoIcmsIPI* lista);
    ~TF_ApuracaoIcmsIPIDetalhe() override;

    TF_ApuracaoIcmsIPI* lista() const { return lista_; }

    // --- above the pages
    QLabel* dbtxtApuracao = nullptr;
    widgets::DateEditor* dtpDataInicial = nullptr;
    widgets::DateEditor* dtpDataFinal = nullptr;
    QGroupBox* GpB_ApuracaoConsolidada = nullptr;
    QLabel* lblCnpjConsolidado = nullptr;
    QLabel* lblEmpresasConsolidadas = nullptr;
    QTabWidget* PageControl1 = nullptr;

    // --- "Parâmetros"
    QWidget* TbsParametros = nullptr;
    QLineEdit* DBEdit2 = nullptr; // NOME_CONTADOR
    QLineEdit* DBEdit3 = nullptr; // CPF_CONTADOR
    QLineEdit* DBEdit4 = nullptr; // CRC_CONTADOR
    QLineEdit* edtEscritorioContabilidade = nullptr;
    QPushButton* b_entidade = nullptr;
    DbLabel* DBText15 = nullptr; // NOME
    DbLabel* DBText1 = nullptr;  // PERFIL_EFD
    DbLabel* DBText2 = nullptr;  // VERSAO_EFD
    DbLabel* DBText8 = nullptr;  // GERA_BLOCO_1010
    QCheckBox* chkRegistro1400 = nullptr;
    QCheckBox* chkGeraBlocoK = nullptr;
    QGroupBox* gbBlocoK = nullptr;
    DbRadioGroup* rdgBlocoKCompleto = nullptr;
    DbRadioGroup* rdgTipoDocBlocoK = nullptr;
    QPushButton* BTN_Informacao = nullptr;
    DbRadioGroup* rgpAtividade = nullptr;
    QFrame* pnlClassificacaoEstabelecimento = nullptr;
    QComboBox* cmbClassificacaoEstabelecimento = nullptr;
    DbRadioGroup* rdgRegistro1100 = nullptr;
    QCheckBox* chkConsideracao1105_1110 = nullptr;
    QCheckBox* CK_GeraRegistro_c197 = nullptr;
    QCheckBox* CK_SaidaCreditoRegistro_e110 = nullptr;
    QCheckBox* CK_SaidaRegistro_e111 = nullptr;
    QCheckBox* CK_DevolucaoSaidaDebito_e110 = nullptr;  // DEVOLUCAO_SAIDA_CREDITO_E110
    QCheckBox* CK_DevolucaoSaidaCredito_e110 = nullptr; // DEVOLUCAO_SAIDA_DEBITO_E110
    QCheckBox* CK_DevolucaoSaida_e111 = nullptr;
    QLabel* Label34 = nullptr;
    QLineEdit* DBEdt_HistoricoDevolucaoSaida = nullptr;
    QPushButton* SpB_HistoricoDevolucaoSaida = nullptr;
    DbLabel* DBText96 = nullptr; // DESCRICAO_HISTORICO_ICMS

    // --- "Débitos" and "Créditos"
    QWidget* TabSheet2 = nullptr;
    QTabWidget* pgDebitos = nullptr;
    QWidget* TabNotasSaidas = nullptr;
    widgets::DbGrid* cxGrid1 = nullptr; // exit items
    QPushButton* btnExportaExcel = nullptr;
    QPushButton* SpdB_CreditoPresumido_Debito = nullptr;
    widgets::DbGrid* cxGrid3 = nullptr; // Q_UF_SAIDA
    QPushButton* SpeedButton2 = nullptr;
    widgets::DbGrid* cxGrid2 = nullptr; // Q_CFOP_SAIDA
    QPushButton* SpeedButton1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QTabWidget* PageControlEntradas = nullptr;
    QWidget* TabSheetEntrada = nullptr;
    widgets::DbGrid* cxGrid4 = nullptr; // entry items
    QPushButton* SpeedButton6 = nullptr;
    QPushButton* SpdB_CreditoPresumido_Credito = nullptr;
    widgets::DbGrid* cxGrid5 = nullptr; // Q_UF_ENTRADA
    QPushButton* SpeedButton7 = nullptr;
    widgets::DbGrid* cxGrid6 = nullptr; // Q_CFOP_ENTRADA
    QPushButton* SpeedButton8 = nullptr;

    // Marking bars under the item grids (invoices/).
    QPushButton* b_SelecionarTodosEtqOV = nullptr;
    QPushButton* b_DesmarcarTodosEtqOv = nullptr;
    QPushButton* b_InverterSelecaoEtqOV = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QWidget* cabecalhoSaidas = nullptr;
    QWidget* cabecalhoEntradas = nullptr;

    // --- "Apuração Parcial"
    QWidget* TabApuracaoParcial = nullptr;
    widgets::DbGrid* cxGridApuracaoParcial = nullptr;
    QPushButton* B_IncluiApuracaoParcial = nullptr;
    QPushButton* B_ModificaApuracaoParcial = nullptr;
    QPushButton* B_ExcluiApuracaoParcial = nullptr;
    // The partial-assessment window, made with this one (partial/).
    TF_ApuracaoIcmsIPIDetalheApuracaoParcial* F_ApuracaoIcmsIPIDetalheApuracaoParcial = nullptr;

    // --- "Fechamento" (its "Arquivos" box holds the declaration tabs)
    QWidget* TabSheet4 = nullptr; // the page: `fechamento`
    TF_ApuracaoIcmsIPIDetalheFechamento* fechamento = nullptr;
    TF_ApuracaoIcmsIPIDetalheArquivos* arquivos = nullptr;

    // --- queries of the window
    kdb::Dataset Q_EFDClassificacaoEstabelecimento;
    kdb::Dataset Q_TabelaObrigacaoIcms;
    kdb::Dataset Q_UF_SAIDA;
    kdb::Dataset Q_CFOP_SAIDA;
    kdb::Dataset Q_UF_ENTRADA;
    kdb::Dataset Q_CFOP_ENTRADA;
    // Item grids, summaries and partials: their SQL is set by the parts that
    // own them; a query without SQL is left closed.
    kdb::Dataset Q_NotaSaidaICMS;
    kdb::Dataset Q_NotaEntradaICMS;
    kdb::Dataset QryResumo;
    kdb::Dataset Q_ResumoIcmsST;
    kdb::Dataset Q_ResumoDIFAL;
    kdb::Dataset Q_ResumoFCP;
    kdb::Dataset Q_ResumoFundersul;
    kdb::Dataset Q_ResumoFundeinfra;
    kdb::Dataset Q_ApuracaoParcial;

    // The start date as text when the window was shown / when its editor was entered.
    QString NewDataInicial;
    QString OldDataInicial;

    // --- operations
    void ExcluiRegistro(kdb::Dataset* MTable);
    void CarregaTela();
    void AtivaDesativaCampos(const QString& Tipo, bool ativa);
    QString ObterNomeEntidade(const QVariant& idEntidade);
    // True while the stored assessment is OPEN (also when it has no row yet).
    bool ApuracaoFechada(double idApuracao);
    // "Fechar" while the stored assessment is open, "Reabrir" while it is closed.
    QString ReabrirOuFechar(double idApuracao);

    // The check box "Gerar Bloco K" as the save reads it.
    std::optional<bool> geraBlocoKMarcado() const;
    // Puts the focus where a refused save points to.
    void focaRecusa(const ApuracaoIcmsValidacao::Recusa& recusa);
    // Posts the ST summary when its current row is being edited (the list's after-post).
    void PostaResumoIcmsST();

    void B_NovoClick() override;
    void B_GravaClick() override;

    // Handlers of the window's controls.
    void PageControl1Change(int index);
    void dtpDataInicialEnter();
    void dtpDataInicialExit();
    void b_entidadeClick();
    void edtEscritorioContabilidadeExit();
    void edtEscritorioContabilidadeKeyDown(int key);
    void rgpAtividadeClick();
    void chkGeraBlocoKClick();
    void rdgBlocoKCompletoClick();
    void BTN_InformacaoClick();
    void CK_DevolucaoSaidaCredito_e110Click();
    void CK_DevolucaoSaidaDebito_e110Click();
    void SpB_HistoricoDevolucaoSaidaClick();
    void DBEdt_HistoricoDevolucaoSaidaExit();
    void DBEdt_HistoricoDevolucaoSaidaKeyDown(int key);
    void btnExportaExcelClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();

    // The item grids (invoices/): `grade` "S" the exit grid, anything else the entry grid.
    void MarcaNotas(int valor, const QString& grade);
    int ColetaItensSelecionados(const QString& grade);
    void AtualizaCreditoPresumidoEntrada(const QString& codigoDocumento, const QString& codigoApuracao,
                                         double idHistorico, double idItem);
    void AtualizaCreditoPresumidoSaida(const QString& codigoDocumento, const QString& codigoApuracao,
                                       double idHistorico, double idItem);
    // Rereads a grid and goes back to the row position it had.
    void releNotas(bool saida);
    // The closing page's notice of inconsistent documents, and their window.
    void AtualizaAvisoInconsistencia();
    void btnVisualizarDocInconsistenciasClick();

    // Handlers of the partials and items.
    virtual void SpdB_CreditoPresumido_DebitoClick();
    virtual void SpdB_CreditoPresumido_CreditoClick();
    virtual void B_IncluiApuracaoParcialClick();
    virtual void B_ModificaApuracaoParcialClick();
    virtual void B_ExcluiApuracaoParcialClick();

    // --- the row the pages show
    kdb::Dataset& linha() const;
    bool linhaAberta() const;
    bool inserindo() const;
    bool editando() const;
    double idAtual() const;
    // Closed in the database (the edit buffer does not count).
    bool linhaFechada() const;
    QDate dataEditor(const widgets::DateEditor* editor) const;
    // Closes and opens again; a query whose SQL its part has not set yet stays closed.
    void reabre(kdb::Dataset& ds);
    void repinta();
    // True while CarregaTela runs.
    bool carregando() const { return carregando_; }

protected:
    void FormShow() override;
    void FormClose(bool& CanClose) override;

private:
    void montaTela();
    QWidget* montaParametros();
    QWidget* montaDebitos();
    QWidget* montaCreditos();
    QWidget* montaApuracaoParcial();
    void ligaControles();
    // The partials' query, window and hooks (partial/TF_ApuracaoIcmsIPIDetalheParcial.cpp).
    void ligaApuracaoParcial();
    // The item grids, their marks and presumed-credit writes (invoices/TF_ApuracaoIcmsIPIDetalheNotas.cpp).
    void ligaNotas();

    void reabreTotais();
    // The returns rule; `limpa` (a click of a returns box) also clears a code the
    // editor no longer takes.
    void atualizaRegraHistorico(bool limpa);
    void atualizaBotoesFechamento();
    void exportaGrid(kdb::Dataset& ds, widgets::DbGrid* grid);

    TF_ApuracaoIcmsIPI* lista_;
    widgets::FieldBinder* binder_ = nullptr;
    bool carregando_ = false;
};

// The detail window while it exists.
extern TF_ApuracaoIcmsIPIDetalhe* F_ApuracaoIcmsIPIDetalhe;
