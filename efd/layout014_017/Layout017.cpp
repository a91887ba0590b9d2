#include "Layout017.h"

#include "Bloco0EFD017.h"
#include "Bloco1EFD017.h"
#include "BlocoCEFD017.h"
#include "BlocoDEFD017.h"
#include "BlocoEEFD017.h"
#include "BlocoGEFD017.h"
#include "BlocoHEFD017.h"
#include "BlocoKEFD017.h"
#include <efd/export/InconsistenciasEFD.h>

#include <efd/frame/EfdWriter.h>
#include <efd/frame/RunContext.h>

namespace efd {

QString pastaSql017()
{
    return QStringLiteral(":/efd/layout014_017/sql017");
}

QString sql017(const QString& component)
{
    return pastaSql017() + u'/' + component + QStringLiteral(".sql");
}

std::function<bool(const kdb::Query*, RunContext&)> modelos(const QStringList& codigos)
{
    return [codigos, codMod = HookColumn(QStringLiteral("COD_MOD"))](const kdb::Query* documento, RunContext&) {
        return documento && codigos.contains(codMod.text(*documento).trimmed());
    };
}

namespace {

BlockDef block(const QString& code)
{
    BlockDef b;
    b.code = code;
    b.opener = code + QStringLiteral("001");
    b.closer = code + QStringLiteral("990");
    return b;
}

bool always(RunContext&)
{
    return true;
}

// K990 is a register line of its own: counted in its block, whose line count
// (opener to K990) is its QTD_LIN_K.
void closeBlockK(RunContext& ctx)
{
    EfdWriter& w = ctx.writer();
    kdb::Query& q = ctx.query(QStringLiteral("K990"), QStringLiteral("Q_RegistroK990"));
    q.setParam(QStringLiteral("QTD_LIN_K"), w.blockLines() + 1);
    q.open();
    RowColumns columns;
    w.writeRow(ctx.fields(QStringLiteral("K990")), q, columns);
    q.close();
    w.storeCount(QStringLiteral("K990"));
}

} // namespace

LayoutDef layout017()
{
    LayoutDef l;
    l.codVer = QStringLiteral("017");
    l.scope = LayoutDef::Scope::Group;
    l.fields = FieldTable::load(QStringLiteral(":/efd/layout014_017/campos017.txt"));
    l.sqlFolders = {pastaSql017()};
    l.windowClass = QStringLiteral("TF_ExportacaoEFD312");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 3.1.2");
    l.keysCleared = {ChaveContagem,     ChaveMateriais,          ChaveInscricaoInvalida, ChaveNcmMaterial,
                     ChaveNcmDescricao, ChaveProdutos,           ChaveUnidades,          ChaveSerieEcf,
                     ChaveParticipantes, ChaveDifal,             ChaveUnidadeSemCadastro, ChaveConversaoSemFator,
                     ChaveDocumentoSemCidade, ChaveDiferencaE110, ChaveProblemaCampo, ChaveCoprodutos};

    l.checks = {{QStringLiteral("Q_ValidaRegistroC400"), ChaveSerieEcf, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")},
                {QStringLiteral("Q_ValidaRegistroC197"), ChaveDifal, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")},
                {QStringLiteral("Q_ValidaRegistroD197"), ChaveDifal, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")}};
    for (const SecaoInconsistencia& s : secoesInconsistenciaEFD())
        l.reportSections << s.consulta;

    // B001 always declares a block without data (IND_DAD 1).
    BlockDef b = block(QStringLiteral("B"));
    // C001, D001, G001, H001 and K001 declare data when their first queries
    // (C100/C400/C500/C800/C860, D100/D500, G110, the inventory total, K200)
    // have rows; without families the blocks stay empty.
    BlockDef c = block(QStringLiteral("C"));
    c.addPass(QStringLiteral("notasDasReducoesZ"), notasDasReducoesZ);
    for (auto family : {familiaC100(), familiaC400(), familiaC500(), familiaC800(), familiaC860()})
        c.addFamily(family);
    BlockDef d = block(QStringLiteral("D"));
    d.addFamily(familiaD100());
    d.addFamily(familiaD500());
    // E001 and 1001 always declare data: E110 and 1010 are written in every run.
    BlockDef e = block(QStringLiteral("E"));
    e.hasContent = always;
    for (auto family : familiasE())
        e.addFamily(family);
    // After the families: E110 checked against the lines written (see preparaBlocoE).
    e.addPass(QStringLiteral("conferenciaE110"), [](RunContext&) {});
    BlockDef g = blocoGEFD017();
    BlockDef h = blocoHEFD017();
    BlockDef k = block(QStringLiteral("K"));
    k.hasContent = blocoKTemConteudo;
    adicionaBlocoK(k);
    k.writeCloser = closeBlockK;
    BlockDef um = bloco1EFD017();
    l.blocks = {bloco0EFD017(), b, c, d, e, g, h, k, um};
    // 1010's indicators of registers the file writes; the others are "N".
    l.indicators1010 = {{QStringLiteral("IND_EXP"), QStringLiteral("1100")},
                        {QStringLiteral("IND_VA"), QStringLiteral("1400")},
                        {QStringLiteral("IND_CART"), QStringLiteral("1601")},
                        {QStringLiteral("IND_FORM"), QStringLiteral("1700")}};
    return l;
}

} // namespace efd
