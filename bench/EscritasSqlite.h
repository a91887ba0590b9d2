#pragma once
// Bytes SQLite writes, by kind of file: a VFS over the default one, made
// the default, that counts every xWrite. What a statement spills to disk
// (its sorter past its memory, temporary tables and materialised
// subqueries past their cache) is `temporarios()`; the database and its WAL
// are `banco()`. Connections opened before `instala()` are not counted.
#include <QtGlobal>

namespace escritas {

// Registers the counting VFS as the default (after the library's own
// configuration: the first open of erp::openDatabase).
void instala();
// Sorter files, temporary databases, transient tables and statement journals.
qint64 temporarios();
// Of them, the sorters' files (ORDER BY, GROUP BY and index builds past the
// sorter's memory); the rest is temporary tables' pages past their cache.
qint64 ordenacoes();
// The database, its rollback journal and its WAL.
qint64 banco();

} // namespace escritas
