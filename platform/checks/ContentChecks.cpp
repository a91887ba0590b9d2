#include "ContentChecks.h"

#include <statereg/FiscalIds.h>

#include <algorithm>
#include <string>

namespace checks {

namespace {

bool allDigits(std::string_view t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Two numbers written as digits, leading zeros aside (an empty one is 0).
bool sameNumber(std::string_view a, std::string_view b)
{
    if (!(a.empty() || allDigits(a)) || !(b.empty() || allDigits(b)))
        return false;
    while (!a.empty() && a.front() == '0')
        a.remove_prefix(1);
    while (!b.empty() && b.front() == '0')
        b.remove_prefix(1);
    return a == b;
}

QString keyFault(const char* part)
{
    return QStringLiteral("chave de acesso de ") + QString::fromUtf8(part);
}

} // namespace

QString cnpj(std::string_view digits)
{
    if (digits.size() != 14 || !allDigits(digits))
        return QStringLiteral("CNPJ sem 14 dígitos");
    return statereg::CnpjValido(digits) ? QString() : QStringLiteral("CNPJ com dígitos verificadores inválidos");
}

QString cpf(std::string_view digits)
{
    if (digits.size() != 11 || !allDigits(digits))
        return QStringLiteral("CPF sem 11 dígitos");
    return statereg::CpfValido(digits) ? QString() : QStringLiteral("CPF com dígitos verificadores inválidos");
}

QString cnpjOrCpf(std::string_view digits)
{
    if (digits.size() == 11)
        return cpf(digits);
    if (digits.size() != 14)
        return QStringLiteral("CNPJ ou CPF sem 14 ou 11 dígitos");
    // A CPF written in a 14-digit field.
    if (digits.substr(0, 3) == "000" && !statereg::CnpjValido(digits))
        return cpf(digits.substr(3));
    return cnpj(digits);
}

QString accessKey(std::string_view key)
{
    if (!statereg::LeChaveAcesso(key))
        return QStringLiteral("chave de acesso sem 44 dígitos");
    return statereg::ChaveAcessoValida(key) ? QString() : QStringLiteral("chave de acesso com dígito verificador inválido");
}

// A CF-e's key holds, after its model, the SAT's serial number (9) and the
// coupon's number (6) where the other models hold series (3) and number (9).
QStringList keyAgainstDocument(std::string_view key, const KeyDocument& doc)
{
    const auto k = statereg::LeChaveAcesso(key);
    if (!k)
        return {};
    QStringList faults;
    if (doc.model && !doc.model->empty() && *doc.model != k->modelo)
        faults << keyFault("outro modelo");
    if (k->modelo == "59") {
        if (doc.satSerial && !sameNumber(*doc.satSerial, key.substr(22, 9)))
            faults << keyFault("outro equipamento SAT");
        if (doc.couponNumber && !sameNumber(*doc.couponNumber, key.substr(31, 6)))
            faults << keyFault("outro número");
    } else {
        if (doc.series && !sameNumber(*doc.series, k->serie))
            faults << keyFault("outra série");
        if (doc.number && !sameNumber(*doc.number, k->numero))
            faults << keyFault("outro número");
    }
    if (doc.issuer.size() == 14) {
        const std::size_t width = doc.issuerRoot ? 8 : 14;
        if (k->emitente.substr(0, width) != doc.issuer.substr(0, width))
            faults << keyFault("outro emitente");
    }
    if (doc.uf != 0 && !sameNumber(k->uf, std::to_string(doc.uf)))
        faults << keyFault("outra UF");
    return faults;
}

QString date(const QDate& d, const QDate& first, const QDate& last, Period rule)
{
    if (!d.isValid())
        return QStringLiteral("data inválida");
    const bool before = rule == Period::Within && first.isValid() && d < first;
    const bool after = last.isValid() && d > last;
    if (!before && !after)
        return {};
    return QStringLiteral("data fora do período de %1 a %2")
        .arg(first.toString(QStringLiteral("dd/MM/yyyy")), last.toString(QStringLiteral("dd/MM/yyyy")));
}

QString cfop(std::string_view digits, Direction direction)
{
    if (digits.size() != 4 || !allDigits(digits))
        return QStringLiteral("CFOP sem 4 dígitos");
    const char first = digits.front();
    const bool entry = first >= '1' && first <= '3';
    const bool exit = first >= '5' && first <= '7';
    if (!entry && !exit)
        return QStringLiteral("CFOP inválido");
    if (direction == Direction::Entry && exit)
        return QStringLiteral("CFOP de saída num documento de entrada");
    if (direction == Direction::Exit && entry)
        return QStringLiteral("CFOP de entrada num documento de saída");
    return {};
}

QString sign(std::string_view number)
{
    return !number.empty() && number.front() == '-' ? QStringLiteral("número negativo num campo sem sinal") : QString();
}

} // namespace checks
