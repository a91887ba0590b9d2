#pragma once
// The run of the EFD ICMS/IPI file of layout "017" for one closed
// assessment, without a window: the checks (fiscal-printer series into key
// 12, DIFAL adjustment codes into key 16, the fiscal-year configuration),
// block 0 with its collections, blocks B to 1 as the layout lists them and
// block 9. The export window TF_ExportacaoEFD312 sets the parameters from its
// controls and calls gerar().
#include "Bloco0EFD017.h"
#include "ExportacaoEFD017Params.h"

#include <efd/frame/EfdRun.h>

#include <memory>

namespace efd {

class ExportacaoEFD017 : public EfdRun {
public:
    ExportacaoEFD017(kdb::Connection& db, ExportacaoEFD017Params params);
    ~ExportacaoEFD017() override;

    // The generate sequence: run(); on any failure "Erro ao tentar gerar o
    // arquivo!" and the exception passes on (a refusal has shown its own
    // message first); then the inconsistency report and "Processamento Concluído!".
    void gerar();

    const ExportacaoEFD017Params& opcoes() const { return opcoes_; }
    // The control columns of the last run's 0000.
    const Bloco0EFD017::Controle& controle() const { return controle_; }

    static const QString kMensagemConfiguracao;

protected:
    void checks(RunContext& ctx) override;
    void block0Opening(RunContext& ctx) override;
    void prePasses(RunContext& ctx) override;
    void block0Rest(RunContext& ctx) override;
    void finished(RunContext& ctx) override;

    // The collections, each where the file's order needs it; each fills the
    // scratch keys that block 0 reads (6 materials, 10 products, 11 units,
    // 13 participants). Their queries belong to the blocks they collect for.
    virtual void coletaInventario(RunContext& ctx);          // before 0000, block H chosen
    virtual void coletaUnidades1400(RunContext& ctx);        // after 0000
    virtual void coletaBlocoK(RunContext& ctx);              // after 0100, gera_bloco_k 1
    virtual void coletaParticipantes1601(RunContext& ctx);
    virtual void coletaExportacao1110(RunContext& ctx);
    virtual void coletaTransportadoresC160(RunContext& ctx);
    virtual void coletaParticipantesC113(RunContext& ctx);
    virtual void coletaParticipantesE113(RunContext& ctx);
    // After a complete file: the report of the inconsistency keys.
    virtual void relatorioInconsistencias();

private:
    void parametros(RunContext& ctx);

    ExportacaoEFD017Params opcoes_;
    std::unique_ptr<Bloco0EFD017> bloco0_;
    Bloco0EFD017::Controle controle_;
};

} // namespace efd
