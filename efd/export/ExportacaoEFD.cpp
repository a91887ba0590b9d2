#include "ExportacaoEFD.h"

#include "Coleta.h"
#include "InventarioEFD.h"

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <db/Query.h>

namespace efd {

namespace {

// Whether Q_Registro0100 finds the accountant, the company's postal code and city.
bool configuracaoExiste(RunContext& ctx)
{
    kdb::Query& c = ctx.query(QStringLiteral("0100"), QStringLiteral("Q_Registro0100"));
    c.setParams(ctx.params());
    c.open();
    const bool existe = !c.eof();
    c.close();
    return existe;
}

} // namespace

const QString ExportacaoEFD::kMensagemConfiguracao = QStringLiteral(
    "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
const QString ExportacaoEFD::kPerguntaInconsistencias
    = QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");

ExportacaoEFD::ExportacaoEFD(kdb::Connection& db, LayoutDef layout, ExportacaoEFDParams params)
    : EfdRun(db, std::move(layout), params)
    , opcoes_(std::move(params))
{
    opcoes_.caminhoArquivo = EfdRun::params().caminhoArquivo;
}

ExportacaoEFD::~ExportacaoEFD() = default;

void ExportacaoEFD::gerar()
{
    try {
        run();
        relatorioInconsistencias();
    } catch (...) {
        dialogs::information(layout_.failureMessage);
        throw;
    }
    dialogs::information(QStringLiteral("Processamento Concluído!"));
}

void ExportacaoEFD::parametros(RunContext& ctx)
{
    const ExportacaoEFDParams& o = opcoes_;
    ctx.setParam(QStringLiteral("DATA_INICIO"), o.dataInicial);
    ctx.setParam(QStringLiteral("ENVIAR_INVENTARIO"), o.geraBlocoH ? QStringLiteral("S") : QStringLiteral("N"));
    ctx.setParam(QStringLiteral("DATA_BASE"), o.dataBase.isValid() ? QVariant(o.dataBase) : QVariant());
    ctx.setParam(QStringLiteral("ULTIMO_PROCESSAMENTO"),
                 o.inventarioGuardado() ? QStringLiteral("S") : QStringLiteral("N"));
    ctx.setParam(QStringLiteral("SITUACAO"), o.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T"));
    ctx.setParam(QStringLiteral("CUSTO"), o.valorUnitario);
    ctx.setParam(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), o.sequencialTabelaPreco);
    ctx.setParam(QStringLiteral("CODIGO_CONTA_CONTABIL"), o.contaContabil);
    // Set by the inventory collection when block H has lines.
    ctx.setParam(QStringLiteral("VL_INV"), 0);
    ctx.setParam(QStringLiteral("CONTA_INVENTARIO"), QVariant());
    // Set by 0000 once it is read.
    ctx.setParam(QStringLiteral("UF_EMPRESA"), QVariant());
}

void ExportacaoEFD::checks(RunContext& ctx)
{
    parametros(ctx);
    controle_ = {};

    for (const RunCheck& c : layout_.checks)
        coletar({consulta(c.query, c.query, {alimenta(c.key, c.column)})}, ctx);

    if (!configuracaoExiste(ctx)) {
        dialogs::error(kMensagemConfiguracao);
        dialogs::abortSilently();
    }
    if (opcoes_.geraBlocoH)
        coletaInventario(ctx);
}

void ExportacaoEFD::finished(RunContext& ctx)
{
    controle_ = ctx.state<Controle0000>();
}

void ExportacaoEFD::coletaInventario(RunContext& ctx)
{
    coletaInventarioH(ctx, opcoes_);
}

void ExportacaoEFD::relatorioInconsistencias()
{
    const RelatorioInconsistencias relatorio(db_, layout_);
    inconsistencias_ = relatorio.linhas(params_.codigoEmpresa, params_.dataInicial, params_.dataFinal);
    if (inconsistencias_.isEmpty() || !visualizador_)
        return;
    if (dialogs::confirm(layout_.reportQuestion))
        visualizador_(inconsistencias_);
}

} // namespace efd
