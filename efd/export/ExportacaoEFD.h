#pragma once
// The run of the EFD ICMS/IPI file of a layout that reads the invoice views
// for one closed assessment, without a window: the layout's checks (017:
// fiscal-printer series into key 12, DIFAL adjustment codes into key 16),
// the fiscal-year configuration, then the layout's blocks 0 to 1, block 9
// and the report's sections the layout names.
// The export window TF_ExportacaoEFD sets the parameters from its
// controls and calls gerar().
#include "EstadoExportacao.h"
#include "ExportacaoEFDParams.h"
#include "InconsistenciasEFD.h"

#include <efd/frame/EfdRun.h>

namespace efd {

class ExportacaoEFD : public EfdRun {
public:
    ExportacaoEFD(kdb::Connection& db, LayoutDef layout, ExportacaoEFDParams params);
    ~ExportacaoEFD() override;

    // The generate sequence: run(); on any failure "Erro ao tentar gerar o
    // arquivo!" and the exception passes on (a refusal has shown its own
    // message first); then the inconsistency report and "Processamento Concluído!".
    void gerar();

    const ExportacaoEFDParams& opcoes() const { return opcoes_; }
    // The control columns of the last run's 0000.
    const Controle0000& controle() const { return controle_; }

    static const QString kMensagemConfiguracao;
    static const QString kPerguntaInconsistencias;

    // Shows the inconsistency report (the export window's preview). Without
    // one the rows are only kept (inconsistencias()).
    using Visualizador = std::function<void(const QList<LinhaInconsistencia>&)>;
    void setVisualizador(Visualizador v) { visualizador_ = std::move(v); }
    // The report's rows of the last complete run.
    const QList<LinhaInconsistencia>& inconsistencias() const { return inconsistencias_; }

protected:
    void checks(RunContext& ctx) override;
    void finished(RunContext& ctx) override;

    // Before 0000, block H chosen: block H's inventory (Q_RegistroH005_H010,
    // when the first row's valor_total is above 0): COD_PART to key 13,
    // materials to key 6 (text and number), other items to key 10, units to
    // key 11, and the total VL_INV of H005.
    virtual void coletaInventario(RunContext& ctx);
    // After a complete file: the report's rows; when there are any and a
    // viewer is set, the question and, on Yes, the report.
    virtual void relatorioInconsistencias();

private:
    void parametros(RunContext& ctx);

    ExportacaoEFDParams opcoes_;
    Controle0000 controle_;
    Visualizador visualizador_;
    QList<LinhaInconsistencia> inconsistencias_;
};

} // namespace efd
