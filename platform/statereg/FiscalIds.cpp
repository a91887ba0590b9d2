#include "FiscalIds.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "CheckDigit.h"

namespace statereg {

namespace {

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool AllSame(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [&](char c) { return c == text.front(); });
}

constexpr std::array kCnpj1 { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kCnpj2 { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kCpf1 { 10, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kCpf2 { 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 };

constexpr std::array<std::pair<std::string_view, int>, 27> kUfIbge { {
    { "RO", 11 }, { "AC", 12 }, { "AM", 13 }, { "RR", 14 }, { "PA", 15 }, { "AP", 16 }, { "TO", 17 },
    { "MA", 21 }, { "PI", 22 }, { "CE", 23 }, { "RN", 24 }, { "PB", 25 }, { "PE", 26 }, { "AL", 27 },
    { "SE", 28 }, { "BA", 29 }, { "MG", 31 }, { "ES", 32 }, { "RJ", 33 }, { "SP", 35 }, { "PR", 41 },
    { "SC", 42 }, { "RS", 43 }, { "MS", 50 }, { "MT", 51 }, { "GO", 52 }, { "DF", 53 },
} };

std::string Padded(long long value, std::size_t width, const char* part)
{
    if (value < 0)
        throw std::invalid_argument(std::string("chave de acesso: ") + part + " negativo");
    std::string digits = std::to_string(value);
    if (digits.size() > width)
        throw std::invalid_argument(std::string("chave de acesso: ") + part + " não cabe");
    return std::string(width - digits.size(), '0') + digits;
}

} // namespace

bool CnpjValido(std::string_view cnpj)
{
    return cnpj.size() == 14 && AllDigits(cnpj) && !AllSame(cnpj)
        && Holds(cnpj, CheckDigit { 12, 0, kCnpj1 }) && Holds(cnpj, CheckDigit { 13, 0, kCnpj2 });
}

bool CpfValido(std::string_view cpf)
{
    return cpf.size() == 11 && AllDigits(cpf) && !AllSame(cpf) && Holds(cpf, CheckDigit { 9, 0, kCpf1 })
        && Holds(cpf, CheckDigit { 10, 0, kCpf2 });
}

int CodigoUfIbge(std::string_view uf)
{
    for (const auto& [sigla, codigo] : kUfIbge)
        if (sigla == uf)
            return codigo;
    return 0;
}

char DigitoChaveAcesso(std::string_view first43)
{
    if (first43.size() != 43 || !AllDigits(first43))
        throw std::invalid_argument("chave de acesso: 43 dígitos esperados");
    int sum = 0;
    int weight = 2;
    for (auto it = first43.rbegin(); it != first43.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int remainder = sum % 11;
    return static_cast<char>('0' + (remainder < 2 ? 0 : 11 - remainder));
}

std::optional<ChaveAcesso> LeChaveAcesso(std::string_view chave)
{
    if (chave.size() != 44 || !AllDigits(chave))
        return std::nullopt;
    return ChaveAcesso { chave.substr(0, 2), chave.substr(2, 4), chave.substr(6, 14), chave.substr(20, 2),
        chave.substr(22, 3), chave.substr(25, 9), chave.substr(34, 1), chave.substr(35, 8), chave[43] };
}

bool ChaveAcessoValida(std::string_view chave)
{
    return LeChaveAcesso(chave) && DigitoChaveAcesso(chave.substr(0, 43)) == chave[43];
}

std::string MontaChaveAcesso(std::string_view uf, std::string_view anoMes, std::string_view emitente,
    int modelo, int serie, long long numero, int tipoEmissao, long long codigo)
{
    const int codigoUf = CodigoUfIbge(uf);
    if (codigoUf == 0)
        throw std::invalid_argument("chave de acesso: UF desconhecida");
    if (anoMes.size() != 4 || !AllDigits(anoMes) || emitente.size() > 14 || !AllDigits(emitente))
        throw std::invalid_argument("chave de acesso: mês ou emitente inválido");
    std::string chave = std::to_string(codigoUf);
    chave += anoMes;
    chave += std::string(14 - emitente.size(), '0');
    chave += emitente;
    chave += Padded(modelo, 2, "modelo");
    chave += Padded(serie, 3, "série");
    chave += Padded(numero, 9, "número");
    chave += Padded(tipoEmissao, 1, "tipo de emissão");
    chave += Padded(codigo, 8, "código");
    chave += DigitoChaveAcesso(chave);
    return chave;
}

} // namespace statereg
