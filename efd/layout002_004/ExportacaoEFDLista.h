#pragma once
// The run of the EFD ICMS/IPI file of a layout that reads a list of
// companies for a typed period, without an assessment ("004" to "002"),
// without a window: the layout's refusing checks (the period, the company
// list, the target path, the fiscal-year configuration), blocks 0 to 1 and
// block 9, then the inconsistency report of the sections the layout names.
// The export window TF_ExportacaoEFD203 sets the parameters from its
// controls and calls gerar().
#include "BlocoHEFD004.h"

#include <efd/export/InconsistenciasEFD.h>

#include <efd/frame/EfdRun.h>

#include <functional>

namespace efd {

class ExportacaoEFDLista : public EfdRun {
public:
    // params.empresas: the lines of the company list as typed;
    // params.codigoEmpresa: the company the file is of (0000, 0005, the CNPJ).
    ExportacaoEFDLista(kdb::Connection& db, LayoutDef layout, EfdRunParams params);
    ~ExportacaoEFDLista() override;

    // The generate sequence: run(), then, for a complete file, the report
    // question when the report has rows and "Processamento Concluído!". A
    // refusal has shown its own message and throws dialogs::SilentAbort; any
    // other failure passes on (after the layout's failure message, when it
    // has one). The target keeps its earlier content unless the run completes.
    void gerar();

    // Shows the inconsistency report (the export window's preview). Without
    // one the rows are only kept (inconsistencias()).
    using Visualizador = std::function<void(const QList<LinhaInconsistencia>&)>;
    void setVisualizador(Visualizador v) { visualizador_ = std::move(v); }
    // Block H's options (the window's inventory group); without them no block H.
    void setBlocoH(const OpcoesBlocoH004& o) { blocoH_ = o; }
    const OpcoesBlocoH004& blocoH() const { return blocoH_; }

    // The report's rows of the last complete run.
    const QList<LinhaInconsistencia>& inconsistencias() const { return inconsistencias_; }

protected:
    // The layout's checks after the scratch keys are cleared, in its order:
    // the fiscal-printer series into key 12, the configuration's refusal;
    // then block H's inventory (keys 10 and 11, VL_INV).
    void checks(RunContext& ctx) override;

private:
    void relatorioInconsistencias();

    OpcoesBlocoH004 blocoH_;
    Visualizador visualizador_;
    QList<LinhaInconsistencia> inconsistencias_;
};

} // namespace efd
