#pragma once
// The export window of layout "002": TF_ExportacaoEFD203's company memo,
// period, path and purpose, 681 wide, whose inventory group selects items in
// place of editing a stored copy. "Selecionar Itens do Inventário -
// RegistroH010" shows the grid of the computed inventory (code, description,
// unit and a tick), the choice "Marcar Todos"/"Desmarcar Todos" the load
// starts from, and the buttons that tick, untick or invert every item; only
// the ticked items go into H010 and block 0. Nothing is stored: the next load
// starts again from the choice.
#include "TF_ExportacaoEFD203.h"

class QButtonGroup;
class QGroupBox;
class QToolButton;

class TF_ExportacaoEFD202 : public TF_ExportacaoEFD203 {
    Q_OBJECT
public:
    TF_ExportacaoEFD202(QWidget* AOwner, efd::LayoutDef layout);
    ~TF_ExportacaoEFD202() override;

    void CheckBox1Click() override;
    // The load: the computed inventory of the handed company at the base
    // date, every item ticked or none by the choice; "&Gerar Arquivo" enabled.
    void SpeedButton1Click() override;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    // Each code toggled once, also when two rows show it.
    void b_InverterSelecaoClick();

    efd::OpcoesBlocoH004 opcoesBlocoH() const override;

    QGroupBox* cxRadioGroup2 = nullptr; // "Marcar Todos", "Desmarcar Todos"
    QButtonGroup* cxRadioGroup2Itens = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    kdb::Dataset Q_RegistroH005_H010;

protected:
    void FormShow() override;

private:
    // Every shown code's first row set to valor.
    void marcaTodos(int valor);
    void redimensiona(bool selecao);
};
