/*
 * Window that collects the purpose of the PGVAT file and runs the export for the company,
 * assessment and period given to its constructor. The button handler builds a run from those
 * values and the checked option, hands it a callback to the inconsistency preview, and generates
 * the file. Success is noted after the run returns, so an exception leaves the window marked as
 * not finished.
 */
#include "TF_ExportacaoPGVAT.h"

#include "ExportacaoPGVAT.h"

#include <efd/export/RB_Inscricao.h>
#include <framework/database/TDataModule_Library.h>
#include <framework/print/TF_Preview.h>

#include <report/Report.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TF_ExportacaoPGVAT::TF_ExportacaoPGVAT(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const QDate& dataInicial,
                                       const QDate& dataFinal, const QString& caminhoArquivo)
    : TF_Print_Form5(AOwner)
    , v_CodigoEmpresa(CodigoEmpresa)
    , v_idApuracaoIcms(IdApuracao)
    , v_DataInicial(dataInicial)
    , v_DataFinal(dataFinal)
    , v_caminhoArquivo(caminhoArquivo.trimmed())
{
    setObjectName(QStringLiteral("F_ExportacaoPGVAT"));
    setWindowTitle(QStringLiteral("PGVAT Versão 1.0.0.2"));
    botaoGerarArquivo(B_Imprime, QStringLiteral("Gerar arquivo"));
    B_Visualiza->setVisible(false);

    cxRadioGroup1 = new QGroupBox(QStringLiteral("Finalidade do Arquivo"), ClientArea);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1Itens = new QButtonGroup(cxRadioGroup1);
    auto* g = new QHBoxLayout(cxRadioGroup1);
    const QStringList itens{QStringLiteral("Remessa do Arquivo Original"),
                            QStringLiteral("Remessa do Arquivo Substituto")};
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], cxRadioGroup1);
        // The button id is what the run later receives as codigoFinalidade: 0 for the original
        // file, 1 for the substitute.
        cxRadioGroup1Itens->addButton(b, i);
        g->addWidget(b);
    }
    // With one option checked from the start, checkedId() does not return -1.
    cxRadioGroup1Itens->button(0)->setChecked(true);
    g->addStretch();
    auto* l = new QVBoxLayout(ClientArea);
    l->addWidget(cxRadioGroup1);
    l->addStretch();
    resize(520, 160);
}

void TF_ExportacaoPGVAT::B_ImprimeClick(QObject* Sender)
{
    TF_Print_Form5::B_ImprimeClick(Sender);
    // Cleared before the run, so a failure after an earlier success does not keep the old result.
    concluido_ = false;
    pgvat::ExportacaoPGVAT run(Data_Base(), {.codigoEmpresa = v_CodigoEmpresa,
                                             .idApuracaoIcms = v_idApuracaoIcms,
                                             .dataInicial = v_DataInicial,
                                             .dataFinal = v_DataFinal,
                                             .caminhoArquivo = v_caminhoArquivo,
                                             .codigoFinalidade = cxRadioGroup1Itens->checkedId()});
    // Capturing this is enough: the run is local and ends before the handler does.
    run.setVisualizador([this](const QList<efd::LinhaInconsistencia>& linhas) { RelatorioInconsistencias(linhas); });
    run.gerar();
    concluido_ = true;
}

void TF_ExportacaoPGVAT::RelatorioInconsistencias(const QList<efd::LinhaInconsistencia>& linhas)
{
    // Declared before the report that reads from it, so it is destroyed after the report.
    efd::InconsistenciasModel modelo(linhas);
    const std::unique_ptr<kreport::Report> relatorio = RB_Inscricao(&modelo);
    TF_Preview preview(this);
    preview.Execute(*relatorio);
}
