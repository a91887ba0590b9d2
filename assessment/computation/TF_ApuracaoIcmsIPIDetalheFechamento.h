#pragma once
// The detail window's "Fechamento" page: "&Apurar", the book, "Fechar" /
// "Reabrir", the box "Resultado da Apuração", the tax tabs with their payment
// data and the box that holds the "Arquivos" tabs. The summaries it shows are
// the window's queries; it sets their SQL and payment writes. The handlers
// save the row first, call the headless classes of this folder on the stored
// row and reload the screen from what they stored.
#include <QStringList>
#include <QWidget>

class DbLabel;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class FaltaPagamento;
class TF_ApuracaoIcmsIPIDetalhe;

namespace widgets {
class DateEditor;
class FieldBinder;
}

class TF_ApuracaoIcmsIPIDetalheFechamento : public QWidget {
    Q_OBJECT
public:
    // Builds the page ("TabSheet4") on `janela`'s row and summaries: the row's
    // payment editors are bound through `binder`, `arquivos` goes into the
    // "Arquivos" box. The window adds the page to its tabs.
    TF_ApuracaoIcmsIPIDetalheFechamento(TF_ApuracaoIcmsIPIDetalhe* janela, widgets::FieldBinder* binder,
                                        QWidget* arquivos);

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

    // Shows the summaries' current rows again in the tax tabs' editors.
    void refreshResumos();

    void btnApurarClick();
    // After a partial's run that computed this assessment too: its stamps,
    // the DIFAL warnings and the screen, as after "&Apurar".
    void mostraApuracaoDaParcial(const QStringList& avisos);
    void btnReabrirClick();
    void btnImprimirApuracaoClick();
    void TabSheet4Show();
    void btnVisualizarDocInconsistenciasClick();

private:
    // Reads the stored row `id` back into the window (false when it is gone)
    // and shows the warnings.
    bool mostraApuracao(double id, const QStringList& avisos);
    // The tab, state and editor of the payment field a closing found empty.
    void mostraCampo(const FaltaPagamento& falta);
    void monta(QWidget* arquivos);
    QWidget* montaResultado();
    QWidget* montaImpostos();
    void ligaControles();
    // The summaries' queries and payment writes.
    void ligaApuracao();

    TF_ApuracaoIcmsIPIDetalhe* janela_;
    widgets::FieldBinder* binder_;
    widgets::FieldBinder* binderST_ = nullptr;
    widgets::FieldBinder* binderDIFAL_ = nullptr;
    widgets::FieldBinder* binderFCP_ = nullptr;
    widgets::FieldBinder* binderFundersul_ = nullptr;
    widgets::FieldBinder* binderFundeinfra_ = nullptr;
};
