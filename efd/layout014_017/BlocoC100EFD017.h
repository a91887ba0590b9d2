#pragma once
// The collections of the C100 family that block 0 reads: the participants
// its lines name beyond the documents' own participants, into key 13 (the
// documents' participants reach 0150 from the invoice views themselves).
#include <efd/frame/RunContext.h>

namespace efd {

// C160: the carriers of the period's C100 documents (CODIGO_PARTICIPANTE above 0).
void coletaParticipantesC160(RunContext& ctx);
// C113: the participants of the documents a C100 document refers to, for the
// documents whose C113 lines are written (those with a C110 line).
void coletaReferenciadosC113(RunContext& ctx);

} // namespace efd
