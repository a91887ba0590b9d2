#pragma once
// The demo's past months, kept as its fiscal department kept them: each one
// computed and closed by the assessment's own classes, so that every stored
// figure comes from the demo's documents.
#include <QDateTime>

struct sqlite3;

namespace kdb {
class Connection;
}

namespace demo {

// Fills an empty database with the demo company group (erp::fillDemo),
// computes March 2023's partial assessment (1 to 15 March) and computes and
// closes its assessments of January and February 2023, the
// Bahia group's January 2023 and the Pará group's February 2023. Does
// nothing when the demo companies exist already. Throws what the
// computation or the closing throws (the demo then stays as filled).
void criaDemo(sqlite3* db);

// Computes the open assessment `id` at `apurada` and closes it at `fechada`
// (the server clock of the connection is set to each, then released), as
// user `usuario`. Where payment data is missing, it gets what the demo's
// fiscal department enters before closing: for the own ICMS obligation "000"
// with the revenue code of the month before, for the state rows the
// computation wrote the obligation code of their kind and the state's
// revenue code; due on the 10th of the following month.
void apuraEFecha(kdb::Connection& db, double id, const QDateTime& apurada, const QDateTime& fechada,
                 const QString& usuario = QStringLiteral("FISCAL"));

// Computes the open partial assessment `id` at `apurada` as user `usuario`,
// as the fiscal department does: when the run asks for payment data, it
// enters what apuraEFecha enters and computes again.
void apuraParcial(kdb::Connection& db, double id, const QDateTime& apurada,
                  const QString& usuario = QStringLiteral("FISCAL"));

// The ERP's DIEF summary of the closed assessment `id` (KORVA_FIS.V_APURACAO_DIEF,
// a table in the stand-in): its row rewritten from the assessment's summary.
void preencheResumoDIEF(kdb::Connection& db, double id);

} // namespace demo
