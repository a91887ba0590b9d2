#pragma once
// Page and book numbers of the assessment book. A report starts with the
// book number `livroInicio` and gives its first page `folhaInicio`; with N
// pages per book (`paginasPorLivro`) and P the first page of a new book
// (`paginaInicial`):
// - P = 2: after page N the book number rises by one and pages restart at 2;
// - P > 2: a page number past N that is still below P jumps to P (the book
//   number stays);
// - N = 0 or P < 2: pages are numbered on without limit.
// The next report of one print continues from the last page's numbers
// (proximo()).
#include <QString>

struct NumeracaoLivro {
    struct Folha {
        double livro = 0;
        double folha = 0;
        bool operator==(const Folha&) const = default;
    };

    double paginasPorLivro = 0; // N
    double paginaInicial = 0; // P
    double folhaInicio = 2;
    double livroInicio = 1;

    // The numbers of a report's page (first page 1).
    Folha em(int pagina) const;
    // Where the next report starts when this one has `paginas` pages:
    // the page after its last one, in the same book.
    NumeracaoLivro proximo(int paginas) const;
    // "###,000": at least three digits, thousands separated by a dot.
    static QString formata(double numero);
};
