#include "NumeracaoLivro.h"

#include <cmath>

namespace {

struct Estado {
    double livro = 0;
    double folha = 0;
    double folhaInicio = 0;
};

// One numbered heading on page `a`, as the book's counters run it.
void cabecalho(Estado& e, const NumeracaoLivro& n, double livroInicio, int a)
{
    const double N = n.paginasPorLivro;
    const double P = n.paginaInicial;
    if (e.livro == 0)
        e.livro = livroInicio;
    e.folha = (a - 1) + e.folhaInicio;
    if (N != 0 && e.folha > N && P == 2)
        e.livro += 1;
    if (N != 0 && e.folha > N && (P == 2 || (e.folha < P && P > 2))) {
        e.folha = P;
        e.folhaInicio = e.folhaInicio + P - N - 1;
    }
}

} // namespace

NumeracaoLivro::Folha NumeracaoLivro::em(int pagina) const
{
    // Every page of a report carries a heading: running them in order from
    // the first page gives the same counters whatever else repeats.
    Estado e { 0, 0, folhaInicio };
    for (int a = 1; a <= pagina; ++a)
        cabecalho(e, *this, livroInicio, a);
    return { e.livro, e.folha };
}

NumeracaoLivro NumeracaoLivro::proximo(int paginas) const
{
    NumeracaoLivro n = *this;
    if (paginas <= 0)
        return n;
    const Folha ultima = em(paginas);
    n.folhaInicio = ultima.folha + 1;
    n.livroInicio = ultima.livro;
    return n;
}

QString NumeracaoLivro::formata(double numero)
{
    const long long v = std::llround(numero);
    QString digitos = QString::number(std::llabs(v)).rightJustified(3, u'0');
    for (int i = int(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, u'.');
    return (v < 0 ? QStringLiteral("-") : QString()) + digitos;
}
