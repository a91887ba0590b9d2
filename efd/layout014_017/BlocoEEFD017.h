#pragma once
// Block E of layout "017": the assessment's own ICMS (E100 to E116), ICMS ST
// per state (E200 to E250), DIFAL/FCP per state (E300 to E316) and IPI
// (E500 to E530), as register families in file order:
//   E100 > E110 > E111 > E112, E113 (bound to the E111 line's id)
//               > E115, E116
//   E200 > E210 > E220;  E200 > E250
//   E300 > E310 > E311, E316 (a state without DIFAL/FCP rows: the zero E310)
//   E500 > E510, E520 > E530 (only when the run parameter IND_ATIV is "0";
//                             no count in key 2 otherwise)
#include "Bloco0EFD017.h"

#include <efd/frame/LayoutDef.h>
#include <efd/frame/RegisterDef.h>
#include <efd/frame/RunContext.h>

#include <QList>

namespace efd {

QList<QList<RegisterDef>> familiasE();

// What block E needs from the run, once 0000 is read and before the 0150
// pass (the run calls it with its layout on every run):
// - IND_ATIV of 0000 becomes the run parameter IND_ATIV, which decides the
//   IPI registers;
// - the participants of the E113 lines go to key 13 and their materials to
//   key 6, so that 0150 and 0200 list them (when the layout has E113);
// - the E110 self-check is attached to the layout: the lines of E111 and
//   E116 and of the layout's C197 and D197 (when it has them) are summed as
//   they are written, and at block E's step conferenciaE110 every difference goes to
//   key 20 as (text, difference). The lines written never change. By the
//   third and fourth characters (c3, c4) of the codes:
//     "E110 VL_AJ_DEBITOS"      E110's field less C197/D197 VL_ICMS, c3 3, 4 or 5, c4 0 or 3 to 8
//     "E110 VL_TOT_AJ_DEBITOS"  E110's field less E111 VL_AJ_APUR, c3 0 and c4 0
//     "E110 VL_AJ_CREDITOS"     E110's field less C197/D197 VL_ICMS, c3 0, 1 or 2, c4 0 or 3 to 8
//     "E110 VL_TOT_AJ_CREDITOS" E110's field less E111 VL_AJ_APUR, c3 0 and c4 2
//     "E110 DEB_ESP"            E110's field less C197/D197 VL_ICMS, c3 7, c4 0 or 3 to 8,
//                               and E111 VL_AJ_APUR, c3 0 and c4 5
//     "E116 DEB_ESP"            E110's VL_ICMS_RECOLHER plus DEB_ESP less every E116 VL_OR
//     "E110 VL_SLD_APURADO"     E110's field less its balance: VL_TOT_DEBITOS, VL_AJ_DEBITOS,
//                               VL_TOT_AJ_DEBITOS and VL_ESTORNOS_CRED less VL_TOT_CREDITOS,
//                               VL_AJ_CREDITOS, VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB and
//                               VL_SLD_CREDOR_ANT, when positive (else 0)
//     "E110 VL_ICMS_RECOLHER"   E110's field less (VL_SLD_APURADO - VL_TOT_DED) when positive (else 0)
//     "E110 VL_SLD_CREDOR_TRANSPORTAR"  E110's field less (VL_TOT_DED - that balance) when
//                               positive (else 0)
//     "E110 VL_TOT_DEBITOS"     E110's field less the VL_ICMS of the analytic lines written
//                               (C190, C590, D190, D590, C490, C850, C890 ...) of exit CFOPs
//                               (5 to 7, but 5605) and of CFOP 1605
//     "E110 VL_TOT_CREDITOS"    E110's field less the VL_ICMS of C190, C590, D190 and D590
//                               of entry CFOPs (1 to 3, but 1605) and of CFOP 5605;
//                               both leave out extemporaneous documents (COD_SIT 01, 07)
//   Each sum of lines is truncated to cents, as E110 truncates its own. E110
//   comes from the figures stored at closing and the lines from the documents
//   as they stand, so a document changed after closing shows here.
void preparaBlocoE(RunContext& ctx);

} // namespace efd
