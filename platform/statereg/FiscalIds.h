#pragma once
// Check digits of the federal identifiers (CNPJ, CPF) and of the 44-digit access key of the electronic
// documents (NF-e, NFC-e, CT-e, CF-e ...), and the parts an access key is made of.

#include <optional>
#include <string>
#include <string_view>

namespace statereg {

// 14 digits with both check digits right, not all the same digit.
bool CnpjValido(std::string_view cnpj);
// 11 digits with both check digits right, not all the same digit.
bool CpfValido(std::string_view cpf);

// The IBGE code of a state ("MS" -> 50), 0 for an unknown abbreviation.
int CodigoUfIbge(std::string_view uf);

// The check digit of the first 43 digits of an access key (weights 2..9 from the right, modulo 11).
// Throws std::invalid_argument unless `first43` is 43 digits.
char DigitoChaveAcesso(std::string_view first43);

// The fields of an access key, as views into the key it was read from.
struct ChaveAcesso {
    std::string_view uf; // IBGE code of the issuer's state, 2
    std::string_view anoMes; // AAMM of issue, 4
    std::string_view emitente; // issuer's CNPJ (or 000 + CPF), 14
    std::string_view modelo; // 2
    std::string_view serie; // 3
    std::string_view numero; // 9
    std::string_view tipoEmissao; // 1
    std::string_view codigo; // 8
    char digito; // the key's last digit
};

// The key's parts when it is 44 digits, whatever its check digit; nullopt otherwise.
std::optional<ChaveAcesso> LeChaveAcesso(std::string_view chave);
// 44 digits and the last one the check digit of the others.
bool ChaveAcessoValida(std::string_view chave);

// Builds a key with its check digit. uf is the state's abbreviation; anoMes "AAMM"; the numbers are
// left-padded with zeros. Throws std::invalid_argument for an unknown state or a part that does not fit.
std::string MontaChaveAcesso(std::string_view uf, std::string_view anoMes, std::string_view emitente,
    int modelo, int serie, long long numero, int tipoEmissao, long long codigo);

} // namespace statereg
