#pragma once
// The Sintegra export window: the participant state filter, "Tipo 54, 75",
// "Tipo 74" with its inventory date, "Tipo 88 GRF", the operation code, the
// purpose and the directions; "&Gerar Arquivo" runs ExportacaoSintegra and
// "&Inconsistência" opens the two logs. The caller sets the v_ fields
// before showing it.
#include "ExportacaoSintegra.h"

#include <framework/print/TF_Print_Form5.h>

#include <QDate>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
namespace widgets {
class DateEditor;
}

class TF_ExportacaoSintegra : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ExportacaoSintegra(QWidget* AOwner);

    int v_empresa = 0;
    QDate v_data_inicial;
    QDate v_data_final;
    QString v_arquivo;
    QString v_uf_empresa;

    QLineEdit* Edit1 = nullptr;                    // "UF"
    QCheckBox* CheckBox1 = nullptr;                // "Tipo 54, 75"
    QCheckBox* CheckBox2 = nullptr;                // "Tipo 74"
    QLabel* Label7 = nullptr;                      // "Data Base"
    widgets::DateEditor* Edit_Data_Base = nullptr;
    QCheckBox* CheckBox3 = nullptr;                // "Tipo 88 GRF"
    QGroupBox* rdgCodigoOperacao = nullptr;
    QButtonGroup* rdgCodigoOperacaoItens = nullptr; // item index = button id
    QComboBox* ComboBox1 = nullptr;                // "Finalidade"
    QGroupBox* tpArquivo = nullptr;
    QButtonGroup* tpArquivoItens = nullptr;        // 0 Entrada, 1 Saída, 2 Ambos
    QToolButton* b_Inconsistencia = nullptr;

    void B_VisualizaClick(QObject* Sender) override;
    void b_InconsistenciaClick();
    void CheckBox2Click();
    void CheckBox3Click();

    // The options of the next run as the controls hold them.
    sintegra::OpcoesSintegra opcoes() const;
    // The last run finished its file.
    bool concluido() const { return concluido_; }

protected:
    void FormShow() override;

private:
    bool concluido_ = false;
};
