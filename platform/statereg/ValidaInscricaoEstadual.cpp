#include "ValidaInscricaoEstadual.h"

#include "StateRegistration.h"

#include <string>

namespace statereg {

int ValidaInscricaoEstadual(std::string_view number, std::string_view uf)
{
    if (number == "ISENTO")
        return 0;
    std::string digits;
    digits.reserve(number.size());
    for (const char c : number)
        if (c != '.')
            digits.push_back(c);
    return ConsisteInscricaoEstadual(digits, uf);
}

} // namespace statereg
