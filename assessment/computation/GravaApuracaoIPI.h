#pragma once
// GravaAtualizaApuracaoIPI: the IPI row of an assessment (or of a partial),
// KORVA_FIS.APURACAO_IPI with ID_APURACAO_IPI = the assessment's id. Updates
// the row of that id and company or inserts it, with the IPI results of the
// summary and the assessment row's period, people and stamps; DATA_APURACAO
// is the date part of `dataApuracao`, DATA_FECHAMENTO the row's own (Null
// while open). Runs inside the caller's transaction. Throws kdb::DbError,
// FrameworkError when the assessment row does not exist.
#include "ResumoApuracao.h"

#include <db/Connection.h>

#include <QDateTime>

class GravaApuracaoIPI {
public:
    static void grava(kdb::Connection& db, double idApuracao, const QDateTime& dataApuracao, const ResumoApuracao& resumo);
};
