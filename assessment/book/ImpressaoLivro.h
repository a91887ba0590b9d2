#pragma once
// One print of the assessment books (the work of "Imprimir" in the book
// window, without widgets): the checks of the fields, the data read once, and
// the chosen books laid out in the order ICMS, IPI, ICMS ST, DIFAL, each
// continuing the page and book numbers of the one before.
#include "LivroApuracao.h"

#include <db/Connection.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class ImpressaoLivro {
public:
    struct Pedido {
        QVariant livro; // "Livro"
        QVariant folha; // "Folha Inicial"
        QString dataImpressao; // "Data Impressão" as typed
        bool icms = false;
        bool ipi = false;
        bool st = false;
        bool difal = false;
    };
    struct Recusa {
        enum class Campo { Livro, Folha, Data, Icms };
        QString mensagem;
        Campo campo;
        // The box of an unticked choice ("Informe um relatório para imprimir."),
        // titled ".:: Advertência ::."; the others are plain messages.
        bool advertencia = false;
    };
    // The field checks, in order: book blank, not above 0; first page blank,
    // not above 1; print date empty or not a date; no book ticked.
    static std::optional<Recusa> valida(const Pedido& pedido);

    struct Livro {
        LivroApuracao::Livro livro;
        std::shared_ptr<kreport::ReportRenderer> paginas;
    };

    // The books to print of one assessment. N and P are the configuration's
    // numero_pagina_livro_entrada and pagina_inicial_livro_entrada. A ticked
    // book with nothing to print (no state row) is left out; the list is
    // empty when none of the ticked books has anything ("Nenhum registro para
    // o período."). Throws kdb::DbError, kreport::ReportError.
    static std::vector<Livro> monta(kdb::Connection& db, const Pedido& pedido, const QDate& dataInicial,
        const QDate& dataFinal, double codigoEmpresa, double idApuracao, const QDateTime& emissao,
        double paginasPorLivro, double paginaInicial);

    // The two configuration values as numbers; a missing one stops the print
    // with FrameworkError naming it.
    static std::pair<double, double> configuracao(kdb::Connection& db);

    static QString textoNenhumRegistro() { return QStringLiteral("Nenhum registro para o período."); }
};
