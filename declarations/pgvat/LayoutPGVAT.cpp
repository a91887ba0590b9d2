/*
 * Describes the PGVAT file as a layout that the EFD frame runs: blocks 0 and 5, their registers,
 * and a hook per register that checks each row. A failed check becomes a recorded problem and the
 * line is still written. The hooks share state through the run context: the 0150 hook collects
 * participant codes that the 5200 and 5400 hooks look up, and those two leave the document name
 * under which their item lines report. Block 0 therefore has to run before block 5, and each
 * document before its items.
 */
#include "LayoutPGVAT.h"

#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>
#include <efd/layout014_017/Bloco0EFD017.h>

#include <declarations/common/Verificacao.h>

#include <QSet>

#include <utility>


namespace pgvat {

namespace {

using efd::RegisterDef;

// What a PGVAT line must hold beyond its field table, checked by the
// declarations' one content check; a failure is the run's field problem.
struct Conteudo {
    // Serves both as the query column that is read and as the field name in the recorded problem.
    const char* campo;
    decl::CampoRegistro::Conteudo conteudo;
    // Extra argument of the check: the columns to compare with, as in "SER,NUM_DOC", or a literal
    // such as "=E". Empty for checks that look at the value alone.
    const char* referencia = "";
};

using C = decl::CampoRegistro::Conteudo;

// The participants the run's 0150 lines declare.
struct Participantes0150 {
    // Codes are trimmed when stored and again when looked up, so padding cannot make a declared
    // participant look absent.
    QSet<QString> codigos;
};

// The documents' amounts have no sign; the access key agrees with the
// document's series and number.
const QList<Conteudo> kDocumento{{"VL_DOC", C::Valor}, {"VL_BC_ICMS", C::Valor}, {"VL_ICMS", C::Valor},
                                 {"CHAVE_ACESSO", C::ChaveAcesso, "SER,NUM_DOC"}};

// The document of the 5200 or 5400 line being written, for its item lines.
struct DocumentoPGVAT {
    // Overwritten by each 5200 or 5400 row before its items are read, so an item row finds the
    // name of its own document.
    QString nome;
};

// Names the document a problem belongs to. A register with a document column in its row gives that
// value; 5220 and 5440 define none and get the name left by the document above them.
QString documentoDe(const kdb::Query& row, const RegisterDef& def, efd::RunContext& ctx)
{
    const int i = def.document.isEmpty() ? -1 : row.fieldIndex(def.document);
    return i < 0 ? ctx.state<DocumentoPGVAT>().nome : row.value(i).toString().trimmed();
}

// The Null amounts the row's query counted as 0, each recorded: CAMPOS_NULOS
// names the fields whose sum of the document's items took one, and
// CAMPOS_NULOS_ESCRITOS those written 0 (blank-separated).
void registraNulos(const RegisterDef& def, kdb::Query& row, efd::RunContext& ctx)
{
    // Both columns are optional, and an empty one records nothing. A row with CAMPOS_NULOS holding
    // "VL_ENT VL_ICMS" yields two problems, one per name, with the first reason.
    const std::pair<const char*, const char*> colunas[] = {{"CAMPOS_NULOS", "valor nulo, somado como 0"},
                                                          {"CAMPOS_NULOS_ESCRITOS", "valor nulo, escrito como 0"}};
    for (const auto& [coluna, motivo] : colunas) {
        const int i = row.fieldIndex(QString::fromLatin1(coluna));
        if (i < 0)
            continue;
        for (const QString& campo : row.value(i).toString().split(u' ', Qt::SkipEmptyParts))
            ctx.writer().recordProblem(def.code, campo, QString::fromLatin1(motivo), documentoDe(row, def, ctx), {});
    }
}

// The row's values checked; true, so the line is written whatever they hold.
bool verifica(const RegisterDef& def, const QList<Conteudo>& conteudos, kdb::Query& row, efd::RunContext& ctx)
{
    // Done apart from the list of checks, so a register with an empty list still has its Null
    // amounts recorded.
    registraNulos(def, row, ctx);
    decl::ContextoVerificacao c;
    c.inicio = ctx.params().value(QStringLiteral("DATA_INICIAL")).toDate();
    c.fim = ctx.params().value(QStringLiteral("DATA_FINAL")).toDate();
    // Lets a check read other columns of the same row, such as the series and number behind the
    // access key. It holds the row by reference and gives an invalid value for a column the query
    // lacks.
    c.coluna = [&row](const QString& nome) {
        const int i = row.fieldIndex(nome);
        return i < 0 ? QVariant() : row.value(i);
    };
    for (const Conteudo& k : conteudos) {
        const QString campo = QString::fromLatin1(k.campo);
        const QVariant valor = c.coluna(campo);
        // A cancelled document's fields hold a single blank: nothing to check.
        if (valor.typeId() == QMetaType::QString && valor.toString() == QLatin1String(" "))
            continue;
        // An empty reason means the value passed; any other text becomes the problem, together
        // with the value found.
        const QString motivo = decl::verificaConteudo(k.conteudo, QString::fromLatin1(k.referencia), valor, c);
        if (!motivo.isEmpty())
            ctx.writer().recordProblem(def.code, campo, motivo, documentoDe(row, def, ctx), valor.toString());
    }
    return true;
}

kdb::Query& consulta(efd::RunContext& ctx, const char* component)
{
    const QString c = QString::fromLatin1(component);
    return ctx.query(c, c);
}

} // namespace

void passeParticipantes(efd::RunContext& ctx)
{
    // Emptied before the inserts, so participants of an earlier run do not mix with those of this
    // one.
    consulta(ctx, "Q_DeleteTable0150").execSql();
    efd::incluiParticipantes0150(ctx, consulta(ctx, "Q_Inscricao_0150"), consulta(ctx, "Q_Incluir_Inscricao_0150"));
}

// The order of the addFamily and addPass calls is the order of the file, so moving one moves its
// lines. Each RegisterDef has to be complete, hook included, before it is handed to its block,
// which is given the def as it stands at that moment.
efd::LayoutDef layoutPGVAT()
{
    efd::LayoutDef l;
    l.codVer = QStringLiteral("01");
    l.scope = efd::LayoutDef::Scope::Group;
    // Key 7 lists the participants whose registration failed, so what an earlier run left there
    // must go first.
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
    RegisterDef r0000 = efd::registro(QStringLiteral("0000"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne);
    r0000.document = QStringLiteral("CODIGO_EMPRESA");
    zero.addFamily({r0000});
    zero.addFamily({efd::registro(QStringLiteral("0001"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne)});
    // Stands ahead of the 0150 family because the participants have to be stored with their chosen
    // registration before the 0150 lines are read.
    zero.addPass(QStringLiteral("participantes"), passeParticipantes);
    RegisterDef r0150 = efd::registro(QStringLiteral("0150"), RegisterDef::Count::AfterFamily);
    r0150.document = QStringLiteral("COD_PART");
    // The hook keeps its own copy of the def, since the local one is gone once the layout is
    // returned. The copy is taken here, so the document column has to be set above this line.
    r0150.onRow = [r0150](kdb::Query& row, efd::RunContext& ctx) {
        ctx.state<Participantes0150>().codigos.insert(row.field(QStringLiteral("COD_PART")).asString().trimmed());
        return verifica(r0150, {{"CNPJ", C::CnpjOuCpf}}, row, ctx);
    };
    zero.addFamily({r0150});
    RegisterDef r0300 = efd::registro(QStringLiteral("0300"), RegisterDef::Count::AfterFamily);
    r0300.document = QStringLiteral("COD_MERC");
    // Only the transport and communication services go without a unit.
    r0300.onRow = [r0300](kdb::Query& row, efd::RunContext& ctx) {
        // A blank unit with SERVICO 1 passes; a blank unit with SERVICO 0 is recorded, and the
        // item is written all the same.
        if (row.field(QStringLiteral("UNIDADE")).asString().trimmed().isEmpty()
            && row.field(QStringLiteral("SERVICO")).asInt() != 1)
            ctx.writer().recordProblem(r0300.code, QStringLiteral("UNIDADE"),
                                       QStringLiteral("item sem unidade de medida"), documentoDe(row, r0300, ctx), {});
        return true;
    };
    zero.addFamily({r0300});

    efd::BlockDef cinco;
    cinco.code = QStringLiteral("5");
    cinco.opener = QStringLiteral("5001");
    cinco.closer = QStringLiteral("5990");
    RegisterDef r5200 = efd::registro(QStringLiteral("5200"), RegisterDef::Count::AfterFamily);
    r5200.document = QStringLiteral("DOCUMENTO");
    RegisterDef r5400 = efd::registro(QStringLiteral("5400"), RegisterDef::Count::AfterFamily);
    r5400.document = QStringLiteral("DOCUMENTO");
    // A document names a participant of 0150, and its dates are the period's.
    const auto documento = [](const RegisterDef& def, QList<Conteudo> conteudos) {
        // Builds the hook shared by 5200 and 5400, which differ in their def and in the date
        // column they check. A blank COD_REMETENTE is not looked up; a code such as "C12" with no
        // 0150 line is recorded and the document still goes out.
        return [def, conteudos](kdb::Query& row, efd::RunContext& ctx) {
            ctx.state<DocumentoPGVAT>().nome = row.field(def.document).asString().trimmed();
            const QString participante = row.field(QStringLiteral("COD_REMETENTE")).asString().trimmed();
            if (!participante.isEmpty() && !ctx.state<Participantes0150>().codigos.contains(participante))
                ctx.writer().recordProblem(def.code, QStringLiteral("COD_REMETENTE"),
                                           QStringLiteral("participante sem registro 0150"), documentoDe(row, def, ctx),
                                           participante);
            return verifica(def, conteudos, row, ctx);
        };
    };
    r5200.onRow = documento(r5200, kDocumento + QList<Conteudo>{{"DT_E", C::DataNoPeriodo}});
    r5400.onRow = documento(r5400, kDocumento + QList<Conteudo>{{"DT_EMISSAO", C::DataNoPeriodo}});
    // Items follow their document through ID_NOTA_FISCAL on both sides. No document column is set,
    // so problems fall back to the name the 5200 hook stored.
    RegisterDef r5220 = efd::registro(QStringLiteral("5220"), RegisterDef::Count::AfterFamily, QStringLiteral("5200"), {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    r5220.onRow = [r5220](kdb::Query& row, efd::RunContext& ctx) {
        return verifica(r5220, {{"CFOP", C::Cfop, "=E"}, {"VL_ENT", C::Valor}, {"VL_BC_ICMS", C::Valor}}, row, ctx);
    };
    RegisterDef r5440 = efd::registro(QStringLiteral("5440"), RegisterDef::Count::AfterFamily, QStringLiteral("5400"), {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    r5440.onRow = [r5440](kdb::Query& row, efd::RunContext& ctx) {
        return verifica(r5440, {{"CFOP", C::Cfop, "=S"}, {"VL_SAI", C::Valor}, {"VL_BC_ICMS", C::Valor},
                                {"VL_ICMS", C::Valor}}, row, ctx);
    };
    // Movement: an entry or an exit document in the period.
    cinco.hasContent = [r5200, r5400](efd::RunContext& ctx) {
        // Both registers are asked before the results are joined, so the second query is not
        // skipped when entries exist.
        const bool entradas = efd::RegisterRunner::hasRows(r5200, ctx);
        const bool saidas = efd::RegisterRunner::hasRows(r5400, ctx);
        return entradas || saidas;
    };
    cinco.addFamily({r5200, r5220});
    cinco.addFamily({r5400, r5440});
    RegisterDef r5800 = efd::registro(QStringLiteral("5800"), RegisterDef::Count::AfterFamily);
    r5800.document = QStringLiteral("DOCUMENTO");
    // No content checks here; the call is made for the Null amounts that verifica() records.
    r5800.onRow = [r5800](kdb::Query& row, efd::RunContext& ctx) { return verifica(r5800, {}, row, ctx); };
    cinco.addFamily({r5800});

    l.blocks << zero << cinco;
    return l;
}

} // namespace pgvat
