// Oracle-style sequences kept in KORVA.SEQUENCES; NAME.NEXTVAL is rewritten
// by the data layer into NEXTVAL('NAME').
#include "Session.h"

namespace erp {

void registerSequenceRoutines(sqlite3* db)
{
    defineRoutine(db, "NEXTVAL", 1, [](Session&, sqlite3* h, const QVariantList& a) {
        const QString name = a.value(0).toString().trimmed().toUpper();
        const int changed = execSql(
            h, QStringLiteral("UPDATE \"KORVA.SEQUENCES\" SET VALOR = VALOR + INCREMENTO WHERE NOME = ?1"), {name});
        if (changed == 0)
            raiseApplicationError(-2289, QStringLiteral("sequence does not exist: ") + name);
        return selectValue(h, QStringLiteral("SELECT VALOR FROM \"KORVA.SEQUENCES\" WHERE NOME = ?1"), {name});
    });
    defineRoutine(db, "CURRVAL", 1, [](Session&, sqlite3* h, const QVariantList& a) {
        const QString name = a.value(0).toString().trimmed().toUpper();
        const QVariant v = selectValue(h, QStringLiteral("SELECT VALOR FROM \"KORVA.SEQUENCES\" WHERE NOME = ?1"), {name});
        if (v.isNull())
            raiseApplicationError(-2289, QStringLiteral("sequence does not exist: ") + name);
        return v;
    });
}

} // namespace erp
