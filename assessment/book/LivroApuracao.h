#pragma once
// The assessment books as banded reports: the ICMS register ("Registro de
// Apuração do ICMS"), the IPI register, the ICMS ST register (one section per
// state) and the DIFAL register (one section per DIFAL or FCP row), each made
// of reports laid out one after the other (CFOP summaries, the statement,
// the observations) and joined into one document. Every page carries the
// numbered heading: book and page from NumeracaoLivro, counted across the
// reports of a book.
#include "DadosLivro.h"
#include "NumeracaoLivro.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace kreport {
class ReportRenderer;
}

class LivroApuracao {
public:
    enum class Livro { Icms, Ipi, St, Difal };

    struct Opcoes {
        QString dataImpressao; // the print date as typed ("dd/mm/yyyy")
        QDateTime emissao; // the page footer's "Emissão:"
    };

    // Lays one book out. A book with nothing to print (no state row) has no pages.
    // Throws kreport::ReportError.
    static std::shared_ptr<kreport::ReportRenderer> monta(
        Livro livro, const DadosLivro& dados, const NumeracaoLivro& numeracao, const Opcoes& opcoes);
    // "Registro de Apuração do ICMS", "... do IPI", "... do ICMS ST", "... do DIFAL".
    static QString titulo(Livro livro);
    // An amount as the book shows it: "#,0.00" ("6.480,00").
    static QString valor(double v);
};
