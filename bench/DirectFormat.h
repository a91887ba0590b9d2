#pragma once
// The amount formatters of the SQL (KORVA.FORMATA_VALOR and
// KORVA.FORMATA_VALOR_TRUNCADO) as plain SQLite functions over the same
// textfile formatter, without the routine layer's argument lists and session
// lookup: registered over the ERP's on one connection, they show what that
// layer costs a call. The texts are the same; Null gives Null, a text is
// read as a number, anything else is an error.
struct sqlite3;

void registerDirectFormat(sqlite3* db);
