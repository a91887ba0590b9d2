// The session package of the ERP: user, server clock, current company and
// screen rights of the connection, and the company access check.
#include "../ErpDatabase.h"
#include "Session.h"

namespace erp {

namespace {

QVariant noArgsNull(Session&, sqlite3*, const QVariantList&)
{
    return {};
}

} // namespace

void registerSessionRoutines(sqlite3* db)
{
    defineRoutine(db, "USER", 0, [](Session& s, sqlite3*, const QVariantList&) { return QVariant(s.user); });
    defineRoutine(db, "SYSDATE", 0, [](Session&, sqlite3* h, const QVariantList&) {
        return QVariant(serverNow(h).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    });
    defineRoutine(db, "KORVA.PKG_KORVA.GET_EMPRESA", 0, [](Session& s, sqlite3*, const QVariantList&) {
        return QVariant(s.company);
    });
    defineRoutine(db, "KORVA.PKG_KORVA.SET_EMPRESA", 1, [](Session& s, sqlite3*, const QVariantList& a) {
        bool ok = false;
        const double c = a.value(0).toDouble(&ok);
        if (!ok)
            raiseApplicationError(-20001, QStringLiteral("Empresa inválida."));
        s.company = c;
        return QVariant();
    });
    defineRoutine(db, "KORVA.PKG_KORVA.GET_NO_INSERT", 0,
                  [](Session& s, sqlite3*, const QVariantList&) { return QVariant(s.noInsert); });
    defineRoutine(db, "KORVA.PKG_KORVA.GET_NO_UPDATE", 0,
                  [](Session& s, sqlite3*, const QVariantList&) { return QVariant(s.noUpdate); });
    defineRoutine(db, "KORVA.PKG_KORVA.GET_NO_DELETE", 0,
                  [](Session& s, sqlite3*, const QVariantList&) { return QVariant(s.noDelete); });
    // Sets the rights of the current screen (the host and tests use it).
    defineRoutine(db, "KORVA.PKG_KORVA.SET_DIREITOS", 3, [](Session& s, sqlite3*, const QVariantList& a) {
        s.noInsert = a.value(0).toInt();
        s.noUpdate = a.value(1).toInt();
        s.noDelete = a.value(2).toInt();
        return QVariant();
    });
    // Session language settings: dates are exchanged as ISO text in this database,
    // so the procedure only records the mask the ERP would use.
    defineRoutine(db, "KORVA.SET_NLS_PARAMETERS", 0, [](Session& s, sqlite3*, const QVariantList&) {
        s.nlsDate = QStringLiteral("DD/MM/RRRR");
        return QVariant();
    });
    defineRoutine(db, "KORVA.ENABLE_ROLE", 2, noArgsNull);
    // 1 when the connection's user may access the company: a user listed in
    // KORVA.PERMISSAO_USUARIO_EMPRESA sees only the companies listed for him;
    // a user without any row there sees every company.
    defineRoutine(db, "KORVA.PERMISSAO_EMPRESA", 1, [](Session& s, sqlite3* h, const QVariantList& a) {
        const QVariant listed = selectValue(
            h, QStringLiteral("SELECT COUNT(*) FROM \"KORVA.PERMISSAO_USUARIO_EMPRESA\" WHERE USUARIO = ?1"), {s.user});
        if (listed.toLongLong() == 0)
            return QVariant(1);
        const QVariant allowed = selectValue(h,
                                             QStringLiteral("SELECT COUNT(*) FROM \"KORVA.PERMISSAO_USUARIO_EMPRESA\" "
                                                            "WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2"),
                                             {s.user, a.value(0).toDouble()});
        return QVariant(allowed.toLongLong() > 0 ? 1 : 0);
    });
}

} // namespace erp
