#include "AuditLog.h"

#include "DatabaseRoutines.h"
#include "RoutineValues.h"

#include <framework/database/TDataModule_Library.h>

#include <db/DbError.h>

bool LogAuditoriaAtivo = false;

void GravaLogAuditoria(const QString& log, const QString& action, const QString& form)
{
    // The configuration is read on every call, before the other gates.
    const QVariant ativa = BuscaConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (!routines::isNumber(ativa) || ativa.toDouble() != 0.0)
        return;
    if (RetornaUsuarioBanco() == QLatin1String("KORVA"))
        return;
    if (!LogAuditoriaAtivo)
        return;

    kdb::Connection& c = Data_Base();
    c.handle(); // a connection that cannot be had is the caller's error, not a lost row
    try {
        // A single statement: in autocommit it commits alone, inside a caller's
        // transaction it becomes part of it.
        c.execute(QStringLiteral("INSERT INTO KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
                                 "VALUES (USER, SYSDATE, :form, :action, :log)"),
                  {{QStringLiteral("form"), form}, {QStringLiteral("action"), action}, {QStringLiteral("log"), log}});
    } catch (const kdb::DbError&) {
        // The audit row is lost silently; the audited operation goes on.
    }
}
