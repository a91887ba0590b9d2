#pragma once
// GravaAtualizaApuracaoIcmsST and GravaAtualizaApuracaoDIFAL: the summary
// totals of each state written back into its row at closing — the ST rows,
// the DIFAL rows and the FCP rows alike. Runs inside the caller's
// transaction (the closing's), so a closing that fails writes none of them.
// Throws kdb::DbError.
#include "ResumoEstados.h"

#include <db/Connection.h>

class GravaResumoEstados {
public:
    static void grava(kdb::Connection& db, const ResumoEstados& resumo);
};
