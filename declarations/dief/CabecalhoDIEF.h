#pragma once
// The DIEF header of one assessment: type of declaration, taxation,
// contributor type, change of municipality and the responsible accountant.
// A plain buffer: the window shows and edits it, nothing reaches the
// database until grava() runs at a generation.
//
// carrega() starts it from the header of the group's last assessment whose
// DIEF was generated (or from the defaults when the group has none with a
// complete header), and fills an empty accountant from the fiscal-year
// configuration of the period.
#include <db/Connection.h>

#include <QDate>
#include <QString>
#include <QStringList>

namespace dief {

struct CabecalhoDIEF {
    QString tipoDeclaracao = QStringLiteral("01"); // "01" normal, "02" substitute, "03" closing
    int tipoTributacao = 0; // 0 to 4
    int formaTributacao = 1; // 1 or 2
    int tipoContribuinte = 0; // 0 to 3
    int trocaMunicipio = 0; // 0 or 1
    QString nomeContador;
    QString cpfContador;
    QString crcContador;
    QString emailContador;
    QString telefoneContador;
    QString ufContador;
    bool geraDadosAnoAnterior = false;

    // The values of SetaValoresDefault (the accountant untouched).
    void valoresPadrao();

    // The header the window opens with for the company group of
    // `codigoEmpresa` and the period. Throws kdb::DbError.
    static CabecalhoDIEF carrega(
        kdb::Connection& db, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal);

    // What keeps the header from a file: the responsible's message first
    // ("É necessário informar o responsável. Por favor, verifique!"), then
    // codes outside their lists. Empty when it may be stored.
    QStringList recusas() const;

    // AtualizaDIEF: writes the header into the assessment row of that
    // company (no stamps). Throws kdb::DbError; ErroDeclaracao when no row
    // of the company has that id.
    void grava(kdb::Connection& db, int codigoEmpresa, int idApuracao) const;
};

} // namespace dief
