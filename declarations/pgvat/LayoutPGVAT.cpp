#include "LayoutPGVAT.h"

#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>
#include <efd/layout014_017/Bloco0EFD017.h>

namespace pgvat {

namespace {

using efd::RegisterDef;

RegisterDef registro(const char* code, RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow)
{
    RegisterDef r;
    r.code = QString::fromLatin1(code);
    r.query = QStringLiteral("Q_Registro") + r.code;
    r.occurrence = occurrence;
    return r;
}

RegisterDef itens(const char* code, const char* parent)
{
    RegisterDef r = registro(code);
    r.parent = QString::fromLatin1(parent);
    r.bindings = {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}};
    return r;
}

kdb::Query& consulta(efd::RunContext& ctx, const char* component)
{
    const QString c = QString::fromLatin1(component);
    return ctx.query(c, c);
}

} // namespace

void passeParticipantes(efd::RunContext& ctx)
{
    consulta(ctx, "Q_DeleteTable0150").execSql();
    efd::incluiParticipantes0150(ctx, consulta(ctx, "Q_Inscricao_0150"), consulta(ctx, "Q_Incluir_Inscricao_0150"));
}

efd::LayoutDef layoutPGVAT()
{
    efd::LayoutDef l;
    l.codVer = QStringLiteral("01");
    l.scope = efd::LayoutDef::Scope::Group;
    l.keysCleared = {2, 7};
    l.fields = efd::FieldTable::load(QStringLiteral(":/declarations/pgvat/camposPGVAT.txt"));
    // The staging and entity queries are the EFD's own.
    l.sqlFolders = {QStringLiteral(":/declarations/pgvat/sqlPGVAT"), QStringLiteral(":/efd/layout014_017/sql017")};
    l.lineStyle = {.outerSeparators = false, .trimValues = false, .block9CountsTrailer = false};
    l.windowClass = QStringLiteral("TF_ExportacaoPGVAT");
    l.windowCaption = QStringLiteral("PGVAT Versão 1.0.0.2");

    efd::BlockDef zero;
    zero.code = QStringLiteral("0");
    zero.closer = QStringLiteral("0990");
    RegisterDef r0000 = registro("0000", RegisterDef::Occurrence::AtMostOne);
    r0000.document = QStringLiteral("CODIGO_EMPRESA");
    zero.addFamily({r0000});
    zero.addFamily({registro("0001", RegisterDef::Occurrence::AtMostOne)});
    zero.addPass(QStringLiteral("participantes"), passeParticipantes);
    RegisterDef r0150 = registro("0150");
    r0150.document = QStringLiteral("COD_PART");
    zero.addFamily({r0150});
    RegisterDef r0300 = registro("0300");
    r0300.document = QStringLiteral("COD_MERC");
    zero.addFamily({r0300});

    efd::BlockDef cinco;
    cinco.code = QStringLiteral("5");
    cinco.opener = QStringLiteral("5001");
    cinco.closer = QStringLiteral("5990");
    RegisterDef r5200 = registro("5200");
    r5200.document = QStringLiteral("DOCUMENTO");
    RegisterDef r5400 = registro("5400");
    r5400.document = QStringLiteral("DOCUMENTO");
    // Movement: an entry or an exit document in the period.
    cinco.hasContent = [r5200, r5400](efd::RunContext& ctx) {
        const bool entradas = efd::RegisterRunner::hasRows(r5200, ctx);
        const bool saidas = efd::RegisterRunner::hasRows(r5400, ctx);
        return entradas || saidas;
    };
    cinco.addFamily({r5200, itens("5220", "5200")});
    cinco.addFamily({r5400, itens("5440", "5400")});
    cinco.addFamily({registro("5800")});

    l.blocks << zero << cinco;
    return l;
}

} // namespace pgvat
