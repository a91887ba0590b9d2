#include "StateRegistration.h"

#include "StateRule.h"

#include <algorithm>
#include <string>

namespace statereg {

namespace {

constexpr int kValid = 0;
constexpr int kInvalid = 1;

// No state's number has more digits; longer input is refused before it is copied.
constexpr std::size_t kMaxDigits = 14;

std::string UpperCode(std::string_view uf)
{
    while (!uf.empty() && uf.front() == ' ')
        uf.remove_prefix(1);
    while (!uf.empty() && uf.back() == ' ')
        uf.remove_suffix(1);
    std::string code(uf);
    for (char& ch : code) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return code;
}

bool IsSeparator(char ch)
{
    return ch == '.' || ch == '-' || ch == '/' || ch == ' ';
}

// The digits of `number` without separators; `rural` when a 'P' came before any digit.
bool ReadDigits(std::string_view number, std::string& digits, bool& rural)
{
    for (char ch : number) {
        if (IsSeparator(ch))
            continue;
        if (ch >= '0' && ch <= '9') {
            if (digits.size() == kMaxDigits)
                return false;
            digits.push_back(ch);
        } else if ((ch == 'P' || ch == 'p') && digits.empty() && !rural) {
            rural = true;
        } else {
            return false;
        }
    }
    return !digits.empty();
}

} // namespace

int ConsisteInscricaoEstadual(std::string_view number, std::string_view uf)
{
    const StateRule* rule = FindStateRule(UpperCode(uf));
    if (rule == nullptr)
        return kInvalid;
    std::string digits;
    bool rural = false;
    if (!ReadDigits(number, digits, rural))
        return kInvalid;
    const bool valid = std::any_of(rule->layouts.begin(), rule->layouts.end(),
        [&](const Layout& layout) { return Matches(layout, digits, rural); });
    return valid ? kValid : kInvalid;
}

} // namespace statereg
