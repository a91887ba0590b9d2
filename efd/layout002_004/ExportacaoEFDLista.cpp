/*
 * Wraps the run of EfdRun in what the user sees: the failure message, the inconsistency report and
 * the closing message. The inventory is filled from the checks override, so an exception from the
 * layout's own checks leaves it unbuilt.
 */
#include "ExportacaoEFDLista.h"

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>


namespace efd {

ExportacaoEFDLista::ExportacaoEFDLista(kdb::Connection& db, LayoutDef layout, EfdRunParams params)
    : EfdRun(db, std::move(layout), std::move(params))
{
}

ExportacaoEFDLista::~ExportacaoEFDLista() = default;

void ExportacaoEFDLista::gerar()
{
    // Cleared first, so a failed run does not leave the previous run's rows behind.
    inconsistencias_.clear();
    try {
        run();
    } catch (const dialogs::SilentAbort&) {
        // Caught ahead of the general handler, so failureMessage does not follow a refusal.
        throw;
    } catch (...) {
        if (!layout_.failureMessage.isEmpty())
            dialogs::information(layout_.failureMessage);
        throw;
    }
    relatorioInconsistencias();
    dialogs::information(QStringLiteral("Processamento Concluído!"));
}

void ExportacaoEFDLista::checks(RunContext& ctx)
{
    runChecks(ctx);
    preencheInventario004(ctx, blocoH_);
}

void ExportacaoEFDLista::relatorioInconsistencias()
{
    const RelatorioInconsistencias relatorio(db_, layout_);
    inconsistencias_ = relatorio.linhas(params_.codigoEmpresa, params_.dataInicial, params_.dataFinal);
    if (inconsistencias_.isEmpty() || !visualizador_)
        return;
    if (dialogs::confirm(layout_.reportQuestion))
        visualizador_(inconsistencias_);
}

} // namespace efd
