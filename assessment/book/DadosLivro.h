#pragma once
// What the assessment book prints, read once for one assessment: the
// company heading, the ICMS and IPI figures as the summary computes them
// (ResumoApuracao), the invoices by CFOP, the line lists by category and code,
// and one section per state row of ICMS ST and of DIFAL / FCP with the
// figures of their summaries (ResumoEstados). The books never add up figures
// of their own: each list sums to the summary's figure of its category.
#include <assessment/computation/ResumoApuracao.h>
#include <assessment/computation/ResumoEstados.h>

#include <db/Connection.h>

#include <QDate>
#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

struct DadosLivro {
    struct LinhaCfop {
        QString cfop;
        double valorContabil = 0;
        double baseCalculo = 0;
        double imposto = 0;
        double isentas = 0;
        double outras = 0;
        double ipi = 0;
        double substituicao = 0;
        double difal = 0;
    };
    // One history code of a category: "CODIGO_SUBITEM DESCRICAO", its legal basis and its sum.
    struct ItemLista {
        QString descricao;
        QString fundamentacao;
        double valor = 0;
    };
    // Category codes: "OD" other debits, "EC" credit reversals, "OC" other
    // credits, "ED" debit reversals, "DE" deductions.
    using Listas = std::map<QString, std::vector<ItemLista>>;

    struct Estado {
        QString uf;
        QString origem; // ICMS ST: ""; DIFAL rows: "D" or "F"
        ResumoEstados::Linha linha;
        Listas listas;
    };

    // Heading.
    QString razaoSocial;
    QString cnpj; // digits
    QString inscricaoEstadual; // digits
    QString usuario;
    double idApuracao = 0;
    QDate dataInicial;
    QDate dataFinal;
    bool temEmpresa = false;

    ResumoApuracao resumo;
    std::vector<LinhaCfop> cfopEntradas, cfopSaidas, cfopIpiEntradas, cfopIpiSaidas;
    Listas listasIcms, listasIpi;
    std::vector<Estado> st;
    std::vector<Estado> difal; // DIFAL rows, then FCP rows

    // Reads everything for the assessment. Throws kdb::DbError.
    static DadosLivro abre(kdb::Connection& db, const QDate& dataInicial, const QDate& dataFinal,
        double codigoEmpresa, double idApuracao);

    // The sum of a category's list.
    static double total(const Listas& listas, const QString& categoria);
    // "99.999.999/9999-99" and "999.999.999.999" of the digits (as they come when shorter or longer).
    static QString mascaraCnpj(const QString& digitos);
    static QString mascaraIe(const QString& digitos);
    // "01/03/2023 a 31/03/2023".
    QString periodo() const;
};
