#pragma once
// The export window of the EFD ICMS/IPI file of a layout that runs from a
// company list and a typed period ("004"): the company memo with its lookup,
// the period, the target path with its save dialog, the file's purpose and
// the inventory group. Its name and title are the layout's (windowClass,
// windowCaption). "&Gerar Arquivo" runs ExportacaoEFDLista with what the
// controls hold; the run shows its refusals, the report question and
// "Processamento Concluído!" itself. F3 in the memo or the path opens the
// lookup or the save dialog, unless the entry has locked them.
//
// The inventory group: "Gerar Bloco H - Inventário Físico" with its base
// date; "Editar Itens do Inventário - RegistroH010" opens the editor of the
// stored inventory of the handed company, period and base date: the load
// button regenerates it by the inclusion option after its question (and an
// audit row) and locks the parameters; the grid edits the stored rows. A
// file written with the editor on needs the inventory loaded again.
#include "ExportacaoEFDLista.h"
#include "InventarioEFD004.h"

#include <efd/frame/LayoutDef.h>

#include <framework/print/TF_Print_Form5.h>

#include <db/Dataset.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QToolButton;

namespace widgets {
class DateEditor;
class DbGrid;
} // namespace widgets

class TF_ExportacaoEFD203 : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoEFD203(QWidget* AOwner, efd::LayoutDef layout);
    ~TF_ExportacaoEFD203() override;

    // The entry: the company as the memo's line, the period, the path, the
    // parameters locked; then the window shown modally until the user closes it.
    void GerenciarExportacaoEFD(int CodigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                                const QString& caminhoArquivo);
    // What the entry does before the window shows.
    void Prepara(int CodigoEmpresa, const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo);
    // false: the memo and the path read-only, the lookup, the period and the
    // save button disabled; true: all open again.
    void HabilitarParametros(bool habilitar);

    // Generates the file; errors pass on to the caller (the button's guard).
    void B_ImprimeClick(QObject* Sender) override;
    void b_empresaClick();
    void SpeedButton2Click();
    void Edit_Data_FinalExit();
    void CheckBox2Click();
    virtual void CheckBox1Click();
    // The load button: locks the parameters, asks, logs, regenerates the
    // stored inventory by the inclusion option and opens the grid.
    virtual void SpeedButton1Click();
    void cxRadioGroup3Click();
    void b_AdicionaProdutoClick();
    void b_ExcluiProdutoClick();
    void Adiciona3Click();
    void Exclui3Click();
    // The item lookup of the grid's code cell (its button or F3).
    void cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();
    // A cell typed: the code fills the description and unit, a quantity or
    // unit value the total.
    void cxGrid1DBTableView1PropertiesValidate(const QString& campo);

    // The last run finished without error.
    bool concluido() const { return concluido_; }
    // The run's parameters as the controls hold them now.
    efd::EfdRunParams parametros() const;
    // Block H's options and the editor's, as the controls hold them now.
    virtual efd::OpcoesBlocoH004 opcoesBlocoH() const;
    efd::OpcoesInventario opcoesInventario() const;

    // The company the file is of: the entry's, else the connection's current one.
    int v_CodigoEmpresa = 0;

    QLabel* Label1 = nullptr; // "Empresa"
    QPlainTextEdit* MemoEmpresa = nullptr;
    QToolButton* b_empresa = nullptr;
    QLabel* Label2 = nullptr; // "Período"
    widgets::DateEditor* Edit_Data_Inicial = nullptr;
    QLabel* Label3 = nullptr; // "a"
    widgets::DateEditor* Edit_Data_Final = nullptr;
    QLabel* Label4 = nullptr; // "Salvar em"
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QGroupBox* cxRadioGroup1 = nullptr; // "Finalidade do Arquivo"; item index = button id
    QButtonGroup* cxRadioGroup1Itens = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* lblDataBase = nullptr;
    widgets::DateEditor* cxDateEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* cxRadioGroup3 = nullptr;
    QButtonGroup* cxRadioGroup3Itens = nullptr;
    QGroupBox* GroupBox1 = nullptr; // "Registro H010 - Itens do Inventário"
    widgets::DbGrid* cxGrid1 = nullptr;
    QToolButton* b_AdicionaProduto = nullptr; // "Inclui Item"
    QToolButton* b_ExcluiProduto = nullptr;   // "Exclui Item"
    QMenu* PopupMenu4 = nullptr;
    QAction* Adiciona3 = nullptr;
    QAction* Modifica3 = nullptr;
    QAction* Exclui3 = nullptr;
    kdb::Dataset Q_InventarioEFD;

    // The company lookup (TF_PesquisaGlobal5.Open over sql: result column 1,
    // word search on column 2 with the second operator): the chosen code, Null
    // when cancelled. Tests replace it.
    std::function<QVariant(const QString& sql)> pesquisa;
    // The item lookup of the grid (over sql: result column 1, word search on
    // column 2 with "Contendo"). Tests replace it.
    std::function<QVariant(const QString& sql)> pesquisaItem;
    // The lookup's statement: the companies the user may access.
    static QString sqlEmpresas();

protected:
    void FormShow() override;
    const efd::LayoutDef& leiaute() const { return layout_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaControles();
    void montaEditor();
    // The load's lock of the memo, the period and the base date; false
    // undoes it, leaving what the entry locked locked.
    void travaParametros(bool travar);

    bool concluido_ = false;
    bool inventarioCarregado_ = false; // the grid loaded since the editor or the option last changed
    bool parametrosHabilitados_ = true;
    efd::LayoutDef layout_;
    efd::InventarioEFD004 inventario_;
};
