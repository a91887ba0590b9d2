#pragma once
// The keyed scratch set KORVA.CLAUSULA_IN (CHAVE, NUMERO, DATA, CARACTER) on
// Data_Base(). Callers clear their keys before they fill them; nothing here
// starts or commits a transaction.
#include <QVariant>

// Deletes every row of the key. Throws kdb::DbError.
void LimpaClausulaIn(int chave);

// Inserts one row under the key, the value in the column its type selects:
//   qint16, qint32, quint8, float, double   -> NUMERO, bound as a number
//   QDate, QDateTime (valid)                -> DATA, as ISO text: "YYYY-MM-DD"
//                                              for a date without time of day,
//                                              "YYYY-MM-DD HH:MM:SS" otherwise
//   QString                                 -> CARACTER
// Any other value (Null, invalid, bool, 64-bit or unsigned 16/32-bit integers,
// signed char, byte arrays, lists, maps, objects) throws FrameworkError
// "Tipo de dado inválido!" before any statement runs. Database errors:
// kdb::DbError.
void InsereClausulaIn(int chave, const QVariant& valor);
