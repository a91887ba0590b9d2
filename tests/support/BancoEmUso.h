#pragma once
// What the error window says when another user holds the database's write
// lock, in each language the tests choose.
#include <i18n/TranslationDispatcher.h>

#include <array>

struct TextoBancoEmUso {
    int idioma;
    const char* texto;
};

inline const std::array<TextoBancoEmUso, 2>& textosBancoEmUso()
{
    static const std::array<TextoBancoEmUso, 2> textos{{
        {TranslationDispatcher::Portuguese,
         "O banco de dados está em uso por outro usuário. Aguarde alguns instantes e tente novamente."},
        {TranslationDispatcher::English, "The database is in use by another user. Wait a few moments and try again."},
    }};
    return textos;
}
