#pragma once
// The DIME export window: the answers of the declaration, the grids of
// quadros 12, 46 and 47 and, when asked, of the annual quadros 80 to 84;
// "&Gerar Arquivo" runs ExportacaoDIME with them for the assessment the
// window was made for.
#include "ExportacaoDIME.h"
#include "GradeQuadro.h"

#include <framework/print/TF_Print_Form5.h>

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTabWidget;

class TF_ExportacaoDIME : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoDIME(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const QDate& dataInicial,
                      const QDate& dataFinal, const QString& caminhoArquivo);

    // The checks, then the file; a refusal or a failure is shown and leaves
    // concluido() false.
    void B_VisualizaClick(QObject* Sender) override;
    // The last generation finished its file.
    bool concluido() const { return concluido_; }

    void CheckBox1Click();
    void CheckBox2Click();
    // Fills the caption list of the active annual tab.
    void PageControl3Change();

    // The answers and the grids as the writer takes them.
    dime::RespostasDIME respostas() const;
    dime::QuadrosDIME quadros() const;

    int v_CodigoEmpresa = 0;
    int v_idApuracaoIcms = 0;
    int v_Mes = 0;
    int v_Ano = 0;
    QString v_caminhoArquivo;

    QCheckBox* CheckBox1 = nullptr; // "Declaração ICMS", always checked
    QCheckBox* CheckBox2 = nullptr; // "Declaração Complementar Anual  "
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // "Declaração de ICMS"
    QWidget* TabSheet2 = nullptr; // "Declaração Complementar Anual"
    QTabWidget* PageControl2 = nullptr; // quadros 12, 46, 47
    QTabWidget* PageControl3 = nullptr; // quadros 80 to 84
    QProgressBar* ProgressBar1 = nullptr;

    // RadioButton1 to RadioButton27 (index 0 unused).
    std::array<QRadioButton*, 28> RadioButton{};
    QGroupBox* RadioGroup1 = nullptr; // "Tem Créditos Presumidos": Sim, Não
    QButtonGroup* RadioGroup1Itens = nullptr;
    QGroupBox* RadioGroup2 = nullptr; // "Movimento"
    QButtonGroup* RadioGroup2Itens = nullptr;
    QSpinBox* cxSpinEdit1 = nullptr; // "Quantidade de Trabalhadores"

    GradeQuadro* Q_Tipo33 = nullptr; // quadro 12
    GradeQuadro* Q_Tipo46 = nullptr;
    GradeQuadro* Q_Tipo47 = nullptr;
    std::array<GradeQuadro*, 5> Q_Tipo8x{}; // Q_Tipo80 to Q_Tipo84
    // The captions of the active annual tab (ID, DS).
    QList<QPair<int, QString>> Query1;

    // The captions of each annual quadro's items.
    static const QList<QPair<int, QString>>& legendas(int quadro);

private:
    QGroupBox* grupo(const QString& titulo, const QList<QPair<int, QString>>& botoes, int padrao);
    int marcado(int primeiro, int ultimo) const;

    bool concluido_ = false;
    QList<int> codigos_; // the code each RadioButton stands for
};
