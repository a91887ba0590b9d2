#pragma once
// The EFD ICMS/IPI layout "017" as data: its COD_VER, its scope (the whole
// company group), the scratch keys a run clears, its field table
// (campos017.txt), its query folder (sql017/) and blocks 0 to 1 with their
// openers, steps and closers.
#include <efd/export/EstadoExportacao.h>

#include <efd/frame/EfdWriter.h>
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "017", and the path
// of one component in it.
QString pastaSql017();
QString sql017(const QString& component);

// A child register's condition: the parent document's COD_MOD is one of these.
std::function<bool(const kdb::Query*, RunContext&)> modelos(const QStringList& codigos);

// The layout "017" (newest; no patch).
LayoutDef layout017();

} // namespace efd
