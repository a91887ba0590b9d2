#pragma once
// The partial-assessment window (F_ApuracaoIcmsIPIDetalheApuracaoParcial): a
// record window over the detail window's Q_ApuracaoParcial. It shows the
// partial's period, its last computation, its ICMS and IPI result (its own
// QryResumo) with the ICMS payment data, and its ICMS ST, DIFAL and FCP rows
// one state at a time with their payment data. "&Apurar" computes the partial
// through CalculoApuracaoParcial; the save applies the period rules and writes
// the link in the same transaction as the row.
#include <framework/windows/TF_DetailGrid5.h>

#include <db/Dataset.h>

class DbLabel;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TF_ApuracaoIcmsIPIDetalhe;
struct LinkDetalhes;

namespace widgets {
class DateEditor;
class DbGrid;
class FieldBinder;
}

class TF_ApuracaoIcmsIPIDetalheApuracaoParcial : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ApuracaoIcmsIPIDetalheApuracaoParcial(TF_ApuracaoIcmsIPIDetalhe* detalhe);
    ~TF_ApuracaoIcmsIPIDetalheApuracaoParcial() override;

    DbLabel* lblApuracaoPrincipal = nullptr;
    DbLabel* lblApuracaoParcial = nullptr;
    widgets::DateEditor* dtpDataInicial = nullptr;
    widgets::DateEditor* dtpDataFinal = nullptr;
    DbLabel* lblDataApuracao = nullptr;
    DbLabel* lblUsuarioApuracao = nullptr;
    QPushButton* btnApurar = nullptr;
    QPushButton* btnImprimirApuracao = nullptr;
    QGroupBox* gbResultado = nullptr;
    QComboBox* rcbCodigoObrigacaoIcms = nullptr;
    QLineEdit* dbeCodigoReceita = nullptr;
    widgets::DateEditor* ddeDataVencimentoIcms = nullptr;
    QTabWidget* pgcEstados = nullptr;
    widgets::DbGrid* dcgICMSST = nullptr;
    widgets::DbGrid* dcgDIFAL = nullptr;
    widgets::DbGrid* dcgFCP = nullptr;
    QComboBox* rcbCodigoObrigacaoSt = nullptr;
    QLineEdit* dbeCodigoReceitaSt = nullptr;
    widgets::DateEditor* ddeDataVencimentoST = nullptr;
    QComboBox* cmbCodigoObrigadoDIFAL = nullptr;
    QLineEdit* edtCodigoReceitaDIFAL = nullptr;
    widgets::DateEditor* edtDataVencimentoDIFAL = nullptr;
    QComboBox* cmbCodigoObrigadoFCP = nullptr;
    QLineEdit* edtCodigoReceitaFCP = nullptr;
    widgets::DateEditor* edtDataVencimentoFCP = nullptr;

    kdb::Dataset QryResumo;
    kdb::Dataset Q_ResumoIcmsST;
    kdb::Dataset Q_ResumoDIFAL;
    kdb::Dataset Q_ResumoFCP;
    kdb::Dataset Q_TabelaObrigacaoIcms;

    // The principal's pending changes are saved first, in a transaction of
    // their own; then the partial's row and its link in one.
    void B_GravaClick() override;
    void GravaParcial();

    void btnApurarClick();
    // "&Imprimir": the partial's assessment book; nothing while its summary has no row.
    void btnImprimirApuracaoClick();
    // A "Detalhes" link: saves the pending row, opens the category window on
    // the partial (ICMS, IPI) or on the state's current row (ST, DIFAL), then
    // reads the summaries again with the same state chosen.
    void abreDetalhes(const LinkDetalhes& link);
    void AtualizaTelaParcial();
    void AtivaDesativaCampos(const QString& Tipo, bool ativa);
    // Reopens the partial's summary for the row (a new row or one never
    // computed shows none).
    void abreResumo();

protected:
    void FormShow() override;

private:
    kdb::Dataset& parcial() const;
    double idParcial() const;
    bool parcialAberta() const;
    void postaEstados();
    void ligaDetalhes();
    void linksEstado(QWidget* pagina, int origem);
    QWidget* montaEstado(QWidget* parent, widgets::DbGrid*& grade, const QString& nome, kdb::Dataset& ds, bool st,
                         QComboBox*& obrigacao, QLineEdit*& receita, widgets::DateEditor*& vencimento,
                         const QString& nomes);

    TF_ApuracaoIcmsIPIDetalhe* detalhe_;
    widgets::FieldBinder* binder_ = nullptr;
    QList<widgets::FieldBinder*> bindersEstados_;
    QList<DbLabel*> valores_;
};

// The partial window while it exists.
extern TF_ApuracaoIcmsIPIDetalheApuracaoParcial* F_ApuracaoIcmsIPIDetalheApuracaoParcial;
