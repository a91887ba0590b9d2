#pragma once
// The export window of the EFD ICMS/IPI file of a layout ("017" unless
// another is given): the file's purpose, the block-H options and the account
// for the inventory's COD_CTA. Its name and title are the layout's.
// "&Gerar Arquivo" runs ExportacaoEFD017 with the options the controls hold;
// the run shows its own closing message or "Erro ao tentar gerar o arquivo!".
// After a run with inconsistencies the run asks whether to see them and
// shows RB_Inscricao in the preview window. The inventory editor's controls
// are here but do nothing yet.
#include "ExportacaoEFD017Params.h"
#include "InconsistenciasEFD017.h"

#include <efd/frame/LayoutDef.h>

#include <framework/print/TF_Print_Form5.h>

#include <QDate>
#include <QString>
#include <QVariant>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TF_ExportacaoEFD312 : public TF_Print_Form5 {
    Q_OBJECT
public:
    // contaContabil: the account's CODIGO_CONTA_CONTABIL, or Null.
    TF_ExportacaoEFD312(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                        const QVariant& contaContabil, efd::LayoutDef layout = {});
    ~TF_ExportacaoEFD312() override;

    // Generates the file; errors pass on to the caller (the button's guard).
    void B_ImprimeClick(QObject* Sender) override;

    // Shows the inconsistency report RB_Inscricao of the rows in the preview
    // window (modal); the run calls it when the user asks for the report.
    void RelatorioInconsistencias(const QList<efd::LinhaInconsistencia>& linhas);

    // The last run finished without error.
    bool concluido() const { return concluido_; }
    // The run's options as the controls hold them now.
    efd::ExportacaoEFD017Params parametros() const;

    int v_CodigoEmpresa = 0;
    int v_idApuracaoIcms = 0;
    int v_geraBloco1010 = 0; // kept; no step reads it
    QDate v_DataInicial;
    QDate v_DataFinal;
    QString v_caminhoArquivo;
    QVariant vconta_contabil;
    double nSeq_TabelaPreco = 0;

    QGroupBox* cxRadioGroup1 = nullptr; // "Finalidade do Arquivo"; item index = button id
    QButtonGroup* cxRadioGroup1Itens = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* lblDataBase = nullptr;
    QDateEdit* cxdDataBase = nullptr; // at its minimum date it reads as empty
    QCheckBox* chkRegistroH010 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* chkItensInativos = nullptr;
    QLabel* lblValorUnitarioBaseado = nullptr;
    QGroupBox* cxRadioGroup2ValorUnitario = nullptr;
    QButtonGroup* cxRadioGroup2ValorUnitarioItens = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* cxRadioGroup3 = nullptr;
    QButtonGroup* cxRadioGroup3Itens = nullptr;
    QLineEdit* Ed_TabelaPreco = nullptr;
    QLabel* lblContaContabilTitulo = nullptr;
    QLineEdit* DBEdtConta = nullptr;
    QToolButton* b_conta_contabil = nullptr;
    QLabel* lblContaContabil = nullptr;
    QGroupBox* GroupBox1 = nullptr; // "Registro H010 - Itens do Inventário"
    QToolButton* b_AdicionaProduto = nullptr;
    QToolButton* b_ExcluiProduto = nullptr;

protected:
    void FormShow() override;

private:
    void montaControles();
    void buscaContaContabil(const QVariant& codigo);
    QDate dataBase() const;

    bool concluido_ = false;
    efd::LayoutDef layout_;
};
