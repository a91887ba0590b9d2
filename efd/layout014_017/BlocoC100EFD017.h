#pragma once
// What block 0 runs for the C100 family: the table of its documents, and the
// collections of the participants its lines name beyond the documents' own
// participants, into key 13 (the documents' participants reach 0150 from the
// invoice views themselves).
#include <efd/frame/RunContext.h>

namespace efd {

// The period's C100 documents with the sums of their rows into the
// connection's temporary table EFD_NOTA_C100, POSICAO numbering them in the
// order of their C100 lines: C100 reads it, and its children read it to come
// in that order. Beside it, EFD_ENTRADA_EMITIDA_DEPOIS: the C100 entries
// its entry date leaves out and the later of their two dates takes in, which
// 0150 and 0460 read. Runs before the collections below.
void notasC100(RunContext& ctx);
// C160: the carriers of the period's C100 documents (CODIGO_PARTICIPANTE above 0).
void coletaParticipantesC160(RunContext& ctx);
// C113: the participants of the documents a C100 document refers to, for the
// documents whose C113 lines are written (under their first C110 line). C110's
// lines are read once for it and for block C, and block C asks C113's query
// only for the documents it found lines for.
void coletaReferenciadosC113(RunContext& ctx);

} // namespace efd
