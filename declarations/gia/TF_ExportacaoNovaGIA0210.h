#pragma once
// "Gera arquivo GIA": the GIA export window. Shown for companies of "MS"
// and "MT", where the user's choices go into the file: "Identificação"
// (Tipo, and Motivo for MT), "Outras Informações" (MT) and "Retificadora"
// (MS, opened by Tipo "3 - Retificadora"). For every other state the
// launcher runs B_VisualizaClick without showing the window.
// "&Gerar Arquivo" runs B_VisualizaClick, which writes the file through
// gia::ExportacaoGIA.
#include "ExportacaoGIA.h"

#include <framework/print/TF_Print_Form5.h>

#include <QDate>
#include <QString>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace widgets {
class AmountEdit;
}

class TF_ExportacaoNovaGIA0210 : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ExportacaoNovaGIA0210(QWidget* AOwner);

    // Set by the launcher before the run.
    int v_empresa = 0;
    int v_id_apuracao = 0;
    QDate v_data_inicial;
    QDate v_data_final;
    QString v_arquivo;

    // The generate handler; errors pass on to the button's guard (or the launcher).
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void ComboBox_tipoChange();
    void edtAnoSubstituidaExit();
    void cxSEAnoMudancaExit();
    // A month edit left with a month outside 1 to 12: "Mês inválido!".
    void cxSEMesFSubstituidaPropertiesValidate();
    // The last generation finished its file.
    bool concluido() const { return concluido_; }
    // The choices as the run takes them; the amounts as typed (checked by the
    // generate handler before it reads them).
    gia::OpcoesGIA opcoes() const;

    QGroupBox* Panel7 = nullptr; // "Identificação"
    QComboBox* ComboBox_tipo = nullptr;
    QWidget* Panel6 = nullptr; // Motivo
    QComboBox* ComboBox_Motivo = nullptr;
    QGroupBox* Panel1 = nullptr; // "Outras Informações"
    QComboBox* ComboBox_Periodicidade = nullptr;
    widgets::AmountEdit* CurrencyEdit_CaixaInicio = nullptr;
    widgets::AmountEdit* CurrencyEdit_CaixaFinal = nullptr;
    widgets::AmountEdit* CurrencyEdit_FuncionariosInicio = nullptr;
    widgets::AmountEdit* CurrencyEdit_FuncionariosFinal = nullptr;
    QComboBox* ComboBox_TipoContabilista = nullptr;
    QRadioButton* RadioButton1 = nullptr; // Movimentação Período: Sim
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr; // Movimentação Exercício: Sim
    QRadioButton* RadioButton4 = nullptr;
    QGroupBox* Panel4 = nullptr; // "Retificadora"
    QComboBox* CB_Tipo_GIA_Substituta = nullptr;
    QComboBox* CB_Tipo_GIA_Substituida = nullptr;
    QComboBox* CB_Forma_Entr_Subst = nullptr;
    QComboBox* CB_Justif_Codigo = nullptr;
    QSpinBox* cxSEMesISubstituida = nullptr;
    QSpinBox* cxSEMesFSubstituida = nullptr;
    QSpinBox* edtAnoSubstituida = nullptr;
    QSpinBox* cxSEMesMudanca = nullptr;
    QSpinBox* cxSEAnoMudanca = nullptr;

protected:
    TF_ExportacaoNovaGIA0210(QWidget* AOwner, gia::Geracao geracao);
    void FormShow() override;

private:
    void monta();

    gia::Geracao geracao_;
    QString uf_;
    bool concluido_ = false;
};
