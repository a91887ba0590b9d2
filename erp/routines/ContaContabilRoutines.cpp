// KORVA_FIS.PKG_CONTA_CONTABIL, the chart-of-accounts functions the EFD
// register 0500 calls:
//   POSSUI_FILHOS(codigo_conta_contabil)  1 when another account of the same
//                                          company is classified below it, else 0
//   NIVEL(classificacao)                   the level of a dotted classification
//                                          ('1' is 1, '1.2.01' is 3), Null for none
#include "Session.h"

namespace erp {

namespace {

void registerContaContabilRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", 1, [](Session&, sqlite3* h, const QVariantList& a) {
        if (a.value(0).isNull())
            return QVariant(0);
        const QVariant n = selectValue(
            h, QStringLiteral("SELECT COUNT(*) FROM \"KORVA_FIS.CONTA_CONTABIL\" F, \"KORVA_FIS.CONTA_CONTABIL\" P "
                              "WHERE P.CODIGO_CONTA_CONTABIL = ?1 AND F.CODIGO_CONTA_CONTABIL <> P.CODIGO_CONTA_CONTABIL "
                              "AND F.CODIGO_EMPRESA IS P.CODIGO_EMPRESA "
                              "AND substr(F.CLASSIFICACAO, 1, length(P.CLASSIFICACAO) + 1) = P.CLASSIFICACAO || '.'"),
            {a.value(0)});
        return QVariant(n.toLongLong() > 0 ? 1 : 0);
    });
    defineRoutine(db, "KORVA_FIS.PKG_CONTA_CONTABIL.NIVEL", 1, [](Session&, sqlite3*, const QVariantList& a) {
        const QString c = a.value(0).toString().trimmed();
        if (a.value(0).isNull() || c.isEmpty())
            return QVariant();
        return QVariant(qlonglong(c.split(u'.', Qt::SkipEmptyParts).size()));
    }, true);
}

const RoutineRegistration regContaContabilRoutines(&registerContaContabilRoutines);

} // namespace

} // namespace erp
