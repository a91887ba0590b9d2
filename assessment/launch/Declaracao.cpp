/*
 * Answers lookups of a declaration, by kind or by word, from one constant table, and builds the
 * proposed file name. The table is created on first use and lives until the program ends, so the
 * references and pointers handed out stay valid and are not the caller's to free. The name parts
 * sit beside each Declaracao in its row, which is why nomeProposto goes back to the table through
 * its own tipo.
 */
#include "Declaracao.h"

#include <array>

namespace {

// prefixo: the name before the two-digit month; a name without a month has
// no prefix and is given whole in `fixo`.
struct Linha {
    // Each row sets one of prefixo and fixo and leaves the other null; nomeProposto tests fixo
    // first.
    Declaracao declaracao;
    const char* prefixo;
    const char* fixo;
};

const std::array<Linha, 7>& tabela()
{
    using T = Declaracao::Tipo;
    static const std::array<Linha, 7> linhas{{
        {{T::EFD, QStringLiteral("EFD"), QStringLiteral("USUARIO_GERACAO_EFD"), QStringLiteral("DATA_GERACAO_EFD"),
          QStringLiteral("ARQUIVO_EFD_FISCAL")},
         "EFD-", nullptr},
        {{T::Sintegra, QStringLiteral("SINTEGRA"), QStringLiteral("USUARIO_GERACAO_SINTEGRA"),
          QStringLiteral("DATA_GERACAO_SINTEGRA"), QStringLiteral("ARQUIVO_SINTEGRA")},
         "Sintegra-", nullptr},
        {{T::GIA, QStringLiteral("GIA"), QStringLiteral("USUARIO_GERACAO_GIA"), QStringLiteral("DATA_GERACAO_GIA"),
          QStringLiteral("ARQUIVO_GIA")},
         "NOVAGIA-", nullptr},
        {{T::DMA, QStringLiteral("DMA"), QStringLiteral("USUARIO_GERACAO_DMA"), QStringLiteral("DATA_GERACAO_DMA"),
          QString()},
         nullptr, "ADMA.txt"},
        {{T::DIME, QStringLiteral("DIME"), QStringLiteral("USUARIO_GERACAO_DIME"), QStringLiteral("DATA_GERACAO_DIME"),
          QString()},
         nullptr, "DIME.txt"},
        {{T::PGVAT, QStringLiteral("PGVAT"), QStringLiteral("USUARIO_GERACAO_PGVAT"),
          QStringLiteral("DATA_GERACAO_PGVAT"), QStringLiteral("ARQUIVO_PGVAT")},
         "PGVAT-", nullptr},
        {{T::DIEF, QStringLiteral("DIEF"), QStringLiteral("USUARIO_GERACAO_DIEF"), QStringLiteral("DATA_GERACAO_DIEF"),
          QStringLiteral("ARQUIVO_DIEF")},
         nullptr, "DIEF.txt"},
    }};
    return linhas;
}

const Linha& linhaDe(Declaracao::Tipo tipo)
{
    for (const Linha& l : tabela())
        if (l.declaracao.tipo == tipo)
            return l;
    // Every current Tipo has a row, so the loop finds it; a kind added without one would silently
    // get the EFD entry.
    return tabela().front();
}

} // namespace

const Declaracao& Declaracao::de(Tipo tipo)
{
    return linhaDe(tipo).declaracao;
}

const Declaracao* Declaracao::daPalavra(const QString& palavra)
{
    // The match is exact, case included: "SINTEGRA" finds its row, "Sintegra" gives null.
    for (const Linha& l : tabela())
        if (l.declaracao.palavra == palavra)
            return &l.declaracao;
    return nullptr;
}

QString Declaracao::nomeProposto(const QDate& inicio) const
{
    const Linha& l = linhaDe(tipo);
    if (l.fixo)
        return QString::fromLatin1(l.fixo);
    // A GIA period starting in March gives "03" and so "NOVAGIA-03.txt"; an invalid date leaves
    // the month out, giving "NOVAGIA-.txt".
    const QString mes = inicio.isValid() ? inicio.toString(QStringLiteral("MM")) : QString();
    return QString::fromLatin1(l.prefixo) + mes + QStringLiteral(".txt");
}
