#pragma once
// The run of the PGVAT file for one closed assessment, without a window,
// on the EFD frame with the PGVAT layout. A company without a postal code
// with a city has no 0000 line: the run refuses before writing anything.
#include "LayoutPGVAT.h"

#include <efd/frame/EfdRun.h>
#include <efd/export/InconsistenciasEFD.h>

#include <declarations/common/RelatorioDeclaracao.h>

#include <functional>
#include <optional>

namespace pgvat {

class ExportacaoPGVAT : public efd::EfdRun {
public:
    ExportacaoPGVAT(kdb::Connection& db, efd::EfdRunParams params);

    // run(); then, when participants failed their registration check and a
    // viewer is set, the EFD's question and, on Yes, the viewer; then
    // "Processamento Concluído!", with the field problems, which are also
    // written to the report beside the file (RelatorioDeclaracao), on disk
    // before the file replaces the earlier one. On any failure "Erro ao tentar gerar o
    // arquivo!", the exception passes on and no report is offered.
    void gerar();
    // The last gerar() finished its file.
    bool concluido() const { return concluido_; }

    // Shows the report's rows (the window's preview of RB_Inscricao).
    using Visualizador = std::function<void(const QList<efd::LinhaInconsistencia>&)>;
    void setVisualizador(Visualizador v) { visualizador_ = std::move(v); }
    // The report's rows of the last finished run: the participants of key 7,
    // in the EFD report's one section "Inconsistências Inscrição Estadual".
    const QList<efd::LinhaInconsistencia>& inconsistencias() const { return inconsistencias_; }
    // The report of the field problems beside the file.
    QString caminhoRelatorio() const { return decl::RelatorioDeclaracao::caminhoDe(params().caminhoArquivo); }

protected:
    void checks(efd::RunContext& ctx) override;
    void beforeCommit(efd::RunContext& ctx) override;

private:
    QList<decl::Inconsistencia> inconsistenciasDosCampos() const;

    bool concluido_ = false;
    std::optional<decl::RelatorioDeclaracao> relatorio_;
    Visualizador visualizador_;
    QList<efd::LinhaInconsistencia> inconsistencias_;
};

} // namespace pgvat
