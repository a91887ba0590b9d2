#pragma once
// The companies a declaration's run reads, and what the declarations read of
// them alike.
#include <db/Query.h>

#include <QString>

namespace decl {

class ArquivoDeclaracao;

// Every company of the CNPJ of `codigoEmpresa` (a company without a CNPJ is
// a set of its own) into the TEMP table DECL_EMPRESA_RUN, private to the
// connection; its earlier rows go first.
void preparaEmpresasDoCnpj(kdb::Connection& db, int codigoEmpresa);

// The entry documents of the month of the run's companies (by their entry
// date, as the assessment counts them) whose issue date falls after the
// month: recorded under `registro`, one per document. `p` binds INICIO_MES
// and ULTIMO_DIA.
void registraEmitidasDepoisDoMes(kdb::Connection& db, ArquivoDeclaracao& arquivo, const QString& registro,
                                 const kdb::Params& p);

} // namespace decl
