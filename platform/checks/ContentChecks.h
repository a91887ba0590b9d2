#pragma once
// The content checks every file writer shares: CNPJ and CPF check digits, an
// access key's check digit and its agreement with the document it stands in,
// a date against the period, a CFOP against the document's direction, the
// sign of a number. Each check returns the fault in the words the user reads,
// empty when the value passes; the writer records it with its own register,
// field and document. A check takes the value as the writer holds it and
// knows no layout: which field is checked, and against what, is the caller's.
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace checks {

// Identifiers, as their digits (no mask).
//   "CNPJ sem 14 dígitos", "CNPJ com dígitos verificadores inválidos"
QString cnpj(std::string_view digits);
//   "CPF sem 11 dígitos", "CPF com dígitos verificadores inválidos"
QString cpf(std::string_view digits);
// 11 digits a CPF, 14 a CNPJ; 14 digits of "000" and a CPF that are no valid
// CNPJ are the CPF. Else "CNPJ ou CPF sem 14 ou 11 dígitos".
QString cnpjOrCpf(std::string_view digits);

// 44 digits and the check digit:
//   "chave de acesso sem 44 dígitos", "chave de acesso com dígito verificador inválido"
QString accessKey(std::string_view key);

// What a document says of the parts its access key holds. A part left unset
// is not compared; a number set but empty is compared as 0.
struct KeyDocument {
    std::optional<std::string_view> model;
    std::optional<std::string_view> series;       // not for a CF-e (model 59)
    std::optional<std::string_view> number;       // not for a CF-e
    std::optional<std::string_view> satSerial;    // a CF-e's SAT serial number
    std::optional<std::string_view> couponNumber; // a CF-e's number
    std::string_view issuer; // CNPJ, or "000" and the CPF, 14 digits; empty: not compared
    bool issuerRoot = false; // only the CNPJ's root (8 digits): any branch of the company
    int uf = 0;              // the issuer's state, IBGE code; 0: not compared
};
// The parts of a valid key (see accessKey) that differ from its document, one
// fault each, in this order: "chave de acesso de outro modelo", "... de outro
// equipamento SAT", "... de outra série", "... de outro número", "... de
// outro emitente", "... de outra UF".
QStringList keyAgainstDocument(std::string_view key, const KeyDocument& document);

// A date against the period: "data inválida" for no date, else
// "data fora do período de dd/mm/aaaa a dd/mm/aaaa". NotAfter: a date before
// the period passes. An invalid first or last date leaves that side open.
enum class Period { Within, NotAfter };
QString date(const QDate& d, const QDate& first, const QDate& last, Period rule = Period::Within);

// A CFOP as its digits: "CFOP sem 4 dígitos"; "CFOP inválido" unless its first
// digit is 1 to 3 (entries) or 5 to 7 (exits); against the document's
// direction "CFOP de saída num documento de entrada" and the converse.
enum class Direction { Any, Entry, Exit };
QString cfop(std::string_view digits, Direction direction = Direction::Any);

// A number, as the file or the database writes it, in a field without a sign:
// "número negativo num campo sem sinal" when it starts with "-".
QString sign(std::string_view number);

} // namespace checks
