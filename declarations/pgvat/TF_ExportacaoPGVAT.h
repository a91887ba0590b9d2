#pragma once
// The PGVAT export window: the file's purpose and "&Gerar Arquivo", which
// runs ExportacaoPGVAT for the assessment it was made for.
#include <efd/export/InconsistenciasEFD.h>
#include <framework/print/TF_Print_Form5.h>

#include <QDate>
#include <QString>

class QButtonGroup;
class QGroupBox;

class TF_ExportacaoPGVAT : public TF_Print_Form5 {
    Q_OBJECT
public:
    TF_ExportacaoPGVAT(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const QDate& dataInicial,
                       const QDate& dataFinal, const QString& caminhoArquivo);

    // Generates the file; errors pass on to the button's guard.
    void B_ImprimeClick(QObject* Sender) override;
    // The participants whose registration failed, in the EFD's printed
    // report, on the preview.
    void RelatorioInconsistencias(const QList<efd::LinhaInconsistencia>& linhas);
    // The last generation finished its file.
    bool concluido() const { return concluido_; }

    int v_CodigoEmpresa = 0;
    int v_idApuracaoIcms = 0;
    QDate v_DataInicial;
    QDate v_DataFinal;
    QString v_caminhoArquivo;

    QGroupBox* cxRadioGroup1 = nullptr; // "Finalidade do Arquivo"; item index = button id
    QButtonGroup* cxRadioGroup1Itens = nullptr;

private:
    bool concluido_ = false;
};
