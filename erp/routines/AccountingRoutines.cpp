// KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL: the on-line accounting leaves the
// documents it could not post in KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE
// before raising its "CTB_ONLINE" error; grava_inconsistencia moves them to the
// report table and zera_inconsistencia clears the pending list.
#include "Session.h"

namespace erp {

void registerAccountingRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0,
                  [](Session&, sqlite3* h, const QVariantList&) {
                      execSql(h, QStringLiteral(
                                     "INSERT INTO \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\" "
                                     "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                                     "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                                     "FROM \"KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE\""));
                      return QVariant();
                  });
    defineRoutine(db, "KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0,
                  [](Session&, sqlite3* h, const QVariantList&) {
                      execSql(h, QStringLiteral("DELETE FROM \"KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE\""));
                      return QVariant();
                  });
}

} // namespace erp
