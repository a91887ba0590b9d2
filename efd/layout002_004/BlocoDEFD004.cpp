/*
 * Builds the definition of Block D as two independent families, transport documents under D100 and
 * communication documents under D500. Hooks on the parent's status and model decide which children
 * a document may have and whether its required fields are checked. Both families share the helpers
 * curta and sobDocumento but pass their own lists of short statuses. The block has content as soon
 * as either top register has a row.
 */
#include "BlocoDEFD004.h"

#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

namespace {

// Tells whether a status is among those of a short line. It is trimmed first, so "02 " counts as
// "02".
bool curta(const QString& codSit, const QStringList& curtas)
{
    return curtas.contains(codSit.trimmed());
}

// A child of a transport or communication document of the models given,
// never under a short line (cancelled, denied or voided).
std::function<bool(const kdb::Query*, RunContext&)> sobDocumento(QStringList modelos, QStringList curtas)
{
    // The lists are moved into the hook, which outlives this call. A missing parent or a short
    // status refuses the child before the model is looked at, and an empty model list accepts
    // whatever model comes.
    return [codMod = HookColumn(QStringLiteral("COD_MOD")), codSit = HookColumn(QStringLiteral("COD_SIT")),
            modelos = std::move(modelos), curtas = std::move(curtas)](const kdb::Query* doc, RunContext&) {
        return doc && !curta(codSit.text(*doc), curtas)
            && (modelos.isEmpty() || modelos.contains(codMod.text(*doc).trimmed()));
    };
}

} // namespace

BlockDef blocoDEFD004()
{
    // The families differ in what is short: status "04" or "05" shortens a D100 line, while under
    // D500 only "02" and "03" do.
    const QStringList curtasD100 = {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                                    QStringLiteral("05")};
    const QStringList curtasD500 = {QStringLiteral("02"), QStringLiteral("03")};
    BlockDef b;
    b.code = QStringLiteral("D");
    b.opener = QStringLiteral("D001");
    b.closer = QStringLiteral("D990");

    const auto seFamilia = RegisterDef::Count::IfFamily;
    RegisterDef d100 = registro(QStringLiteral("D100"), seFamilia);
    d100.document = QStringLiteral("NUM_DOC");
    // The short lines leave the fields the guide requires of a whole document empty.
    d100.requiredChecked = [codSit = HookColumn(QStringLiteral("COD_SIT")), curtasD100](const kdb::Query& row) {
        return !curta(codSit.text(row), curtasD100);
    };
    declareHook(d100, Hook::RequiredChecked, {"COD_SIT"});
    const QList<ParentBinding> registroSaida = {
        {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA")}};
    // D110 and D190 are linked by the exit and the entry sequence together, the other children of
    // D100 by the exit sequence alone.
    const QList<ParentBinding> registros = {registroSaida.first(),
                                            {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                                             QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")}};
    RegisterDef d110 = registro(QStringLiteral("D110"), seFamilia, d100.code, registros);
    d110.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef d120 = registro(QStringLiteral("D120"), seFamilia, d100.code, registroSaida);
    RegisterDef d130 = registro(QStringLiteral("D130"), seFamilia, d100.code, registroSaida);
    RegisterDef d160 = registro(QStringLiteral("D160"), seFamilia, d100.code, registroSaida);
    RegisterDef d162 = registro(QStringLiteral("D162"), seFamilia, d100.code, registroSaida);
    RegisterDef d190 = registro(QStringLiteral("D190"), seFamilia, d100.code, registros);
    const QStringList cargas = {QStringLiteral("08"), QStringLiteral("8B"), QStringLiteral("09"),
                                QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("26"),
                                QStringLiteral("27")};
    d110.when = d120.when = sobDocumento({QStringLiteral("07")}, curtasD100);
    d130.when = sobDocumento({QStringLiteral("08"), QStringLiteral("8B")}, curtasD100);
    d160.when = d162.when = sobDocumento(cargas, curtasD100);
    // D190 accepts the seven cargo models plus "07" and "57". A model "08" document can thus have
    // D130, D160, D162 and D190, whereas a "57" has D190 only.
    d190.when = sobDocumento(cargas + QStringList{QStringLiteral("07"), QStringLiteral("57")}, curtasD100);
    // One declaration fits all six, as their hooks come from sobDocumento and read the same two
    // columns.
    for (RegisterDef* r : {&d110, &d120, &d130, &d160, &d162, &d190})
        declareHook(*r, Hook::When, {"COD_MOD", "COD_SIT"});
    b.addFamily({d100, d110, d120, d130, d160, d162, d190});

    const auto sempre = RegisterDef::Count::AfterFamily;
    const QList<ParentBinding> nota = {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}};
    RegisterDef d500 = registro(QStringLiteral("D500"), sempre);
    d500.document = QStringLiteral("NUM_DOC");
    // A cancelled note leaves the participant and the values empty.
    d500.requiredChecked = [codSit = HookColumn(QStringLiteral("COD_SIT")), curtasD500](const kdb::Query& row) {
        return !curta(codSit.text(row), curtasD500);
    };
    declareHook(d500, Hook::RequiredChecked, {"COD_SIT"});
    RegisterDef d510 = registro(QStringLiteral("D510"), sempre, d500.code, nota);
    d510.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef d590 = registro(QStringLiteral("D590"), sempre, d500.code, nota);
    // No models are named, so only the status can withhold the items and analytic lines.
    d510.when = d590.when = sobDocumento({}, curtasD500);
    for (RegisterDef* r : {&d510, &d590})
        declareHook(*r, Hook::When, {"COD_MOD", "COD_SIT"});
    b.addFamily({d500, d510, d590});

    // Copies of both top registers are captured, since the locals are gone when this runs. D500 is
    // queried only if D100 has no row.
    b.hasContent = [d100, d500](RunContext& ctx) {
        return RegisterRunner::hasRows(d100, ctx) || RegisterRunner::hasRows(d500, ctx);
    };
    return b;
}

} // namespace efd
