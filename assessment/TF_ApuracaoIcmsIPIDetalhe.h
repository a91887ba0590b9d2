#pragma once
// The assessment detail window: edits the list window's current row (its
// MainTable, handed over by NovoRegistro / AlteraRegistro / ExcluiRegistro)
// on the pages "Parâmetros", "Débitos", "Créditos", "Apuração Parcial" and
// "Fechamento". Every data-aware control is bound to the list's MainTable.
//
// The controls that need an open assessment follow ApuracaoFechada, which
// reads the stored row (closed exactly when DATA_FECHAMENTO is set).
//
// The computation, closing, declaration launches, partials, adjustment lines,
// the book and the item grids have their handlers here, each under its own
// name; the handlers of those steps are filled by the classes that do them.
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
class QTabBar;
class QTabWidget;
class TF_ApuracaoIcmsIPI;
class RegistroExportadores;
struct ArgumentosExportacao;
struct Declaracao;
struct ResultadoExportacao;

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

    // --- "Apuração Parcial"
    QWidget* TabApuracaoParcial = nullptr;
    widgets::DbGrid* cxGridApuracaoParcial = nullptr;
    QPushButton* B_IncluiApuracaoParcial = nullptr;
    QPushButton* B_ModificaApuracaoParcial = nullptr;
    QPushButton* B_ExcluiApuracaoParcial = nullptr;

    // --- "Fechamento"
    QWidget* TabSheet4 = nullptr;
    QPushButton* btnApurar = nullptr;
    QPushButton* btnImprimirApuracao = nullptr;
    DbLabel* lblDataApuracao = nullptr;
    DbLabel* lblUsuarioApuracao = nullptr;
    QFrame* pnlPeriodoInconsistencia = nullptr;
    QPushButton* btnVisualizarDocInconsistencias = nullptr;
    QGroupBox* gbFechamento = nullptr;
    DbLabel* lblUsuarioFechamento = nullptr;
    DbLabel* lblDataFechamento = nullptr;
    QPushButton* btnReabrir = nullptr;
    QGroupBox* gbArquivos = nullptr;
    QTabWidget* PgcArquivos = nullptr;
    QLineEdit* EdtSalvarEmEFD = nullptr;
    QPushButton* b_diretorioEFD = nullptr;
    QPushButton* SpeedButton10 = nullptr;
    QLineEdit* EdtSalvarEmSintegra = nullptr;
    QPushButton* b_diretorioSintegra = nullptr;
    QPushButton* SpeedButton12 = nullptr;
    QLineEdit* EdtSalvarEmGIA = nullptr;
    QPushButton* b_diretorioGIA = nullptr;
    QPushButton* b_GerarArquivoGIA = nullptr;
    QLineEdit* EdtSalvarEmDma = nullptr;
    QPushButton* b_diretorioDMA = nullptr;
    QPushButton* b_GerarArquivoDMA = nullptr;
    QLineEdit* EdtSalvarEmDIME = nullptr;
    QPushButton* b_diretorioDIME = nullptr;
    QPushButton* b_GerarArquivoDIME = nullptr;
    QLineEdit* EdtSalvarEmPGVAT = nullptr;
    QPushButton* b_diretorioPGVAT = nullptr;
    QPushButton* b_GerarArquivoPGVAT = nullptr;
    QLineEdit* edtSalvarEmDIEF = nullptr;
    QPushButton* b_DiretorioDIEF = nullptr;
    QPushButton* b_GerarArquivoDIEF = nullptr;
    QWidget* tabDIME = nullptr;
    QWidget* tabDMA = nullptr;
    // Results box "Resultado da Apuração" (ICMS and IPI columns).
    QGroupBox* gbResultado = nullptr;
    QWidget* Panel12 = nullptr;
    QComboBox* rcbCodigoObrigacaoIcms = nullptr;
    QLineEdit* dbeCodigoReceita = nullptr;
    widgets::DateEditor* ddeDataVencimentoIcms = nullptr;
    // Tax tabs: ST, DIFAL and FCP show one state at a time, chosen on their tab bar.
    QTabWidget* cxPageControl1 = nullptr;
    QWidget* tabIcmsST = nullptr;
    QWidget* tabDIFAL = nullptr;
    QWidget* tabFCP = nullptr;
    QWidget* tabFundersul = nullptr;
    QWidget* tabFundeinfra = nullptr;
    QWidget* Panel23 = nullptr;
    QTabBar* tbUfST = nullptr;
    QComboBox* rcbCodigoObrigacaoSt = nullptr;
    QLineEdit* dbeCodigoReceitaSt = nullptr;
    widgets::DateEditor* ddeDataVencimentoST = nullptr;
    QWidget* Panel179 = nullptr;
    QTabBar* tbUfDIFAL = nullptr;
    QComboBox* cmbCodigoObrigadoDIFAL = nullptr;
    QLineEdit* edtCodigoReceitaDIFAL = nullptr;
    widgets::DateEditor* edtDataVencimentoDIFAL = nullptr;
    QWidget* pnlFCP = nullptr;
    QTabBar* tbUfFCP = nullptr;
    QComboBox* cmbCodigoObrigadoFCP = nullptr;
    QLineEdit* edtCodigoReceitaFCP = nullptr;
    widgets::DateEditor* edtDataVencimentoFCP = nullptr;
    QWidget* Panel263 = nullptr;
    QComboBox* RxDBComboBox1 = nullptr;
    QLineEdit* DBEdit1 = nullptr;
    widgets::DateEditor* DBDateEdit1 = nullptr;
    QWidget* pnlFundeinfra = nullptr;
    QComboBox* cmbCodigoObrigacaoFundeinfra = nullptr;
    QLineEdit* edtCodigoReceitaFundeinfra = nullptr;
    widgets::DateEditor* DBDateEdit2 = nullptr;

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

    // Handlers of the computation, closing, launches, partials, book and items.
    virtual void btnApurarClick();
    virtual void btnReabrirClick();
    virtual void btnImprimirApuracaoClick();
    virtual void TabSheet4Show();
    virtual void btnVisualizarDocInconsistenciasClick();
    virtual void SpdB_CreditoPresumido_DebitoClick();
    virtual void SpdB_CreditoPresumido_CreditoClick();
    virtual void B_IncluiApuracaoParcialClick();
    virtual void B_ModificaApuracaoParcialClick();
    virtual void B_ExcluiApuracaoParcialClick();
    virtual void SpeedButton10Click();
    virtual void SpeedButton12Click();
    virtual void b_GerarArquivoGIAClick();
    virtual void b_GerarArquivoDMAClick();
    virtual void b_GerarArquivoDIMEClick();
    virtual void b_GerarArquivoPGVATClick();
    virtual void b_GerarArquivoDIEFClick();
    virtual void b_diretorioEFDClick();
    virtual void b_diretorioSintegraClick();
    virtual void b_diretorioGIAClick();
    virtual void b_diretorioDMAClick();
    virtual void b_diretorioDIMEClick();
    virtual void b_diretorioPGVATClick();
    virtual void b_DiretorioDIEFClick();

    // --- declaration launches (launch/TF_ApuracaoIcmsIPIDetalheArquivos.cpp)
    // The exporters the generate buttons reach; null: RegistroExportadores::padrao().
    RegistroExportadores* exportadores = nullptr;
    // The EFD dispatcher: the company and path checks, then the exporter of
    // the layout code. A code outside "002" to "017" opens nothing.
    ResultadoExportacao GerenciarExportacaoEFD(int idApuracaoIcms, int codigoEmpresa, int geraBloco1010,
                                               const QDate& dataInicial, const QDate& dataFinal,
                                               const QString& versaoEFD, const QString& caminhoArquivo);
    // The PGVAT dispatcher (versaoEFD carries the PGVAT layout code).
    ResultadoExportacao GerenciarExportacaoPGVAT(int idApuracaoIcms, int codigoEmpresa, const QDate& dataInicial,
                                                 const QDate& dataFinal, const QString& versaoEFD,
                                                 const QString& caminhoArquivo);
    // The current period has inconsistent documents of the ICMS/IPI assessment;
    // flag "S" leaves those in a contingency form out.
    bool ExisteDocumentoInconsistente(const QString& flag);
    // The current period has inconsistent documents in a contingency form.
    bool ExisteNotaContingencia();
    // The store step: the file at `caminho` into the column of the kind word
    // `tipo`; false (nothing stored) when there is no file there.
    bool GravaArquivoApuracao(double idApuracao, const QString& caminho, const QString& tipo);

