/*
 * Carries out one EFD export as the layout describes it: run() turns the parameters into query
 * binds, applies the layout's refusals, settles which companies count, then writes the blocks in
 * layout order and commits the file. The companies reach SQL through the temp table
 * EFD_EMPRESA_RUN, while the blocks and the Run-stage checks share one RunContext that lives only
 * during run(). A refusal shows its message and leaves through a silent abort, so the steps after
 * it depend on that abort not returning.
 */
#include "EfdRun.h"

#include "EfdError.h"
#include "RegisterRunner.h"

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <textfile/AnsiTextFile.h>

namespace efd {

EfdRun::EfdRun(kdb::Connection& db, LayoutDef layout, EfdRunParams params)
    : db_(db)
    , layout_(std::move(layout))
    , params_(std::move(params))
{
    // Trimmed once here, so the file opened and the CAMINHO_ARQUIVO bind carry the same path.
    params_.caminhoArquivo = params_.caminhoArquivo.trimmed();
}

EfdRun::~EfdRun() = default;

RunContext& EfdRun::context()
{
    // ctx_ is set only while run() is active; before and after it the call throws instead of
    // dereferencing null.
    if (!ctx_)
        throw EfdError(QStringLiteral("Exportação EFD fora de execução."));
    return *ctx_;
}

void EfdRun::resolveCompanies(kdb::Connection& db, LayoutDef::Scope scope, int codigoEmpresa)
{
    // The temp table outlives a run on the same connection, so it is emptied before each fill;
    // otherwise the previous run's companies would stay in.
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_EMPRESA_RUN (CODIGO_EMPRESA NUMBER PRIMARY KEY)"));
    db.execute(QStringLiteral("DELETE FROM EFD_EMPRESA_RUN"));
    // A list's companies are read by the run; outside a run the list is the company.
    if (scope == LayoutDef::Scope::Company || scope == LayoutDef::Scope::List) {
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

kdb::Params EfdRun::runParams() const
{
    // These keys are the bind names the layout's SQL uses, for the refusals and for the context
    // alike; renaming one means changing the queries too.
    kdb::Params p;
    p.insert(QStringLiteral("CODIGO_EMPRESA"), params_.codigoEmpresa);
    p.insert(QStringLiteral("ID_APURACAO_ICMS"), params_.idApuracaoIcms);
    p.insert(QStringLiteral("DATA_INICIAL"), params_.dataInicial);
    p.insert(QStringLiteral("DATA_FINAL"), params_.dataFinal);
    p.insert(QStringLiteral("CODIGO_FINALIDADE"), params_.codigoFinalidade);
    p.insert(QStringLiteral("COD_VER"), layout_.codVer);
    p.insert(QStringLiteral("CAMINHO_ARQUIVO"), params_.caminhoArquivo);
    return p;
}

void EfdRun::refuseIf(const RunCheck& check, const kdb::Params& params)
{
    kdb::Query q(db_, layout_.querySql(check.query));
    q.setParams(params);
    q.open();
    // withoutRow picks which outcome refuses. With withoutRow true an empty result refuses (eof
    // true == true); with it false, a result with a row does (eof false == false).
    const bool refused = q.eof() == check.withoutRow;
    q.close();
    if (!refused)
        return;
    switch (check.dialog) {
    case RunCheck::Dialog::Warning:
        dialogs::warning(check.message);
        break;
    case RunCheck::Dialog::Error:
        dialogs::error(check.message);
        break;
    case RunCheck::Dialog::Information:
    case RunCheck::Dialog::None:
        dialogs::information(check.message);
        break;
    }
    dialogs::abortSilently();
}

void EfdRun::refusals(RunCheck::Stage stage, const kdb::Params& params)
{
    // Checks are tried in layout order and the first refusal ends the run, so the user sees one
    // message at a time.
    for (const RunCheck& c : layout_.checks)
        if (c.refuses() && c.stage == stage)
            refuseIf(c, params);
}

void EfdRun::runChecks(RunContext& ctx)
{
    for (const RunCheck& c : layout_.checks) {
        if (c.stage != RunCheck::Stage::Run)
            continue;
        if (c.refuses()) {
            refuseIf(c, ctx.params());
            continue;
        }
        // A check that does not refuse collects data instead: the named column of each row goes,
        // as a number, into the scratch set under the check's key.
        kdb::Query& q = ctx.query(c.query, c.query);
        ctx.bindParams(q);
        for (q.open(); !q.eof(); q.next())
            ctx.scratch().insertNumber(c.key, q.field(c.column).asDouble());
        q.close();
    }
}

void EfdRun::readCompanyList(ScratchSet& scratch)
{
    const LayoutDef::CompanyList& rule = layout_.companyList;
    if (params_.empresas.isEmpty()) {
        dialogs::error(rule.none);
        dialogs::abortSilently();
    }
    const QString cgc = db_.selectValue(QStringLiteral("SELECT trim(IFNULL(CGC, '')) FROM KORVA_FIS.EMPRESA "
                                                       "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                        {{QStringLiteral("CODIGO_EMPRESA"), params_.codigoEmpresa}})
                            .toString();
    scratch.clear(kChaveEmpresas);
    db_.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_EMPRESA_RUN (CODIGO_EMPRESA NUMBER PRIMARY KEY)"));
    db_.execute(QStringLiteral("DELETE FROM EFD_EMPRESA_RUN"));
    kdb::Query empresa(db_, layout_.querySql(rule.query));
    for (const QString& linha : params_.empresas) {
        if (linha.trimmed().isEmpty())
            continue;
        empresa.setParam(QStringLiteral("CODIGO_EMPRESA"), linha);
        empresa.open();
        const bool achou = !empresa.eof();
        // Code and CNPJ are taken out before close(), because the same query is opened again for
        // the next entry.
        const QVariant codigo = achou ? empresa.field(QStringLiteral("CODIGO_EMPRESA")).value : QVariant();
        const QString cgcLinha = achou ? empresa.field(QStringLiteral("CGC")).asString().trimmed() : QString();
        empresa.close();
        if (!achou) {
            dialogs::error(rule.unknown.arg(linha));
            dialogs::abortSilently();
        }
        // One file per establishment: every company shares the run's CNPJ.
        if (params_.codigoEmpresa > 0 && cgcLinha != cgc) {
            dialogs::error(rule.otherCnpj.arg(linha));
            dialogs::abortSilently();
        }
        scratch.insertNumber(kChaveEmpresas, codigo.toDouble());
        // OR IGNORE lets a company listed twice pass; a plain INSERT would break the primary key.
        db_.execute(QStringLiteral("INSERT OR IGNORE INTO EFD_EMPRESA_RUN (CODIGO_EMPRESA) VALUES (:CODIGO_EMPRESA)"),
                    {{QStringLiteral("CODIGO_EMPRESA"), codigo}});
    }
}

void EfdRun::writeBlock(const BlockDef& block, RunContext& ctx)
{
    EfdWriter& w = ctx.writer();
    w.beginBlock();
    if (!block.opener.isEmpty()) {
        bool content = false;
        if (block.hasContent) {
            // The block's own rule, when it has one, decides alone and the families are not asked.
            content = block.hasContent(ctx);
        } else {
            // Without a rule of its own a block has content when a top-level
            // query of its families has a row; each is opened once for both.
            for (const BlockStep& step : block.steps)
                if (step.isFamily())
                    content = RegisterRunner::hasRows(step.family.front(), ctx) || content;
        }
        // The opener's indicator is "0" for a block with content and "1" for one without.
        w.writeFields(block.opener, {block.opener, content ? QStringLiteral("0") : QStringLiteral("1")});
        w.storeCount(block.opener);
    }
    for (const BlockStep& step : block.steps) {
        // A false condition skips the whole step, both its pass and its family. When a step has
        // both, the pass runs first.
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
    const kdb::Params params = runParams();
    ScratchSet scratch(db_);
    refusals(RunCheck::Stage::BeforeCompanies, params);
    if (layout_.scope == LayoutDef::Scope::List)
        readCompanyList(scratch);
    // Refusals at this stage come before the file is opened. In List scope they can already read
    // this run's EFD_EMPRESA_RUN; in the other scopes it is filled further down.
    refusals(RunCheck::Stage::BeforeFile, params);
    AnsiTextFile file(params_.caminhoArquivo);
    file.open();
    EfdWriter writer(file, scratch);
    writer.setLineStyle(layout_.lineStyle);
    writer.setPeriod(params_.dataInicial, params_.dataFinal);
    RunContext ctx(db_, writer, scratch, layout_);
    ctx_ = &ctx;
    // Declared after ctx and so destroyed before it: ctx_ is null again by the time the context
    // dies, even when an exception ends the run.
    struct Reset {
        RunContext*& p;
        ~Reset() { p = nullptr; }
    } reset{ctx_};
    problems_.clear();

    for (auto it = params.begin(); it != params.end(); ++it)
        ctx.setParam(it.key(), it.value());

    if (layout_.scope != LayoutDef::Scope::List)
        resolveCompanies(db_, layout_.scope, params_.codigoEmpresa);
    for (int key : layout_.keysCleared)
        scratch.clear(key);
    scratch.clear(kChaveProblemaCampo);
    checks(ctx);
    for (const BlockDef& b : layout_.blocks)
        writeBlock(b, ctx);
    writer.writeBlock9();
    // Taken before beforeCommit, so that step can already consult the problems of this run.
    problems_ = writer.problems();
    beforeCommit(ctx);
    // Reached only when every step before it returned; an exception or abort leaves run() without
    // committing.
    file.commit();
    finished(ctx);
}

} // namespace efd
