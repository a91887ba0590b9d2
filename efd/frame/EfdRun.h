#pragma once
// One run of an EFD export, without a window: the file is written to a
// temporary file beside the target and replaces it only when the run ends
// without error. The frame's order: clear the scratch keys, the layout's
// checks, block 0 up to 0100, the pre-passes, the rest of block 0 and its
// closer, blocks B to 1 register family by family, block 9.
//
// The companies a run reads are resolved once into the connection's
// temporary table EFD_EMPRESA_RUN (CODIGO_EMPRESA): the assessment's company,
// or every company with its CNPJ, by the layout's scope. Queries read
// "codigo_empresa IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)".
#include "EfdWriter.h"
#include "LayoutDef.h"
#include "RunContext.h"
#include "ScratchSet.h"

#include <db/Connection.h>

#include <QDate>
#include <QString>
#include <QVariant>

namespace efd {

struct EfdRunParams {
    int codigoEmpresa = 0;
    int idApuracaoIcms = 0;
    QDate dataInicial;
    QDate dataFinal;
    QString caminhoArquivo;
    int codigoFinalidade = 0; // 0 original, 1 substitute
};

class EfdRun {
public:
    EfdRun(kdb::Connection& db, LayoutDef layout, EfdRunParams params);
    virtual ~EfdRun();

    // Writes the whole file. Throws on any failure (the target keeps its
    // earlier content); a refusal with its own message throws dialogs::SilentAbort
    // after the message.
    void run();

    const LayoutDef& layout() const { return layout_; }
    const EfdRunParams& params() const { return params_; }
    // Valid during run() only.
    RunContext& context();

protected:
    // Checks before block 0 (document checks, configuration check).
    virtual void checks(RunContext&) {}
    // 0000 up to 0100 (counts included).
    virtual void block0Opening(RunContext& ctx) = 0;
    // Collections that later block-0 registers read from the scratch set.
    virtual void prePasses(RunContext&) {}
    // 0150 to 0600; the frame closes block 0 afterwards.
    virtual void block0Rest(RunContext& ctx) = 0;
    // After the file is complete (inconsistency collection).
    virtual void finished(RunContext&) {}

    void writeBlock(const BlockDef& block, RunContext& ctx);

    kdb::Connection& db_;
    LayoutDef layout_;
    EfdRunParams params_;

private:
    void resolveCompanies();
    RunContext* ctx_ = nullptr;
};

} // namespace efd
