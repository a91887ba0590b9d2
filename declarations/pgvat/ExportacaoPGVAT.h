#pragma once
// The run of the PGVAT file for one closed assessment, without a window,
// on the EFD frame with the PGVAT layout. A company without a postal code
// with a city has no 0000 line: the run refuses before writing anything.
#include "LayoutPGVAT.h"

#include <efd/frame/EfdRun.h>

namespace pgvat {

class ExportacaoPGVAT : public efd::EfdRun {
public:
    ExportacaoPGVAT(kdb::Connection& db, efd::EfdRunParams params);

    // run(); on any failure "Erro ao tentar gerar o arquivo!" and the
    // exception passes on; then "Processamento Concluído!".
    void gerar();
    // The last gerar() finished its file.
    bool concluido() const { return concluido_; }
    // Participants whose registration failed its check (key 7), as entity ids.
    QList<qint64> inconsistencias() const { return inconsistencias_; }

protected:
    void checks(efd::RunContext& ctx) override;
    void finished(efd::RunContext& ctx) override;

private:
    bool concluido_ = false;
    QList<qint64> inconsistencias_;
};

} // namespace pgvat