protected:
    void FormShow() override;
    void FormClose(bool& CanClose) override;

private:
    void montaTela();
    QWidget* montaParametros();
    QWidget* montaDebitos();
    QWidget* montaCreditos();
    QWidget* montaApuracaoParcial();
    QWidget* montaFechamento();
    QWidget* montaResultado();
    QWidget* montaImpostos();
    QWidget* montaArquivos();
    void ligaControles();
    // The summaries' queries and payment writes (computation/TF_ApuracaoIcmsIPIDetalheApuracao.cpp).
    void ligaApuracao();

    kdb::Dataset& linha() const;
    bool linhaAberta() const;
    bool inserindo() const;
    bool editando() const;
    double idAtual() const;
    bool linhaFechada() const;
    QDate dataEditor(const widgets::DateEditor* editor) const;
    void reabre(kdb::Dataset& ds);
    void reabreTotais();
    // The returns rule; `limpa` (a click of a returns box) also clears a code the
    // editor no longer takes.
    void atualizaRegraHistorico(bool limpa);
    void atualizaBotoesFechamento();
    void exportaGrid(kdb::Dataset& ds, widgets::DbGrid* grid);
    void repinta();
    // Launch steps.
    RegistroExportadores& registroExportadores() const;
    void exigeApuracaoFechada(const Declaracao& declaracao);
    void gravaPendentes();
    void escolheArquivo(const Declaracao& declaracao, QLineEdit* caminho);
    bool exigeCaminho(QLineEdit* caminho, const QString& mensagem, bool aborta);
    void carimbaEGrava(const Declaracao& declaracao, const QString& caminho, const ResultadoExportacao& resultado);
    ArgumentosExportacao argumentosDaLinha(const QString& versao, const QString& caminho) const;
    ResultadoExportacao exporta(const Declaracao& declaracao, const ArgumentosExportacao& argumentos);

    TF_ApuracaoIcmsIPI* lista_;
    widgets::FieldBinder* binder_ = nullptr;
    widgets::FieldBinder* binderST_ = nullptr;
    widgets::FieldBinder* binderDIFAL_ = nullptr;
    widgets::FieldBinder* binderFCP_ = nullptr;
    widgets::FieldBinder* binderFundersul_ = nullptr;
    widgets::FieldBinder* binderFundeinfra_ = nullptr;
    bool carregando_ = false;
};

// The detail window while it exists.
extern TF_ApuracaoIcmsIPIDetalhe* F_ApuracaoIcmsIPIDetalhe;
