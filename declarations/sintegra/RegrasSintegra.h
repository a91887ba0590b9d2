#pragma once
// The field rules every Sintegra record shares, as plain functions and as
// SQL functions of the connection (so the queries group by the values the
// file holds):
//   SINTEGRA_CNPJ(cpf_cnpj, uf)       participant's CNPJ/CPF digits, 14 zeros abroad or when none
//   SINTEGRA_IE(rg, tipo_pessoa, uf)  participant's state registration, "ISENTO" abroad and for persons
//   SINTEGRA_NUMERO(numero, n)        the last n digits of a document number, as a number
//   SINTEGRA_SERIE(serie)             the series' digits, "1" when none, at most 3
//   SINTEGRA_IE_EMPRESA(ie, uf)       the informant's registration, one text for records 10, 88 and 90
#include <QString>
#include <QVariant>

struct sqlite3;

namespace sintegra {

QString cnpjParticipante(const QVariant& cpfCnpj, const QVariant& uf);
QString ieParticipante(const QVariant& rgInscricao, const QVariant& tipoPessoa, const QVariant& uf);
qint64 numeroDocumento(const QVariant& numero, int digitos);
QString serieDocumento(const QVariant& serie);
// Dots, dashes and slashes dropped, the digits kept as typed (a leading zero
// is part of the check digits); "RO" zero-filled to 14; none: empty.
QString ieEmpresa(const QVariant& inscricao, const QVariant& uf);

// Registers the functions above on the connection (idempotent).
void registraFuncoes(sqlite3* db);

} // namespace sintegra
