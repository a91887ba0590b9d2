#include "EfdRun.h"

#include "EfdError.h"
#include "RegisterRunner.h"

#include <textfile/AnsiTextFile.h>

namespace efd {

EfdRun::EfdRun(kdb::Connection& db, LayoutDef layout, EfdRunParams params)
    : db_(db)
    , layout_(std::move(layout))
    , params_(std::move(params))
{
    params_.caminhoArquivo = params_.caminhoArquivo.trimmed();
}

EfdRun::~EfdRun() = default;

RunContext& EfdRun::context()
{
    if (!ctx_)
        throw EfdError(QStringLiteral("Exportação EFD fora de execução."));
    return *ctx_;
}

void EfdRun::resolveCompanies(kdb::Connection& db, LayoutDef::Scope scope, int codigoEmpresa)
{
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_EMPRESA_RUN (CODIGO_EMPRESA NUMBER PRIMARY KEY)"));
    db.execute(QStringLiteral("DELETE FROM EFD_EMPRESA_RUN"));
    if (scope == LayoutDef::Scope::Company) {
        db.execute(QStringLiteral("INSERT INTO EFD_EMPRESA_RUN (CODIGO_EMPRESA) VALUES (:CODIGO_EMPRESA)"),
                   {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
        return;
    }
    // A company without a CNPJ is a group of its own.
    db.execute(QStringLiteral(
                   "INSERT INTO EFD_EMPRESA_RUN (CODIGO_EMPRESA) "
                   "SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
                   "WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                   "AND (E.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
                   "     OR (TRIM(IFNULL(R.CGC, '')) <> '' AND TRIM(E.CGC) = TRIM(R.CGC)))"),
               {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
}

void EfdRun::writeBlock(const BlockDef& block, RunContext& ctx)
{
    EfdWriter& w = ctx.writer();
    w.beginBlock();
    if (!block.opener.isEmpty()) {
        bool content = false;
        if (block.hasContent) {
            content = block.hasContent(ctx);
        } else {
            // Without a rule of its own a block has content when a top-level
            // query of its families has a row; each is opened once for both.
            for (const BlockStep& step : block.steps)
                if (step.isFamily())
                    content = RegisterRunner::hasRows(step.family.front(), ctx) || content;
        }
        w.writeFields(block.opener, {block.opener, content ? QStringLiteral("0") : QStringLiteral("1")});
        w.storeCount(block.opener);
    }
    for (const BlockStep& step : block.steps) {
        if (step.when && !step.when(ctx))
            continue;
        if (step.pass)
            step.pass(ctx);
        if (step.isFamily()) {
            RegisterRunner runner(step.family);
            runner.run(ctx);
        }
    }
    if (block.writeCloser)
        block.writeCloser(ctx);
    else
        w.closeBlock(block.closer);
}

void EfdRun::run()
{
    AnsiTextFile file(params_.caminhoArquivo);
    file.open();
    ScratchSet scratch(db_);
    EfdWriter writer(file, scratch);
    writer.setLineStyle(layout_.lineStyle);
    writer.setPeriod(params_.dataInicial, params_.dataFinal);
    RunContext ctx(db_, writer, scratch, layout_);
    ctx_ = &ctx;
    struct Reset {
        RunContext*& p;
        ~Reset() { p = nullptr; }
    } reset{ctx_};
    problems_.clear();

    ctx.setParam(QStringLiteral("CODIGO_EMPRESA"), params_.codigoEmpresa);
    ctx.setParam(QStringLiteral("ID_APURACAO_ICMS"), params_.idApuracaoIcms);
    ctx.setParam(QStringLiteral("DATA_INICIAL"), params_.dataInicial);
    ctx.setParam(QStringLiteral("DATA_FINAL"), params_.dataFinal);
    ctx.setParam(QStringLiteral("CODIGO_FINALIDADE"), params_.codigoFinalidade);
    ctx.setParam(QStringLiteral("COD_VER"), layout_.codVer);

    resolveCompanies(db_, layout_.scope, params_.codigoEmpresa);
    for (int key : layout_.keysCleared)
        scratch.clear(key);
    scratch.clear(kChaveProblemaCampo);
    checks(ctx);
    for (const BlockDef& b : layout_.blocks)
        if (!b.when || b.when(ctx))
            writeBlock(b, ctx);
    writer.writeBlock9();
    problems_ = writer.problems();
    beforeCommit(ctx);
    file.commit();
    finished(ctx);
}

} // namespace efd
