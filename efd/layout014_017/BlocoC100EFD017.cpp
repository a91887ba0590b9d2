#include "BlocoC100EFD017.h"

#include "BlocoCEFD017.h"
#include "Coleta.h"
#include "Layout017.h"

#include <db/Query.h>

#include <utility>

namespace efd {

namespace {

RegisterDef registro(const QString& code, const QString& parent = {}, QList<ParentBinding> bindings = {},
                     RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow)
{
    // The family's counts reach key 2 only when C100 had a document.
    return registro017(code, parent, std::move(bindings), occurrence, RegisterDef::Count::IfFamily);
}

ParentBinding liga(const QString& param, const QString& column)
{
    return {param, column};
}

ParentBinding ligaNota()
{
    return liga(QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL"));
}

// A child read once for all the documents, in their order (EFD_NOTA_C100's POSICAO).
RegisterDef emOrdem(RegisterDef r)
{
    r.merge = {QStringLiteral("POSICAO"), QStringLiteral("POSICAO")};
    return r;
}

// The referenced documents (C113 to C116) are the same under every C110 line
// of a document; they stand under its first one only.
bool sobPrimeiraC110(const kdb::Query* c110, RunContext&)
{
    return c110 && c110->field(QStringLiteral("PRIMEIRA")).asInt() == 1;
}

} // namespace

QList<RegisterDef> familiaC100()
{
    const auto every = RegisterDef::Occurrence::EveryRow;
    const auto once = RegisterDef::Occurrence::AtMostOne;
    const QString c100 = QStringLiteral("C100");

    RegisterDef top = registro(c100);
    top.document = QStringLiteral("NUM_DOC");
    // A participant missing from the ERP's register has no 0150 to declare
    // it: COD_PART stays empty and the document is recorded.
    top.onRow = [](kdb::Query& row, RunContext& ctx) {
        if (row.field(QStringLiteral("SEM_PARTICIPANTE")).asInt() == 1)
            ctx.writer().recordProblem(QStringLiteral("C100"), QStringLiteral("COD_PART"),
                                       QStringLiteral("participante não cadastrado"),
                                       row.field(QStringLiteral("NUM_DOC")).asString().trimmed(),
                                       row.field(QStringLiteral("ID_ENTIDADE")).asString());
        return true;
    };
    // A cancelled, denied or voided document and an NFC-e leave most fields empty.
    top.requiredChecked = [](const kdb::Query& row) {
        const QString sit = row.field(QStringLiteral("COD_SIT")).asString().trimmed();
        return sit != QLatin1String("02") && sit != QLatin1String("03") && sit != QLatin1String("04")
            && sit != QLatin1String("05") && row.field(QStringLiteral("COD_MOD")).asString().trimmed() != QLatin1String("65");
    };

    // C101 only for a participant of another state than 0000's (a row
    // without UF counts as 0000's state).
    RegisterDef c101 = emOrdem(registro(QStringLiteral("C101"), c100));
    c101.when = [](const kdb::Query* nota, RunContext& ctx) {
        const QString empresa = ctx.params().value(QStringLiteral("UF_EMPRESA")).toString().trimmed();
        QString uf = nota->field(QStringLiteral("UF")).asString().trimmed();
        if (uf.isEmpty())
            uf = empresa;
        return uf != empresa;
    };

    RegisterDef c110 = emOrdem(registro(QStringLiteral("C110"), c100));
    QList<RegisterDef> referenciados;
    for (const QString& code :
         {QStringLiteral("C113"), QStringLiteral("C114"), QStringLiteral("C115"), QStringLiteral("C116")}) {
        RegisterDef r = registro(code, c110.code, {ligaNota()}, every);
        r.when = sobPrimeiraC110;
        referenciados << r;
    }
    // As in C100, a referenced document's participant the ERP lacks is recorded.
    referenciados[0].onRow = [](kdb::Query& row, RunContext& ctx) {
        const kdb::Field ausente = row.field(QStringLiteral("SEM_PARTICIPANTE"));
        if (!ausente.isNull())
            ctx.writer().recordProblem(QStringLiteral("C113"), QStringLiteral("COD_PART"),
                                       QStringLiteral("participante não cadastrado"),
                                       row.field(QStringLiteral("NUM_DOC")).asString().trimmed(), ausente.asString());
        return true;
    };

    RegisterDef c120 = registro(QStringLiteral("C120"), c100, {ligaNota()});
    c120.when = modelos({QStringLiteral("01")});
    RegisterDef c130 = emOrdem(registro(QStringLiteral("C130"), c100, {}, once));
    RegisterDef c140 = registro(QStringLiteral("C140"), c100,
                                {ligaNota(), liga(QStringLiteral("DATA_DOC"), QStringLiteral("DATA_DOCUMENTO"))}, once);
    // Titles and carriage belong to notes of those models only: the other
    // documents do not ask.
    c140.when = modelos({QStringLiteral("01")});
    RegisterDef c141 = registro(QStringLiteral("C141"), c140.code,
                                {ligaNota(), liga(QStringLiteral("DATA_DOC"), QStringLiteral("DATA_DOC")),
                                 liga(QStringLiteral("CHAVE_TITULO"), QStringLiteral("CHAVE"))});
    RegisterDef c160 = registro(QStringLiteral("C160"), c100, {ligaNota()}, once);
    c160.when = modelos({QStringLiteral("01"), QStringLiteral("04")});
    RegisterDef c170 = emOrdem(registro(QStringLiteral("C170"), c100));
    c170.numbered = QStringLiteral("NUM_ITEM");
    // A negative quantity is written as stored and recorded (an empty one the
    // writer records as a required field).
    c170.onRow = [](kdb::Query& row, RunContext& ctx) {
        const kdb::Field q = row.field(QStringLiteral("QUANTIDADE"));
        if (!q.isNull() && q.asDouble() < 0)
            ctx.writer().recordProblem(QStringLiteral("C170"), QStringLiteral("QTD"), QStringLiteral("quantidade negativa"),
                                       row.field(QStringLiteral("NUMERO_NOTA")).asString(), q.asString());
        return true;
    };
    RegisterDef c172 = registro(QStringLiteral("C172"), c170.code,
                                {ligaNota(), liga(QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA"))}, once);
    c172.when = [](const kdb::Query* item, RunContext&) {
        return item && item->field(QStringLiteral("ISSQN")).asInt() == 1;
    };
    RegisterDef c190 = emOrdem(registro(QStringLiteral("C190"), c100));
    // Each C190 group gets the FCP of its own rows.
    // (the C190 row carries the group's FCP: the line reads no table).
    RegisterDef c191 = registro(QStringLiteral("C191"), c190.code,
                                {liga(QStringLiteral("CST_GRUPO"), QStringLiteral("CST_GRUPO")),
                                 liga(QStringLiteral("FCP_GRUPO"), QStringLiteral("FCP_GRUPO")),
                                 liga(QStringLiteral("INTERESTADUAL"), QStringLiteral("INTERESTADUAL"))});
    // Most groups have no FCP, or carry it in C101: their query is not run
    // (it asks the same of the group).
    c191.when = [](const kdb::Query* grupo, RunContext&) {
        return grupo && grupo->field(QStringLiteral("FCP_GRUPO")).asDouble() > 0
            && grupo->field(QStringLiteral("INTERESTADUAL")).asInt() == 0;
    };
    RegisterDef c195 = emOrdem(registro(QStringLiteral("C195"), c100));
    // The document's adjustments follow its first observation only.
    RegisterDef c197 = registro(QStringLiteral("C197"), c195.code, {ligaNota()});
    c197.when = [](const kdb::Query* c195Row, RunContext&) {
        return c195Row && c195Row->field(QStringLiteral("PRIMEIRA")).asInt() == 1;
    };

    return QList<RegisterDef>{top, c101, c110} + referenciados
         + QList<RegisterDef>{c120, c130, c140, c141, c160, c170, c172, c190, c191, c195, c197};
}

// A pass of block 0: its collections read the documents, and C001 asks
// C100 for a row before any step of block C runs.
void notasC100(RunContext& ctx)
{
    kdb::Connection& db = ctx.db();
    // Columns without a type keep their values as the query gives them.
    db.execute(QStringLiteral(
        "CREATE TEMP TABLE IF NOT EXISTS EFD_NOTA_C100 (POSICAO INTEGER PRIMARY KEY, FONTE, ID_NOTA_FISCAL, "
        "TIPO_DOCUMENTO, EMITENTE, ID_ENTIDADE, MODELO, COD_MOD, COD_SIT, CANCELADA, SERIE, NUMERO, CHAVE, DATA_EMI, "
        "DATA_ENT, UF, ORIGEM, FORMA_PAGAMENTO, MODALIDADE_FRETE, VALOR_TOTAL, TOTAL_PRODUTOS, SEQUENCIAL_NOTA, "
        "OBSERVADA, DESONERADA, SOMA_CONTABIL, SOMA_ITENS, DESCONTO, FRETE, DESPESAS, BASE_ICMS, ICMS, BASE_ST, "
        "ICMS_ST, IPI, PIS, COFINS, INTERESTADUAL)"));
    db.execute(QStringLiteral("DELETE FROM EFD_NOTA_C100"));
    // The period's documents first, so that their rows are summed in document order.
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_DOCUMENTO_C100 (FONTE, ID_NOTA_FISCAL, "
                              "UNIQUE (FONTE, ID_NOTA_FISCAL))"));
    db.execute(QStringLiteral("DELETE FROM EFD_DOCUMENTO_C100"));
    kdb::Query documentos(db, loadSql(ctx.layout().queryPath(QStringLiteral("Q_DocumentosC100"))));
    documentos.setParams(ctx.params());
    documentos.execSql();
    db.execute(loadSql(ctx.layout().queryPath(QStringLiteral("Q_VendasInterestaduais"))));
    kdb::Query preenche(db, loadSql(ctx.layout().queryPath(QStringLiteral("Q_IncluirNotasC100"))));
    preenche.setParams(ctx.params());
    preenche.execSql();
    // Rows the documents' totals leave out are not written: each is recorded.
    kdb::Query fora(db, loadSql(ctx.layout().queryPath(QStringLiteral("Q_ItensForaDoPeriodoC100"))));
    fora.setParams(ctx.params());
    for (fora.open(); !fora.eof(); fora.next())
        ctx.writer().recordProblem(QStringLiteral("C170"), QString(),
                                   QStringLiteral("item fora do período ou da empresa, deixado fora do documento"),
                                   fora.field(QStringLiteral("NUMERO")).asString(),
                                   fora.field(QStringLiteral("DATA")).asString());
    fora.close();
}

// The collections walk the documents as C100 does, and read their children
// under the same rules as the lines.
void coletaParticipantesC160(RunContext& ctx)
{
    const QString c100 = QStringLiteral("Q_NotasC100");
    const QString c160 = QStringLiteral("Q_RegistroC160");
    RegisterDef notas = consulta(c100, c100);
    RegisterDef transporte =
        consulta(c160, c160, {alimenta(ChaveParticipantes, QStringLiteral("CODIGO_PARTICIPANTE"), {}, true)});
    transporte.parent = c100;
    transporte.bindings = {ligaNota()};
    transporte.occurrence = RegisterDef::Occurrence::AtMostOne;
    transporte.when = modelos({QStringLiteral("01"), QStringLiteral("04")});
    coletar({notas, transporte}, ctx);
}

void coletaReferenciadosC113(RunContext& ctx)
{
    const QString c100 = QStringLiteral("Q_NotasC100");
    const QString c110 = QStringLiteral("Q_RegistroC110");
    const QString c113 = QStringLiteral("Q_RegistroC113");
    RegisterDef notas = consulta(c100, c100);
    RegisterDef complementos = emOrdem(consulta(c110, c110));
    complementos.parent = c100;
    RegisterDef referencias =
        consulta(c113, c113, {alimenta(ChaveParticipantes, QStringLiteral("CODIGO_PARTICIPANTE"), {}, true)});
    referencias.parent = c110;
    referencias.bindings = {ligaNota()};
    referencias.when = sobPrimeiraC110;
    coletar({notas, complementos, referencias}, ctx);
}

} // namespace efd
