#include "BlocoCEFD004.h"

#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

namespace {

ParentBinding ligaNota()
{
    return {QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")};
}

// A child of a C100 line: only under a document whose line has all its
// fields or the special-regime shape ("08"), and of the models given (none:
// every model).
std::function<bool(const kdb::Query*, RunContext&)> sobNota(QStringList modelos = {})
{
    return [forma = HookColumn(QStringLiteral("FORMA")), codMod = HookColumn(QStringLiteral("COD_MOD")),
            modelos](const kdb::Query* nota, RunContext&) {
        if (!nota || forma.text(*nota) == QLatin1String("C"))
            return false;
        return modelos.isEmpty() || modelos.contains(codMod.text(*nota).trimmed());
    };
}

RegisterDef filho(const QString& code, const QString& parent, QList<ParentBinding> bindings,
                  RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow)
{
    return registro(code, RegisterDef::Count::IfFamily, parent, std::move(bindings), occurrence);
}

} // namespace

BlockDef blocoCEFD004()
{
    using O = RegisterDef::Occurrence;
    const QString c100 = QStringLiteral("C100");
    BlockDef b;
    b.code = QStringLiteral("C");
    b.opener = QStringLiteral("C001");
    b.closer = QStringLiteral("C990");

    RegisterDef top = registro(c100, RegisterDef::Count::IfFamily);
    top.document = QStringLiteral("NUM_DOC");
    // The short shapes leave the fields the guide requires of a whole document empty.
    top.requiredChecked = [forma = HookColumn(QStringLiteral("FORMA"))](const kdb::Query& row) {
        return forma.text(row) == QLatin1String("T");
    };
    declareHook(top, Hook::RequiredChecked, {"FORMA"});

    RegisterDef c110 = filho(QStringLiteral("C110"), c100, {ligaNota()});
    // The note it refers to and its coupons stand under its text only.
    RegisterDef c113 = filho(QStringLiteral("C113"), c110.code, {ligaNota()});
    RegisterDef c114 = filho(QStringLiteral("C114"), c110.code, {ligaNota()});
    RegisterDef c120 = filho(QStringLiteral("C120"), c100, {ligaNota()});
    RegisterDef c130 = filho(QStringLiteral("C130"), c100, {ligaNota()}, O::AtMostOne);
    RegisterDef c140 = filho(QStringLiteral("C140"), c100, {ligaNota()}, O::AtMostOne);
    RegisterDef c141 = filho(QStringLiteral("C141"), c140.code,
                             {{QStringLiteral("CHAVE_RECEBER"), QStringLiteral("CHAVE_RECEBER")},
                              {QStringLiteral("CHAVE_PAGAR"), QStringLiteral("CHAVE_PAGAR")}});
    RegisterDef c160 = filho(QStringLiteral("C160"), c100, {ligaNota()}, O::AtMostOne);
    RegisterDef c170 = filho(QStringLiteral("C170"), c100, {ligaNota()});
    c170.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef c172 = filho(QStringLiteral("C172"), c170.code,
                             {{QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA")}}, O::AtMostOne);
    RegisterDef c190 = filho(QStringLiteral("C190"), c100, {ligaNota()});

    c110.when = sobNota();
    c120.when = sobNota({QStringLiteral("01")});
    c130.when = sobNota();
    c140.when = sobNota({QStringLiteral("01")});
    c160.when = sobNota({QStringLiteral("01"), QStringLiteral("04")});
    c190.when = sobNota();
    // Items of paper notes and of a third party's NF-e.
    c170.when = [forma = HookColumn(QStringLiteral("FORMA")), codMod = HookColumn(QStringLiteral("COD_MOD")),
                 indEmit = HookColumn(QStringLiteral("IND_EMIT"))](const kdb::Query* nota, RunContext&) {
        if (!nota || forma.text(*nota) == QLatin1String("C"))
            return false;
        const QString modelo = codMod.text(*nota).trimmed();
        return modelo == QLatin1String("01") || modelo == QLatin1String("1B") || modelo == QLatin1String("04")
            || (modelo == QLatin1String("55") && indEmit.text(*nota).trimmed() == QLatin1String("1"));
    };
    // The ISSQN of an exit's item: none under an entry's line.
    c172.when = [tipo = HookColumn(QStringLiteral("TIPO_DOCUMENTO"))](const kdb::Query* item, RunContext&) {
        return item && tipo.integer(*item) == 1;
    };
    declareHook(c172, Hook::When, {"TIPO_DOCUMENTO"});
    for (RegisterDef* r : {&c110, &c120, &c130, &c140, &c160, &c190})
        declareHook(*r, Hook::When, {"FORMA", "COD_MOD"});
    declareHook(c170, Hook::When, {"FORMA", "COD_MOD", "IND_EMIT"});

    b.addFamily({top, c110, c113, c114, c120, c130, c140, c141, c160, c170, c172, c190});

    // The consumer notes, the fiscal printers' days and the bills: their
    // lines and counts only in a run whose C100 query has a row, which alone
    // decides the opener. Each family's counts, 0 included, once it runs.
    const auto comNotas = [](RunContext& ctx) { return ctx.writer().count(QStringLiteral("C100")) > 0; };
    using C = RegisterDef::Count;
    const auto coluna = [](const char* name) {
        const QString c = QString::fromLatin1(name);
        return ParentBinding{c, c};
    };

    // Profile "B": the notes by series and day, their cancelled numbers,
    // analytic lines and items.
    RegisterDef c300 = registro(QStringLiteral("C300"), C::AfterFamily);
    c300.document = QStringLiteral("NUM_DOC_INI");
    const QList<ParentBinding> grupo{coluna("SERIE"), coluna("DATA_DOC"), coluna("NUM_DOC_INI"), coluna("NUM_DOC_FIN")};
    b.addFamily({c300, registro(QStringLiteral("C310"), C::AfterFamily, c300.code, grupo.mid(0, 1) + grupo.mid(2)),
                 registro(QStringLiteral("C320"), C::AfterFamily, c300.code, grupo),
                 registro(QStringLiteral("C321"), C::AfterFamily, QStringLiteral("C320"),
                          grupo + QList<ParentBinding>{coluna("CST_ICMS"), coluna("CFOP"), coluna("ALIQ_ICMS")})});
    b.steps.last().when = comNotas;

    // Profile "A": each note with its items and analytic lines.
    RegisterDef c350 = registro(QStringLiteral("C350"), C::AfterFamily);
    c350.document = QStringLiteral("NUM_DOC");
    RegisterDef c370 = registro(QStringLiteral("C370"), C::AfterFamily, c350.code, {ligaNota()});
    c370.numbered = QStringLiteral("NUM_ITEM");
    b.addFamily({c350, c370, registro(QStringLiteral("C390"), C::AfterFamily, c350.code, {ligaNota()})});
    b.steps.last().when = comNotas;

    // Each equipment, its Z reductions with their PIS and COFINS, totalisers
    // (profile "B": each with its items), documents (profile "A"; a cancelled
    // one without values nor items) and analytic lines.
    RegisterDef c400 = registro(QStringLiteral("C400"), C::AfterFamily);
    c400.document = QStringLiteral("ECF_FAB");
    const QList<ParentBinding> reducao{coluna("ID_REDUCAO_Z")};
    RegisterDef c460 = registro(QStringLiteral("C460"), C::AfterFamily, QStringLiteral("C405"), reducao);
    c460.document = QStringLiteral("NUM_DOC");
    c460.requiredChecked = [codSit = HookColumn(QStringLiteral("COD_SIT"))](const kdb::Query& row) {
        return codSit.text(row).trimmed() != QLatin1String("02");
    };
    declareHook(c460, Hook::RequiredChecked, {"COD_SIT"});
    b.addFamily({c400, registro(QStringLiteral("C405"), C::AfterFamily, c400.code, {coluna("SEQUENCIAL_PDV")}),
                 registro(QStringLiteral("C410"), C::AfterFamily, QStringLiteral("C405"), reducao,
                          RegisterDef::Occurrence::AtMostOne),
                 registro(QStringLiteral("C420"), C::AfterFamily, QStringLiteral("C405"), reducao),
                 registro(QStringLiteral("C425"), C::AfterFamily, QStringLiteral("C420"),
                          reducao + QList<ParentBinding>{coluna("COD_TOT_PAR")}),
                 c460, registro(QStringLiteral("C470"), C::AfterFamily, c460.code, {ligaNota()}),
                 registro(QStringLiteral("C490"), C::AfterFamily, QStringLiteral("C405"), reducao)});
    b.steps.last().when = comNotas;

    RegisterDef c500 = registro(QStringLiteral("C500"), RegisterDef::Count::IfFamily);
    c500.document = QStringLiteral("NUM_DOC");
    // A cancelled bill leaves the participant and the values empty.
    c500.requiredChecked = [codSit = HookColumn(QStringLiteral("COD_SIT"))](const kdb::Query& row) {
        const QString sit = codSit.text(row).trimmed();
        return sit != QLatin1String("02") && sit != QLatin1String("03");
    };
    declareHook(c500, Hook::RequiredChecked, {"COD_SIT"});
    RegisterDef c510 = filho(QStringLiteral("C510"), c500.code, {ligaNota()});
    c510.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef c590 = filho(QStringLiteral("C590"), c500.code, {ligaNota()});
    // No child under a cancelled bill, as under a cancelled note.
    for (RegisterDef* r : {&c510, &c590}) {
        r->when = [codSit = HookColumn(QStringLiteral("COD_SIT"))](const kdb::Query* bill, RunContext&) {
            const QString sit = bill ? codSit.text(*bill).trimmed() : QString();
            return bill && sit != QLatin1String("02") && sit != QLatin1String("03");
        };
        declareHook(*r, Hook::When, {"COD_SIT"});
    }
    b.addFamily({c500, c510, c590});
    b.step(c500.code)->when = comNotas;
    // Block 0's pass has found whether the C100 query has a row (COM_C100).
    b.hasContent = [top](RunContext& ctx) {
        const QVariant com = ctx.params().value(QStringLiteral("COM_C100"));
        return com.isValid() ? com.toInt() == 1 : RegisterRunner::hasRows(top, ctx);
    };
    return b;
}

} // namespace efd
