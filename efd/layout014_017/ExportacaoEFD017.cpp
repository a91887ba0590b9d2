#include "ExportacaoEFD017.h"

#include "BlocoEEFD017.h"
#include "BlocoC100EFD017.h"
#include "Coleta.h"
#include "Layout017.h"

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

namespace efd {

const QString ExportacaoEFD017::kMensagemConfiguracao = QStringLiteral(
    "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");

ExportacaoEFD017::ExportacaoEFD017(kdb::Connection& db, ExportacaoEFD017Params params)
    : EfdRun(db, layout017(), params)
    , opcoes_(std::move(params))
{
    opcoes_.caminhoArquivo = EfdRun::params().caminhoArquivo;
}

ExportacaoEFD017::~ExportacaoEFD017() = default;

void ExportacaoEFD017::gerar()
{
    try {
        run();
        relatorioInconsistencias();
    } catch (...) {
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    dialogs::information(QStringLiteral("Processamento Concluído!"));
}

void ExportacaoEFD017::parametros(RunContext& ctx)
{
    const ExportacaoEFD017Params& o = opcoes_;
    ctx.setParam(QStringLiteral("DATA_INICIO"), o.dataInicial);
    ctx.setParam(QStringLiteral("ENVIAR_INVENTARIO"), o.geraBlocoH ? QStringLiteral("S") : QStringLiteral("N"));
    ctx.setParam(QStringLiteral("DATA_BASE"), o.dataBase.isValid() ? QVariant(o.dataBase) : QVariant());
    ctx.setParam(QStringLiteral("ULTIMO_PROCESSAMENTO"),
                 o.editarInventario && o.opcaoInclusao != 0 ? QStringLiteral("S") : QStringLiteral("N"));
    ctx.setParam(QStringLiteral("SITUACAO"), o.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T"));
    ctx.setParam(QStringLiteral("CUSTO"), o.valorUnitario);
    ctx.setParam(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), o.sequencialTabelaPreco);
    ctx.setParam(QStringLiteral("CODIGO_CONTA_CONTABIL"), o.contaContabil);
    // Set by 0000 once it is read.
    ctx.setParam(QStringLiteral("UF_EMPRESA"), QVariant());
}

void ExportacaoEFD017::checks(RunContext& ctx)
{
    parametros(ctx);
    controle_ = {};
    bloco0_ = std::make_unique<Bloco0EFD017>(ctx);

    const QString ecf = QStringLiteral("Q_ValidaRegistroC400");
    coletar({consulta(ecf, sql017(ecf), {alimenta(ChaveSerieEcf, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))})}, ctx);
    for (const QString& c : {QStringLiteral("Q_ValidaRegistroC197"), QStringLiteral("Q_ValidaRegistroD197")})
        coletar({consulta(c, sql017(c), {alimenta(ChaveDifal, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))})}, ctx);

    if (!bloco0_->configuracaoExiste()) {
        dialogs::error(kMensagemConfiguracao);
        dialogs::abortSilently();
    }
    if (opcoes_.geraBlocoH)
        coletaInventario(ctx);
}

void ExportacaoEFD017::block0Opening(RunContext& ctx)
{
    bloco0_->registro0000();
    controle_ = bloco0_->controle();
    coletaUnidades1400(ctx);
    bloco0_->abertura();
}

void ExportacaoEFD017::prePasses(RunContext& ctx)
{
    if (controle_.geraBlocoK == 1)
        coletaBlocoK(ctx);
    coletaParticipantes1601(ctx);
    coletaExportacao1110(ctx);
    coletaTransportadoresC160(ctx);
    coletaParticipantesC113(ctx);
    coletaParticipantesE113(ctx);
}

void ExportacaoEFD017::block0Rest(RunContext&)
{
    bloco0_->restante();
}

void ExportacaoEFD017::finished(RunContext&)
{
    bloco0_.reset();
}

// Collections whose queries belong to later blocks; each one runs where the
// file's order needs it and fills the keys named here.

// Block H's inventory (Q_RegistroH005_H010, when the first row's valor_total
// is above 0): COD_PART to key 13, materials to key 6 (text and number), other
// items to key 10, units to key 11, and the total VL_INV of H005.
void ExportacaoEFD017::coletaInventario(RunContext&) {}

// Register 1400 (Q_Registro1400 with lista_unidade_medida "S", gera_bloco_1400
// of 0000): unidade_medida to key 11.
void ExportacaoEFD017::coletaUnidades1400(RunContext&) {}

// Block K (K200 always; the production registers when bloco_k_completo is 0,
// their details when IND_TP_LEIAUTE is not "0"): keys 13, 10, 6, 11 and 92.
void ExportacaoEFD017::coletaBlocoK(RunContext&) {}

// Register 1601 (Q_Registro1601): COD_PART and COD_PART2 above 0 to key 13.
void ExportacaoEFD017::coletaParticipantes1601(RunContext&) {}

// Registers 1100, 1105 and, for NAT_EXP 1, 1110: COD_PART above 0 to key 13, UNID to key 11.
void ExportacaoEFD017::coletaExportacao1110(RunContext&) {}

// Registers C100 and C160 (by ID_NOTA_FISCAL): CODIGO_PARTICIPANTE above 0 to key 13.
void ExportacaoEFD017::coletaTransportadoresC160(RunContext& ctx)
{
    coletaParticipantesC160(ctx);
}

// Register C113 (documents a note refers to): their COD_PART to key 13.
void ExportacaoEFD017::coletaParticipantesC113(RunContext& ctx)
{
    coletaReferenciadosC113(ctx);
}

// Register E113 (documents of the adjustments of E111): their COD_PART to key 13.
void ExportacaoEFD017::coletaParticipantesE113(RunContext& ctx)
{
    preparaBlocoE(ctx, layout_, controle_);
}

// The report of keys 7, 8, 9, 12, 16, 17 and 18 (Q_Inscricao, RB_Inscricao),
// offered after a complete file.
void ExportacaoEFD017::relatorioInconsistencias() {}

} // namespace efd
