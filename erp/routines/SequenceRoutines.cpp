// Oracle-style sequences kept in KORVA.SEQUENCES; NAME.NEXTVAL is rewritten
// by the data layer into NEXTVAL('NAME').
#include "Session.h"

namespace erp {

void registerSequenceRoutines(sqlite3* db)
{
    defineRoutine(db, "NEXTVAL", 1, [](Session& s, sqlite3* h, const QVariantList& a) {
        const QString name = a.value(0).toString().trimmed().toUpper();
        const int changed = execSql(
            h, QStringLiteral("UPDATE \"KORVA.SEQUENCES\" SET VALOR = VALOR + INCREMENTO WHERE NOME = ?1"), {name});
        if (changed == 0)
            raiseApplicationError(-2289, QStringLiteral("sequence does not exist: ") + name);
        const QVariant v = selectValue(h, QStringLiteral("SELECT VALOR FROM \"KORVA.SEQUENCES\" WHERE NOME = ?1"), {name});
        s.sequenceValues.insert(name, v);
        return v;
    });
    // Per connection: another connection's NEXTVAL does not move it.
    defineRoutine(db, "CURRVAL", 1, [](Session& s, sqlite3* h, const QVariantList& a) {
        const QString name = a.value(0).toString().trimmed().toUpper();
        const auto it = s.sequenceValues.constFind(name);
        if (it != s.sequenceValues.constEnd())
            return it.value();
        const QVariant exists =
            selectValue(h, QStringLiteral("SELECT COUNT(*) FROM \"KORVA.SEQUENCES\" WHERE NOME = ?1"), {name});
        if (exists.toLongLong() == 0)
            raiseApplicationError(-2289, QStringLiteral("sequence does not exist: ") + name);
        raiseApplicationError(-8002, QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(name));
    });
}

} // namespace erp
