#pragma once
// The export window of the EFD ICMS/IPI file of a layout: the file's
// purpose, the block-H options and the account for the inventory's COD_CTA.
// Its name and title are the layout's (windowClass, windowCaption).
// "&Gerar Arquivo" runs ExportacaoEFD with the options the controls hold;
// the run shows its own closing message or "Erro ao tentar gerar o arquivo!".
// After a run with inconsistencies the run asks whether to see them and
// shows RB_Inscricao in the preview window.
// The inventory editor (block H's options, the stored copy's regeneration
// and its grid) binds the controls to efd::InventarioEFD; the handlers keep
// their names and run under the slot guard.
#include "ExportacaoEFDParams.h"
#include "InconsistenciasEFD.h"
#include "InventarioEFD.h"

#include <efd/frame/LayoutDef.h>

#include <framework/print/TF_Print_Form5.h>

#include <db/Dataset.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QToolButton;

namespace widgets {
class DateEditor;
class DbGrid;
}

class TF_ExportacaoEFD : public TF_Print_Form5 {
    Q_OBJECT
public:
    // contaContabil: the account's CODIGO_CONTA_CONTABIL, or Null.
    TF_ExportacaoEFD(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                        const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                        const QVariant& contaContabil, efd::LayoutDef layout);
    ~TF_ExportacaoEFD() override;

    // Generates the file; errors pass on to the caller (the button's guard).
    void B_ImprimeClick(QObject* Sender) override;

    // Shows the inconsistency report RB_Inscricao of the rows in the preview
    // window (modal); the run calls it when the user asks for the report.
    void RelatorioInconsistencias(const QList<efd::LinhaInconsistencia>& linhas);

    // The last run finished without error.
    bool concluido() const { return concluido_; }
    // The account the launcher stores with the generation (Null: none
    // chosen); nothing when the layout's window hands none back.
    std::optional<QVariant> contaDevolvida() const;
    // The run's options as the controls hold them now.
    efd::ExportacaoEFDParams parametros() const;

    // The group "Registro H010 - Itens do Inventário" of an export window:
    // the editor's grid with its add and delete buttons beside it.
    static QGroupBox* grupoItensInventario(QWidget* parent, widgets::DbGrid*& grade, QToolButton*& inclui,
                                           QToolButton*& exclui);
    // The grid's menu "PopupMenu4": "Adiciona" (Insert), "Modifica"
    // (Alt+Return, disabled) and "Exclui" (Ctrl+Delete).
    static QMenu* menuItensInventario(QWidget* parent, QAction*& adiciona, QAction*& modifica, QAction*& exclui);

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
    widgets::DateEditor* cxdDataBase = nullptr; // blank: no base date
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
    QLabel* L_TabelaPreco = nullptr;
    QToolButton* Btn_TabelaPreco = nullptr;
    QLabel* L_DescricaoTabela = nullptr;
    QGroupBox* GroupBox1 = nullptr; // "Registro H010 - Itens do Inventário"
    widgets::DbGrid* cxGrid1 = nullptr;
    QToolButton* b_AdicionaProduto = nullptr;
    QToolButton* b_ExcluiProduto = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QAction* Adiciona3 = nullptr;
    QAction* Modifica3 = nullptr;
    QAction* Exclui3 = nullptr;
    kdb::Dataset Q_InventarioEFD;

    // The lookup window (TF_PesquisaGlobal5.Open over sql, word search on
    // its second column "Contendo"): the first column of the chosen row, Null
    // when cancelled. Tests replace it.
    std::function<QVariant(const QString& sql)> pesquisa;

    // The inventory's options as the controls hold them.
    efd::OpcoesInventario opcoesInventario() const;
    efd::InventarioEFD& inventario() { return inventario_; }

    void CheckBox2Click();
    void cxdDataBaseExit();
    // A Data Base typed that is no date, block H ticked: a message naming it, the focus on it, a silent abort.
    void exigeDataBase();
    void chkRegistroH010Click();
    void ajustaTela(bool expandir);
    void SpeedButton1Click();
    void cxRadioGroup3Click();
    void cxRadioGroup2ValorUnitarioClick();
    void Btn_TabelaPrecoClick();
    void Ed_TabelaPrecoExit();
    void b_conta_contabilClick();
    void DBEdtContaExit();
    void b_AdicionaProdutoClick();
    void b_ExcluiProdutoClick();
    void Adiciona3Click();
    void Exclui3Click();
    void cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();
    // A cell typed in the grid (COD_ITEM, QTD or VL_UNIT).
    void cxGrid1DBTableView1PropertiesValidate(const QString& campo);

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaControles();
    void montaEditor();
    void buscaContaContabil(const QVariant& codigo);
    QDate dataBase() const;

    bool concluido_ = false;
    bool inventarioCarregado_ = false; // the grid loaded since the editor or the option last changed
    QString dataBaseRecusada_; // the Data Base text last refused
    efd::LayoutDef layout_;
    efd::InventarioEFD inventario_;
};
