/*
 * Describes the transport and communication families of block D and decides, document by document,
 * which registers may follow a D100 line. Static structure is given by parent codes and the
 * ID_NOTA_FISCAL binding; the choices that depend on data are hooks, run against the parent's row
 * or the row being checked. Most D100 children are filtered by document model, while D197 is
 * filtered by the position of its D195. The D100 hook also has a side effect, a collection into
 * the scratch set.
 */
#include "BlocoDEFD017.h"

#include <efd/export/Coleta.h>
#include "Layout017.h"

#include <efd/frame/RunContext.h>

#include <QStringList>

namespace efd {

namespace {

// Whenever the D100 query is about to be opened (for D001's IND_MOV and for
// the family's walk), the documents it leaves out for want of their
// company's city are listed in key 19; the scratch set keeps a value it
// already has once, so the second pass adds nothing.
bool coletaSemCidade(const kdb::Query*, RunContext& ctx)
{
    const QString c = QStringLiteral("Q_RegistroD100SemCidade");
    coletar({ consulta(c, c,
                { alimenta(ChaveDocumentoSemCidade, QStringLiteral("SEQUENCIAL_NOTA"),
                    QStringLiteral("ORIGEM")) }) },
        ctx);
    // The hook is used for its collection alone, so it never holds back the D100 query.
    return true;
}

} // namespace

QList<RegisterDef> familiaD100()
{
    RegisterDef d100 = registro(QStringLiteral("D100"), RegisterDef::Count::IfFamily);
    d100.when = coletaSemCidade;
    d100.document = QStringLiteral("NUM_DOC");
    // A cancelled, denied or voided document leaves most fields empty.
    d100.requiredChecked = [](const kdb::Query& row) {
        // The codes are compared as text. "00", "01", "06" and an empty code, which sorts before
        // "02", keep the check of required fields; "02" to "05" drop it.
        const QString sit = row.field(QStringLiteral("COD_SIT")).asString().trimmed();
        return sit < QLatin1String("02") || sit > QLatin1String("05");
    };

    const QString pai = d100.code;
    RegisterDef d110 = registro(QStringLiteral("D110"), RegisterDef::Count::IfFamily, pai, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    d110.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef d120 = registro(QStringLiteral("D120"), RegisterDef::Count::IfFamily, pai, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    d110.when = d120.when = modelos({ QStringLiteral("07"), QStringLiteral("57") });
    RegisterDef d130 = registro(QStringLiteral("D130"), RegisterDef::Count::IfFamily, pai, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    d130.when = modelos({ QStringLiteral("08"), QStringLiteral("8B") });
    const QStringList modelosD160 = { QStringLiteral("08"), QStringLiteral("8B"), QStringLiteral("09"),
        QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("26"), QStringLiteral("27") };
    RegisterDef d160 = registro(QStringLiteral("D160"), RegisterDef::Count::IfFamily, pai, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    RegisterDef d162 = registro(QStringLiteral("D162"), RegisterDef::Count::IfFamily, pai, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    // The same list feeds D190 below, so a model added here gets D190 lines as well.
    d160.when = d162.when = modelos(modelosD160);
    RegisterDef d190 = registro(QStringLiteral("D190"), RegisterDef::Count::IfFamily, pai, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    // Model "67" appears in this list alone: such a document gets D190 but none of D110, D120,
    // D130, D160 or D162.
    d190.when = modelos(
        modelosD160 + QStringList { QStringLiteral("07"), QStringLiteral("57"), QStringLiteral("67") });
    RegisterDef d195 = registro(QStringLiteral("D195"), RegisterDef::Count::IfFamily, pai, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    // A document's adjustments follow its first observation only, so that
    // none is declared twice.
    RegisterDef d197 = registro(QStringLiteral("D197"), RegisterDef::Count::IfFamily, d195.code, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    // D197 is bound by document, not by observation, so its query would give the same rows under
    // each D195 of that document. With three observations, ORDEM 1 lets the rows through and 2 and
    // 3 do not. Without a parent row nothing is written.
    d197.when = [](const kdb::Query* observacao, RunContext&) {
        return observacao && observacao->field(QStringLiteral("ORDEM")).asInt() == 1;
    };
    // D101 is built in place to stand directly after D100, and D195 comes ahead of its child D197.
    return { d100, registro(QStringLiteral("D101"), RegisterDef::Count::IfFamily, pai, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}}), d110, d120, d130, d160, d162, d190, d195, d197 };
}

QList<RegisterDef> familiaD500()
{
    RegisterDef d500 = registro(QStringLiteral("D500"), RegisterDef::Count::AfterFamily);
    d500.document = QStringLiteral("NUM_DOC");
    // Unlike the D100 family, the counts here do not depend on whether D500 had rows.
    const auto sempre = RegisterDef::Count::AfterFamily;
    RegisterDef d510 = registro(QStringLiteral("D510"), sempre, d500.code, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}});
    d510.numbered = QStringLiteral("NUM_ITEM");
    return { d500, d510,
        registro(QStringLiteral("D590"), sempre, d500.code, {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}}) };
}

} // namespace efd
