#pragma once
// The audit log KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO).
#include <QString>

// The module-wide audit switch: off at load; a browse window's creation and the
// inventory editors switch it on; nothing switches it off.
extern bool LogAuditoriaAtivo;

// Writes one audit row (user and date from the database) when all three gates
// hold: the configuration column ativa_log_auditoria is the number 0 (1, any
// other value, Null or no configuration row write nothing), the database user
// is not the schema owner "KORVA", and LogAuditoriaAtivo is on.
//
// Outside a transaction the row is committed by itself; inside one it is
// inserted within it and goes with the caller's commit or rollback, so the
// caller's pending work is never committed here. A failure of the insert is
// swallowed (the audited operation goes on); errors reading the configuration
// or the user, and a connection that cannot be had, reach the caller.
void GravaLogAuditoria(const QString& log, const QString& action, const QString& form);
