#pragma once
// A check of an EFD ICMS/IPI file (of layout "017", or of any other) against the published
// layout's rules, from the layout's own field table: every line's field
// count; levels (no line deeper than one below the line before it) and the
// registers of one line per parent; each block's opener first and its closer
// count; block 9's count of every register and the file's total; and every
// code a line refers to declared in block 0, by field name: COD_PART,
// COD_PART_IP and COD_PART_IT in 0150, COD_ITEM and COD_INS_SUBST in 0200, UNID, UNID_INV and
// UNID_CONV in 0190, COD_NAT in 0400, COD_INF in 0450, COD_OBS in 0460,
// COD_CTA in 0500; every access key (check `chave`) against its line's
// NUM_DOC and SER or SERIE, the series of C100's NF-e and NFC-e and of D100's
// CT-e and CT-e OS as the key's three digits. Returns one text per fault
// (empty: the file passes).
//
// verificaLeiaute() checks a file against any layout's field table and, with
// `completo`, also every field's width (a fixed-length field its exact
// length, a date 8 digits, any other its maximum) and the sums of the
// assessment registers: E110 (VL_SLD_APURADO, VL_ICMS_RECOLHER,
// VL_SLD_CREDOR_TRANSPORTAR, the E111 totals by adjustment code, E116 against
// VL_ICMS_RECOLHER + DEB_ESP), E210 (against E250), E310 (against E316; the 14 fields of 2016 or the 22
// of 2017) and
// E520.
//
// Both also apply the rules of the practical guide of the file's version
// (0000's COD_VER) that no field table states: C110's COD_INF once per
// document, C170 under an own NF-e or an
// NFC-e, C113's IND_OPER of a third party's document, block K's decimals up
// to "012", COD_INS_SUBST and 0210 from "016" on, K235/K255 inputs in their
// product's 0210; up to "004", E110's debits and credits against the ICMS of
// the analytic lines of exits and entries, and the totals of C300, C320,
// C405 and C460 against their lines.
#include <efd/frame/FieldTable.h>

#include <QStringList>

QStringList verificaLeiaute(const QStringList& linhas, const efd::FieldTable& tabela, bool completo = true);
QStringList verificaLeiaute017(const QStringList& linhas);
