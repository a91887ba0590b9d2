#pragma once
// One run of an EFD export, built from a layout, without a window: the file
// is written to a temporary file beside the target and replaces it only when
// the run ends without error. The frame's order: clear the scratch keys, the
// run's checks, the layout's blocks 0 to 1 step by step (block 0's passes
// are steps of its block), block 9.
//
// The companies a run reads are resolved once into the connection's
// temporary table EFD_EMPRESA_RUN (CODIGO_EMPRESA): the assessment's company,
// or every company with its CNPJ, by the layout's scope. Queries read
// "codigo_empresa IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)".
//
// A layout of Scope::List reads the companies the run is given instead: each
// line is checked (LayoutDef::CompanyList) and its company stored in scratch
// key 1 and EFD_EMPRESA_RUN; a refusal keeps the earlier file.
//
// Run parameters every query may bind: CODIGO_EMPRESA, ID_APURACAO_ICMS,
// DATA_INICIAL, DATA_FINAL, CODIGO_FINALIDADE, COD_VER (the layout's) and
// CAMINHO_ARQUIVO.
#include "EfdWriter.h"
#include "LayoutDef.h"
#include "RunContext.h"
#include "ScratchSet.h"

#include <db/Connection.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace efd {

struct EfdRunParams {
    int codigoEmpresa = 0;
    int idApuracaoIcms = 0;
    QDate dataInicial;
    QDate dataFinal;
    QString caminhoArquivo;
    int codigoFinalidade = 0; // 0 original, 1 substitute
    // Scope::List: the companies as typed, one a line (codigoEmpresa is the
    // company the file is of: 0000, 0005, the CNPJ every line must share).
    QStringList empresas;
};

// Scratch key of the run's companies (Scope::List).
inline constexpr int kChaveEmpresas = 1;

class EfdRun {
public:
    EfdRun(kdb::Connection& db, LayoutDef layout, EfdRunParams params);
    virtual ~EfdRun();

    // Writes the whole file. Throws on any failure (the target keeps its
    // earlier content); a refusal with its own message throws dialogs::SilentAbort
    // after the message.
    void run();

    const LayoutDef& layout() const { return layout_; }
    LayoutDef& layout() { return layout_; }
    const EfdRunParams& params() const { return params_; }
    // Valid during run() only.
    RunContext& context();
    // The field problems of the last run.
    const QList<FieldProblem>& problems() const { return problems_; }

    // The companies a layout of that scope reads for codigoEmpresa, into
    // EFD_EMPRESA_RUN (replaced): the run does it at its start, and so does
    // whatever reads the run's companies outside a run (the inventory editor).
    static void resolveCompanies(kdb::Connection& db, LayoutDef::Scope scope, int codigoEmpresa);

    // Whether the check refuses with these parameters: it shows its message
    // and throws dialogs::SilentAbort when its query has a row.
    void refuseIf(const RunCheck& check, const kdb::Params& params);

protected:
    // Parameters and checks before block 0 (document checks, configuration check).
    virtual void checks(RunContext&) {}
    // The layout's checks of the run's stage in their order: a refusal stops
    // the run (refuseIf), any other check stores its column in its key.
    void runChecks(RunContext& ctx);
    // Every line is written (problems() holds the run's), before the file
    // replaces the earlier one: a failure here keeps the earlier file.
    virtual void beforeCommit(RunContext&) {}
    // After the file is complete (inconsistency collection).
    virtual void finished(RunContext&) {}

    void writeBlock(const BlockDef& block, RunContext& ctx);

    kdb::Connection& db_;
    LayoutDef layout_;
    EfdRunParams params_;

private:
    kdb::Params runParams() const;
    void refusals(RunCheck::Stage stage, const kdb::Params& params);
    // Scope::List: the given companies, each checked, into key 1 and EFD_EMPRESA_RUN.
    void readCompanyList(ScratchSet& scratch);

    RunContext* ctx_ = nullptr;
    QList<FieldProblem> problems_;
};

} // namespace efd
