#pragma once
// The declarations the sample programs write, each for the demo company of
// its state, and the one call that writes a declaration file of a closed
// assessment without a window (the choices of each window's initial state,
// every record family of Sintegra). Shared by declaration-sample and the
// declarations' benchmark.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace kdb {
class Connection;
}

namespace amostra {

struct Declaracao {
    const char* nome;
    const char* uf;
    int empresa; // 0: the state's first company with a month of 2023
};

// Every sample's name, in the table's order.
QStringList nomes();
// The sample of a name (lower case); nullptr when there is none.
const Declaracao* declaracao(const QString& nome);

struct Apuracao {
    double id = 0;
    int empresa = 0;
    QDate inicio;
    QDate fim;
    bool fechada = false;
    bool apurada = false;
};

// The assessment of the month starting at inicioMes (invalid: the first of
// 2023) of the declaration's company; none when the database has none.
std::optional<Apuracao> apuracaoDe(kdb::Connection& db, const Declaracao& d, const QDate& inicioMes = {});

// Writes the declaration file of the assessment to `arquivo`; the field
// problems PGVAT reports go to `erros`. Throws what the run throws.
void gera(kdb::Connection& db, const Declaracao& d, const Apuracao& a, const QString& arquivo, QTextStream& erros);

} // namespace amostra
